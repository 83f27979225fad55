/*
 * Keeps a layer's properties and moves them to and from DWG and DXF. A getter that is given a
 * viewport looks for its override in an xrecord of the extension dictionary and falls back to the
 * layer's own value; a setter that is given one writes the override and leaves the layer's own
 * value alone. Transparency and description have no field in the data and go through the extended
 * data. The filing methods run the same calls for reading and writing, so in fileDwg their order
 * is the layout of the record.
 */
#include "drawing/database/tables/OdDbLayerTableRecord.h"

#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/filing/FlagBits.h"
#include "drawing/database/objects/NamedEntries.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/objects/OdDbXrecord.h"

ODRX_DEFINE(OdDbLayerTableRecord, OdDbSymbolTableRecord,
            {.name = "AcDbLayerTableRecord", .dxfName = "LAYER", .dwgType = 51})

using namespace OdDb;

namespace {

const QString kDescriptionApp = QStringLiteral("AcAecLayerStandard");
const QString kTransparencyApp = QStringLiteral("AcCmTransparency");
constexpr int kDefaultColor = 7;

/// An xrecord with four items for each viewport: an opening mark, the viewport, the value and a closing mark.
struct Override {
    QString key;
    QString mark;
    int code;
};

const Override kColorOverride{"ADSK_XREC_LAYER_COLOR_OVR", "{ADSK_LYR_COLOR_OVERRIDE", 420};
const Override kLinetypeOverride{"ADSK_XREC_LAYER_LINETYPE_OVR", "{ADSK_LYR_LINETYPE_OVERRIDE", 343};
const Override kWeightOverride{"ADSK_XREC_LAYER_LINEWT_OVR", "{ADSK_LYR_LINEWT_OVERRIDE", 91};
const Override kAlphaOverride{"ADSK_XREC_LAYER_ALPHA_OVR", "{ADSK_LYR_ALPHA_OVERRIDE", 440};
const Override kPlotStyleOverride{"ADSK_XREC_LAYER_PLOTSTYLE_OVR", "{ADSK_LYR_PLOTSTYLE_OVERRIDE", 344};
constexpr int kViewportCode = 335;

// Finds the first pair of neighbours in which the viewport's item is followed at once by one of
// the kind's code, and returns the second. For a colour the codes run 102, 335, 420, 102: the
// match is at 335 and the result is the item of 420. The list may be const or not, so that reading
// and setOverride share this search.
template <class Items>
auto* overridingItem(Items& items, const Override& kind, OdDbObjectId viewportId)
{
    const auto viewport = std::ranges::adjacent_find(items, [&](const OdResBuf& item, const OdResBuf& next) {
        return item.code == kViewportCode && item.id() == viewportId && next.code == kind.code;
    });
    return viewport == items.end() ? nullptr : &viewport[1];
}

// Null when no viewport is given, so callers fall back to the layer's own value. The result points
// into the xrecord's list: use it before that list changes.
const OdResBuf* findOverride(const OdDbObject& layer, const Override& kind, OdDbObjectId viewportId)
{
    const auto record = viewportId ? layer.extensionEntry(kind.key).open<OdDbXrecord>() : nullptr;
    return record ? overridingItem(record->data(), kind, viewportId) : nullptr;
}

void setOverride(OdDbObject& layer, const Override& kind, OdDbObjectId viewportId, decltype(OdResBuf::value) value)
{
    auto record = layer.extensionEntry(kind.key).openForWrite<OdDbXrecord>();
    if (!record) {
        record = OdDbXrecord::createObject();
        layer.createExtensionDictionary()->setAt(kind.key, record);
    }
    OdResBufList& items = record->edit();
    // An override that exists is changed in place, so that the viewport doesn't get a second
    // group, of which overridingItem would find only the first.
    if (OdResBuf* item = overridingItem(items, kind, viewportId))
        item->value = value;
    else
        items.insert(items.end(),
                     {{102, kind.mark}, {kViewportCode, viewportId}, {kind.code, value}, {102, QString("}")}});
}

/// Files hold a packed colour or transparency as a signed number.
std::int64_t asSigned(std::uint32_t packed)
{
    // The step through 32 bits makes the sign: 0xC3FF0000 becomes -1006698496, where widening it
    // directly would give 3288268800.
    return std::int32_t(packed);
}

// Leaves out 0, by block, and 256, by layer: a layer has nothing to take its colour from.
bool isLayerColorIndex(int index)
{
    return index >= 1 && index <= 255;
}

// Drops the sign, which the filing methods read as the off state, and replaces an index that no
// layer may have: -3 gives 3, while 0 and 256 give 7.
OdCmColor layerColor(int storedIndex)
{
    return OdCmEntityColor::fromIndex(isLayerColorIndex(std::abs(storedIndex)) ? std::abs(storedIndex) : kDefaultColor);
}

} // namespace

