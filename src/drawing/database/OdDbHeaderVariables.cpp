/*
 * Files the drawing's header variables in DWG and DXF, one description serving both reading and
 * writing. In DWG a value is known only by its place, so the helpers called from fileDwg must keep
 * their order and their version tests. In DXF a variable has a name, and Variables decides by
 * version whether it is written, while reading accepts it from any version. Filers that are not a
 * file also get values that newer DWG files have dropped. headerToSave supplies a copy of the
 * header with fresh extents.
 */
#include "drawing/database/OdDbHeaderVariables.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/objects/NamedEntries.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTableRecord.h"

#include <QDateTime>

using namespace OdDb;

namespace {

using Header = OdDbHeaderVariables;

// The same number as OdDb::Inherit::ById. In DWG, the handle of the current plot style follows
// only for this type.
constexpr std::int16_t kPlotStyleById = 3;

// The DWG header section, in its order.

void fileUnknownLongs(OdDbDwgFiler& file)
{
    // The version is part of the loop condition, so formats before 2004 get none of the three.
    for (int i = 0; i < 3 && file.since(kR2004); ++i)
        file.constant(0);
}

/// Files up to R14 have these among the others; undo needs them too.
template <class... Values>
void fileOld(OdDbDwgFiler& file, Values&... values)
{
    // For example, attreq goes into an R14 file and into an undo record but not into an R2000
    // file; reading the latter leaves the member as it was.
    if (file.before(kR2000) || !file.isFile())
        file(values...);
}

void filePreamble(OdDbDwgFiler& file, Header& h)
{
    if (file.since(kR2013))
        file(h.requiredversions);
    // The four ratios come first and the four names after them, not in pairs, so the two loops
    // can't be merged.
    for (double unitRatio : {412148564080.0, 1.0, 1.0, 1.0})
        file.constant(unitRatio);
    for (const char* unitName : {"m", "", "", ""})
        file.constant(QString(unitName));
    // These constants only hold their places in the sequence. Their types matter as much as their
    // values, which is why the next one is spelled out as a 16-bit integer.
    file.constant(24);
    file.constant(0);
    if (file.before(kR2000))
        file.constant<std::int16_t>(0);
    // Files from 2004 on have no place for this handle; fileRoots treats the viewport entity table
    // by the same condition.
    if (file.before(kR2004) || !file.isFile())
        file.hardPointer(h.currentViewportHeader);
}

void fileSwitches(OdDbDwgFiler& file, Header& h)
{
    // Nothing in the section names these switches, so exchanging two of them would silently
    // exchange their meanings in existing files.
    file(h.dimaso, h.dimsho);
    fileOld(file, h.dimsav);
    // The limits check of each space is filed among the switches, model here and paper further
    // down, and therefore not in the DWG fileSpace.
    file(h.plinegen, h.orthomode, h.regenmode, h.fillmode, h.qtextmode, h.psltscale, h.model.limcheck);
    fileOld(file, h.blipmode);
    // Holds the place of a switch that has no member here; without it the switches after it would
    // shift in 2004 and later files.
    if (file.since(kR2004))
        file.constant(false);
    file(h.usrtimer, h.skpoly, h.angdir, h.splframe);
    fileOld(file, h.attreq, h.attdia);
    file(h.mirrtext, h.worldview);
    fileOld(file, h.wireframe);
    file(h.tilemode, h.paper.limcheck, h.visretain);
    fileOld(file, h.delobj);
    file(h.dispsilh, h.pellipse);
}

void fileNumbers(OdDbDwgFiler& file, Header& h)
{
    file(h.proxygraphics);
    fileOld(file, h.dragmode);
    file(h.treedepth, h.lunits, h.luprec, h.aunits, h.auprec);
    fileOld(file, h.osmode);
    file(h.attmode);
    fileOld(file, h.coords);
    file(h.pdmode);
    fileOld(file, h.pickstyle);
    // The first of two such groups; the second stands between the dates below.
    fileUnknownLongs(file);
    for (std::int16_t& value : h.useri)
        file(value);
    file(h.splinesegs, h.surfu, h.surfv, h.surftype, h.surftab1, h.surftab2, h.splinetype, h.shadedge, h.shadedif);
    file(h.unitmode, h.maxactvp, h.isolines, h.cmljust, h.textqlty);
    file(h.ltscale, h.textsize, h.tracewid, h.sketchinc, h.filletrad, h.thickness, h.angbase, h.pdsize, h.plinewid);
    for (double& value : h.userr)
        file(value);
    file(h.chamfera, h.chamferb, h.chamferc, h.chamferd, h.facetres, h.cmlscale, h.celtscale);
    file(h.menu);
    // DWG keeps a date as two integers, whole days and milliseconds, so nothing is rounded as in
    // the DXF form.
    file(h.tdcreate.days, h.tdcreate.milliseconds, h.tdupdate.days, h.tdupdate.milliseconds);
    fileUnknownLongs(file);
    file(h.tdindwg.days, h.tdindwg.milliseconds, h.tdusrtimer.days, h.tdusrtimer.milliseconds);
}

void fileCurrentSettings(OdDbDwgFiler& file, Header& h)
{
    file(h.cecolor, h.handseed);
    file.hardPointer(h.clayer);
    file.hardPointer(h.textstyle);
    file.hardPointer(h.celtype);
    // The material stands between the linetype and the dimension style, so it can't be moved to
    // the other 2007 additions.
    if (file.since(kR2007))
        file.hardPointer(h.cmaterial);
    file.hardPointer(h.dimstyle);
    file.hardPointer(h.cmlstyle);
    if (file.since(kR2000))
        file(h.psvpscale);
}

void fileSpace(OdDbDwgFiler& file, OdDbSpaceVariables& space)
{
    file(space.insbase, space.extmin, space.extmax);
    // The limits use the raw form of a point, unlike the extents before them.
    file.rawPoint(space.limmin);
    file.rawPoint(space.limmax);
    file(space.ucs.elevation, space.ucs.origin, space.ucs.xAxis, space.ucs.yAxis);
    file.hardPointer(space.ucs.namedId);
    // Before 2000 a space ends with its named UCS; the next value in the stream already belongs to
    // what follows the space.
    if (file.before(kR2000))
        return;
    file.hardPointer(space.ucs.baseId);
    file(space.ucs.orthographicType);
    file.hardPointer(space.ucsbase);
    // Kept in the order of the sides that the DXF fileSpace names: top, bottom, left, right,
    // front, back.
    for (OdGePoint3d& origin : space.orthographicOrigins)
        file(origin);
}

/// The header repeats what the named-object dictionary says.
void fileDictionaries(OdDbDwgFiler& file, std::initializer_list<const char*> keys)
{
    // The header has no members for these ids, so a filer that is not a file has nothing to keep.
    if (!file.isFile())
        return;
    for (const char* key : keys) {
        // Writing looks the id up in the database. Reading takes the handle into a local and drops
        // it, which still moves the stream on to the next value.
        OdDbObjectId id = file.isWriting() ? file.database()->namedObject(key) : OdDbObjectId();
        file.hardPointer(id);
    }
}

void fileRoots(OdDbDwgFiler& file, Header& h)
{
    for (int table = 0; table < kSymbolTableCount; ++table) {
        // The viewport entity table is left out of files from 2004 on, but its slot in the array
        // remains and other filers keep it.
        if (table != kViewportEntityTable || file.before(kR2004) || !file.isFile())
            file.hardOwner(h.tables[table]);
    }
    fileDictionaries(file, {"ACAD_GROUP", "ACAD_MLINESTYLE"});
    // The dictionary itself stands between the ids of its entries, so the calls around it can't be
    // gathered into one.
    file.hardOwner(h.namedObjects);
    if (file.since(kR2000)) {
        file(h.tstackalign, h.tstacksize, h.hyperlinkbase, h.stylesheet);
        fileDictionaries(file, {"ACAD_LAYOUT", "ACAD_PLOTSETTINGS", "ACAD_PLOTSTYLENAME"});
    }
    if (file.since(kR2004))
        fileDictionaries(file, {"ACAD_MATERIAL", "ACAD_COLOR"});
    if (file.since(kR2007))
        fileDictionaries(file, {"ACAD_VISUALSTYLE"});
    if (file.since(kR2013))
        fileDictionaries(file, {"ACAD_LIGHT"});
}

void filePackedFlags(OdDbDwgFiler& file, Header& h)
{
    // Bits 0 to 4 hold the line weight index, 5 and 6 the end caps, 7 and 8 the joins, and single
    // switches follow; bit 12 stays zero. Index 3, end caps 2, joins 1, with lwdisplay, xedit and
    // extnames on and the rest off, give 3 + 64 + 128 + 2048 = 2243. End caps or joins above 3
    // would spill into their neighbours.
    int flags = lineWeightIndex(h.celweight) | h.endcaps << 5 | h.joinstyle << 7 | !h.lwdisplay << 9 | !h.xedit << 10 |
                h.extnames << 11 | h.pstylemode << 13 | h.olestartup << 14;
    file(flags);
    // When reading, the value packed above has just been replaced by the one from the file, and is
    // now taken apart.
    if (file.isWriting())
        return;
    h.celweight = lineWeightFromIndex(flags & 0x1F);
    h.endcaps = flags >> 5 & 3;
    h.joinstyle = flags >> 7 & 3;
    // Stored inverted, as is xedit: a clear bit means on. In 2243, bits 9 and 10 are clear, so
    // both come back true.
    h.lwdisplay = !(flags >> 9 & 1);
    h.xedit = !(flags >> 10 & 1);
    h.extnames = flags >> 11 & 1;
    h.pstylemode = flags >> 13 & 1;
    h.olestartup = flags >> 14 & 1;
}

void fileAdditions2000(OdDbDwgFiler& file, Header& h)
{
    filePackedFlags(file, h);
    file(h.insunits, h.cepsntype);
    // The type must be filed before this test: when reading, it is what tells whether a handle
    // comes next.
    if (h.cepsntype == kPlotStyleById)
        file.hardPointer(h.cepsnid);
    file(h.fingerprintguid, h.versionguid);
}

void fileAdditions2007(OdDbDwgFiler& file, Header& h)
{
    file(h.cameradisplay);
    // Three constants hold places between the camera switch and the steps; the last must stay a
    // double.
    file.constant(0);
    file.constant(10);
    file.constant(1.0);
    file(h.stepspersec, h.stepsize, h.dwf3dprec, h.lenslength, h.cameraheight, h.solidhist, h.showhist);
    file(h.psolwidth, h.psolheight, h.loftang1, h.loftang2, h.loftmag1, h.loftmag2, h.loftparam, h.loftnormals);
    file(h.latitude, h.longitude, h.northdirection, h.timezone, h.lightglyphdisplay, h.tilemodelightsynch);
    file(h.dwfframe, h.dgnframe, h.realworldscale, h.interferecolor);
    // The visual style handles come after the interference colour and before the shadow settings,
    // and keep that place.
    file.hardPointer(h.interfereobjvs);
    file.hardPointer(h.interferevpvs);
    file.hardPointer(h.dragvs);
    file(h.cshadow, h.shadowplanelocation);
}

// The DXF header.

/// Files the variables that the formats from `first` to `last` have.
class Variables {
public:
    explicit Variables(OdDbDxfFiler& file, DwgVersion first = kR9, DwgVersion last = kLatest)
        : m_file(file), m_applies(file.isReading() || (file.version() >= first && file.version() <= last))
    {}

