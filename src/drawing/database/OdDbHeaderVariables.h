// The settings that a drawing holds once, named as DXF names them, and the ids of its root objects. The defaults are
// what a file means when it leaves a variable out; a new drawing sets its own (NewDrawing.h).
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "drawing/database/tables/OdDbDimVars.h"
#include "drawing/database/traits/OdCmColor.h"
#include "drawing/database/views/OdDbUcs.h"

#include <array>

class OdDbDwgFiler;
class OdDbDxfFiler;

/// A Julian date, or a length of time.
struct OdDbDate {
    std::int32_t days = 0;
    std::int32_t milliseconds = 0;

    static OdDbDate now();
};

/// What model space and paper space each have: $EXTMIN and $PEXTMIN, $UCSORG and $PUCSORG, and so on.
struct OdDbSpaceVariables {
    /// Files mark empty extents by a minimum above the maximum.
    static constexpr double kNoExtent = 1e20;

    OdGePoint3d insbase;
    OdGePoint3d extmin{kNoExtent, kNoExtent, kNoExtent};
    OdGePoint3d extmax{-kNoExtent, -kNoExtent, -kNoExtent};
    OdGePoint2d limmin;
    OdGePoint2d limmax{12, 9};
    bool limcheck = false;
    /// It follows the active viewport's: see OdAbstractViewPE::setUcs.
    OdDbUcs ucs;
    OdDbObjectId ucsbase;
    /// Of the top, bottom, left, right, front and back systems.
    std::array<OdGePoint3d, 6> orthographicOrigins;
};

struct OdDbHeaderVariables {
    enum Measurement : std::int16_t { kEnglish, kMetric };

    std::array<OdDbObjectId, OdDb::kSymbolTableCount> tables;
    OdDbObjectId namedObjects;
    OdDbObjectId modelSpace;
    OdDbObjectId paperSpace;
    OdDbObjectId linetypeByLayer;
    OdDbObjectId linetypeByBlock;
    OdDbObjectId linetypeContinuous;
    /// Only the codecs use it: see OdDbDatabase::handseed.
    OdDbHandle handseed;

    // Spaces
    bool tilemode = true;
    OdDbSpaceVariables model;
    OdDbSpaceVariables paper;
    /// The tile that the user works in. No file holds it: see `activeViewportId`.
    OdDbObjectId activeTile;
    OdDbObjectId currentViewportHeader;
    std::int16_t maxactvp = 64;
    double psvpscale = 0;
    bool worldview = true;

    // What new entities take
    OdDbObjectId clayer;
    OdCmColor cecolor;
    OdDbObjectId celtype;
    double celtscale = 1;
    OdDb::LineWeight celweight = OdDb::kLnWtByLayer;
    std::int16_t cepsntype = 0;
    OdDbObjectId cepsnid;
    OdDbObjectId cmaterial;
    std::uint8_t cshadow = 0;
    OdDbObjectId textstyle;
    double textsize = 0.2;
    std::int16_t tstackalign = 1;
    std::int16_t tstacksize = 70;
    OdDbObjectId cmlstyle;
    std::int16_t cmljust = 0;
    double cmlscale = 1;
    double thickness = 0;
    double tracewid = 0.05;
    double plinewid = 0;
    bool plinegen = false;
    bool pellipse = false;
    bool skpoly = false;
    double sketchinc = 0.1;
    std::int16_t splinetype = 6;
    std::int16_t splinesegs = 8;
    std::int16_t surftype = 6;
    std::int16_t surftab1 = 6;
    std::int16_t surftab2 = 6;
    std::int16_t surfu = 6;
    std::int16_t surfv = 6;

    // Dimensions
    OdDbObjectId dimstyle;
    OdDbDimVars dim;
    bool dimaso = true;
    bool dimsho = true;
    std::uint8_t dimassoc = 2;

    // Units. A DWG file holds `measurement` in a section of its own.
    Measurement measurement = kEnglish;
    std::int16_t insunits = 0;
    std::int16_t lunits = 2;
    std::int16_t luprec = 4;
    std::int16_t aunits = 0;
    std::int16_t auprec = 0;
    std::int16_t unitmode = 0;
    /// Radians.
    double angbase = 0;
    /// True for clockwise.
    bool angdir = false;

