// A page set-up: the device, the paper, what is plotted, where and at which scale. Every layout is one.
#pragma once

#include "drawing/database/OdDbObject.h"
#include "drawing/geometry/OdGeExtents.h"

#include <optional>

struct OdDbHeaderVariables;

class OdDbPlotSettings : public OdDbObject {
    ODRX_DECLARE(OdDbPlotSettings)

    enum PlotPaperUnits : std::int16_t { kInches, kMillimeters, kPixels };
    enum PlotRotation : std::int16_t { k0degrees, k90degrees, k180degrees, k270degrees };
    enum PlotType : std::int16_t { kDisplay, kExtents, kLimits, kView, kWindow, kLayout };
    static constexpr std::int16_t kScaleToFit = 0;
    static constexpr std::int16_t kScaleOneToOne = 16;

    /// Lengths on the paper are millimetres whatever `paperUnits` says, and are those of the paper before it is turned.
    struct Data {
        QString pageSetupName;
        QString deviceName = QStringLiteral("none_device");
        QString canonicalMediaName;
        OdGeVector2d paperSize;
        double leftMargin = 0;
        double bottomMargin = 0;
        double rightMargin = 0;
        double topMargin = 0;
        PlotPaperUnits paperUnits = kMillimeters;
        PlotRotation rotation = k0degrees;

        PlotType plotType = kLayout;
        OdGePoint2d windowMin;
        OdGePoint2d windowMax;
        QString viewName;
        /// From the corner of the printable area.
        OdGePoint2d plotOrigin;
        /// In paper units.
        OdGePoint2d paperImageOrigin;
        bool isCentered = false;

        bool usesStandardScale = true;
        std::int16_t standardScaleType = kScaleOneToOne;
        double standardScale = 1;
        /// So many paper units for so many drawing units.
        double scaleNumerator = 1;
        double scaleDenominator = 1;

        QString styleSheet;
        bool plotsPlotStyles = true;
        bool showsPlotStyles = false;
        bool printsLineweights = true;
        bool scalesLineweights = false;
        bool drawsViewportsFirst = true;
        bool plotsViewportBorders = false;
        bool plotsHidden = false;
        bool isModelType = false;
        /// The bits of the stored flags that mean nothing to us.
        std::uint16_t otherFlags = 0;

        std::int16_t shadePlotMode = 0;
        std::int16_t shadePlotResolution = 2;
        std::int16_t shadePlotDpi = 300;
        OdDbObjectId shadePlotStyle;

        bool operator==(const Data&) const = default;
    };

    /// The page of a new layout in a drawing with that header: A4 across in millimetres, or, where the drawing
    /// measures in inches, feet and the like, Letter across in inches. Either plots at 1:1, so that a unit of the
    /// sheet is a millimetre or an inch of paper.
    static Data newSheet(const OdDbHeaderVariables& header);
    static Data landscapeA4();
    static Data landscapeLetter();

    const Data& plotSettings() const { return m_plot; }
    Data& editPlotSettings();
    bool plotTransparency() const;
    void setPlotTransparency(bool plots);

    /// Files of other programs leave the paper at 0 × 0.
    bool hasPaper() const { return m_plot.paperSize.x > 0 && m_plot.paperSize.y > 0; }
    /// The set-up as it plots: its own when it gives a paper. Without one, a layout may know a paper of its own
    /// (see OdDbLayout); none otherwise.
    virtual std::optional<Data> plottedSettings() const;

    /// Where the sheet and its printable area lie in paper space, by the set-up as it plots; a new layout's paper
    /// when it has none.
    OdGeExtents2d paperArea() const { return paperAreaOf(shownSettings()); }
    OdGeExtents2d printableArea() const { return printableAreaOf(shownSettings()); }
    /// Paper-space units to a millimetre of paper, by the paper's units and the scale of the sheet.
    double unitsPerMillimetre() const { return unitsPerMillimetreOf(shownSettings()); }
    /// The same for a set-up that is already at hand, so that a sheet is measured once.
    Data shownSettings() const;
    static OdGeExtents2d paperAreaOf(const Data& plot) { return sheetAreaOf(plot, false); }
    static OdGeExtents2d printableAreaOf(const Data& plot) { return sheetAreaOf(plot, true); }
    static double unitsPerMillimetreOf(const Data& plot);

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    void afterLoad() override;

private:
    static OdGeExtents2d sheetAreaOf(const Data& plot, bool withinMargins);

    Data m_plot;
    /// From the 2004 format on DWG refers to the view. Null once its name has been taken.
    OdDbObjectId m_loadedView;
};
