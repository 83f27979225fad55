// Checks and makes the changes of a page set-up: the devices that the program knows (no device, the PDF file
// device, and the system's printers), their papers with margins, the standard scales and the plot style tables. The
// PDF device has the ISO A and B, ANSI and ARCH sheets, each across and upright, and a paper of any other size.
// Every change goes through here, so a layout never names a paper that its device does not have.
#pragma once

#include "drawing/database/layouts/OdDbPlotSettings.h"
#include "drawing/plot/PlotStyleTable.h"

#include <functional>
#include <optional>

inline constexpr const char* kNoDevice = "None";
inline constexpr const char* kPdfDevice = "DWG To PDF.pc3";
inline constexpr const char* kNoMedia = "none_user_media";

struct PlotMedia {
    QString canonicalName;
    QString localName;
    /// Millimetres, before the paper is turned.
    OdGeVector2d size;
    double leftMargin = 0;
    double bottomMargin = 0;
    double rightMargin = 0;
    double topMargin = 0;
    OdDbPlotSettings::PlotPaperUnits units = OdDbPlotSettings::kMillimeters;
};

struct PlotDevice {
    QString name;
    std::vector<PlotMedia> media;
    /// Beside its own papers it takes one of any size up to this many millimetres each way, named after its size, as
    /// the PDF file device does up to the 200 inches of a PDF page. None when 0.
    double largestPaper = 0;

    bool takes(const OdGeVector2d& paper) const
    {
        return paper.x > 0 && paper.y > 0 && paper.x <= largestPaper && paper.y <= largestPaper;
    }
};

class PlotSettingsValidator {
public:
    /// The system's printers are asked for by whoever can reach them: the drawing layer knows no print system.
    using PrinterSource = std::function<std::vector<PlotDevice>()>;
    static void setPrinterSource(PrinterSource source);

    static PlotSettingsValidator& instance();

    /// Asks the system for its printers again.
    void refreshLists();
    QStringList deviceList() const;
    const PlotDevice* device(const QString& name) const;
    /// The papers of the layout's device, and the one of the user's that the layout is on, if it is.
    QStringList canonicalMediaNameList(const OdDbPlotSettings& settings) const;
    /// With its size for the paper that a layout keeps without a device.
    QString localeMediaName(const OdDbPlotSettings& settings, const QString& canonicalName) const;
    /// A paper of our own, offered by every device after its own.
    void addCustomMedia(PlotMedia media);

    /// Sets the device and one of its papers: the named one, else the first. False, and nothing changed, for a device
    /// that does not exist or a paper that it does not have.
    bool setPlotCfgName(OdDbPlotSettings& settings, const QString& deviceName, const QString& mediaName = {}) const;
    bool setCanonicalMediaName(OdDbPlotSettings& settings, const QString& mediaName) const;
    /// The device's paper nearest the paper of `like`: of its size, with the margins nearest its own, else the nearest
    /// in size; on a device that takes any size, one of that size exactly unless its own papers have it. False when
    /// the device has none.
    bool setClosestMediaName(OdDbPlotSettings& settings, const OdDbPlotSettings::Data& like) const;
    void setPlotOrigin(OdDbPlotSettings& settings, const OdGePoint2d& origin) const;
    void setPlotPaperUnits(OdDbPlotSettings& settings, OdDbPlotSettings::PlotPaperUnits units) const;
    void setPlotRotation(OdDbPlotSettings& settings, OdDbPlotSettings::PlotRotation rotation) const;
    void setPlotCentered(OdDbPlotSettings& settings, bool isCentred) const;
    void setPlotType(OdDbPlotSettings& settings, OdDbPlotSettings::PlotType type) const;
    void setPlotViewName(OdDbPlotSettings& settings, const QString& viewName) const;
    void setPlotWindowArea(OdDbPlotSettings& settings, const OdGePoint2d& min, const OdGePoint2d& max) const;
    void setUseStandardScale(OdDbPlotSettings& settings, bool uses) const;
    void setStdScaleType(OdDbPlotSettings& settings, int type) const;
    void setCustomPrintScale(OdDbPlotSettings& settings, double numerator, double denominator) const;

    /// The tables that can be chosen, by file name: those of the data folders and our monochrome ones.
    QStringList plotStyleSheetList() const;
    void setCurrentStyleSheet(OdDbPlotSettings& settings, const QString& name) const;
    /// Throws OdError for a table that cannot be found or read.
    PlotStyleTable loadPlotStyleTable(const QString& name) const;

private:
    PlotSettingsValidator();
    /// Of the device's papers, ours, and, on a device that takes any size, those named after their size.
    std::optional<PlotMedia> media(const QString& deviceName, const QString& canonicalName) const;
    std::vector<PlotMedia> mediaOf(const QString& deviceName) const;

    std::vector<PlotDevice> m_devices;
    std::vector<PlotMedia> m_customMedia;
};
