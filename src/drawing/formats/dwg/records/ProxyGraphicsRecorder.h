// Records what one of our own entities draws, so that other programs can show it.
#pragma once

#include "drawing/database/filing/OdDbFileFormat.h"

#include <QByteArray>

class OdDbEntity;
class OdGiWorldDraw;

/// Images, masks and clips have no command and are left out. Empty for an entity that draws nothing.
QByteArray recordProxyGraphics(const OdDbEntity& entity, OdDb::DwgVersion version);
/// Whether the sink records for `recordProxyGraphics`: a class may leave other programs a picture of its own there.
bool isRecordingProxyGraphics(const OdGiWorldDraw& sink);
