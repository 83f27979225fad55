#include "drawing/plot/PlotSettingsValidator.h"

#include "drawing/database/files/FileSearch.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/database/runtime/OdError.h"
#include "drawing/plot/StandardScales.h"

#include <QDir>

#include <cmath>

namespace {

constexpr const char* kStyleFolder = "plotstyles";
constexpr const char* kMonochromeCtb = "monochrome.ctb";
constexpr const char* kMonochromeStb = "monochrome.stb";
/// What the PDF device keeps clear round an ordinary sheet; its "full bleed" sheets have none.
constexpr double kPdfSideMargin = 5.79375;
constexpr double kPdfEndMargin = 17.79375;
constexpr double kMillimetresPerInch = 25.4;

PlotSettingsValidator::PrinterSource& printerSource()
{
    static PlotSettingsValidator::PrinterSource source;
    return source;
}

PlotMedia isoMedia(const char* name, double width, double height, bool isFullBleed)
{
    const QString size = QStringLiteral("%1_x_%2").arg(width, 0, 'f', 2).arg(height, 0, 'f', 2);
    PlotMedia media;
    media.canonicalName = QStringLiteral("ISO_%1%2_(%3_MM)").arg(isFullBleed ? "full_bleed_" : "", name, size);
    media.localName = QStringLiteral("ISO %1%2 (%3 mm)")
                          .arg(isFullBleed ? "full bleed " : "", name, QString(size).replace(u'_', u' '));
    media.size = {width, height};
    if (!isFullBleed) {
        media.leftMargin = media.rightMargin = kPdfSideMargin;
        media.topMargin = media.bottomMargin = kPdfEndMargin;
    }
    return media;
}

PlotDevice pdfDevice()
{
    struct Sheet {
        const char* name;
        double width;
        double height;
    };
    static constexpr Sheet kSheets[] = {
        {"A4", 210, 297}, {"A3", 297, 420}, {"A2", 420, 594}, {"A1", 594, 841}, {"A0", 841, 1189},
    };
    PlotDevice device{QString::fromLatin1(kPdfDevice), {}};
    for (const bool isFullBleed : {false, true}) {
        for (const Sheet& sheet : kSheets) {
            device.media.push_back(isoMedia(sheet.name, sheet.height, sheet.width, isFullBleed));
            device.media.push_back(isoMedia(sheet.name, sheet.width, sheet.height, isFullBleed));
        }
    }
    return device;
}

OdDbPlotSettings::Data& edit(OdDbPlotSettings& settings)
{
    return settings.editPlotSettings();
}

} // namespace

void PlotSettingsValidator::setPrinterSource(PrinterSource source)
{
    printerSource() = std::move(source);
    instance().refreshLists();
}

PlotSettingsValidator& PlotSettingsValidator::instance()
{
    static PlotSettingsValidator validator;
    return validator;
}

PlotSettingsValidator::PlotSettingsValidator()
{
    refreshLists();
}

void PlotSettingsValidator::refreshLists()
{
    m_devices = {{QString::fromLatin1(kNoDevice), {}}, pdfDevice()};
    if (printerSource()) {
        for (PlotDevice& printer : printerSource()())
            m_devices.push_back(std::move(printer));
    }
}

QStringList PlotSettingsValidator::deviceList() const
{
    QStringList names;
    for (const PlotDevice& device : m_devices)
        names << device.name;
    return names;
}

const PlotDevice* PlotSettingsValidator::device(const QString& name) const
{
    const auto found = std::ranges::find_if(m_devices, [&](const PlotDevice& d) { return d.name == name; });
    return found == m_devices.end() ? nullptr : &*found;
}

std::vector<PlotMedia> PlotSettingsValidator::mediaOf(const QString& deviceName) const
{
    const PlotDevice* found = device(deviceName);
    if (!found)
        return {};
    std::vector<PlotMedia> media = found->media;
    if (deviceName == QLatin1String(kNoDevice)) {
        // Without a device the layout keeps its own paper.
        PlotMedia own;
        own.canonicalName = own.localName = QString::fromLatin1(kNoMedia);
        media.push_back(own);
    }
    media.insert(media.end(), m_customMedia.begin(), m_customMedia.end());
    return media;
}

