/*
 * Keeps a visual style as a fixed array of typed traits, each with a value and an operation, and
 * files it in several generations of the format. The constructor fills the array from a table of
 * defaults, which also settles the type of each trait; the filers go by the type held, so this
 * must happen before any filing. Older layouts hold only the leading 28 traits, and reading them
 * ends in completeOldTraits. A second table provides the standard styles, which are added to a
 * dictionary of the database.
 */
#include "drawing/database/views/OdDbVisualStyle.h"

#include "drawing/database/objects/NamedEntries.h"

ODRX_DEFINE(OdDbVisualStyle, OdDbObject,
            {.name = "AcDbVisualStyle", .dxfName = "VISUALSTYLE", .proxyFlags = 4095, .since = OdDb::kR13})

using namespace OdDb;

namespace {

const QString kDictionary = QStringLiteral("ACAD_VISUALSTYLE");
// completeOldTraits derives the draw order trait from this type.
constexpr int kWireframe2dType = 4;
// The position of a trait that is held as a real but goes into the earliest DWG layout as an
// integer.
constexpr int kBrightness = 26;

/// Until the 2013 format each trait had a group code of its own, and there were only these.
constexpr int kOldCodes[] = {71, 72, 73, 90, 40, 41, 63, 74, 91,  64,  65,  75, 175, 42,
                             92, 66, 43, 76, 77, 78, 67, 79, 170, 171, 290, 93, 44,  173};

OdCmColor indexColor(int index)
{
    return OdCmEntityColor::fromIndex(index);
}

OdCmColor trueColor(QRgb rgb)
{
    return OdCmEntityColor::fromRgb(rgb);
}

/// They also give each trait its type.
const std::array<OdDbVisualStyle::Value, OdDbVisualStyle::kPropertyCount>& defaultTraits()
{
    // The position in the list is the number of the property, and the kind of literal decides its
    // type, so 1 and 1.0 are not interchangeable here.
    constexpr int kNone = OdCmEntityColor::kIndexNone;
    // clang-format off
    static const std::array<OdDbVisualStyle::Value, OdDbVisualStyle::kPropertyCount> values{
        2, 2, 1, 0, 0.6, 30.0, trueColor(0xFFFFFF),                                       // faces
        1, 4, indexColor(7), indexColor(kNone), 1, 1, 1.0, 0, indexColor(kNone), 1.0,     // edges
        1, 6, 2, indexColor(7), 3, 0, 0, false,
        1, 0.0, 0,                                                                        // display
        false, true, true, false, false, false, false, false, false,                      // since the 2013 format
        50, 0.0, 1.0, 0, trueColor(0), 50, 3, trueColor(0x0000FF), false, 50, 50, 50, false, 50,
        OdCmColor(), 1.0, 2, QString("strokes_ogs.tif"), false, 1.0, 1.0};
    // clang-format on
    return values;
}

// Holds only the traits that addStandardStyles sets from the table. The edge colour and the draw
// order are derived from them, and the rest keep their defaults.
struct StandardStyle {
    const char* name;
    int type;
    int lightingModel, lightingQuality, colorMode, faceModifiers;
    int edgeModel, edgeStyles;
    double creaseAngle;
    int edgeModifiers, displayStyles;
};

constexpr StandardStyle kStandardStyles[] = {
    {"2dWireframe", kWireframe2dType, 0, 2, 0, 0, 1, 4, 1, 0, 1},
    {"Wireframe", 5, 0, 2, 0, 0, 1, 4, 1, 0, 1},
    {"Hidden", 6, 1, 2, 2, 0, 2, 2, 40, 0, 1},
    {"Realistic", 8, 2, 3, 0, 2, 0, 0, 1, 8, 13},
    {"Conceptual", 9, 3, 2, 0, 0, 2, 2, 40, 8, 1},
    {"Shades of Gray", 23, 2, 2, 3, 0, 2, 2, 40, 8, 1},
    {"Sketchy", 24, 1, 2, 2, 0, 2, 2, 40, 11, 1},
    {"X-Ray", 25, 2, 2, 1, 1, 1, 0, 1, 8, 13},
    {"Shaded with edges", 26, 2, 2, 1, 2, 1, 2, 1, 8, 5},
    {"Shaded", 27, 2, 2, 1, 2, 0, 4, 1, 8, 5},
};

void fileValue(OdDbDwgFiler& file, OdDbVisualStyle::Value& value)
{
    // The value is read into the alternative already held, so filing never changes the type of a
    // trait.
    std::visit([&](auto& held) { file(held); }, value);
}

/// The true colour of the codes 62 to 67 lies under 420 to 425.
void fileValue(OdDbDxfFiler& file, int code, OdDbVisualStyle::Value& value)
{
    const auto fileHeld = [&]<class T>(T& held) {
        // For code 63 the other two codes are 63 + 420 - 62 = 421 and 63 + 430 - 62 = 431.
        if constexpr (std::is_same_v<T, OdCmColor>)
            file.color(held, code, code + 420 - 62, code + 430 - 62);
        else
            file(code, held);
    };
    std::visit(fileHeld, value);
}

} // namespace

