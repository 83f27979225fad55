/*
 * Moves solid payloads between the ACDSDATA section and the solids they belong to, matching them
 * by handle. After loading, records whose solid is found are taken out of the kept section and the
 * others stay in it. On saving, new records are built from the solids and appended to what was
 * kept. If the kept section does not define the solids' schema, a full set of schemas is written
 * ahead of the first record.
 */
#include "drawing/formats/dxf/DxfDataSection.h"

#include "drawing/entities/solids/OdDbModelerGeometry.h"

namespace {

using Section = OdDbFileExtras::DxfSection;

const QString kSectionName = "ACDSDATA";
const QString kSolidSchema = "AcDb3DSolid_ASM_Data";
const QString kSolidColumn = "ASM_Data";
const QString kIdColumn = "AcDbDs::ID";

enum ColumnType { kFlag = 1, kByte = 7, kHandle = 10, kBytes = 15 };

/// Each property of the solids' schema has a small schema of its own.
struct Property {
    const char* schema;
    const char* column;
    bool isOfIdColumn;
    ColumnType type;
};

constexpr Property kProperties[] = {
    {"AcDbDs::TreatedAsObjectDataSchema", "AcDbDs::TreatedAsObjectData", false, kFlag},
    {"AcDbDs::LegacySchema", "AcDbDs::Legacy", false, kFlag},
    {"AcDbDs::IndexedPropertySchema", "AcDs:Indexable", true, kFlag},
    {"AcDbDs::HandleAttributeSchema", "AcDbDs::HandleAttribute", true, kByte},
};

// The solids' schema has id 0 and the property schemas ids 1 to 4. Both loops must go through
// kProperties in the same order, since the records in the first name the schemas in the second by
// id.
void listSchemas(OdDbDxfFiler& file)
{
    const auto column = [&](const QString& name, int type, int code, int value) {
        file.constant(2, name);
        file.constant(280, type);
        file.constant(code, value);
    };
    const auto schema = [&](int id, const QString& name) {
        file.constant(0, QString("ACDSSCHEMA"));
        file.constant(90, id);
        file.constant(1, name);
    };
    file.constant(70, 2);
    file.constant(71, 2);
    schema(0, kSolidSchema);
    column(kIdColumn, kHandle, 91, 8);
    column(kSolidColumn, kBytes, 91, 0);
    for (int id = 1; const Property& property : kProperties) {
        file.constant(101, QString("ACDSRECORD"));
        if (property.isOfIdColumn)
            file.constant(1, kIdColumn);
        else
            file.constant(95, 0);
        file.constant(90, id++);
        column(property.column, property.type, property.type == kFlag ? 291 : 282, 1);
    }
    for (int id = 1; const Property& property : kProperties) {
        schema(id++, property.schema);
        column(property.column, property.type, 91, property.type == kByte);
        if (property.type == kByte)
            file.constant(284, 1);
    }
}

// Looks for the name with its id in the tag just before it, which is why the search starts at
// index 1. On what listSchemas() writes, 90 = 0 followed by the name, it returns 0.
std::optional<std::int64_t> solidSchemaIn(const OdResBufList& tags)
{
    for (size_t i = 1; i < tags.size(); ++i) {
        if (tags[i].code == 1 && tags[i].text() == kSolidSchema && tags[i - 1].code == 90)
            return tags[i - 1].integer();
    }
    return std::nullopt;
}

void listRecord(OdDbDxfFiler& file, std::int64_t schema, OdDbHandle handle, const QByteArray& payload)
{
    file.constant(0, QString("ACDSRECORD"));
    file.constant(90, schema);
    file.constant(2, kIdColumn);
    file.constant(280, kHandle);
    file.constant(320, handle);
    file.constant(2, kSolidColumn);
    file.constant(280, kBytes);
    file.constant(94, payload.size());
    file.constant(310, payload);
}

// Returns false without changing anything if the record has no payload column, handle or bytes, or
// if the handle does not lead to a solid. The caller then keeps the record.
bool giveToSolid(OdDbDatabase& database, const OdResBufList& record)
{
    const auto isPayload = [](const OdResBuf& tag) { return tag.code == 2 && tag.text() == kSolidColumn; };
    OdDbDxfFiler file(database, OdDb::kLatest, record);
    OdDbHandle handle;
    QByteArray payload;
    if (std::ranges::none_of(record, isPayload) || !file(320, handle) || !file(310, payload))
        return false;
    const auto solid = database.getOdDbObjectId(handle).openForWrite<OdDbModelerGeometry>();
    if (solid)
        solid->setLoadedPayload(payload);
    return bool(solid);
}

} // namespace

void takeSolidPayloads(OdDbDatabase& database)
{
    for (Section& section : database.fileExtras().dxfSections) {
        if (section.name != kSectionName)
            continue;
        // The list is emptied first and refilled with what no solid took, in the original order.
        const OdResBufList tags = std::exchange(section.tags, {});
        for (auto begin = tags.begin(); begin != tags.end();) {
            // A run goes up to the next tag of code 0. The search starts one past the beginning,
            // as otherwise it would find the record's own first tag and never advance. Tags ahead
            // of the first record form a run of their own and are kept.
            const auto end = std::ranges::find(begin + 1, tags.end(), 0, &OdResBuf::code);
            if (!giveToSolid(database, {begin, end}))
                section.tags.insert(section.tags.end(), begin, end);
            begin = end;
        }
    }
}

std::vector<Section> trailingSections(OdDbDatabase& database, const OdDbObjectIdArray& objects,
                                      OdDb::DwgVersion version, const PayloadFitNote& note)
{
    std::vector<Section> sections;
    // Kept sections are dropped when saving to a version older than the one the drawing came from.
    if (version >= database.originalFormat().version)
        sections = database.fileExtras().dxfSections;
    if (version < OdDb::kR2013)
        return sections;

    auto data = std::ranges::find(sections, kSectionName, &Section::name);
    const std::optional<std::int64_t> schema = data == sections.end() ? std::nullopt : solidSchemaIn(data->tags);
    OdDbDxfFiler file(database, version);
    for (OdDbObjectId id : objects) {
        const auto solid = id.open<OdDbModelerGeometry>();
        if (!solid || solid->isNull())
            continue;
        // Written once, before the first solid, and just when the kept section has no schema to
        // refer to. Without solids nothing is written.
        if (!schema && file.tags().empty())
            listSchemas(file);
        PayloadFit fit = PayloadFit::kWhole;
        // The fallback 0 is the id that listSchemas() gives the solids' schema. Otherwise new
        // records use the id found in the kept section.
        listRecord(file, schema.value_or(0), solid->handle(), solid->payloadFor({OdDb::kDxf, version}, &fit));
        note(*solid, fit);
    }
    if (file.tags().empty())
        return sections;
    // Inserting invalidates the old iterator, so the returned one replaces it.
    if (data == sections.end())
        data = sections.insert(data, {kSectionName});
    // Without the solids' schema, what was kept is only pictures of layouts, which any program draws again.
    if (!schema)
        data->tags.clear();
    std::ranges::move(file.tags(), std::back_inserter(data->tags));
    return sections;
}
