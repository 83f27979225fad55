/*
 * Defines two kinds of background and files them to DWG and DXF. One method serves both reading
 * and writing, so the order of its calls is the layout of the data: the base class first, then a
 * version, then the fields.
 */
#include "drawing/database/views/OdDbBackground.h"

ODRX_DEFINE(OdDbSolidBackground, OdDbObject,
            {.name = "AcDbSolidBackground",
             .dxfName = "SOLID_BACKGROUND",
             .appName = "SCENEOE",
             .proxyFlags = 1153,
             .since = OdDb::kR13})
ODRX_DEFINE(OdDbGradientBackground, OdDbObject,
            {.name = "AcDbGradientBackground",
             .dxfName = "GRADIENT_BACKGROUND",
             .appName = "SCENEOE",
             .proxyFlags = 1153,
             .since = OdDb::kR13})

namespace {

constexpr std::int32_t kClassVersion = 1;

/// `where` is the group code, for DXF.
template <class Filer, class... Code>
void filePacked(Filer& file, OdCmEntityColor& color, Code... where)
{
    // The colour goes out and comes back through one variable. The casts keep the bits: 0xFFFFFFFF
    // is filed as -1 and becomes 0xFFFFFFFF again.
    auto packed = std::int32_t(color.packed());
    file(where..., packed);
    color = OdCmEntityColor::fromPacked(std::uint32_t(packed));
}

} // namespace

void OdDbSolidBackground::setColor(OdCmEntityColor color)
{
    assertWriteEnabled();
    m_color = color;
}

void OdDbSolidBackground::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file.constant(kClassVersion);
    filePacked(file, m_color);
}

void OdDbSolidBackground::fileDxf(OdDbDxfFiler& file)
{
    OdDbObject::fileDxf(file);
    file.subclass("AcDbSolidBackground");
    file.constant(90, kClassVersion);
    // The version and the colour share code 90, so only their order tells them apart.
    filePacked(file, m_color, 90);
}

void OdDbGradientBackground::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file.constant(kClassVersion);
    // Top, middle, bottom is the order in the file; changing it would swap colours in drawings
    // already saved.
    for (OdCmEntityColor* color : {&m_data.top, &m_data.middle, &m_data.bottom})
        filePacked(file, *color);
    file(m_data.horizon, m_data.height, m_data.rotation);
}

void OdDbGradientBackground::fileDxf(OdDbDxfFiler& file)
{
    OdDbObject::fileDxf(file);
    file.subclass("AcDbGradientBackground");
    file.constant(90, kClassVersion);
    // Code 90 again follows the version's 90, so the top colour has to come directly after it.
    filePacked(file, m_data.top, 90);
    filePacked(file, m_data.middle, 91);
    filePacked(file, m_data.bottom, 92);
    file(140, m_data.horizon);
    file(141, m_data.height);
    file(142, m_data.rotation);
}