OdDbVisualStyle::OdDbVisualStyle()
{
    for (std::size_t i = 0; i < m_traits.size(); ++i)
        m_traits[i].value = defaultTraits()[i];
}

double OdDbVisualStyle::number(Property property) const
{
    const auto asNumber = []<class T>(const T& value) -> double {
        // A boolean counts as 0 or 1, while a colour or a text gives 0 rather than an error.
        if constexpr (std::is_arithmetic_v<T>)
            return value;
        return 0;
    };
    return std::visit(asNumber, m_traits.at(property).value);
}

OdCmColor OdDbVisualStyle::color(Property property) const
{
    const auto* color = std::get_if<OdCmColor>(&m_traits.at(property).value);
    return color ? *color : OdCmColor();
}

void OdDbVisualStyle::setTrait(Property property, const Value& value)
{
    // The type must match exactly: the integer 1 is refused for a trait that holds a real.
    if (value.index() != m_traits.at(property).value.index())
        throw OdError(eInvalidInput);
    assertWriteEnabled();
    // Assigning the whole trait also sets its operation back to the default.
    m_traits[property] = {value};
}

int OdDbVisualStyle::renderMode() const
{
    if (number(kUseDrawOrder) != 0)
        return 0;
    // Lighting models 0 and 1 decide the mode alone, as 1 and 2.
    if (const double model = number(kFaceLightingModel); model == 0 || model == 1)
        return int(model) + 1;
    const bool isFlat = number(kFaceLightingQuality) == 1;
    // Edges raise the mode by 2 and flat lighting lowers it by 1. Conceptual, with edges and
    // quality 2, gives 6; Realistic, without edges, gives 4.
    return (number(kEdgeModel) != 0 ? 6 : 4) - isFlat;
}

void OdDbVisualStyle::addStandardStyles(OdDbDatabase& database)
{
    for (const StandardStyle& standard : kStandardStyles) {
        // A style that exists is left as it is, so a second call adds nothing and keeps any
        // changes made to it.
        if (findVisualStyle(database, standard.name))
            continue;
        const auto style = createObject();
        style->m_description = standard.name;
        style->m_type = standard.type;
        style->setTrait(kFaceLightingModel, standard.lightingModel);
        style->setTrait(kFaceLightingQuality, standard.lightingQuality);
        style->setTrait(kFaceColorMode, standard.colorMode);
        style->setTrait(kFaceModifiers, standard.faceModifiers);
        style->setTrait(kEdgeModel, standard.edgeModel);
        style->setTrait(kEdgeStyles, standard.edgeStyles);
        style->setTrait(kEdgeCreaseAngle, standard.creaseAngle);
        style->setTrait(kEdgeModifiers, standard.edgeModifiers);
        // Edge modifiers of 8 or 11 give colour 7; the wireframe styles, with 0, get no colour.
        style->setTrait(kEdgeColor, indexColor(standard.edgeModifiers ? 7 : OdCmEntityColor::kIndexNone));
        style->setTrait(kDisplayStyles, standard.displayStyles);
        // The comparison yields the boolean that this trait requires; it is true for 2dWireframe
        // only.
        style->setTrait(kUseDrawOrder, standard.type == kWireframe2dType);
        setNamedEntry(database, kDictionary, standard.name, style);
    }
}

void OdDbVisualStyle::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file(m_description, m_type);
    if (file.before(kR2010)) {
        fileDwgBefore2010(file);
    } else {
        file.constant<std::int16_t>(file.since(kR2013) ? 3 : 2);
        file(m_isInternal);
        // The 2010 layout has the leading traits only, as many as there are old codes.
        for (Trait& trait : std::span(m_traits).first(file.since(kR2013) ? m_traits.size() : std::size(kOldCodes))) {
            fileValue(file, trait.value);
            file(trait.operation);
        }
    }
    if (file.isReading() && file.before(kR2013))
        completeOldTraits();
}

