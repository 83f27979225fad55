// Every value that an object files, as text, references by handle: what two drawings must agree on for an object to
// have survived a save, whatever database it is in.
#pragma once

#include "drawing/database/OdDbObject.h"

#include <QStringList>

QStringList filedFields(const OdDbObject& object);
