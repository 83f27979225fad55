/*
 * Files a page set-up to DWG and DXF, supplies the default pages, and computes where the paper and
 * its printable area lie in paper space. The area and unit queries of an object go through
 * shownSettings, which asks the virtual plottedSettings first, so a derived class that overrides
 * that one changes them all. The geometry itself works on a plain Data and needs no object.
 */
#include "drawing/database/layouts/OdDbPlotSettings.h"

#include "drawing/database/InsertUnits.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/filing/FlagBits.h"
#include "drawing/database/tables/OdDbSymbolTableRecord.h"

ODRX_DEFINE(OdDbPlotSettings, OdDbObject, {.name = "AcDbPlotSettings", .dxfName = "PLOTSETTINGS", .since = OdDb::kR13})

using namespace OdDb;

namespace {

const QString kTransparencyApp = QStringLiteral("PLOTTRANSPARENCY");
constexpr double kMillimetresPerInch = 25.4;

// Bits without a field here, such as 256, travel through otherFlags, so that they survive loading
// and saving.
FlagBits flagsOf(OdDbPlotSettings::Data& plot)
{
    return {{1, plot.plotsViewportBorders}, {2, plot.showsPlotStyles},     {4, plot.isCentered},
            {8, plot.plotsHidden},          {16, plot.usesStandardScale},  {32, plot.plotsPlotStyles},
            {64, plot.scalesLineweights},   {128, plot.printsLineweights}, {512, plot.drawsViewportsFirst},
            {1024, plot.isModelType}};
}

/// Paper-space units to a unit of the paper.
double scaleOf(const OdDbPlotSettings::Data& plot)
{
    // This is the inverse of the stored ratio: 1 paper unit for 50 drawing units gives 50. A zero
    // or negative part falls back to 1, which also avoids dividing by zero.
    return plot.scaleNumerator > 0 && plot.scaleDenominator > 0 ? plot.scaleDenominator / plot.scaleNumerator : 1;
}

/// DXF gives these pairs consecutive codes.
template <class Pair>
void filePair(OdDbDxfFiler& file, int code, Pair& pair)
{
    file(code, pair.x);
    file(code + 1, pair.y);
}

} // namespace

OdDbPlotSettings::Data OdDbPlotSettings::landscapeA4()
{
    Data plot;
    plot.canonicalMediaName = "ISO_A4_(210.00_x_297.00_MM)";
    plot.paperSize = {210, 297};
    plot.leftMargin = plot.rightMargin = 7.5;
    plot.bottomMargin = plot.topMargin = 20;
    // The size above is that of the upright sheet; the quarter turn makes it 297 wide and 210
    // high. Swapping the size as well would turn it back.
    plot.rotation = k90degrees;
    return plot;
}

OdDbPlotSettings::Data OdDbPlotSettings::landscapeLetter()
{
    Data plot;
    plot.canonicalMediaName = "ANSI_A_(8.50_x_11.00_Inches)";
    // Stored in millimetres, 215.9 by 279.4, although the paper units are inches. Those units only
    // affect the scale.
    plot.paperSize = {8.5 * kMillimetresPerInch, 11 * kMillimetresPerInch};
    plot.leftMargin = plot.rightMargin = 0.25 * kMillimetresPerInch;
    plot.bottomMargin = plot.topMargin = 0.75 * kMillimetresPerInch;
    plot.paperUnits = kInches;
    plot.rotation = k90degrees;
    return plot;
}

OdDbPlotSettings::Data OdDbPlotSettings::newSheet(const OdDbHeaderVariables& header)
{
    return sheetUnitOf(header).isImperial ? landscapeLetter() : landscapeA4();
}

OdDbPlotSettings::Data& OdDbPlotSettings::editPlotSettings()
{
    assertWriteEnabled();
    return m_plot;
}

bool OdDbPlotSettings::plotTransparency() const
{
    const OdResBufList* items = xData(kTransparencyApp);
    return items && !items->empty() && items->front().integer() != 0;
}

void OdDbPlotSettings::setPlotTransparency(bool plots)
{
    // Switching off passes an empty list, which plotTransparency reads as false, just like missing
    // data. Switching on writes the one item that it looks at.
    setXData(kTransparencyApp, plots ? OdResBufList{{1071, std::int64_t(1)}} : OdResBufList());
}

std::optional<OdDbPlotSettings::Data> OdDbPlotSettings::plottedSettings() const
{
    return hasPaper() ? std::optional(m_plot) : std::nullopt;
}

OdDbPlotSettings::Data OdDbPlotSettings::shownSettings() const
{
    if (std::optional<Data> plotted = plottedSettings())
        return *std::move(plotted);
    return database() ? newSheet(database()->header()) : landscapeA4();
}

double OdDbPlotSettings::unitsPerMillimetreOf(const Data& plot)
{
    // At 1:1 a paper in inches gives 1 / 25.4, about 0.039 units to the millimetre; at 1:50 in
    // millimetres it is 50.
    return scaleOf(plot) / (plot.paperUnits == kInches ? kMillimetresPerInch : 1);
}