bool OdDbLayerTableRecord::isPlottable() const
{
    // The name is asked at each call, so renaming a layer takes effect at once and the filed flag
    // stays as it was.
    return m_data.isPlottable && getName().compare(u"Defpoints", Qt::CaseInsensitive) != 0;
}

void OdDbLayerTableRecord::setIsHidden(bool hidden)
{
    if (hidden == isHidden())
        return;
    const QString name = hidden ? u'*' + getName() : getName().mid(1);
    // If the new name is invalid or taken, nothing changes and nothing is thrown; a caller who
    // must know can ask isHidden() afterwards. Without a database only the validity counts.
    if (isValidSymbolName(name) && !(database() && database()->findSymbol(kLayerTable, name)))
        setName(name);
}

QString OdDbLayerTableRecord::description() const
{
    const OdResBufList* items = xData(kDescriptionApp);
    return items && items->size() > 1 ? (*items)[1].text() : QString();
}

void OdDbLayerTableRecord::setDescription(const QString& description)
{
    const OdResBufList* items = xData(kDescriptionApp);
    // The first string is carried over, or is empty where there was none, so that the description
    // stays second, where description() looks for it.
    const QString standard = items && !items->empty() ? items->front().text() : QString();
    setXData(kDescriptionApp, {{1000, standard}, {1000, description}});
}

OdCmColor OdDbLayerTableRecord::color(OdDbObjectId viewportId) const
{
    const OdResBuf* item = findOverride(*this, kColorOverride, viewportId);
    // The cast back to 32 unsigned bits undoes asSigned.
    return item ? OdCmColor(OdCmEntityColor::fromPacked(std::uint32_t(item->integer()))) : m_data.color;
}

OdDbObjectId OdDbLayerTableRecord::linetypeObjectId(OdDbObjectId viewportId) const
{
    const OdResBuf* item = findOverride(*this, kLinetypeOverride, viewportId);
    // An override whose linetype is not valid counts as none.
    return item && item->id().isValid() ? item->id() : m_data.linetype;
}

LineWeight OdDbLayerTableRecord::lineWeight(OdDbObjectId viewportId) const
{
    const OdResBuf* item = findOverride(*this, kWeightOverride, viewportId);
    return item ? LineWeight(item->integer()) : m_data.lineWeight;
}

// Asks the viewport's override first, then the layer's extended data, and else takes alpha 255,
// which is opaque. Only the alpha of the stored number goes into the result.
OdCmTransparency OdDbLayerTableRecord::transparency(OdDbObjectId viewportId) const
{
    const OdResBuf* item = findOverride(*this, kAlphaOverride, viewportId);
    if (const OdResBufList* items = xData(kTransparencyApp); !item && items && !items->empty())
        item = &items->front();
    return OdCmTransparency::fromAlpha(item ? OdCmTransparency{std::uint32_t(item->integer())}.alpha() : 255);
}

QString OdDbLayerTableRecord::plotStyleName(OdDbObjectId viewportId) const
{
    // A layer in no database has no header to ask and is treated like one in a colour-dependent
    // drawing. The name follows the viewport's colour, so an override with index 3 gives
    // "Color_3".
    if (!database() || database()->header().pstylemode)
        return QStringLiteral("Color_%1").arg(color(viewportId).colorIndex());
    const OdResBuf* item = findOverride(*this, kPlotStyleOverride, viewportId);
    return namedEntryKey(item ? item->id() : m_data.plotStyle);
}

// False for a null viewport, for which findOverride finds nothing.
bool OdDbLayerTableRecord::hasOverrides(OdDbObjectId viewportId) const
{
    const auto kinds = {&kColorOverride, &kLinetypeOverride, &kWeightOverride, &kAlphaOverride, &kPlotStyleOverride};
    return std::ranges::any_of(kinds, [&](const Override* kind) { return findOverride(*this, *kind, viewportId); });
}

void OdDbLayerTableRecord::setColor(const OdCmColor& color, OdDbObjectId viewportId)
{
    if (!isLayerColorIndex(color.colorIndex()))
        throw OdError(eInvalidInput);
    if (viewportId)
        setOverride(*this, kColorOverride, viewportId, asSigned(color.packed()));
    else
        edit().color = color;
}

void OdDbLayerTableRecord::setColorIndex(int index, OdDbObjectId viewportId)
{
    // The number itself is checked here, because setColor sees only the colour made from it.
    if (!isLayerColorIndex(index))
        throw OdError(eInvalidInput);
    setColor(OdCmEntityColor::fromIndex(index), viewportId);
}

void OdDbLayerTableRecord::setLinetypeObjectId(OdDbObjectId linetypeId, OdDbObjectId viewportId)
{
    if (viewportId)
        setOverride(*this, kLinetypeOverride, viewportId, linetypeId);
    else
        edit().linetype = linetypeId;
}

void OdDbLayerTableRecord::setLineWeight(LineWeight weight, OdDbObjectId viewportId)
{
    if (viewportId)
        setOverride(*this, kWeightOverride, viewportId, std::int64_t(weight));
    else
        edit().lineWeight = weight;
}

