// The little drawing on which the dimension styles are shown.
#pragma once

#include "drawing/database/OdDbDatabase.h"

/// It has copies of those styles.
OdDbDatabasePtr createDimensionSample(const OdDbObjectIdArray& styles);

/// Redraws its dimensions in one of its own styles.
void showStyleIn(OdDbDatabase& sample, OdDbObjectId styleId);
