/*
 * Keeps a table in up to three forms: the raw DWG record, the DXF tags, and a grid parsed from
 * DWG. When saving, classIn picks the class: a table if a kept form fits the format or the grid
 * can be converted, otherwise a plain block reference. The filing methods follow that choice, so
 * they and classIn have to agree. Transformations turn the direction in both the tags and the
 * grid.
 */
#include "drawing/entities/annotation/OdDbTable.h"

#include "drawing/database/filing/OdDbDwgLookahead.h"
#include "drawing/database/filing/OdDbMemoryFiler.h"

ODRX_DEFINE(OdDbTable, OdDbBlockReference,
            {.name = "AcDbTable", .dxfName = "ACAD_TABLE", .proxyFlags = 1025, .since = OdDb::kR13})

namespace {

constexpr int kDirectionCode = 11;

/// The first format that has the layout which that one has.
OdDb::DwgVersion layoutOf(OdDb::DwgVersion version)
{
    // For example, 2013 and 2010 share a layout, as do 2004 and 2000, while 2007 has its own.
    return version >= OdDb::kR2010 ? OdDb::kR2010 : version == OdDb::kR2004 ? OdDb::kR2000 : version;
}

/// All that tells the formats from 2010 on apart.
void fileOpening(OdDbDwgFiler& file)
{
    OdDbObjectId none;
    file.constant<std::uint8_t>(0);
    file.hardPointer(none);
    file.constant(0);
    if (file.since(OdDb::kR2013))
        file.constant(0);
    else
        file.constant(true);
}

void fileGrid(OdDbDwgFiler& file, TableGrid& grid)
{
    // Filing in memory uses the cell form whatever the version, as long as both directions agree.
    if (file.isFile() && file.since(OdDb::kR2010))
        grid.fileDwgContent(file);
    else
        grid.fileDwgCells(file);
}

} // namespace

bool OdDbTable::fitsAsKept(const OdDbFileFormat& format) const
{
    if (format.type == OdDb::kDwg)
        return !m_record.isEmpty() && layoutOf(format.version) == layoutOf(m_record.version);
    // The values of cells changed their tags with the 2007 format.
    return !m_tags.empty() && format.version >= std::min(m_tagsVersion, OdDb::kR2007);
}

const OdRxClass* OdDbTable::classIn(const OdDbFileFormat& format) const
{
    return fitsAsKept(format) || (m_grid && format.version >= OdDb::kR2000) ? desc() : OdDbBlockReference::desc();
}

bool OdDbTable::losesDetailIn(const OdDbFileFormat& format) const
{
    return !fitsAsKept(format);
}

void OdDbTable::fileDwg(OdDbDwgFiler& file)
{
    OdDbBlockReference::fileDwg(file);
    if (file.isFile()) {
        // A table that is saved as a block reference ends here, since its class has no further
        // data.
        if (file.isReading() || classIn({OdDb::kDwg, file.version()}) == desc())
            fileOwnRecord(file);
        return;
    }
    // Filed ahead of the grid, so that the reading side knows whether one follows.
    bool hasGrid = m_grid.has_value();
    file(m_tagsVersion, hasGrid);
    fileItemsInMemory(file, m_tags);
    file.remainder(m_record);
    if (hasGrid)
        fileGrid(file, m_grid ? *m_grid : m_grid.emplace());
}

void OdDbTable::fileOwnRecord(OdDbDwgFiler& file)
{
    if (file.since(OdDb::kR2010))
        fileOpening(file);
    // Reading does two things with the same data: it tries to parse a grid by looking ahead, then
    // keeps the record raw. A grid that fails to parse is dropped, but the raw record remains.
    if (const auto* reader = dynamic_cast<const OdDbDwgLookahead*>(&file)) {
        if (!reader->lookAhead([this](OdDbDwgFiler& ahead) { fileGrid(ahead, m_grid.emplace()); }))
            m_grid.reset();
        file.remainder(m_record);
    } else if (fitsAsKept({OdDb::kDwg, file.version()})) {
        // The copy is labelled with the file's version, which may differ from the one it was read
        // from though the layout is the same.
        OdDbRawRecord record = m_record;
        record.version = file.version();
        file.remainder(record);
    } else {
        // The grid is sure to exist: classIn chose a table although the kept record doesn't fit.
        // Filing takes a changeable grid, hence the copy.
        TableGrid grid = *m_grid;
        fileGrid(file, grid);
    }
}

void OdDbTable::fileDxf(OdDbDxfFiler& file)
{
    OdDbBlockReference::fileDxf(file);
    if (file.isReading())
        m_tagsVersion = file.version();
    else if (classIn({OdDb::kDxf, file.version()}) != desc())
        return;
    if (!file.subclass("AcDbTable"))
        return;
    // The grid goes before the tags, as a table read from DWG has no tags to write.
    if (m_grid)
        m_grid->writeDxf(file, blockTableRecord());
    else
        file.items(m_tags);
}

OdResult OdDbTable::subTransformBy(const OdGeMatrix3d& matrix)
{
    const OdResult result = OdDbBlockReference::subTransformBy(matrix);
    const auto direction = std::ranges::find(m_tags, kDirectionCode, &OdResBuf::code);
    if (result == eOk && direction != m_tags.end())
        direction->value = OdGePoint3d() + (matrix * direction->point().asVector()).normal();
    if (result == eOk && m_grid)
        m_grid->direction = (matrix * m_grid->direction).normal();
    return result;
}