    template <class T>
    void operator()(const QByteArray& name, int code, T& value) const
    {
        if (starts(name))
            m_file(code, value);
    }
    void symbol(const QByteArray& name, int code, OdDbObjectId& id, SymbolTable table) const
    {
        // The table tells where the name in the file is to be looked up as a record.
        if (starts(name))
            m_file.symbol(code, id, table);
    }
    void reference(const QByteArray& name, int code, OdDbObjectId& id) const
    {
        // Tested before the name is filed, so an invalid id leaves out the whole variable and not
        // just its value.
        if (m_file.isReading() || id.isValid())
            (*this)(name, code, id);
    }
    void color(const QByteArray& name, OdCmColor& color) const
    {
        // The header carries a colour as an index only. The member changes only when an index was
        // really read, so a file without the variable keeps the colour it had.
        int index = color.colorIndex();
        if (starts(name) && m_file(62, index) && m_file.isReading())
            color = OdCmEntityColor::fromIndex(index);
    }
    void date(const QByteArray& name, OdDbDate& date) const
    {
        constexpr double kMillisecondsPerDay = 86'400'000;
        // Days with a fraction: day 2460000 and 43200000 milliseconds give 2460000.5, and half of
        // 86400000 gives the milliseconds back.
        double days = date.days + date.milliseconds / kMillisecondsPerDay;
        // The range is tested before the conversion, since a double outside it can't be turned
        // into an int; NaN fails the test too. Around day 2460000 a double moves in steps of about
        // 0.04 milliseconds, which rounding absorbs and truncation might not.
        if (starts(name) && m_file(40, days) && m_file.isReading() && days >= 0 && days < INT32_MAX)
            date = {int(days), int(std::lround((days - std::floor(days)) * kMillisecondsPerDay))};
    }
    // The version is tested first, so a variable outside its range never reaches the filer, not
    // even by name.
    bool starts(const QByteArray& name) const { return m_applies && m_file.variable(name.constData()); }

private:
    OdDbDxfFiler& m_file;
    bool m_applies;
};

void fileSpace(OdDbDxfFiler& file, const QByteArray& prefix, OdDbSpaceVariables& space)
{
    // The prefix makes the full name: "$P" and "INSBASE" give "$PINSBASE" for paper, "$" gives
    // "$INSBASE" for the model.
    const Variables all(file), since2000(file, kR2000);
    all(prefix + "INSBASE", 10, space.insbase);
    all(prefix + "EXTMIN", 10, space.extmin);
    all(prefix + "EXTMAX", 10, space.extmax);
    all(prefix + "LIMMIN", 10, space.limmin);
    all(prefix + "LIMMAX", 10, space.limmax);
    all(prefix + "LIMCHECK", 70, space.limcheck);
    all(prefix + "ELEVATION", 40, space.ucs.elevation);
    since2000.symbol(prefix + "UCSBASE", 2, space.ucsbase, kUcsTable);
    all.symbol(prefix + "UCSNAME", 2, space.ucs.namedId, kUcsTable);
    all(prefix + "UCSORG", 10, space.ucs.origin);
    all(prefix + "UCSXDIR", 10, space.ucs.xAxis);
    all(prefix + "UCSYDIR", 10, space.ucs.yAxis);
    since2000.symbol(prefix + "UCSORTHOREF", 2, space.ucs.baseId, kUcsTable);
    since2000(prefix + "UCSORTHOVIEW", 70, space.ucs.orthographicType);
    constexpr const char* kSides[] = {"TOP", "BOTTOM", "LEFT", "RIGHT", "FRONT", "BACK"};
    // The position in kSides is the index of the origin, so both must keep the same order; "$" and
    // side 0 give "$UCSORGTOP".
    for (std::size_t side = 0; side < std::size(kSides); ++side)
        since2000(prefix + "UCSORG" + kSides[side], 10, space.orthographicOrigins[side]);
}

void fileCurrentSettings(OdDbDxfFiler& file, Header& h)
{
    const Variables all(file), since13(file, kR13);
    all("$TEXTSIZE", 40, h.textsize);
    all("$TRACEWID", 40, h.tracewid);
    all.symbol("$TEXTSTYLE", 7, h.textstyle, kTextStyleTable);
    all.symbol("$CLAYER", 8, h.clayer, kLayerTable);
    all.symbol("$CELTYPE", 6, h.celtype, kLinetypeTable);
    all.color("$CECOLOR", h.cecolor);
    since13("$CELTSCALE", 40, h.celtscale);
    all("$THICKNESS", 40, h.thickness);
    all("$PLINEWID", 40, h.plinewid);
    all("$PLINEGEN", 70, h.plinegen);
    all("$SKPOLY", 70, h.skpoly);
    all("$SKETCHINC", 40, h.sketchinc);
    all("$SPLINETYPE", 70, h.splinetype);
    all("$SPLINESEGS", 70, h.splinesegs);
    all("$SURFTAB1", 70, h.surftab1);
    all("$SURFTAB2", 70, h.surftab2);
    all("$SURFTYPE", 70, h.surftype);
    all("$SURFU", 70, h.surfu);
    all("$SURFV", 70, h.surfv);
    // The file names the multiline style by its key in the dictionary. Writing turns the id into
    // that key, and reading looks the key up again.
    QString mlineStyle = file.isWriting() ? namedEntryKey(h.cmlstyle) : QString();
    since13("$CMLSTYLE", 2, mlineStyle);
    if (file.isReading())
        h.cmlstyle = findNamedEntry(file.database(), "ACAD_MLINESTYLE", mlineStyle);
    since13("$CMLJUST", 70, h.cmljust);
    since13("$CMLSCALE", 40, h.cmlscale);

    // The style changes only if a name was read. Writing ends at the isReading test, after the
    // name has been filed.
    if (QString name = symbolName(h.dimstyle); all.starts("$DIMSTYLE") && file(2, name) && file.isReading())
        h.dimstyle = file.database().findSymbol(kDimStyleTable, name); // may be "*UNNAMED"
    all("$DIMASO", 70, h.dimaso);
    all("$DIMSHO", 70, h.dimsho);
    h.dim.fileDxfHeader(file);
}

void fileUnitsAndModes(OdDbDxfFiler& file, Header& h)
{
    const Variables all(file), since13(file, kR13), until14(file, kR9, kR14);
    all("$LUNITS", 70, h.lunits);
    all("$LUPREC", 70, h.luprec);
    all("$AUNITS", 70, h.aunits);
    all("$AUPREC", 70, h.auprec);
    all("$UNITMODE", 70, h.unitmode);
    // An angle has its own filer operation, so starts is called by hand to keep the version rule
    // and the name.
    if (all.starts("$ANGBASE"))
        file.angle(50, h.angbase);
    all("$ANGDIR", 70, h.angdir);
    Variables(file, kR14)("$MEASUREMENT", 70, h.measurement);
    all("$ORTHOMODE", 70, h.orthomode);
    all("$MIRRTEXT", 70, h.mirrtext);
    all("$FILLETRAD", 40, h.filletrad);
    all("$CHAMFERA", 40, h.chamfera);
    all("$CHAMFERB", 40, h.chamferb);
    since13("$CHAMFERC", 40, h.chamferc);
    since13("$CHAMFERD", 40, h.chamferd);
    until14("$DRAGMODE", 70, h.dragmode);
    until14("$OSMODE", 70, h.osmode);
    until14("$COORDS", 70, h.coords);
    until14("$ATTDIA", 70, h.attdia);
    until14("$ATTREQ", 70, h.attreq);
    // Always written as true. What a file says is read into this local and goes no further.
    bool hasHandles = true;
    until14("$HANDLING", 70, hasHandles);
    // Three variables with ranges of their own; each temporary serves a single call.
    Variables(file, kR9, kR13)("$BLIPMODE", 70, h.blipmode);
    Variables(file, kR13, kR14)("$DELOBJ", 70, h.delobj);
    Variables(file, kR13, kR14)("$PICKSTYLE", 70, h.pickstyle);
}

void fileDisplay(OdDbDxfFiler& file, Header& h)
{
    const Variables all(file);
    all("$TILEMODE", 70, h.tilemode);
    all("$MAXACTVP", 70, h.maxactvp);
    all("$WORLDVIEW", 70, h.worldview);
    all("$REGENMODE", 70, h.regenmode);
    all("$FILLMODE", 70, h.fillmode);
    all("$QTEXTMODE", 70, h.qtextmode);
    all("$LTSCALE", 40, h.ltscale);
    all("$PSLTSCALE", 70, h.psltscale);
    all("$ATTMODE", 70, h.attmode);
    all("$PDMODE", 70, h.pdmode);
    all("$PDSIZE", 40, h.pdsize);
    all("$SPLFRAME", 70, h.splframe);
    all("$SHADEDGE", 70, h.shadedge);
    all("$SHADEDIF", 70, h.shadedif);
    all("$VISRETAIN", 70, h.visretain);
    // The one variable in this group with a lower limit, R13; the others are written in all
    // formats.
    Variables(file, kR13)("$DISPSILH", 70, h.dispsilh);
}

void fileBookkeeping(OdDbDxfFiler& file, Header& h)
{
    const Variables all(file), since2000(file, kR2000);
    all("$MENU", 1, h.menu);
    all.date("$TDCREATE", h.tdcreate);
    // Shares its member with "$TDCREATE", so writing gives both the same value and reading lets
    // this later call win. The update date works alike.
    since2000.date("$TDUCREATE", h.tdcreate);
    all.date("$TDUPDATE", h.tdupdate);
    since2000.date("$TDUUPDATE", h.tdupdate);
    all.date("$TDINDWG", h.tdindwg);
    all.date("$TDUSRTIMER", h.tdusrtimer);
    all("$USRTIMER", 70, h.usrtimer);
    // The names count from 1 and the array from 0, so useri[0] is "$USERI1"; the reals follow the
    // same rule.
    for (std::size_t i = 0; i < h.useri.size(); ++i)
        all("$USERI" + QByteArray::number(int(i + 1)), 70, h.useri[i]);
    for (std::size_t i = 0; i < h.userr.size(); ++i)
        all("$USERR" + QByteArray::number(int(i + 1)), 40, h.userr[i]);
    Variables(file, kR13)("$TREEDEPTH", 70, h.treedepth);
    Variables(file, kR14)("$PROXYGRAPHICS", 70, h.proxygraphics);
    Variables(file, kR2013)("$REQUIREDVERSIONS", 160, h.requiredversions);
}

void fileAdditions2000(const Variables& variable, Header& h)
{
    // The caller sets the version range, here from 2000 on. What DWG packs into one integer has a
    // variable for each value here, and lwdisplay and xedit are not inverted.
    variable("$CELWEIGHT", 370, h.celweight);
    variable("$ENDCAPS", 280, h.endcaps);
    variable("$JOINSTYLE", 280, h.joinstyle);
    variable("$LWDISPLAY", 290, h.lwdisplay);
    variable("$INSUNITS", 70, h.insunits);
    variable("$HYPERLINKBASE", 1, h.hyperlinkbase);
    variable("$STYLESHEET", 1, h.stylesheet);
    variable("$XEDIT", 290, h.xedit);
    variable("$CEPSNTYPE", 380, h.cepsntype);
    // Left out when the id is invalid, whatever the type says; DWG decides by the type instead.
    variable.reference("$CEPSNID", 390, h.cepsnid);
    variable("$PSTYLEMODE", 290, h.pstylemode);
    variable("$FINGERPRINTGUID", 2, h.fingerprintguid);
    variable("$VERSIONGUID", 2, h.versionguid);
    variable("$EXTNAMES", 290, h.extnames);
    variable("$PSVPSCALE", 40, h.psvpscale);
    variable("$OLESTARTUP", 290, h.olestartup);
}

void fileAdditions2004(OdDbDxfFiler& file, Header& h)
{
    const Variables variable(file, kR2004);
    variable("$SORTENTS", 280, h.sortents);
    variable("$INDEXCTL", 280, h.indexctl);
    variable("$HIDETEXT", 280, h.hidetext);
    if (variable.starts("$XCLIPFRAME")) {
        // A switch until the 2010 format.
        bool isShown = h.xclipframe != 0;
        // From 2010 the number goes under 280, and success there skips the rest. Otherwise the
        // switch under 290 is used, also for a newer file that lacks 280. Writing the switch
        // leaves the member alone, but a value of 2 saved that way is read back as 1.
        if (!(file.since(kR2010) && file(280, h.xclipframe)) && file(290, isShown) && file.isReading())
            h.xclipframe = isShown;
    }
    variable("$HALOGAP", 280, h.halogap);
    variable("$OBSCOLOR", 70, h.obscolor);
    variable("$OBSLTYPE", 280, h.obsltype);
    variable("$INTERSECTIONDISPLAY", 280, h.intersectiondisplay);
    variable("$INTERSECTIONCOLOR", 70, h.intersectioncolor);
    variable("$DIMASSOC", 280, h.dimassoc);
    variable("$PROJECTNAME", 1, h.projectname);
}

void fileAdditions2007(const Variables& variable, Header& h)
{
    variable("$CAMERADISPLAY", 290, h.cameradisplay);
    variable("$LENSLENGTH", 40, h.lenslength);
    variable("$CAMERAHEIGHT", 40, h.cameraheight);
    variable("$STEPSPERSEC", 40, h.stepspersec);
    variable("$STEPSIZE", 40, h.stepsize);
    variable("$3DDWFPREC", 40, h.dwf3dprec);
    variable("$PSOLWIDTH", 40, h.psolwidth);
    variable("$PSOLHEIGHT", 40, h.psolheight);
    variable("$LOFTANG1", 40, h.loftang1);
    variable("$LOFTANG2", 40, h.loftang2);
    variable("$LOFTMAG1", 40, h.loftmag1);
    variable("$LOFTMAG2", 40, h.loftmag2);
    variable("$LOFTPARAM", 70, h.loftparam);
    variable("$LOFTNORMALS", 280, h.loftnormals);
    variable("$LATITUDE", 40, h.latitude);
    variable("$LONGITUDE", 40, h.longitude);
    variable("$NORTHDIRECTION", 40, h.northdirection);
    variable("$TIMEZONE", 70, h.timezone);
    variable("$LIGHTGLYPHDISPLAY", 280, h.lightglyphdisplay);
    variable("$TILEMODELIGHTSYNCH", 280, h.tilemodelightsynch);
    // This and the visual styles below are left out when their ids are invalid, so a drawing
    // without them writes no empty references.
    variable.reference("$CMATERIAL", 347, h.cmaterial);
    variable("$SOLIDHIST", 280, h.solidhist);
    variable("$SHOWHIST", 280, h.showhist);
    variable("$DWFFRAME", 280, h.dwfframe);
    variable("$DGNFRAME", 280, h.dgnframe);
    variable("$REALWORLDSCALE", 290, h.realworldscale);
    variable.color("$INTERFERECOLOR", h.interferecolor);
    variable.reference("$INTERFEREOBJVS", 345, h.interfereobjvs);
    variable.reference("$INTERFEREVPVS", 346, h.interferevpvs);
    variable.reference("$DRAGVS", 349, h.dragvs);
    variable("$CSHADOW", 280, h.cshadow);
    variable("$SHADOWPLANELOCATION", 40, h.shadowplanelocation);
}

} // namespace

