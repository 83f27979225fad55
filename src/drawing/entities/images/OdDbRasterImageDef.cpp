/*
 * Keeps a reference to a picture file in the drawing: its path, size in pixels, pixel size and
 * load state, but no pixels in either file format. Definitions are found or made by name in one
 * dictionary, and the pixels are read when image() first needs them. The cached picture belongs to
 * the current path, so a path must be set before a picture is supplied for it.
 */
#include "drawing/entities/images/OdDbRasterImageDef.h"

#include "drawing/database/OdDbHostAppServices.h"
#include "drawing/database/files/AttachedFiles.h"
#include "drawing/database/objects/NamedEntries.h"

#include <QImageReader>

ODRX_DEFINE(OdDbRasterImageDef, OdDbObject,
            {.name = "AcDbRasterImageDef", .dxfName = "IMAGEDEF", .appName = "ISM", .since = OdDb::kR13})
ODRX_DEFINE(OdDbRasterImageDefReactor, OdDbObject,
            {.name = "AcDbRasterImageDefReactor",
             .dxfName = "IMAGEDEF_REACTOR",
             .appName = "ISM",
             .proxyFlags = 1,
             .since = OdDb::kR13})

namespace {

/// Scanned plans and aerial photographs exceed Qt's default.
constexpr int kLargestPictureMiB = 1024;
constexpr std::int32_t kReactorVersion = 2;

QStringList pathOf(const OdDbObject& object)
{
    return {static_cast<const OdDbRasterImageDef&>(object).sourceFileName()};
}

void setPath(OdDbObject& object, const QStringList& paths)
{
    // Going through the setter also drops the picture cached for the old path.
    static_cast<OdDbRasterImageDef&>(object).setSourceFileName(paths.at(0));
}

// Initializing the constant performs the registration; its value is not needed afterwards.
[[maybe_unused]] const bool kPathRegistered =
    odRegisterAttachedFilePaths(OdDbRasterImageDef::desc(), {pathOf, setPath});

} // namespace

QImage OdDbRasterImageDef::readFile(const QString& path)
{
    if (path.isEmpty())
        return {};
    // Qt keeps this limit for the whole process, not for one reader.
    QImageReader::setAllocationLimit(kLargestPictureMiB);
    QImageReader reader(path);
    // The content decides the format, so a picture with a misleading suffix can still be read.
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

OdDbObjectId OdDbRasterImageDef::findOrAdd(OdDbDatabase& database, const QString& name, const QString& path,
                                           const QImage& picture)
{
    // An existing definition is returned unchanged: the path and picture passed in are then
    // ignored.
    if (const OdDbObjectId id = findNamedEntry(database, kDictionary, name); id.open<OdDbRasterImageDef>())
        return id;
    const auto definition = findOrAddNamedEntry<OdDbRasterImageDef>(database, kDictionary, name);
    definition->setSourceFileName(path);
    // Without a given picture, image() reads the file at the path just set. A 640 by 480 picture
    // gives the size (640, 480), while a null one leaves the size as it was.
    definition->setImage(picture.isNull() ? definition->image() : picture);
    return definition->objectId();
}

void OdDbRasterImageDef::setSourceFileName(const QString& path)
{
    assertWriteEnabled();
    m_path = path;
    m_picture.reset();
}

QImage OdDbRasterImageDef::image() const
{
    // An empty optional means not tried yet. A failed read is stored as a null image, so a missing
    // file is not searched for again until the path is set anew.
    if (!m_picture && m_isLoaded)
        m_picture = readFile(odHostAppServices().findFile(m_path, database(), OdDbHostAppServices::kEmbeddedImageFile));
    return m_picture.value_or(QImage());
}

void OdDbRasterImageDef::setImage(const QImage& picture)
{
    assertWriteEnabled();
    m_picture = picture;
    m_isLoaded = true;
    if (!picture.isNull())
        m_size = {double(picture.width()), double(picture.height())};
}

void OdDbRasterImageDef::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file.constant(0);
    file.rawPoint(m_size);
    file(m_path, m_isLoaded, m_resolutionUnits);
    file.rawPoint(m_pixelSize);
}

void OdDbRasterImageDef::fileDxf(OdDbDxfFiler& file)
{
    OdDbObject::fileDxf(file);
    file.subclass("AcDbRasterImageDef");
    file.constant(90, 0);
    file(1, m_path);
    file(10, m_size);
    file(11, m_pixelSize);
    file(280, m_isLoaded);
    file(281, m_resolutionUnits);
}

void OdDbRasterImageDefReactor::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file.constant(kReactorVersion);
}

void OdDbRasterImageDefReactor::fileDxf(OdDbDxfFiler& file)
{
    OdDbObject::fileDxf(file);
    file.subclass("AcDbRasterImageDefReactor");
    file.constant(90, kReactorVersion);
    file.constant(330, ownerId());
}