const PlotMedia* PlotSettingsValidator::media(const QString& deviceName, const QString& canonicalName) const
{
    static thread_local std::vector<PlotMedia> found;
    found = mediaOf(deviceName);
    const auto it = std::ranges::find_if(found, [&](const PlotMedia& m) { return m.canonicalName == canonicalName; });
    return it == found.end() ? nullptr : &*it;
}

QStringList PlotSettingsValidator::canonicalMediaNameList(const OdDbPlotSettings& settings) const
{
    QStringList names;
    for (const PlotMedia& media : mediaOf(settings.plotSettings().deviceName))
        names << media.canonicalName;
    return names;
}

QString PlotSettingsValidator::localeMediaName(const OdDbPlotSettings& settings, const QString& canonicalName) const
{
    const PlotMedia* found = media(settings.plotSettings().deviceName, canonicalName);
    if (!found)
        return canonicalName;
    // The layout's own paper says how large it is, as the devices' papers do.
    const OdDbPlotSettings::Data& page = settings.plotSettings();
    if (canonicalName != QLatin1String(kNoMedia) || !settings.hasPaper())
        return found->localName;
    const bool isInches = page.paperUnits == OdDbPlotSettings::kInches;
    const OdGeVector2d size = page.paperSize / (isInches ? kMillimetresPerInch : 1);
    return QStringLiteral("%1 (%2 x %3 %4)")
        .arg(found->localName)
        .arg(size.x, 0, 'f', 2)
        .arg(size.y, 0, 'f', 2)
        .arg(isInches ? "inches" : "mm");
}

void PlotSettingsValidator::addCustomMedia(PlotMedia media)
{
    if (std::ranges::none_of(m_customMedia, [&](const PlotMedia& m) { return m.canonicalName == media.canonicalName; }))
        m_customMedia.push_back(std::move(media));
}

bool PlotSettingsValidator::setPlotCfgName(OdDbPlotSettings& settings, const QString& deviceName,
                                           const QString& mediaName) const
{
    const std::vector<PlotMedia> media = mediaOf(deviceName);
    if (!device(deviceName))
        return false;
    const auto chosen = mediaName.isEmpty() ? media.begin() : std::ranges::find_if(media, [&](const PlotMedia& m) {
        return m.canonicalName == mediaName;
    });
    if (!mediaName.isEmpty() && chosen == media.end())
        return false;
    edit(settings).deviceName = deviceName;
    if (chosen != media.end())
        setCanonicalMediaName(settings, chosen->canonicalName);
    return true;
}

bool PlotSettingsValidator::setCanonicalMediaName(OdDbPlotSettings& settings, const QString& mediaName) const
{
    const PlotMedia* found = media(settings.plotSettings().deviceName, mediaName);
    if (!found)
        return false;
    OdDbPlotSettings::Data& data = edit(settings);
    data.canonicalMediaName = mediaName;
    if (mediaName == QLatin1String(kNoMedia))
        return true;
    data.paperSize = found->size;
    data.leftMargin = found->leftMargin;
    data.bottomMargin = found->bottomMargin;
    data.rightMargin = found->rightMargin;
    data.topMargin = found->topMargin;
    return true;
}

bool PlotSettingsValidator::setClosestMediaName(OdDbPlotSettings& settings, const OdGeVector2d& millimetres) const
{
    const std::vector<PlotMedia> media = mediaOf(settings.plotSettings().deviceName);
    const PlotMedia* best = nullptr;
    double bestDistance = 0;
    for (const PlotMedia& candidate : media) {
        if (candidate.canonicalName == QLatin1String(kNoMedia))
            continue;
        const double distance = (candidate.size - millimetres).length();
        if (!best || distance < bestDistance) {
            best = &candidate;
            bestDistance = distance;
        }
    }
    return best && setCanonicalMediaName(settings, best->canonicalName);
}

