// The variables that decide how a dimension looks. A dimension style holds a set, and so does the drawing's header
// (the current style with the user's overrides). The members have the variables' documented names, and the values
// that a DXF file means when it leaves one out.
#pragma once

#include "drawing/database/filing/OdResBuf.h"
#include "drawing/database/traits/OdCmColor.h"

#include <array>

class OdDbDwgFiler;
class OdDbDxfFiler;

struct OdDbDimVars {
    /// The ISO-25 style of a metric drawing.
    static OdDbDimVars iso25();

    // Sizes, in drawing units before `dimscale`.
    double dimscale = 1;
    double dimasz = 0.18;
    double dimexo = 0.0625;
    double dimdli = 0.38;
    double dimexe = 0.18;
    double dimdle = 0;
    double dimtxt = 0.18;
    double dimcen = 0.09;
    double dimtsz = 0;
    double dimgap = 0.09;
    double dimfxl = 1;
    /// Radians.
    double dimjogang = kPi / 4;

    // Lines and arrows. A null block is the closed filled arrow.
    bool dimse1 = false;
    bool dimse2 = false;
    bool dimsd1 = false;
    bool dimsd2 = false;
    bool dimsoxd = false;
    bool dimtofl = false;
    bool dimsah = false;
    bool dimfxlon = false;
    OdCmColor dimclrd = OdCmEntityColor::byBlock();
    OdCmColor dimclre = OdCmEntityColor::byBlock();
    std::int16_t dimlwd = -2;
    std::int16_t dimlwe = -2;
    OdDbObjectId dimblk;
    OdDbObjectId dimblk1;
    OdDbObjectId dimblk2;
    OdDbObjectId dimldrblk;
    OdDbObjectId dimltype;
    OdDbObjectId dimltex1;
    OdDbObjectId dimltex2;

    // Look and place of the text.
    OdDbObjectId dimtxsty;
    OdCmColor dimclrt = OdCmEntityColor::byBlock();
    OdCmColor dimtfillclr = OdCmEntityColor::byBlock();
    std::int16_t dimtfill = 0;
    std::int16_t dimtad = 0;
    std::int16_t dimjust = 0;
    std::int16_t dimatfit = 3;
    std::int16_t dimtmove = 0;
    std::int16_t dimarcsym = 0;
    double dimtvp = 0;
    bool dimtih = true;
    bool dimtoh = true;
    bool dimtix = false;
    bool dimupt = false;
    bool dimtxtdirection = false;

    // The measurement.
    QString dimpost;
    double dimlfac = 1;
    double dimrnd = 0;
    std::int16_t dimlunit = 2;
    std::int16_t dimfrac = 0;
    std::int16_t dimdec = 4;
    std::int16_t dimzin = 0;
    /// A character code.
    std::int16_t dimdsep = '.';
    std::int16_t dimaunit = 0;
    std::int16_t dimadec = 0;
    std::int16_t dimazin = 0;
    double dimmzf = 100;
    QString dimmzs;

    // Tolerances.
    bool dimtol = false;
    bool dimlim = false;
    double dimtp = 0;
    double dimtm = 0;
    double dimtfac = 1;
    std::int16_t dimtolj = 1;
    std::int16_t dimtdec = 4;
    std::int16_t dimtzin = 0;

    // Alternate units.
    bool dimalt = false;
    QString dimapost;
    double dimaltf = 25.4;
    double dimaltrnd = 0;
    std::int16_t dimaltu = 2;
    std::int16_t dimaltd = 2;
    std::int16_t dimaltz = 0;
    std::int16_t dimalttd = 2;
    std::int16_t dimalttz = 0;
    double dimaltmzf = 100;
    QString dimaltmzs;

    /// Before the 2000 format files name `dimblk`, `dimblk1` and `dimblk2`. Empty once `resolveArrowNames` has run.
    std::array<QString, 3> loadedArrowNames;

    bool operator==(const OdDbDimVars&) const = default;

    /// Takes the overrides that a dimension or a leader has among the extended data of "ACAD", in the list "DSTYLE".
    void applyOverrides(const OdResBufList& acadItems, const OdDbDatabase& database);
    /// That list, for the variables that differ from the style's. Empty when none does.
    OdResBufList overridesOf(const OdDbDimVars& style) const;

    void fileDwg(OdDbDwgFiler& file);
    /// By group code, as a style has them.
    void fileDxfRecord(OdDbDxfFiler& file);
    /// By name, as the header has them.
    void fileDxfHeader(OdDbDxfFiler& file);
    void resolveArrowNames(const OdDbDatabase& database);
};
