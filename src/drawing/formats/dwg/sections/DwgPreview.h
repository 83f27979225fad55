// The picture that file managers show for a drawing.
#pragma once

#include "drawing/database/filing/OdDbFileFormat.h"

#include <QByteArray>

class QImage;

/// PNG from 2013 on; before that, a 256-colour BMP without its file header. Empty for a null image.
QByteArray previewPicture(const QImage& image, OdDb::DwgVersion version);

/// The section holds addresses in the file, so it must know its own.
QByteArray writePreview(const QByteArray& picture, std::uint32_t address);
