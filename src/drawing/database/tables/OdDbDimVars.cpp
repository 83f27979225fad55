/*
 * Moves a set of dimension variables between its members and four outside forms: DWG fields in a
 * fixed sequence, DXF records by group code, the DXF header by variable name, and override pairs
 * in extended data. The last three walk one table of member pointers, while the DWG code spells
 * out its own order. Older formats join some variables and name arrows instead of pointing to
 * them, so helpers convert both ways. Arrow names read from a DWG or a DXF record wait in
 * `loadedArrowNames` until resolveArrowNames looks up their blocks.
 */
#include "drawing/database/tables/OdDbDimVars.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/tables/OdDbSymbolTableRecord.h"

using namespace OdDb;

namespace {

using V = OdDbDimVars;

// One row drives DXF filing and overrides alike: `code` is both the group code in a style record
// and the key of an override pair, and the type held in `member` picks the conversion. A new row
// does not reach fileDwg, whose sequence is written by hand.
struct Variable {
    const char* name;
    int code;
    DwgVersion since;
    std::variant<double V::*, std::int16_t V::*, bool V::*, QString V::*, OdCmColor V::*, OdDbObjectId V::*> member;
};

constexpr int kJogAngleCode = 50;
constexpr int kOldUnitCode = 270;
constexpr int kOldFitCode = 287;
constexpr int kTextStyleCode = 340;
constexpr int kFirstLinetypeCode = 345;
constexpr int kFirstArrowNameCode = 5;
// The index is shared by three arrays: entry i here, in `kNamedArrowVariables` and in
// `loadedArrowNames` must mean the same arrow.
constexpr OdDbObjectId V::*kNamedArrows[] = {&V::dimblk, &V::dimblk1, &V::dimblk2};
constexpr const char* kNamedArrowVariables[] = {"$DIMBLK", "$DIMBLK1", "$DIMBLK2"};

// Records and the header are written in the order of these rows.
const Variable kVariables[] = {
    {"$DIMPOST", 3, kR9, &V::dimpost},
    {"$DIMAPOST", 4, kR9, &V::dimapost},
    {"$DIMSCALE", 40, kR9, &V::dimscale},
    {"$DIMASZ", 41, kR9, &V::dimasz},
    {"$DIMEXO", 42, kR9, &V::dimexo},
    {"$DIMDLI", 43, kR9, &V::dimdli},
    {"$DIMEXE", 44, kR9, &V::dimexe},
    {"$DIMRND", 45, kR9, &V::dimrnd},
    {"$DIMDLE", 46, kR9, &V::dimdle},
    {"$DIMTP", 47, kR9, &V::dimtp},
    {"$DIMTM", 48, kR9, &V::dimtm},
    {"$DIMFXL", 49, kR2007, &V::dimfxl},
    {"$DIMJOGANG", 50, kR2007, &V::dimjogang},
    {"$DIMTFILL", 69, kR2007, &V::dimtfill},
    {"$DIMTFILLCLR", 70, kR2007, &V::dimtfillclr},
    {"$DIMTOL", 71, kR9, &V::dimtol},
    {"$DIMLIM", 72, kR9, &V::dimlim},
    {"$DIMTIH", 73, kR9, &V::dimtih},
    {"$DIMTOH", 74, kR9, &V::dimtoh},
    {"$DIMSE1", 75, kR9, &V::dimse1},
    {"$DIMSE2", 76, kR9, &V::dimse2},
    {"$DIMTAD", 77, kR9, &V::dimtad},
    {"$DIMZIN", 78, kR9, &V::dimzin},
    {"$DIMAZIN", 79, kR2000, &V::dimazin},
    {"$DIMARCSYM", 90, kR2007, &V::dimarcsym},
    {"$DIMTXT", 140, kR9, &V::dimtxt},
    {"$DIMCEN", 141, kR9, &V::dimcen},
    {"$DIMTSZ", 142, kR9, &V::dimtsz},
    {"$DIMALTF", 143, kR9, &V::dimaltf},
    {"$DIMLFAC", 144, kR9, &V::dimlfac},
    {"$DIMTVP", 145, kR9, &V::dimtvp},
    {"$DIMTFAC", 146, kR9, &V::dimtfac},
    {"$DIMGAP", 147, kR9, &V::dimgap},
    {"$DIMALTRND", 148, kR2000, &V::dimaltrnd},
    {"$DIMALT", 170, kR9, &V::dimalt},
    {"$DIMALTD", 171, kR9, &V::dimaltd},
    {"$DIMTOFL", 172, kR9, &V::dimtofl},
    {"$DIMSAH", 173, kR9, &V::dimsah},
    {"$DIMTIX", 174, kR9, &V::dimtix},
    {"$DIMSOXD", 175, kR9, &V::dimsoxd},
    {"$DIMCLRD", 176, kR9, &V::dimclrd},
    {"$DIMCLRE", 177, kR9, &V::dimclre},
    {"$DIMCLRT", 178, kR9, &V::dimclrt},
    {"$DIMADEC", 179, kR2000, &V::dimadec},
    {"$DIMDEC", 271, kR13, &V::dimdec},
    {"$DIMTDEC", 272, kR13, &V::dimtdec},
    {"$DIMALTU", 273, kR13, &V::dimaltu},
    {"$DIMALTTD", 274, kR13, &V::dimalttd},
    {"$DIMAUNIT", 275, kR13, &V::dimaunit},
    {"$DIMFRAC", 276, kR2000, &V::dimfrac},
    {"$DIMLUNIT", 277, kR2000, &V::dimlunit},
    {"$DIMDSEP", 278, kR2000, &V::dimdsep},
    {"$DIMTMOVE", 279, kR2000, &V::dimtmove},
    {"$DIMJUST", 280, kR13, &V::dimjust},
    {"$DIMSD1", 281, kR13, &V::dimsd1},
    {"$DIMSD2", 282, kR13, &V::dimsd2},
    {"$DIMTOLJ", 283, kR13, &V::dimtolj},
    {"$DIMTZIN", 284, kR13, &V::dimtzin},
    {"$DIMALTZ", 285, kR13, &V::dimaltz},
    {"$DIMALTTZ", 286, kR13, &V::dimalttz},
    {"$DIMUPT", 288, kR13, &V::dimupt},
    {"$DIMATFIT", 289, kR2000, &V::dimatfit},
    {"$DIMFXLON", 290, kR2007, &V::dimfxlon},
    {"$DIMTXTDIRECTION", 294, kR2010, &V::dimtxtdirection},
    {"$DIMTXSTY", 340, kR13, &V::dimtxsty},
    {"$DIMLDRBLK", 341, kR2000, &V::dimldrblk},
    {"$DIMBLK", 342, kR2000, &V::dimblk},
    {"$DIMBLK1", 343, kR2000, &V::dimblk1},
    {"$DIMBLK2", 344, kR2000, &V::dimblk2},
    {"$DIMLTYPE", 345, kR2007, &V::dimltype},
    {"$DIMLTEX1", 346, kR2007, &V::dimltex1},
    {"$DIMLTEX2", 347, kR2007, &V::dimltex2},
    {"$DIMLWD", 371, kR2000, &V::dimlwd},
    {"$DIMLWE", 372, kR2000, &V::dimlwe},
};

// Up to R14 one variable held both the unit and the stacking of fractions, and one both the fit and the text's moving.

std::int16_t oldUnit(const V& vars)
{
    constexpr int kNotStacked = 2;
    // Units 4 and 5 have a second old number for unstacked fractions, which pushes unit 6 up by
    // two as well. Unit 4 with `dimfrac` 2 gives 6, with `dimfrac` 0 it stays 4, and unit 6 gives
    // 8.
    const bool isUnstacked = (vars.dimlunit == 4 || vars.dimlunit == 5) && vars.dimfrac == kNotStacked;
    return std::int16_t(isUnstacked || vars.dimlunit == 6 ? vars.dimlunit + 2 : vars.dimlunit);
}

void setOldUnit(V& vars, int unit)
{
    // The reverse of oldUnit: 7 gives unit 5 unstacked, 8 gives unit 6, and 3 stays 3. A `dimfrac`
    // of 1 does not survive the round trip, as oldUnit has no number for it and it comes back as
    // 0.
    vars.dimlunit = std::int16_t(unit > 5 ? unit - 2 : unit);
    vars.dimfrac = unit == 6 || unit == 7 ? 2 : 0;
}

std::int16_t oldFit(const V& vars)
{
    // Values up to 3 carry `dimatfit`; those above carry `dimtmove`, and `dimatfit` is then lost.
    return std::int16_t(vars.dimtmove == 0 ? vars.dimatfit : 3 + vars.dimtmove);
}

void setOldFit(V& vars, int fit)
{
    // A fit of 2 gives `dimatfit` 2 and `dimtmove` 0; a fit of 5 gives 3 and 2.
    vars.dimatfit = std::int16_t(std::min(fit, 3));
    vars.dimtmove = std::int16_t(std::max(fit - 3, 0));
}

/// The blocks of the standard arrows have an underscore that their names as arrows lack.
QString arrowName(OdDbObjectId blockId)
{
    const QString name = symbolName(blockId);
    return name.startsWith(u'_') ? name.mid(1) : name;
}

OdDbObjectId arrowBlock(const OdDbDatabase& database, const QString& name)
{
    // No name means the null block, which stands for the closed filled arrow.
    if (name.isEmpty())
        return {};
    // The standard block wins: `Dot` finds `_Dot` before a block that is itself called `Dot`.
    const OdDbObjectId standard = database.findSymbol(kBlockTable, u'_' + name);
    return standard ? standard : database.findSymbol(kBlockTable, name);
}

template <class FileName>
void fileArrowNames(V& vars, bool isReading, FileName fileName)
{
    for (int i = 0; i < int(std::size(kNamedArrows)); ++i) {
        QString name = arrowName(vars.*kNamedArrows[i]);
        // Reading fills the waiting slot and leaves the block id alone; writing passes a name made
        // from the id.
        fileName(i, isReading ? vars.loadedArrowNames[i] : name);
    }
}

/// `starts` is given the variable's name, and says whether it is there.
template <class Starts>
void fileOldVariables(OdDbDxfFiler& file, V& vars, int unitCode, int fitCode, Starts starts)
{
    // Only the R13 and R14 formats are written with these two. Reading has no such limit and takes
    // them wherever they turn up.
    if (file.isWriting() && (file.version() < kR13 || file.version() > kR14))
        return;
    // The order of the tests matters: `starts` must deal with the variable's name before its value
    // is filed, and the members change only on reading.
    if (int unit = oldUnit(vars); starts("$DIMUNIT") && file(unitCode, unit) && file.isReading())
        setOldUnit(vars, unit);
    if (int fit = oldFit(vars); starts("$DIMFIT") && file(fitCode, fit) && file.isReading())
        setOldFit(vars, fit);
}

template <class T>
void fileValue(OdDbDxfFiler& file, int code, T& value)
{
    file(code, value);
}

void fileValue(OdDbDxfFiler& file, int code, OdCmColor& color)
{
    // A colour goes by its index alone. Assigning it back on writing as well would reduce the
    // member to that index.
    if (int index = color.colorIndex(); file(code, index) && file.isReading())
        color = OdCmEntityColor::fromIndex(index);
}

void fileValue(OdDbDxfFiler& file, int code, OdDbObjectId& id)
{
    file.optional(code, id);
}

template <class T>
void fileHeaderValue(OdDbDxfFiler& file, const Variable&, T& value)
{
    // In the header the name tells which variable it is, so the code only tells the kind of value:
    // 40 for reals, 1 for text, 70 for the rest.
    fileValue(file, std::is_same_v<T, double> ? 40 : std::is_same_v<T, QString> ? 1 : 70, value);
}

void fileHeaderValue(OdDbDxfFiler& file, const Variable& variable, OdDbObjectId& id)
{
    // The header names its symbols instead of pointing to them. The codes sort them: 340 is the
    // text style, 345 and up are linetypes, and 341 to 344 fall through to the arrows, whose
    // blocks are looked up at once.
    if (variable.code == kTextStyleCode)
        file.symbol(7, id, kTextStyleTable);
    else if (variable.code >= kFirstLinetypeCode)
        file.symbol(6, id, kLinetypeTable);
    else if (QString name = arrowName(id); file(1, name) && file.isReading())
        id = arrowBlock(file.database(), name);
}

template <class T>
OdResBuf toItem(const T& value)
{
    // Each type has its own extended data code, and fromItem must take the value back by the same
    // choice. Colours are reduced to their index, and flags and small integers share 1070.
    if constexpr (std::is_same_v<T, double>)
        return {1040, value};
    else if constexpr (std::is_same_v<T, QString>)
        return {1000, value};
    else if constexpr (std::is_same_v<T, OdDbObjectId>)
        return {1005, value};
    else if constexpr (std::is_same_v<T, OdCmColor>)
        return {1070, std::int64_t(value.colorIndex())};
    else
        return {1070, std::int64_t(value)};
}

template <class T>
void fromItem(T& value, const OdResBuf& item, const OdDbDatabase& database)
{
    // In the last branch any integer but zero makes a flag true.
    if constexpr (std::is_same_v<T, double>)
        value = item.real();
    else if constexpr (std::is_same_v<T, QString>)
        value = item.text();
    else if constexpr (std::is_same_v<T, OdDbObjectId>)
        value = database.getOdDbObjectId(item.handle());
    else if constexpr (std::is_same_v<T, OdCmColor>)
        value = OdCmEntityColor::fromIndex(int(item.integer()));
    else
        value = T(item.integer());
}

void applyOverride(V& vars, std::int64_t code, const OdResBuf& item, const OdDbDatabase& database)
{
    // The codes tested below have no row in the table, being those of the older forms. Code 6, for
    // instance, is 6 - 5 = 1, so `dimblk1`. A code that fits nothing is ignored.
    if (const auto* variable = std::ranges::find(kVariables, code, &Variable::code); variable != std::end(kVariables))
        std::visit([&](auto member) { fromItem(vars.*member, item, database); }, variable->member);
    else if (code == kOldUnitCode)
        setOldUnit(vars, int(item.integer()));
    else if (code == kOldFitCode)
        setOldFit(vars, int(item.integer()));
    else if (code >= kFirstArrowNameCode && code < kFirstArrowNameCode + int(std::size(kNamedArrows)))
        vars.*kNamedArrows[code - kFirstArrowNameCode] = arrowBlock(database, item.text());
}

void fileDwgBefore2000(OdDbDwgFiler& file, V& v)
{
    // Both are made from the members in either direction; reading then overwrites them, and they
    // are split up at the end.
    std::int16_t fit = oldFit(v);
    std::int16_t unit = oldUnit(v);
    file(v.dimtol, v.dimlim, v.dimtih, v.dimtoh, v.dimse1, v.dimse2, v.dimalt, v.dimtofl, v.dimsah, v.dimtix,
         v.dimsoxd);
    // This layout files some of the 16-bit members as single bytes and others whole, so neither
    // the calls nor their order can be merged freely.
    file.rawChar(v.dimaltd);
    file.rawChar(v.dimzin);
    file(v.dimsd1, v.dimsd2);
    for (std::int16_t* value : {&v.dimtolj, &v.dimjust, &fit})
        file.rawChar(*value);
    file(v.dimupt);
    for (std::int16_t* value : {&v.dimtzin, &v.dimaltz, &v.dimalttz, &v.dimtad})
        file.rawChar(*value);
    file(unit, v.dimaunit, v.dimdec, v.dimtdec, v.dimaltu, v.dimalttd);
    file.hardPointer(v.dimtxsty);
    file(v.dimscale, v.dimasz, v.dimexo, v.dimdli, v.dimexe, v.dimrnd, v.dimdle, v.dimtp, v.dimtm);
    file(v.dimtxt, v.dimcen, v.dimtsz, v.dimaltf, v.dimlfac, v.dimtvp, v.dimtfac, v.dimgap, v.dimpost, v.dimapost);
    fileArrowNames(v, file.isReading(), [&](int, QString& name) { file(name); });
    file(v.dimclrd, v.dimclre, v.dimclrt);
    // On writing, the split would damage the set: `dimatfit` 1 with `dimtmove` 1 is filed as 4,
    // and splitting 4 would turn `dimatfit` into 3.
    if (file.isReading()) {
        setOldFit(v, fit);
        setOldUnit(v, unit);
    }
}

} // namespace

