// A picture file that images show, in the dictionary "ACAD_IMAGE_DICT", and the link from it to each of them.
#pragma once

#include "drawing/database/OdDbObject.h"

#include <QImage>

class OdDbRasterImageDef : public OdDbObject {
    ODRX_DECLARE(OdDbRasterImageDef)

    static constexpr const char* kDictionary = "ACAD_IMAGE_DICT";

    /// Null when the file is missing or no picture.
    static QImage readFile(const QString& path);

    /// The drawing's definition of that name. A new one gets the path, as it is to be stored, and the size of the
    /// picture: the one given, else the file's, else 1 by 1.
    static OdDbObjectId findOrAdd(OdDbDatabase& database, const QString& name, const QString& path,
                                  const QImage& picture = {});

    const QString& sourceFileName() const { return m_path; }
    void setSourceFileName(const QString& path);
    /// In pixels.
    OdGeVector2d size() const { return m_size; }
    OdGeVector2d resolutionMMPerPixel() const { return m_pixelSize; }
    int resolutionUnits() const { return m_resolutionUnits; }
    bool isLoaded() const { return m_isLoaded; }

    /// Read from the file on first use. Null when the file is missing or unreadable, or the definition unloaded.
    QImage image() const;
    /// Stands in for the file's pixels until the drawing is closed, and gives the size.
    void setImage(const QImage& picture);

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

private:
    QString m_path;
    OdGeVector2d m_size{1, 1};
    /// The size of one pixel, in `m_resolutionUnits`.
    OdGeVector2d m_pixelSize{1, 1};
    std::uint8_t m_resolutionUnits = 0;
    bool m_isLoaded = true;
    /// Nothing until the file has been looked for.
    mutable std::optional<QImage> m_picture;
};

/// Owned by an image, and listed among its definition's reactors: other programs count a definition's images so.
class OdDbRasterImageDefReactor : public OdDbObject {
    ODRX_DECLARE(OdDbRasterImageDefReactor)

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
};
