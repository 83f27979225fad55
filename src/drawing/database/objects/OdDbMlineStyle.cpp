/*
 * Files a multiline style and translates the linetypes of its elements. From the 2018 format on,
 * DWG refers to a linetype directly; before that it gives a number, which linetypeIndex works out
 * for writing. Reading only collects the numbers, and afterLoad turns them into ids once the
 * linetype table can be asked. Both directions count in the list of numberedLinetypes, so they
 * must go on sharing it.
 */
#include "drawing/database/objects/OdDbMlineStyle.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/filing/FlagBits.h"
#include "drawing/database/tables/OdDbSymbolTable.h"

ODRX_DEFINE(OdDbMlineStyle, OdDbObject,
            {.name = "AcDbMlineStyle", .dxfName = "MLINESTYLE", .dwgType = 73, .since = OdDb::kR13})

namespace {

constexpr std::int16_t kByLayerIndex = 32767;
constexpr std::int16_t kByBlockIndex = 32766;

// By layer and by block are taken out before counting, as they have fixed numbers of their own.
// With a table of ByBlock, ByLayer, Continuous and DASHED, DASHED is number 1.
OdDbObjectIdArray numberedLinetypes(const OdDbDatabase& database)
{
    OdDbObjectIdArray ids = openTable(database, OdDb::kLinetypeTable)->recordIds();
    std::erase(ids, database.header().linetypeByLayer);
    std::erase(ids, database.header().linetypeByBlock);
    return ids;
}

std::int16_t linetypeIndex(const OdDbDatabase& database, OdDbObjectId linetype)
{
    const OdDbObjectIdArray ids = numberedLinetypes(database);
    if (const auto found = std::ranges::find(ids, linetype); found != ids.end())
        return std::int16_t(found - ids.begin());
    // A null linetype, or one that is not in the table, is filed as by layer.
    return linetype == database.header().linetypeByBlock ? kByBlockIndex : kByLayerIndex;
}

} // namespace

void OdDbMlineStyle::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    Data& d = m_data;
    file(d.name, d.description);
    // The bits differ from those in DXF: fill and miters change places, and so do the outer and
    // inner arcs. A filled style without miters is 2 here and 1 there.
    FlagBits{{1, d.showsMiters},         {2, d.isFilled},      {16, d.start.hasLine},    {32, d.start.hasOuterArc},
             {64, d.start.hasInnerArcs}, {256, d.end.hasLine}, {512, d.end.hasOuterArc}, {1024, d.end.hasInnerArcs}}
        .file<std::uint16_t>(file);
    file(d.fillColor, d.start.angle, d.end.angle);
    file.list<std::uint8_t>(d.elements, [&](Element& element) {
        file(element.offset, element.color);
        if (file.since(OdDb::kR2018))
            file.hardPointer(element.linetype);
        else if (file.isReading())
            file(m_loadedLinetypes.emplace_back());
        else
            file.constant(linetypeIndex(*database(), element.linetype));
    });
}

void OdDbMlineStyle::fileDxf(OdDbDxfFiler& file)
{
    OdDbObject::fileDxf(file);
    file.subclass("AcDbMlineStyle");
    Data& d = m_data;
    file(2, d.name);
    FlagBits{{1, d.isFilled},           {2, d.showsMiters},   {16, d.start.hasLine},     {32, d.start.hasInnerArcs},
             {64, d.start.hasOuterArc}, {256, d.end.hasLine}, {512, d.end.hasInnerArcs}, {1024, d.end.hasOuterArc}}
        .file(file, 70);
    file(3, d.description);
    // The elements file their colours with the same call, so only its place tells this one apart.
    file.inOrder([&] { file.color(d.fillColor); });
    file.angle(51, d.start.angle);
    file.angle(52, d.end.angle);
    file.constant(71, d.elements.size());
    file.list(49, d.elements, [&](Element& element) {
        // Null is written as by layer through a local variable, which leaves the element itself
        // null.
        OdDbObjectId linetype = element.linetype ? element.linetype : file.database().header().linetypeByLayer;
        file(49, element.offset);
        file.color(element.color);
        file.symbol(6, file.isReading() ? element.linetype : linetype, OdDb::kLinetypeTable);
    });
}

void OdDbMlineStyle::afterLoad()
{
    // Taking the numbers out empties the member, so a second call does nothing.
    const std::vector<std::int16_t> indexes = std::exchange(m_loadedLinetypes, {});
    if (indexes.empty() || !database()->tableId(OdDb::kLinetypeTable).isValid())
        return;
    const OdDbObjectIdArray ids = numberedLinetypes(*database());
    const OdDbHeaderVariables& header = database()->header();
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        // As unsigned, a negative number becomes large: -1 is 65535, lies beyond the list and ends
        // as by layer.
        const std::size_t index = std::uint16_t(indexes[i]);
        m_data.elements[i].linetype = index < ids.size()       ? ids[index]
                                      : index == kByBlockIndex ? header.linetypeByBlock
                                                               : header.linetypeByLayer;
    }
}