OdGeExtents2d OdDbPlotSettings::sheetAreaOf(const Data& plot, bool withinMargins)
{
    const int turns = plot.rotation & 3;
    const auto turned = [&](const OdGeVector2d& v) { return turns % 2 ? OdGeVector2d{v.y, v.x} : v; };
    std::array margins{plot.leftMargin, plot.bottomMargin, plot.rightMargin, plot.topMargin};
    // Each quarter turn moves the last margin to the front. A4 with left and right 7.5, bottom and
    // top 20, turned once, becomes 20, 7.5, 20, 7.5, so 20 now lies at the left and right.
    std::ranges::rotate(margins, margins.end() - turns);
    const OdGeVector2d before{margins[0], margins[1]};
    const OdGeVector2d after{margins[2], margins[3]};

    const double scale = scaleOf(plot);
    const double unitsPerMillimetre = unitsPerMillimetreOf(plot);
    // The image origin is in paper units and takes `scale`, while the plot origin is in
    // millimetres and takes `unitsPerMillimetre`. For landscapeA4 the printable corner is (0, 0),
    // the paper runs from (-20, -7.5) to (277, 202.5), and the printable area ends at (257, 195).
    const OdGePoint2d printableCorner = OdGePoint2d() - plot.paperImageOrigin.asVector() * scale -
                                        turned(plot.plotOrigin.asVector()) * unitsPerMillimetre;
    const OdGePoint2d corner = printableCorner - before * unitsPerMillimetre;
    const OdGePoint2d farCorner = corner + turned(plot.paperSize) * unitsPerMillimetre;
    return withinMargins ? OdGeExtents2d{printableCorner, farCorner - after * unitsPerMillimetre}
                         : OdGeExtents2d{corner, farCorner};
}

void OdDbPlotSettings::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    Data& p = m_plot;
    file(p.pageSetupName, p.deviceName);
    p.otherFlags = std::uint16_t(flagsOf(p).file<std::uint16_t>(file, p.otherFlags));
    file(p.leftMargin, p.bottomMargin, p.rightMargin, p.topMargin, p.paperSize, p.canonicalMediaName, p.plotOrigin);
    file(p.paperUnits, p.rotation, p.plotType, p.windowMin, p.windowMax);
    // Older files, and filers that are not files, carry the view by name. Newer files carry a
    // pointer, looked up by name when writing; when reading, the id waits in m_loadedView and the
    // name stays unset until afterLoad.
    if (file.before(kR2004) || !file.isFile()) {
        file(p.viewName);
    } else {
        OdDbObjectId view =
            file.isWriting() && !p.viewName.isEmpty() ? database()->findSymbol(kViewTable, p.viewName) : OdDbObjectId();
        file.hardPointer(file.isReading() ? m_loadedView : view);
    }
    file(p.scaleNumerator, p.scaleDenominator, p.styleSheet, p.standardScaleType, p.standardScale, p.paperImageOrigin);
    if (file.since(kR2004))
        file(p.shadePlotMode, p.shadePlotResolution, p.shadePlotDpi);
    if (file.since(kR2007))
        file.softPointer(p.shadePlotStyle);
}

void OdDbPlotSettings::fileDxf(OdDbDxfFiler& file)
{
    OdDbObject::fileDxf(file);
    file.subclass("AcDbPlotSettings");
    Data& p = m_plot;
    file(1, p.pageSetupName);
    file(2, p.deviceName);
    file(4, p.canonicalMediaName);
    file(6, p.viewName);
    file(40, p.leftMargin);
    file(41, p.bottomMargin);
    file(42, p.rightMargin);
    file(43, p.topMargin);
    filePair(file, 44, p.paperSize);
    filePair(file, 46, p.plotOrigin);
    filePair(file, 48, p.windowMin);
    filePair(file, 140, p.windowMax);
    file(142, p.scaleNumerator);
    file(143, p.scaleDenominator);
    p.otherFlags = std::uint16_t(flagsOf(p).file(file, 70, p.otherFlags));
    file(72, p.paperUnits);
    file(73, p.rotation);
    file(74, p.plotType);
    file(7, p.styleSheet);
    file(75, p.standardScaleType);
    file(147, p.standardScale);
    if (file.since(kR2004)) {
        file(76, p.shadePlotMode);
        file(77, p.shadePlotResolution);
        file(78, p.shadePlotDpi);
    }
    filePair(file, 148, p.paperImageOrigin);
    if (file.since(kR2007))
        file.optional(333, p.shadePlotStyle);
}

void OdDbPlotSettings::afterLoad()
{
    // The test keeps a name that was filed as text from being overwritten when there is no id.
    if (m_loadedView)
        m_plot.viewName = symbolName(std::exchange(m_loadedView, {}));
}