void PlotSettingsValidator::setPlotOrigin(OdDbPlotSettings& settings, const OdGePoint2d& origin) const
{
    edit(settings).plotOrigin = origin;
}

void PlotSettingsValidator::setPlotPaperUnits(OdDbPlotSettings& settings, OdDbPlotSettings::PlotPaperUnits units) const
{
    edit(settings).paperUnits = units;
}

void PlotSettingsValidator::setPlotRotation(OdDbPlotSettings& settings, OdDbPlotSettings::PlotRotation rotation) const
{
    edit(settings).rotation = OdDbPlotSettings::PlotRotation(rotation & 3);
}

void PlotSettingsValidator::setPlotCentered(OdDbPlotSettings& settings, bool isCentred) const
{
    edit(settings).isCentered = isCentred;
}

void PlotSettingsValidator::setPlotType(OdDbPlotSettings& settings, OdDbPlotSettings::PlotType type) const
{
    edit(settings).plotType = type;
}

void PlotSettingsValidator::setPlotViewName(OdDbPlotSettings& settings, const QString& viewName) const
{
    edit(settings).viewName = viewName;
}

void PlotSettingsValidator::setPlotWindowArea(OdDbPlotSettings& settings, const OdGePoint2d& min,
                                              const OdGePoint2d& max) const
{
    OdDbPlotSettings::Data& data = edit(settings);
    data.windowMin = min;
    data.windowMax = max;
}

void PlotSettingsValidator::setUseStandardScale(OdDbPlotSettings& settings, bool uses) const
{
    edit(settings).usesStandardScale = uses;
}

void PlotSettingsValidator::setStdScaleType(OdDbPlotSettings& settings, int type) const
{
    const auto scales = standardScales();
    if (type < 0 || type >= int(scales.size()))
        return;
    OdDbPlotSettings::Data& data = edit(settings);
    data.usesStandardScale = true;
    data.standardScaleType = std::int16_t(type);
    data.standardScale = scales[type].numerator / scales[type].denominator;
    data.scaleNumerator = scales[type].numerator;
    data.scaleDenominator = scales[type].denominator;
}

void PlotSettingsValidator::setCustomPrintScale(OdDbPlotSettings& settings, double numerator, double denominator) const
{
    if (!(numerator > 0) || !(denominator > 0))
        return;
    OdDbPlotSettings::Data& data = edit(settings);
    data.usesStandardScale = false;
    data.scaleNumerator = numerator;
    data.scaleDenominator = denominator;
}

QStringList PlotSettingsValidator::plotStyleSheetList() const
{
    QStringList names{QString::fromLatin1(kMonochromeCtb), QString::fromLatin1(kMonochromeStb)};
    for (const QString& folder : dataFolders()) {
        for (const QString& name : QDir(folder + u'/' + kStyleFolder).entryList({"*.ctb", "*.stb"}, QDir::Files)) {
            if (!names.contains(name, Qt::CaseInsensitive))
                names << name;
        }
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

void PlotSettingsValidator::setCurrentStyleSheet(OdDbPlotSettings& settings, const QString& name) const
{
    edit(settings).styleSheet = name;
}

PlotStyleTable PlotSettingsValidator::loadPlotStyleTable(const QString& name) const
{
    const bool isColourDependent = name.endsWith(QLatin1String(".ctb"), Qt::CaseInsensitive);
    const QString path = findDataFile(QString::fromLatin1(kStyleFolder) + u'/' + name);
    if (path.isEmpty()) {
        if (name.compare(QLatin1String(kMonochromeCtb), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String(kMonochromeStb), Qt::CaseInsensitive) == 0)
            return PlotStyleTable::monochrome(isColourDependent);
        throw OdError(eCantOpenFile, QStringLiteral("%1 introuvable").arg(name));
    }
    return PlotStyleTable::read(readWholeFile(path), isColourDependent);
}
