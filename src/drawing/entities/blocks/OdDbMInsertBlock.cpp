/*
 * Expands a grid of rows and columns into one offset for each copy, up to a cap, while the block,
 * scale and rotation stay with the base class. Exploding builds its single references from those
 * same offsets. Transforming updates the base first, then fits the spacings to it.
 */
#include "drawing/entities/blocks/OdDbMInsertBlock.h"

namespace {

/// A file may ask for four thousand million.
constexpr std::size_t kMaxCopies = 250'000;

bool isArray(const OdDbDxfFiler& file)
{
    const auto isSeveral = [&](int code) { return file.peek(code) && file.peek(code)->integer() > 1; };
    return file.hasSubclass("AcDbMInsertBlock") || isSeveral(70) || isSeveral(71);
}

/// Without spacing the copies would lie on one another.
std::size_t distinctCount(std::uint16_t count, double spacing)
{
    return spacing == 0 ? 1 : std::max<std::size_t>(count, 1);
}

} // namespace

ODRX_DEFINE(OdDbMInsertBlock, OdDbBlockReference,
            {.name = "AcDbMInsertBlock", .dxfName = "INSERT", .dwgType = 8, .matchesDxf = isArray})

void OdDbMInsertBlock::setGrid(const Grid& grid)
{
    assertWriteEnabled();
    m_grid = grid;
}

std::vector<OdGeVector3d> OdDbMInsertBlock::copyOffsets() const
{
    // Columns run fastest: with 3 columns 10 apart and 2 rows 5 apart, index 4 is column 1, row 1,
    // so its offset is (10, 5, 0) before turning. A grid beyond the cap loses its last copies.
    const std::size_t columns = distinctCount(m_grid.columns, m_grid.columnSpacing);
    const OdGeMatrix3d axes = orientation();
    std::vector<OdGeVector3d> offsets(std::min(columns * distinctCount(m_grid.rows, m_grid.rowSpacing), kMaxCopies));
    for (std::size_t i = 0; i < offsets.size(); ++i)
        offsets[i] =
            axes * OdGeVector3d{double(i % columns) * m_grid.columnSpacing, double(i / columns) * m_grid.rowSpacing, 0};
    return offsets;
}

void OdDbMInsertBlock::fileArray(OdDbDwgFiler& file)
{
    file(m_grid.columns, m_grid.rows, m_grid.columnSpacing, m_grid.rowSpacing);
}

void OdDbMInsertBlock::fileArray(OdDbDxfFiler& file)
{
    file(70, m_grid.columns);
    file(71, m_grid.rows);
    file(44, m_grid.columnSpacing);
    file(45, m_grid.rowSpacing);
}

OdResult OdDbMInsertBlock::subTransformBy(const OdGeMatrix3d& matrix)
{
    // Taken before the base changes the orientation. The dot products below then give the stretch
    // along each new axis, so doubling the size turns a spacing of 10 into 20.
    const OdGeMatrix3d axes = matrix * orientation();
    if (const OdResult result = OdDbBlockReference::subTransformBy(matrix); result != eOk)
        return result;
    m_grid.columnSpacing *= axes.xAxis().dotProduct(orientation().xAxis());
    m_grid.rowSpacing *= axes.yAxis().dotProduct(orientation().yAxis());
    return eOk;
}

OdResult OdDbMInsertBlock::subExplode(OdDbEntityPtrArray& parts) const
{
    const std::vector<OdGeVector3d> offsets = copyOffsets();
    // A list at the cap may have been cut short, so it is refused.
    if (offsets.size() == kMaxCopies)
        return eCannotExplodeEntity;
    // Assigning to a base object leaves the grid behind.
    const auto single = OdDbBlockReference::createObject();
    *single = *this;
    for (const OdGeVector3d& offset : offsets)
        parts.push_back(single->getTransformedCopy(OdGeMatrix3d::translation(offset)));
    return eOk;
}