OdDbDate OdDbDate::now()
{
    // The clock is read once. Taking day and time from two readings could pair the old day with
    // the new time around midnight.
    const QDateTime time = QDateTime::currentDateTimeUtc();
    return {std::int32_t(time.date().toJulianDay()), time.time().msecsSinceStartOfDay()};
}

void OdDbHeaderVariables::fileDwg(OdDbDwgFiler& file)
{
    filePreamble(file, *this);
    fileSwitches(file, *this);
    fileNumbers(file, *this);
    fileCurrentSettings(file, *this);
    // Paper comes before model in DWG, the reverse of fileDxf. With no names in the stream,
    // swapping the two would swap the spaces.
    fileSpace(file, paper);
    fileSpace(file, model);
    dim.fileDwg(file);
    fileRoots(file, *this);
    if (file.since(kR2000))
        fileAdditions2000(file, *this);
    if (file.since(kR2004)) {
        file(sortents, indexctl, hidetext, xclipframe, dimassoc, halogap);
        file(obscolor, intersectioncolor, obsltype, intersectiondisplay, projectname);
    }
    // Handles of the fixed records, filed for all versions; they must stay between the 2004 and
    // the 2007 additions.
    for (OdDbObjectId* id : {&paperSpace, &modelSpace, &linetypeByLayer, &linetypeByBlock, &linetypeContinuous})
        file.hardPointer(*id);
    if (file.since(kR2007))
        fileAdditions2007(file, *this);

    // The section of a file has no place for these two, so only the other filers carry them, and
    // undo doesn't lose them.
    if (!file.isFile()) {
        file(measurement);
        file.softPointer(activeTile);
    } else if (file.isWriting() && file.since(kR14)) {
        // Optional, and of unknown meaning.
        for (int i = 0; i < 4; ++i)
            file.constant<std::int16_t>(-1);
    }
}

