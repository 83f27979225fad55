/*
 * Keeps an embedded document as one block of bytes and reads its frame out of that block whenever
 * it is needed. Drawing, snapping, DXF output and moving all go through `corners`, so there is no
 * second copy of the position to keep in step.
 */
#include "drawing/entities/images/OdDbOle2Frame.h"

#include "drawing/database/files/ByteCursor.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/entities/images/ClipFrame.h"

ODRX_DEFINE(OdDbOle2Frame, OdDbEntity,
            {.name = "AcDbOle2Frame", .dxfName = "OLE2FRAME", .dwgType = 74, .since = OdDb::kR13})

namespace {
constexpr qsizetype kCornersOffset = 2;
using Corners = std::array<OdGePoint3d, 4>;
} // namespace

OdGePoint3dArray OdDbOle2Frame::corners() const
{
    if (m_bytes.size() < kCornersOffset + qsizetype(sizeof(Corners)))
        return {};
    const auto stored = ByteCursor(QByteArrayView(m_bytes).sliced(kCornersOffset)).read<Corners>();
    return {stored.begin(), stored.end()};
}

void OdDbOle2Frame::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    file(m_type);
    if (file.since(OdDb::kR2000))
        file(m_space);
    file.sizedBytes(m_bytes);
    if (file.since(OdDb::kR2000))
        file(m_quality);
    if (!file.isFile())
        file(m_userType);
}

void OdDbOle2Frame::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    file.subclass("AcDbOle2Frame");
    OdGePoint3dArray frame = corners();
    // DXF output takes corners 0 and 2 below, so four must exist even when the data holds none.
    frame.resize(4);
    file.constant(70, 2);
    file(3, m_userType);
    file.constant(10, frame[0]);
    // Corners 0 and 2 are opposite ones, upper left and lower right.
    file.constant(11, frame[2]);
    file(71, m_type);
    file(72, m_space);
    if (file.since(OdDb::kR2000))
        file(73, m_quality);
    file.constant(90, m_bytes.size());
    file(310, m_bytes);
    file.constant(1, QString("OLE"));
}

bool OdDbOle2Frame::subWorldDraw(OdGiWorldDraw& sink) const
{
    if (const OdGePoint3dArray frame = corners(); !frame.empty())
        sink.polyline(frame, true);
    return true;
}

OdResult OdDbOle2Frame::subTransformBy(const OdGeMatrix3d& matrix)
{
    QByteArray moved;
    for (const OdGePoint3d& corner : corners())
        appendBytes(moved, matrix * corner);
    // The new corners take exactly as many bytes as the old, so the document behind them stays
    // where it was. Without corners nothing is replaced.
    m_bytes.replace(kCornersOffset, moved.size(), moved);
    return moved.isEmpty() ? eNotApplicable : eOk;
}

void OdDbOle2Frame::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const
{
    appendFrameSnapPoints(corners(), mode, points);
}
