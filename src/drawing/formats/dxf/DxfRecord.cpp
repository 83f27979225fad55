/*
 * Separates a record's frame from the fields of its class on reading, and writes it round them
 * again. takeFrame cuts off the extended data first, then goes once over the remaining tags,
 * taking out what belongs to the frame; the others keep their order. The two write functions go
 * before and after the object's own fields, and leave out what the file's version is too old for.
 */
#include "drawing/formats/dxf/DxfRecord.h"

#include <algorithm>

namespace {

enum Code {
    kHandle = 5,
    kSubclass = 100,
    kGroup = 102,
    kDimStyleHandle = 105,
    kOwner = 330,
    kOwned = 360,
    kApplication = 1001
};

constexpr const char* kReactorsGroup = "{ACAD_REACTORS";
constexpr const char* kDictionaryGroup = "{ACAD_XDICTIONARY";

int handleCode(const QString& type)
{
    return type == QLatin1String("DIMSTYLE") ? kDimStyleHandle : kHandle;
}

std::vector<OdXData> takeXData(OdResBufList& tags, OdDbDatabase& database, OdDb::DwgVersion version)
{
    const auto start = std::ranges::find(tags, int(kApplication), &OdResBuf::code);
    if (start == tags.end())
        return {};
    // Ordinary tags can stray in among them.
    const auto end = std::stable_partition(start, tags.end(), [](const OdResBuf& tag) { return tag.code < 1000; });
    OdResBufList items;
    OdDbDxfFiler(database, version, OdResBufList(end, tags.end())).items(items);
    tags.erase(end, tags.end());

    std::vector<OdXData> xData;
    // The list starts at a 1001 tag and the partition is stable, so an entry exists before the
    // first item is added.
    for (OdResBuf& item : items) {
        if (item.code == kApplication)
            xData.push_back({item.text()});
        else
            xData.back().items.push_back(std::move(item));
    }
    return xData;
}

} // namespace

const OdResBuf& DxfRecord::first(int code) const
{
    // Shared, so that a reference can be returned when no tag matches.
    static const OdResBuf kNone;
    const auto tag = std::ranges::find(tags, code, &OdResBuf::code);
    return tag == tags.end() ? kNone : *tag;
}

DxfFrame takeFrame(DxfRecord& record, OdDbDatabase& database, OdDb::DwgVersion version)
{
    DxfFrame frame;
    frame.attachments.xData = takeXData(record.tags, database, version);

    const int ownHandleCode = handleCode(record.type);
    bool isBeforeFields = true;
    bool hasOwner = false;
    QString group;
    const auto take = [&](OdResBuf& tag) {
        // Comes before any return, because the tags that stay need ids too.
        if (tag.holds<OdDbHandle>() && odDxfType(tag.code) == OdDxfType::Reference)
            tag.value = database.reserveId(tag.handle());
        isBeforeFields &= tag.code != kSubclass;
        // Tested ahead of isBeforeFields, so a handle is found even after a subclass marker.
        if (tag.code == ownHandleCode && frame.handle.isNull()) {
            frame.handle = tag.handle();
            return true;
        }
        if (!isBeforeFields)
            return false;

        if (tag.code == kGroup && tag.text().startsWith('{'))
            group = tag.text();
        // Computed before the group is cleared, so that the closing brace is taken too. Other
        // groups stay, and a 330 inside one isn't mistaken for the owner.
        const bool isFrameGroup = group == QLatin1String(kReactorsGroup) || group == QLatin1String(kDictionaryGroup);
        if (tag.code == kGroup && tag.text().startsWith('}')) {
            group.clear();
        } else if (isFrameGroup && tag.code == kOwned) {
            frame.attachments.extensionDictionary = tag.id();
        } else if (isFrameGroup && tag.id()) {
            frame.attachments.reactors.push_back(tag.id());
        } else if (group.isEmpty() && tag.code == kOwner && !std::exchange(hasOwner, true)) {
            frame.owner = tag.id();
            return true;
        }
        return isFrameGroup;
    };

    // With tags A, B, C and only B taken, C is swapped into place 1 and the list is cut to 2.
    std::size_t kept = 0;
    for (OdResBuf& tag : record.tags) {
        if (!take(tag))
            std::swap(record.tags[kept++], tag);
    }
    record.tags.resize(kept);
    return frame;
}

void writeFrameStart(const OdDbObject& object, OdDbDxfFiler& file)
{
    if (file.since(OdDb::kR10))
        file.constant(handleCode(object.isA()->dxfName()), object.handle());
    if (!file.since(OdDb::kR13))
        return;
    // The braces matter: takeFrame takes the first 330 outside a group as the owner.
    if (OdDbObjectIdArray reactors = liveIds(object.persistentReactors()); !reactors.empty())
        file.group(kGroup, kReactorsGroup, kGroup, "}", [&] { file.references(kOwner, reactors); });
    if (object.extensionDictionary().isLive())
        file.group(kGroup, kDictionaryGroup, kGroup, "}", [&] { file.constant(kOwned, object.extensionDictionary()); });
    if (file.since(OdDb::kR14))
        file.constant(kOwner, object.ownerId());
}

void writeFrameEnd(const OdDbObject& object, OdDbDxfFiler& file)
{
    file.addKeptTags(object.attachments().keptTags);
    if (!file.since(OdDb::kR12))
        return;
    // Each name precedes its items, as takeXData needs to group them again.
    for (OdXData entry : object.attachments().xData) {
        file(kApplication, entry.appName);
        file.items(entry.items);
    }
}