OdDbDimVars OdDbDimVars::iso25()
{
    // Whatever is not set below keeps its default, such as a `dimscale` of 1.
    OdDbDimVars vars;
    vars.dimasz = vars.dimtxt = vars.dimcen = 2.5;
    vars.dimexo = vars.dimgap = 0.625;
    vars.dimdli = 3.75;
    vars.dimexe = 1.25;
    vars.dimtih = vars.dimtoh = false;
    vars.dimtofl = true;
    vars.dimtad = 1;
    vars.dimtolj = 0;
    vars.dimzin = vars.dimtzin = 8;
    vars.dimdec = vars.dimtdec = 2;
    vars.dimdsep = ',';
    // Turns millimetres into inches, the reverse of the default factor: 50 becomes about 1.97.
    vars.dimaltf = 1 / 25.4;
    vars.dimaltd = vars.dimalttd = 3;
    return vars;
}

void OdDbDimVars::applyOverrides(const OdResBufList& acadItems, const OdDbDatabase& database)
{
    // The list's name, a brace, then pairs of a group code and a value.
    const auto name = std::ranges::find(acadItems, OdResBuf{1000, QString("DSTYLE")});
    // Adding 2 steps over the name and the brace. If the name is missing, the start lies beyond
    // the end and the loop does not run. The closing brace, not being a 1070, ends the pairs, and
    // `i + 1` keeps a last code without a value from being used.
    for (std::size_t i = name - acadItems.begin() + 2; i + 1 < acadItems.size() && acadItems[i].code == 1070; i += 2)
        applyOverride(*this, acadItems[i].integer(), acadItems[i + 1], database);
}