    // Editing
    bool orthomode = false;
    bool mirrtext = false;
    bool xedit = true;
    double filletrad = 0;
    double chamfera = 0;
    double chamferb = 0;
    double chamferc = 0;
    double chamferd = 0;

    // Display
    double ltscale = 1;
    bool psltscale = true;
    bool lwdisplay = false;
    std::uint8_t endcaps = 0;
    std::uint8_t joinstyle = 0;
    bool fillmode = true;
    bool qtextmode = false;
    bool regenmode = true;
    bool splframe = false;
    bool dispsilh = false;
    bool visretain = true;
    /// 0 hides all attributes, 1 shows the visible ones, 2 shows all.
    std::int16_t attmode = 1;
    std::int16_t pdmode = 0;
    double pdsize = 0;
    std::int16_t isolines = 4;
    double facetres = 0.5;
    std::int16_t textqlty = 50;
    std::int16_t shadedge = 3;
    std::int16_t shadedif = 70;
    std::uint8_t sortents = 127;
    std::uint8_t hidetext = 1;
    std::uint8_t halogap = 0;
    std::int16_t obscolor = 257;
    std::uint8_t obsltype = 0;
    std::int16_t intersectioncolor = 257;
    std::uint8_t intersectiondisplay = 0;
    std::uint8_t xclipframe = 2;
    std::uint8_t dwfframe = 2;
    std::uint8_t dgnframe = 0;
    /// True for colour-dependent plot styles.
    bool pstylemode = true;

    // Solids, cameras and lights
    std::uint8_t solidhist = 0;
    std::uint8_t showhist = 1;
    double psolwidth = 0.25;
    double psolheight = 4;
    double loftang1 = kHalfPi;
    double loftang2 = kHalfPi;
    double loftmag1 = 0;
    double loftmag2 = 0;
    std::int16_t loftparam = 7;
    std::uint8_t loftnormals = 1;
    OdCmColor interferecolor = OdCmEntityColor::fromIndex(1);
    OdDbObjectId interfereobjvs;
    OdDbObjectId interferevpvs;
    OdDbObjectId dragvs;
    bool cameradisplay = false;
    double lenslength = 50;
    double cameraheight = 0;
    double stepspersec = 2;
    double stepsize = 6;
    double dwf3dprec = 2;
    double latitude = 37.795;
    double longitude = -122.394;
    double northdirection = 0;
    std::int32_t timezone = -8000;
    std::uint8_t lightglyphdisplay = 1;
    std::uint8_t tilemodelightsynch = 1;
    bool realworldscale = true;
    double shadowplanelocation = 0;

    // The file. The dates are in universal time.
    OdDbDate tdcreate;
    OdDbDate tdupdate;
    OdDbDate tdindwg;
    OdDbDate tdusrtimer;
    bool usrtimer = true;
    std::int64_t requiredversions = 0;
    QString fingerprintguid;
    QString versionguid;
    QString projectname;
    QString hyperlinkbase;
    QString stylesheet;
    QString menu = QStringLiteral(".");
    bool extnames = true;
    bool olestartup = false;
    std::int16_t proxygraphics = 1;
    std::int16_t treedepth = 3020;
    std::uint8_t indexctl = 0;
    std::array<std::int16_t, 5> useri{};
    std::array<double, 5> userr{};

    // Only in files up to R14
    bool dimsav = false;
    bool blipmode = false;
    bool attreq = true;
    bool attdia = false;
    bool wireframe = false;
    bool delobj = true;
    std::int16_t dragmode = 2;
    std::int16_t osmode = 0;
    std::int16_t coords = 1;
    std::int16_t pickstyle = 1;

    /// Of model space or of paper space, as `tilemode` says.
    const OdDbSpaceVariables& currentSpace() const { return tilemode ? model : paper; }

    /// The header section between its sizes and its check sum.
    void fileDwg(OdDbDwgFiler& file);
    /// All but $ACADVER, $DWGCODEPAGE and $HANDSEED, which are the codec's. Read last, when every name is known.
    void fileDxf(OdDbDxfFiler& file);
};

/// The header as a save writes it. Its extents ($EXTMIN and $PEXTMIN with their maxima) are those of what model space
/// and the current layout hold at that moment, since other programs zoom to them on opening; a space that holds
/// nothing bounded keeps the mark of empty extents.
OdDbHeaderVariables headerToSave(const OdDbDatabase& database);