void OdDbVisualStyle::fileDwgBefore2010(OdDbDwgFiler& file)
{
    const auto traits = [&](std::initializer_list<int> numbers) {
        for (int number : numbers) {
            Value value = oldValue(number);
            // Reading goes straight into the trait. Writing uses the value from oldValue, so the
            // negative sign that marks an unused trait never reaches the style itself.
            fileValue(file, file.isReading() ? m_traits[number].value : value);
        }
    };
    const auto integer = [&](int number) -> std::int32_t& { return std::get<std::int32_t>(m_traits[number].value); };
    // The numbers are positions in the trait array, in the order of this layout: 3 comes after 6,
    // and 12 waits until after 24.
    traits({0, 1, 2, 4, 5, 6, 3, 7, 8, 9, 10, 11, 13, 14, 15, 16});
    file.bitShort(integer(17));
    file.bitShort(integer(18));
    traits({19, 20});
    file.bitShort(integer(21));
    file.rawChar(integer(22));
    file.bitShort(integer(23));
    traits({24});
    file.constant<std::int16_t>(0);
    file.bitShort(integer(12));
    traits({25});
    // Writing cuts off the fraction, so 12.7 is filed as 12. After reading, the value is made a
    // real again to keep the type of the trait.
    auto brightness = std::int32_t(number(Property(kBrightness)));
    file(brightness);
    if (file.isReading())
        m_traits[kBrightness].value = double(brightness);
    traits({27});
    if (file.since(kR2007))
        file.constant(0.0);
    file(m_isInternal);
}

void OdDbVisualStyle::fileDxf(OdDbDxfFiler& file)
{
    OdDbObject::fileDxf(file);
    file.subclass("AcDbVisualStyle");
    file(2, m_description);
    file(70, m_type);
    int layout = file.version() >= kR2013 ? 3 : 2;
    // A file that lacks group 177 is read in the earlier layout, even if its version is 2010 or
    // later.
    if (!file.since(kR2010) || !file(177, layout)) {
        fileDxfBefore2010(file);
    } else {
        file(291, m_isInternal);
        const bool isOld = layout < 3;
        std::size_t count = isOld ? std::size(kOldCodes) : m_traits.size();
        // The same codes recur from trait to trait, with 176 after each value, so a group can be
        // told only by its place.
        file.inOrder([&] {
            // Indexed by the alternative that the value holds: integer, real, boolean, colour,
            // text.
            constexpr int kCodesByType[] = {90, 40, 290, 62, 1};
            if (!isOld)
                file(70, count);
            // The count may come from the file, so it is limited to the size of the array.
            for (std::size_t i = 0; i < std::min(count, m_traits.size()); ++i) {
                if (isOld && file.isReading() && file.nextCode() == 62)
                    file.constant(62, 0); // a face colour of earlier formats, which some programs still write
                fileValue(file, isOld ? kOldCodes[i] : kCodesByType[m_traits[i].value.index()], m_traits[i].value);
                file(176, m_traits[i].operation);
            }
        });
        // The newest layout needs no completion; the two older ones go on to completeOldTraits
        // when reading.
        if (!isOld)
            return;
    }
    if (file.isReading())
        completeOldTraits();
}

void OdDbVisualStyle::fileDxfBefore2010(OdDbDxfFiler& file)
{
    for (int i = 0; i < int(std::size(kOldCodes)); ++i) {
        Value value = oldValue(i);
        // Groups 62 and 174 belong to no trait, but they have fixed places among the traits.
        if (i == kFaceMonoColor)
            file.constant(62, 5);
        fileValue(file, kOldCodes[i], file.isReading() ? m_traits[i].value : value);
        if (kOldCodes[i] == 290)
            file.constant(174, 0);
    }
    file(291, m_isInternal);
    file.constant(45, 0.0);
}

/// Before the 2010 format the opacity and the highlight are negative while they are not in use.
OdDbVisualStyle::Value OdDbVisualStyle::oldValue(int number) const
{
    // An opacity of 0.6 is filed as -0.6 if the face modifiers are 2, and as 0.6 if they are 1 or
    // 3.
    const int modifier = number == kFaceOpacity ? 1 : number == kFaceSpecular ? 2 : 0;
    if (modifier != 0 && !(std::get<std::int32_t>(m_traits[kFaceModifiers].value) & modifier))
        return -std::get<double>(m_traits[number].value);
    return m_traits[number].value;
}

void OdDbVisualStyle::completeOldTraits()
{
    // The sign can be dropped without loss, as the face modifiers also tell whether the trait is
    // in use. Values that are already positive stay the same.
    for (Property property : {kFaceOpacity, kFaceSpecular})
        m_traits[property].value = std::abs(number(property));
    m_traits[kUseDrawOrder].value = m_type == kWireframe2dType;
}

// The result tests false if there is no such style, which addStandardStyles relies on.
OdDbObjectId findVisualStyle(const OdDbDatabase& database, const QString& name)
{
    return findNamedEntry(database, kDictionary, name);
}