OdResBufList OdDbDimVars::overridesOf(const OdDbDimVars& style) const
{
    OdResBufList items;
    for (const Variable& variable : kVariables) {
        const auto addIfDifferent = [&](auto member) {
            // Both items go in together, code first, as applyOverrides expects. The comparison is
            // exact, for reals too.
            if (!(this->*member == style.*member))
                items.insert(items.end(), {toItem(variable.code), toItem(this->*member)});
        };
        std::visit(addIfDifferent, variable.member);
    }
    // The wrapping is added last, so that equal sets give an empty list. If only `dimscale`
    // differs, at 2, the result is the name, `{`, 1070 with 40, 1040 with 2, and `}`.
    if (!items.empty()) {
        items.insert(items.begin(), {{1000, QString("DSTYLE")}, {1002, QString("{")}});
        items.push_back({1002, QString("}")});
    }
    return items;
}

void OdDbDimVars::fileDwg(OdDbDwgFiler& file)
{
    if (file.before(kR2000))
        return fileDwgBefore2000(file, *this);

    // The calls follow the order of the fields in the file. The parts that depend on the version
    // sit in the middle of it and cannot be gathered at the end.
    file(dimpost, dimapost, dimscale, dimasz, dimexo, dimdli, dimexe, dimrnd, dimdle, dimtp, dimtm);
    if (file.since(kR2007))
        file(dimfxl, dimjogang, dimtfill, dimtfillclr);
    file(dimtol, dimlim, dimtih, dimtoh, dimse1, dimse2, dimtad, dimzin, dimazin);
    if (file.since(kR2007))
        file(dimarcsym);
    file(dimtxt, dimcen, dimtsz, dimaltf, dimlfac, dimtvp, dimtfac, dimgap, dimaltrnd, dimalt, dimaltd);
    file(dimtofl, dimsah, dimtix, dimsoxd, dimclrd, dimclre, dimclrt);
    file(dimadec, dimdec, dimtdec, dimaltu, dimalttd, dimaunit, dimfrac, dimlunit, dimdsep, dimtmove, dimjust);
    file(dimsd1, dimsd2, dimtolj, dimtzin, dimaltz, dimalttz, dimupt, dimatfit);
    if (file.since(kR2007))
        file(dimfxlon);
    if (file.since(kR2010))
        file(dimtxtdirection, dimaltmzf, dimaltmzs, dimmzf, dimmzs);
    // From R2000 on, arrows are pointers to their blocks, so `loadedArrowNames` plays no part
    // here.
    for (OdDbObjectId* id : {&dimtxsty, &dimldrblk, &dimblk, &dimblk1, &dimblk2})
        file.hardPointer(*id);
    if (file.since(kR2007)) {
        for (OdDbObjectId* id : {&dimltype, &dimltex1, &dimltex2})
            file.hardPointer(*id);
    }
    file(dimlwd, dimlwe);
}