void OdDbLayerTableRecord::setTransparency(OdCmTransparency transparency, OdDbObjectId viewportId)
{
    if (viewportId)
        setOverride(*this, kAlphaOverride, viewportId, asSigned(transparency.packed));
    else
        setXData(kTransparencyApp, {{1071, asSigned(transparency.packed)}});
}

void OdDbLayerTableRecord::fileDwg(OdDbDwgFiler& file)
{
    OdDbSymbolTableRecord::fileDwg(file);
    Data& d = m_data;
    if (file.before(kR2000)) {
        file(d.isFrozen);
        file.constant(d.isOff); // the sign of the colour decides
        file(d.isFrozenInNewViewports, d.isLocked);
    } else {
        const FlagBits flags{
            {1, d.isFrozen}, {2, d.isOff}, {4, d.isFrozenInNewViewports}, {8, d.isLocked}, {16, d.isPlottable}};
        // The weight's index shares a 16-bit number with the flags and sits above their five bits.
        // Frozen, locked and index 7 give 1 + 8 + 224 = 233; shifting 233 down by 5 and masking
        // gives 7 again.
        const int weight = flags.file<std::uint16_t>(file, lineWeightIndex(d.lineWeight) << 5) >> 5 & 0x1F;
        if (file.isReading())
            d.lineWeight = lineWeightFromIndex(weight);
    }
    if (file.since(kR2004)) {
        file(d.color);
    } else {
        // Before R2000 an off layer with colour 5 is filed as -5. From R2000 on the flag above
        // says it, and the index is written without a sign.
        auto index = std::int16_t(d.isOff && file.before(kR2000) ? -d.color.colorIndex() : d.color.colorIndex());
        file(index);
        if (file.isReading()) {
            d.color = layerColor(index);
            // Added to the flag, not assigned, so that a positive index doesn't clear what the
            // R2000 flags have just set.
            d.isOff |= index < 0;
        }
    }
    if (file.since(kR2000))
        file.hardPointer(d.plotStyle);
    if (file.since(kR2007))
        file.hardPointer(d.material);
    // The linetype is filed for every version, but must stay between the material and the visual
    // style.
    file.hardPointer(d.linetype);
    if (file.since(kR2013))
        file.hardPointer(d.visualStyle);
}

void OdDbLayerTableRecord::fileDxf(OdDbDxfFiler& file)
{
    OdDbSymbolTableRecord::fileDxf(file);
    file.subclass("AcDbLayerTableRecord");
    Data& d = m_data;
    // These bits are not those of DWG: here 2 is frozen in new viewports and 4 is locked. Off has
    // no bit, since the sign of group 62 tells it.
    const FlagBits flags{{1, d.isFrozen}, {2, d.isFrozenInNewViewports}, {4, d.isLocked}};
    flags.unpack(fileDxfName(file, flags.packed()));

    int index = d.isOff ? -d.color.colorIndex() : d.color.colorIndex();
    if (file(62, index) && file.isReading()) {
        d.color = layerColor(index);
        d.isOff = index < 0;
    }
    if (file.isReading() || (d.color.isByColor() && file.since(kR2004))) {
        // This comes after group 62, so a true colour replaces the indexed one that was read
        // there.
        if (QRgb rgb = d.color.rgb() & RGB_MASK; file(420, rgb) && file.isReading())
            d.color = OdCmEntityColor::fromRgb(rgb);
        QString names = d.color.colorName().isEmpty() ? QString() : d.color.bookName() + u'$' + d.color.colorName();
        // The text is parted at its last dollar sign, so a book's name may hold one itself:
        // "A$B$Red" gives the book "A$B" and the colour "Red".
        if (file.optional(430, names) && file.isReading())
            d.color.setNames(names.section(u'$', -1), names.section(u'$', 0, -2));
    }
    file.symbol(6, d.linetype, kLinetypeTable);
    if (file.since(kR2000)) {
        file.optional(290, d.isPlottable, true);
        file(370, d.lineWeight);
        file(390, d.plotStyle);
    }
    if (file.since(kR2007))
        file.optional(347, d.material);
    if (file.since(kR2013))
        file(348, d.visualStyle);
}

void OdDbLayerTableRecord::afterAppend()
{
    takeMissingDefaults();
}

// The layer must be in a database. edit() is called only for a value that is missing, so a
// complete layer need not be open for writing. A null visual style stays null.
void OdDbLayerTableRecord::takeMissingDefaults()
{
    if (!m_data.linetype.isValid())
        edit().linetype = database()->header().linetypeContinuous;
    if (!m_data.plotStyle.isValid())
        edit().plotStyle = findNamedEntry(*database(), "ACAD_PLOTSTYLENAME", "Normal");
    if (!m_data.material.isValid())
        edit().material = findNamedEntry(*database(), "ACAD_MATERIAL", "Global");
}
