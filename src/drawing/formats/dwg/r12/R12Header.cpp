/*
 * Moves drawing variables between their fixed places in the file header and DXF tags, where a tag
 * of code 9 names the variable and its value tags follow. One table of places drives both
 * directions, so a variable is supported by giving it a row there. Layers, styles, linetypes and
 * coordinate systems are stored as indexes, which is why both directions need the symbol names
 * first. Before writing, two checks list the variables that would be lost or cut short, and
 * another step fills in values that the tags lack but the caller has kept.
 */
#include "drawing/formats/dwg/r12/R12Header.h"

#include "drawing/formats/dwg/r12/R12Layout.h"
#include "drawing/formats/dwg/r12/R12Tables.h"

#include "drawing/database/files/ByteCursor.h"
#include "drawing/database/files/CodePage.h"

#include <QtMath>

#include <cmath>
#include <cstring>

namespace R12 {

namespace {

// The kind decides how many bytes a variable takes and how its value is converted. The size
// function and both switches over the table depend on it, so a new kind has to be handled in all
// three; the size function silently takes an unlisted kind for two bytes.
enum class Kind : std::uint8_t {
    Real,
    Angle,
    Point2,
    Point3,
    Word,
    Byte,
    /// A text of `size` bytes, padded with zeros.
    Text,
    /// Days and milliseconds, in two 32-bit numbers.
    Date,
    // This and the next three kinds are signed 16-bit places in a symbol table. An index that
    // names no record, or a name that is not in the table, gets a fallback that depends on the
    // kind.
    LayerIndex,
    StyleIndex,
    LinetypeIndex,
    /// -1 for the world.
    UcsIndex,
    /// The number of a code page, which DXF names.
    CodePageNumber,
};

// One row of the table. For example, $EXTMIN lies at 0x78 and takes three doubles, 24 bytes, so it
// ends just where $EXTMAX begins, at 0x90.
struct Variable {
    const char* name;
    // Offset in bytes from the start of the header.
    std::size_t place;
    Kind kind;
    /// The DXF code of the value, or of a point's X.
    int code;
    // Used for texts only; the other kinds have a size of their own.
    int size = 0;
    /// R10 gives it another meaning.
    bool sinceR11 = false;
};

using enum Kind;

// The text at 0x194 fills these 15 bytes up to 0x1A3, where $DIMSCALE begins. A larger size would
// overwrite that variable.
constexpr int kMenuSize = 15;
// Both suffixes have this size and lie back to back: 0x3A5 to 0x3B5, then on to 0x3C5, where
// $DIMALTF begins.
constexpr int kSuffixSize = 16;
constexpr double kMillisecondsPerDay = 86'400'000;

// clang-format off
/// By place, but for the code page, which comes first since it says how the texts after it are read. Where the header
/// holds a number that no DXF variable names (snap and grid, which DXF files keep in the active viewport), it is listed
/// under the name that it would have in a header.
constexpr Variable kVariables[] = {
    {"$DWGCODEPAGE", 0x3F9, CodePageNumber, 3},
    {"$INSBASE", 0x5E, Point3, 10},      {"$PLINEGEN", 0x76, Word, 70},      {"$EXTMIN", 0x78, Point3, 10},
    {"$EXTMAX", 0x90, Point3, 10},       {"$LIMMIN", 0xA8, Point2, 10},      {"$LIMMAX", 0xB8, Point2, 10},
    {"$SNAPMODE", 0xE8, Word, 70},       {"$SNAPUNIT", 0xEA, Point2, 10},    {"$SNAPBASE", 0xFA, Point2, 10},
    {"$SNAPANG", 0x10A, Angle, 50},      {"$SNAPSTYLE", 0x112, Word, 70},    {"$SNAPISOPAIR", 0x114, Word, 70},
    {"$GRIDMODE", 0x116, Word, 70},      {"$GRIDUNIT", 0x118, Point2, 10},   {"$ORTHOMODE", 0x128, Word, 70},
    {"$REGENMODE", 0x12A, Word, 70},     {"$FILLMODE", 0x12C, Word, 70},     {"$QTEXTMODE", 0x12E, Word, 70},
    {"$DRAGMODE", 0x130, Word, 70},      {"$LTSCALE", 0x132, Real, 40},      {"$TEXTSIZE", 0x13A, Real, 40},
    {"$TRACEWID", 0x142, Real, 40},      {"$CLAYER", 0x14A, LayerIndex, 8},  {"$PSLTSCALE", 0x156, Word, 70},
    {"$TREEDEPTH", 0x158, Word, 70},     {"$LUNITS", 0x164, Word, 70},       {"$LUPREC", 0x166, Word, 70},
    {"$AXISMODE", 0x168, Word, 70},      {"$AXISUNIT", 0x16A, Point2, 10},   {"$SKETCHINC", 0x17A, Real, 40},
    {"$FILLETRAD", 0x182, Real, 40},     {"$AUNITS", 0x18A, Word, 70},
    {"$AUPREC", 0x18C, Word, 70},        {"$TEXTSTYLE", 0x18E, StyleIndex, 7}, {"$OSMODE", 0x190, Word, 70},
    {"$ATTMODE", 0x192, Word, 70},       {"$MENU", 0x194, Text, 1, kMenuSize}, {"$DIMSCALE", 0x1A3, Real, 40},
    {"$DIMASZ", 0x1AB, Real, 40},        {"$DIMEXO", 0x1B3, Real, 40},       {"$DIMDLI", 0x1BB, Real, 40},
    {"$DIMEXE", 0x1C3, Real, 40},        {"$DIMTP", 0x1CB, Real, 40},        {"$DIMTM", 0x1D3, Real, 40},
    {"$DIMTXT", 0x1DB, Real, 40},        {"$DIMCEN", 0x1E3, Real, 40},       {"$DIMTSZ", 0x1EB, Real, 40},
    {"$DIMTOL", 0x1F3, Byte, 70},        {"$DIMLIM", 0x1F4, Byte, 70},       {"$DIMTIH", 0x1F5, Byte, 70},
    {"$DIMTOH", 0x1F6, Byte, 70},        {"$DIMSE1", 0x1F7, Byte, 70},       {"$DIMSE2", 0x1F8, Byte, 70},
    {"$DIMTAD", 0x1F9, Byte, 70},        {"$LIMCHECK", 0x1FA, Word, 70},     {"$ELEVATION", 0x229, Real, 40},
    {"$THICKNESS", 0x231, Real, 40},     {"$BLIPMODE", 0x2E3, Word, 70},     {"$DIMZIN", 0x2E5, Byte, 70},
    {"$DIMRND", 0x2E6, Real, 40},        {"$DIMDLE", 0x2EE, Real, 40},       {"$COORDS", 0x319, Word, 70},
    {"$CECOLOR", 0x31B, Word, 62},       {"$CELTYPE", 0x31D, LinetypeIndex, 6, 0, true},
    {"$TDCREATE", 0x31F, Date, 40},      {"$TDUPDATE", 0x327, Date, 40},     {"$TDINDWG", 0x32F, Date, 40},
    {"$TDUSRTIMER", 0x337, Date, 40},    {"$SKPOLY", 0x343, Word, 70},       {"$ANGBASE", 0x353, Angle, 50},
    {"$ANGDIR", 0x35B, Word, 70},        {"$PDMODE", 0x35D, Word, 70},       {"$PDSIZE", 0x35F, Real, 40},
    {"$PLINEWID", 0x367, Real, 40},      {"$USERI1", 0x36F, Word, 70},       {"$USERI2", 0x371, Word, 70},
    {"$USERI3", 0x373, Word, 70},        {"$USERI4", 0x375, Word, 70},       {"$USERI5", 0x377, Word, 70},
    {"$USERR1", 0x379, Real, 40},        {"$USERR2", 0x381, Real, 40},       {"$USERR3", 0x389, Real, 40},
    {"$USERR4", 0x391, Real, 40},        {"$USERR5", 0x399, Real, 40},       {"$DIMALT", 0x3A1, Byte, 70},
    {"$DIMALTD", 0x3A2, Byte, 70},       {"$DIMASO", 0x3A3, Byte, 70},       {"$DIMSHO", 0x3A4, Byte, 70},
    {"$DIMPOST", 0x3A5, Text, 1, kSuffixSize}, {"$DIMAPOST", 0x3B5, Text, 1, kSuffixSize},
    {"$DIMALTF", 0x3C5, Real, 40},       {"$DIMLFAC", 0x3CD, Real, 40},      {"$SPLINESEGS", 0x3D5, Word, 70},
    {"$SPLFRAME", 0x3D7, Word, 70},      {"$ATTREQ", 0x3D9, Word, 70},       {"$ATTDIA", 0x3DB, Word, 70},
    {"$CHAMFERA", 0x3DD, Real, 40},      {"$CHAMFERB", 0x3E5, Real, 40},     {"$MIRRTEXT", 0x3ED, Word, 70},
    {"$UCSORG", 0x3FB, Point3, 10},      {"$UCSXDIR", 0x413, Point3, 10},    {"$UCSYDIR", 0x42B, Point3, 10},
    {"$DIMTOFL", 0x47D, Byte, 70},       {"$DIMSAH", 0x4C0, Byte, 70},       {"$DIMTIX", 0x4C1, Byte, 70},
    {"$DIMSOXD", 0x4C2, Byte, 70},       {"$DIMTVP", 0x4C3, Real, 40},       {"$SURFU", 0x4F6, Word, 70},
    {"$SURFV", 0x4F8, Word, 70},         {"$SURFTYPE", 0x4FA, Word, 70},     {"$SURFTAB1", 0x4FC, Word, 70},
    {"$SURFTAB2", 0x4FE, Word, 70},      {"$SPLINETYPE", 0x50C, Word, 70},   {"$UCSNAME", 0x510, UcsIndex, 2},
    {"$WORLDVIEW", 0x51C, Word, 70},     {"$SHADEDGE", 0x537, Word, 70},     {"$SHADEDIF", 0x539, Word, 70},
    {"$UNITMODE", 0x53D, Word, 70},      {"$DIMTFAC", 0x5DF, Real, 40},      {"$PUCSORG", 0x5E7, Point3, 10},
    {"$PUCSXDIR", 0x5FF, Point3, 10},    {"$PUCSYDIR", 0x617, Point3, 10},   {"$PUCSNAME", 0x62F, UcsIndex, 2},
    {"$TILEMODE", 0x631, Word, 70},      {"$PLIMCHECK", 0x633, Word, 70},    {"$PEXTMIN", 0x637, Point3, 10},
    {"$PEXTMAX", 0x64F, Point3, 10},     {"$PLIMMIN", 0x667, Point2, 10},    {"$PLIMMAX", 0x677, Point2, 10},
    {"$PINSBASE", 0x687, Point3, 10},    {"$MAXACTVP", 0x6A9, Word, 70},     {"$DIMGAP", 0x6AB, Real, 40},
    {"$PELEVATION", 0x6B3, Real, 40},    {"$VISRETAIN", 0x6BB, Word, 70},
};
// clang-format on

std::size_t sizeOf(const Variable& variable)
{
    switch (variable.kind) {
    case Real:
    case Angle:
    // Two 32-bit numbers take the same eight bytes as one double.
    case Date:
        return sizeof(double);
    case Point2:
        return 2 * sizeof(double);
    case Point3:
        return 3 * sizeof(double);
    case Byte:
        return 1;
    case Text:
        return std::size_t(variable.size);
    default:
        // Words, indexes and the code page number.
        return sizeof(std::int16_t);
    }
}

// Meant for the index kinds alone: the default stands for layers, and would return them for a
// variable of any other kind too.
const QStringList& namesOf(const Variable& variable, const SymbolNames& names)
{
    switch (variable.kind) {
    case StyleIndex:
        return names.styles;
    case LinetypeIndex:
        return names.linetypes;
    case UcsIndex:
        return names.ucss;
    default:
        return names.layers;
    }
}

/// The name of the record, or what a header means by an index that stands for none.
QString symbolAt(const Variable& variable, const SymbolNames& names, int index)
{
    // The two special linetype values are tested before the table is consulted, since they are not
    // places in it.
    if (variable.kind == LinetypeIndex && index == kLinetypeByLayer)
        return "BYLAYER";
    if (variable.kind == LinetypeIndex && index == kLinetypeByBlock)
        return "BYBLOCK";
    const QString name = nameAt(namesOf(variable, names), index);
    // An empty name is a valid answer for a coordinate system, as it stands for the world; the
    // other kinds need a name in its place.
    if (!name.isEmpty() || variable.kind == UcsIndex)
        return name;
    return variable.kind == LayerIndex ? "0" : variable.kind == StyleIndex ? "STANDARD" : "BYLAYER";
}

// The way back from a name to an index. It takes names that the table lacks, and always returns
// something that can be written.
std::int16_t indexOfSymbol(const Variable& variable, const SymbolNames& names, const QString& name)
{
    if (variable.kind == LinetypeIndex && name.compare("BYBLOCK", Qt::CaseInsensitive) == 0)
        return kLinetypeByBlock;
    const std::optional<int> index = indexOf(namesOf(variable, names), name);
    if (index)
        return std::int16_t(*index);
    // BYLAYER has no test of its own: unless the table holds a linetype of that name, it ends up
    // here, as does any unknown linetype. Unknown layers and styles become the first record of
    // their table, and an unknown coordinate system becomes the world.
    return variable.kind == UcsIndex ? -1 : variable.kind == LinetypeIndex ? kLinetypeByLayer : 0;
}

/// What a reader takes for a variable of a DXF header that has no known place in the file header.
struct Default {
    const char* name;
    OdResBuf value;
};

// A variable listed here is reported as lost only when its value differs from the one given.
const Default kDefaults[] = {
    {"$DIMSTYLE", {2, QString("Standard")}},
    {"$DIMBLK", {1, QString()}},
    {"$DIMBLK1", {1, QString()}},
    {"$DIMBLK2", {1, QString()}},
    {"$DIMCLRD", {70, std::int64_t(0)}},
    {"$DIMCLRE", {70, std::int64_t(0)}},
    {"$DIMCLRT", {70, std::int64_t(0)}},
    {"$USRTIMER", {70, std::int64_t(1)}},
};

/// Variables that the codec writes of its own: the version, and the handles, which these files lack.
constexpr const char* kCodecVariables[] = {"$ACADVER", "$HANDLING", "$HANDSEED"};

// If either side is a text, both are compared as texts without regard to case, so "STANDARD"
// equals "Standard". Numbers must agree both as integers and as reals.
bool isSameValue(const OdResBuf& value, const OdResBuf& other)
{
    if (value.holds<QString>() || other.holds<QString>())
        return value.text().compare(other.text(), Qt::CaseInsensitive) == 0;
    return value.integer() == other.integer() && value.real() == other.real();
}

} // namespace

// Names the variables that writing would lose: those with no place in the table, not written by
// the codec itself, and not equal to a known default. Names come in the order of the tags, and a
// name that occurs twice is listed twice.
QStringList unplacedVariables(const OdResBufList& tags)
{
    QStringList names;
    for (auto tag = tags.begin(); tag != tags.end(); ++tag) {
        if (tag->code != 9)
            continue;
        const QString name = tag->text();
        const auto isNamed = [&](const char* other) { return name == QLatin1String(other); };
        if (std::ranges::any_of(kVariables, [&](const Variable& variable) { return isNamed(variable.name); }) ||
            std::ranges::any_of(kCodecVariables, isNamed))
            continue;
        const auto value = tag + 1;
        const auto known = std::ranges::find_if(kDefaults, [&](const Default& entry) { return isNamed(entry.name); });
        // The order of these tests matters: the first two keep the last from reading past the end
        // of either list. A name followed directly by another name, or by nothing, has no value to
        // compare and is listed.
        if (known == std::end(kDefaults) || value == tags.end() || value->code == 9 ||
            !isSameValue(*value, known->value))
            names << name;
    }
    return names;
}

// Names the variables whose text is too long for its field. It only reports them; the shortening
// is left to the encoding.
QStringList cutVariables(const OdResBufList& tags)
{
    QStringList names;
    for (auto tag = tags.begin(); tag != tags.end(); ++tag) {
        const auto variable = std::ranges::find_if(kVariables, [&](const Variable& known) {
            return tag->code == 9 && tag->text() == QLatin1String(known.name);
        });
        const auto value = tag + 1;
        // Length is measured in encoded bytes, and a text that exactly fills its field is already
        // listed: for $MENU, with 15 bytes, 14 pass and 15 do not.
        if (variable != std::end(kVariables) && variable->kind == Text && value != tags.end() && value->code != 9 &&
            CodePage().encode(value->text()).size() >= variable->size)
            names << tag->text();
    }
    return names;
}

// Tags come out in the order of the table, not of the header's bytes. A variable that would reach
// past the end of the header is skipped with its name, so the caller sees it as absent rather than
// as zero.
OdResBufList decodeVariables(QByteArrayView header, OdDb::DwgVersion version, const SymbolNames& names)
{
    OdResBufList tags;
    ByteCursor in(header);
    // Only R11 and later have checksums, so their presence serves as the version test for rows
    // marked as new in R11. $CELTYPE is such a row: in an R10 header its bytes are passed over.
    for (const Variable& variable : kVariables) {
        // An R10 header ends where its entities begin, before the variables that R11 added.
        if (variable.place + sizeOf(variable) > std::size_t(header.size()) ||
            (variable.sinceR11 && !hasChecksums(version)))
            continue;
        // Each variable is sought by itself, since the table has gaps and its first row lies far
        // behind the second.
        in.seek(variable.place);
        tags.push_back({9, QString(variable.name)});
        const int code = variable.code;
        switch (variable.kind) {
        case Real:
            tags.push_back({code, in.read<double>()});
            break;
        case Angle:
            // The header holds radians and DXF degrees: pi / 2 becomes 90.
            tags.push_back({code, qRadiansToDegrees(in.read<double>())});
            break;
        case Point2:
        case Point3:
            // A flat point gives two tags, such as 10 and 20 for $LIMMIN; a point in space adds
            // 30.
            for (int axis = 0; axis < (variable.kind == Point3 ? 3 : 2); ++axis)
                tags.push_back({code + 10 * axis, in.read<double>()});
            break;
        case Word:
            // Words are signed and bytes, below, are not: the same bits could give -1 here and 255
            // there.
            tags.push_back({code, std::int64_t(in.read<std::int16_t>())});
            break;
        case Byte:
            tags.push_back({code, std::int64_t(in.read<std::uint8_t>())});
            break;
        case Text:
            tags.push_back({code, fixedText(in.bytes(sizeOf(variable)))});
            break;
        case Date: {
            // Read in two statements because the days come first in the file, and the order in
            // which the operands of one sum are evaluated is not fixed.
            const auto days = in.read<std::int32_t>();
            const auto milliseconds = in.read<std::int32_t>();
            // Dividing by a double keeps the fraction: 2448000 days and 43,200,000 milliseconds
            // give 2448000.5.
            tags.push_back({code, days + milliseconds / kMillisecondsPerDay});
            break;
        }
        case LayerIndex:
        case StyleIndex:
        case LinetypeIndex:
        case UcsIndex:
            tags.push_back({code, symbolAt(variable, names, in.read<std::int16_t>())});
            break;
        case CodePageNumber:
            tags.push_back({code, CodePage::fromDwgNumber(in.read<std::int16_t>()).dxfName()});
            break;
        }
    }
    return tags;
}

// Adds variables from `newest` that `tags` does not have. Values already in `tags` win, and names
// without a place in the table are ignored. To have any effect on the file it must run before the
// encoding, which fills the places of absent variables with fallbacks.
void addVariablesOfTheFileOnly(OdResBufList& tags, const std::map<QString, OdResBufList>& newest)
{
    for (const Variable& variable : kVariables) {
        const QLatin1String name(variable.name);
        const auto isTheVariable = [&](const OdResBuf& tag) { return tag.code == 9 && tag.text() == name; };
        const auto found = newest.find(name);
        if (found == newest.end() || std::ranges::any_of(tags, isTheVariable))
            continue;
        tags.push_back({9, QString(name)});
        // The map holds value tags only, so the name tag has to be put in front of them first.
        tags.insert(tags.end(), found->second.begin(), found->second.end());
    }
}

// Writes the place of every variable in the table, whether or not the tags have it; an absent one
// overwrites what the header held there with zero, an empty text or its kind's fallback. The
// header must already have its full length, since texts are copied straight into its bytes. No
// version is checked, so rows that are new in R11 are written as well.
void encodeVariables(QByteArray& header, const OdResBufList& tags, const SymbolNames& names)
{
    for (const Variable& variable : kVariables) {
        // The first tag with the name counts; a later repetition is not looked at.
        const auto start = std::ranges::find_if(
            tags, [&](const OdResBuf& tag) { return tag.code == 9 && tag.text() == QLatin1String(variable.name); });
        // Searches only from the name to the next tag of code 9. Without that stop, a variable
        // lacking its value would take one from a variable further on, as many share code 70 or
        // 40. The name itself has code 9, hence the exception for the start.
        const auto valueOf = [&](int wanted) -> const OdResBuf* {
            for (auto tag = start; tag != tags.end() && (tag == start || tag->code != 9); ++tag) {
                if (tag != start && tag->code == wanted)
                    return &*tag;
            }
            return nullptr;
        };
        const OdResBuf* value = start == tags.end() ? nullptr : valueOf(variable.code);
        // Looks up its own code, so each coordinate of a point can be asked for; one that is
        // missing becomes 0.
        const auto real = [&](int wanted) {
            const OdResBuf* tag = start == tags.end() ? nullptr : valueOf(wanted);
            return tag ? tag->real() : 0.0;
        };
        const std::size_t at = variable.place;
        switch (variable.kind) {
        case Real:
            putAt(header, at, real(variable.code));
            break;
        case Angle:
            // Back from the degrees of DXF to the radians of the header: 90 becomes pi / 2.
            putAt(header, at, qDegreesToRadians(real(variable.code)));
            break;
        case Point2:
        case Point3:
            // A point in space given by codes 10 and 20 alone is written with a Z of 0.
            for (int axis = 0; axis < (variable.kind == Point3 ? 3 : 2); ++axis)
                putAt(header, at + axis * sizeof(double), real(variable.code + 10 * axis));
            break;
        case Word:
            putAt(header, at, std::int16_t(value ? value->integer() : 0));
            break;
        case Byte:
            putAt(header, at, std::uint8_t(value ? value->integer() : 0));
            break;
        case Text: {
            const QByteArray text = fixedTextBytes(value ? value->text() : QString(), variable.size);
            std::memcpy(header.data() + at, text.constData(), std::size_t(text.size()));
            break;
        }
        case Date: {
            // Negative times and absent ones become day 0. Otherwise the whole part gives the days
            // and the fraction the milliseconds: 2448000.25 is stored as 2448000 and 21,600,000.
            const double days = std::max(0.0, real(variable.code));
            const double whole = std::floor(days);
            // A time that rounds to midnight belongs to the next day.
            const auto milliseconds =
                std::min<long>(std::lround((days - whole) * kMillisecondsPerDay), long(kMillisecondsPerDay) - 1);
            // Capped first, because converting a double that does not fit the integer is undefined
            // behaviour.
            putAt(header, at, std::int32_t(std::min<double>(whole, INT32_MAX)));
            // The milliseconds follow in the next four bytes, the order in which decoding reads
            // them.
            putAt(header, at + sizeof(std::int32_t), std::int32_t(milliseconds));
            break;
        }
        case LayerIndex:
        case StyleIndex:
        case LinetypeIndex:
        case UcsIndex:
            // An absent variable is looked up under an empty name, which leads to the fallback of
            // its kind when the table has no such name.
            putAt(header, at, indexOfSymbol(variable, names, value ? value->text() : QString()));
            break;
        case CodePageNumber:
            // Without the variable, the number of a default-constructed code page is written.
            putAt(header, at, std::int16_t((value ? CodePage::fromDxfName(value->text()) : CodePage()).dwgNumber()));
            break;
        }
    }
}

} // namespace R12