void OdDbHeaderVariables::fileDxf(OdDbDxfFiler& file)
{
    fileSpace(file, "$", model);
    fileSpace(file, "$P", paper);
    fileCurrentSettings(file, *this);
    fileUnitsAndModes(file, *this);
    fileDisplay(file, *this);
    fileBookkeeping(file, *this);
    // The range is fixed once here and holds for all variables of the group; the 2004 group builds
    // its own because it also needs the filer.
    fileAdditions2000(Variables(file, kR2000), *this);
    fileAdditions2004(file, *this);
    fileAdditions2007(Variables(file, kR2007), *this);
}

OdDbHeaderVariables headerToSave(const OdDbDatabase& database)
{
    // Works on a copy, so saving doesn't change the header of the open database.
    OdDbHeaderVariables header = database.header();
    // Each space is a pointer into the copy, paired with the id of its block, so the loop writes
    // straight into the header that is returned.
    for (auto [space, block] :
         {std::pair{&header.model, header.modelSpace}, std::pair{&header.paper, header.paperSpace}}) {
        const auto record = block.open<OdDbBlockTableRecord>();
        const OdGeExtents3d box = record ? record->geomExtents() : OdGeExtents3d();
        const OdDbSpaceVariables empty;
        // A block that can't be opened, or that has no valid box, gets the extents of a fresh
        // space and not stale ones from the last save.
        space->extmin = box.isValid() ? box.min : empty.extmin;
        space->extmax = box.isValid() ? box.max : empty.extmax;
    }
    return header;
}