void OdDbDimVars::fileDxfRecord(OdDbDxfFiler& file)
{
    // Names are accepted from a file of any version but written only before R2000, from which the
    // codes 342 to 344 carry the blocks.
    if (file.isReading() || file.version() < kR2000)
        fileArrowNames(*this, file.isReading(), [&](int i, QString& name) { file(kFirstArrowNameCode + i, name); });
    // A record has no variable names to look for, so the group code alone decides.
    fileOldVariables(file, *this, kOldUnitCode, kOldFitCode, [](const char*) { return true; });
    for (const Variable& variable : kVariables) {
        if (!file.since(variable.since))
            continue;
        // The member is in radians, and the filer has a call of its own for angles.
        if (variable.code == kJogAngleCode)
            file.angle(kJogAngleCode, dimjogang);
        else
            std::visit([&](auto member) { fileValue(file, variable.code, this->*member); }, variable.member);
    }
}

void OdDbDimVars::fileDxfHeader(OdDbDxfFiler& file)
{
    // Both may use 70 because the variable's name comes first and tells them apart.
    fileOldVariables(file, *this, 70, 70, [&](const char* name) { return file.variable(name); });
    for (const Variable& variable : kVariables) {
        // The header names these arrows in older versions too; the R2000 in their rows is for the
        // pointers of a record. The string view makes the comparison one of text, not of
        // addresses.
        const bool isNamedArrow = std::ranges::count(kNamedArrowVariables, std::string_view(variable.name)) > 0;
        if ((isNamedArrow || file.since(variable.since)) && file.variable(variable.name))
            std::visit([&](auto member) { fileHeaderValue(file, variable, this->*member); }, variable.member);
    }
}

void OdDbDimVars::resolveArrowNames(const OdDbDatabase& database)
{
    for (std::size_t i = 0; i < loadedArrowNames.size(); ++i) {
        // The slot is emptied whether or not a block is found, so a second run changes nothing and
        // no leftover name upsets `operator==`. A name without a block leaves the id as it was.
        if (const OdDbObjectId block = arrowBlock(database, std::exchange(loadedArrowNames[i], {})))
            this->*kNamedArrows[i] = block;
    }
}
