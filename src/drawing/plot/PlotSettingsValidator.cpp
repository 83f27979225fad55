/*
 * Builds the list of plot devices with their papers and writes page set-up values into an
 * OdDbPlotSettings, refusing devices, papers and scales that it cannot match. The devices sit in
 * one shared instance: the one without a plotter, the PDF one, then those of the printer source,
 * rebuilt whenever refreshLists runs. Paper look-ups go from device through mediaOf to media,
 * which also understands papers named after their size, and the setters store what was found. The
 * device has to be set before the paper, because a paper's name is looked up among those of the
 * device that the settings hold. Style tables are listed and loaded from the data folders, with
 * two monochrome ones built in.
 */
#include "drawing/plot/PlotSettingsValidator.h"

#include "drawing/database/files/FileSearch.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/database/runtime/OdError.h"
#include "drawing/plot/StandardScales.h"

#include <QDir>
#include <QRegularExpression>

#include <cmath>
#include <optional>
#include <span>

namespace {

// Both the listing and the loading of style tables look in this subfolder, so a name from the list
// can be loaded again.
constexpr const char* kStyleFolder = "plotstyles";
constexpr const char* kMonochromeCtb = "monochrome.ctb";
constexpr const char* kMonochromeStb = "monochrome.stb";
/// What the PDF device keeps clear round an ordinary sheet; its "full bleed" sheets have none.
constexpr double kPdfSideMargin = 5.79375;
constexpr double kPdfEndMargin = 17.79375;
constexpr double kMillimetresPerInch = 25.4;
/// A PDF page is at most 200 inches each way.
constexpr double kLargestPdfPage = 5080;

// A static inside a function exists from its first use, so the validator's constructor can ask for
// the source at any time. Until one is set it is empty, and refreshLists tests for that before
// calling it.
PlotSettingsValidator::PrinterSource& printerSource()
{
    static PlotSettingsValidator::PrinterSource source;
    return source;
}

/// A sheet of a standard series, upright; its unit is the series' own.
struct Sheet {
    const char* name;
    double width;
    double height;
};

struct Series {
    const char* family;
    // Decides three things together: the unit of the widths and heights in `sheets`, the suffix in
    // the paper's name, and whether the size is multiplied by 25.4.
    bool isInches;
    std::span<const Sheet> sheets;
};

// A4 has to stay first here, and this series first in kSeries, because setPlotCfgName takes the
// front of the device's list when no paper is named.
constexpr Sheet kIsoA[] = {{"A4", 210, 297}, {"A3", 297, 420}, {"A2", 420, 594}, {"A1", 594, 841}, {"A0", 841, 1189}};
constexpr Sheet kIsoB[] = {{"B5", 176, 250}, {"B4", 250, 353},  {"B3", 353, 500},
                           {"B2", 500, 707}, {"B1", 707, 1000}, {"B0", 1000, 1414}};
constexpr Sheet kAnsi[] = {{"A", 8.5, 11}, {"B", 11, 17}, {"C", 17, 22}, {"D", 22, 34}, {"E", 34, 44}};
constexpr Sheet kArch[] = {{"A", 9, 12}, {"B", 12, 18}, {"C", 18, 24}, {"D", 24, 36}, {"E", 36, 48}, {"E1", 30, 42}};
/// The device's first paper, which a layout takes when it names none, is A4 across.
constexpr Series kSeries[] = {
    {"ISO", false, kIsoA}, {"ISO", false, kIsoB}, {"ANSI", true, kAnsi}, {"ARCH", true, kArch}};

/// Two papers are the same within this, in millimetres: printers give their sizes in points, files round them.
constexpr double kSameSize = 0.5;

/// "8.50_x_11.00": how a paper's name gives its size, in its own unit.
QString sizeText(double width, double height)
{
    return QStringLiteral("%1_x_%2").arg(width, 0, 'f', 2).arg(height, 0, 'f', 2);
}

/// The PDF device's names: "ISO_A4_(297.00_x_210.00_MM)" and "ISO A4 (297.00 x 210.00 mm)",
/// "ANSI_A_(8.50_x_11.00_Inches)" and "ANSI A (8.50 x 11.00 Inches)", with "full_bleed_" before the sheet's name for
/// those without margins.
PlotMedia pdfMedia(const Series& series, const Sheet& sheet, bool isAcross, bool isFullBleed)
{
    // The tables hold upright sheets, so across swaps the two sides. ANSI A across becomes 11 x
    // 8.5 and is named "ANSI_A_(11.00_x_8.50_Inches)".
    const double width = isAcross ? sheet.height : sheet.width;
    const double height = isAcross ? sheet.width : sheet.height;
    const QString size = sizeText(width, height);
    const QString bleed = isFullBleed ? QStringLiteral("full_bleed_") : QString();
    PlotMedia media;
    media.canonicalName = QStringLiteral("%1_%2%3_(%4_%5)")
                              .arg(series.family, bleed, sheet.name, size, series.isInches ? "Inches" : "MM");
    media.localName = QStringLiteral("%1 %2%3 (%4 %5)")
                          .arg(series.family, QString(bleed).replace(u'_', u' '), sheet.name,
                               QString(size).replace(u'_', u' '), series.isInches ? "Inches" : "mm");
    // The name keeps the series' own unit, but the stored size is in millimetres for every paper,
    // so that papers can be compared: 11 x 8.5 inches is kept as 279.4 x 215.9.
    const double millimetres = series.isInches ? kMillimetresPerInch : 1;
    media.size = {width * millimetres, height * millimetres};
    media.units = series.isInches ? OdDbPlotSettings::kInches : OdDbPlotSettings::kMillimeters;
    // The margins belong to the sides of the sheet as it is named, so they are the same for across
    // and upright. Full bleed sheets keep the zeros that PlotMedia starts with.
    if (!isFullBleed) {
        media.leftMargin = media.rightMargin = kPdfSideMargin;
        media.topMargin = media.bottomMargin = kPdfEndMargin;
    }
    return media;
}

// Lists the 22 sheets of the tables four times, across and upright, with margins and then without:
// 88 papers. The order shows in the list of names, and its first entry serves as the default.
PlotDevice pdfDevice()
{
    PlotDevice device{QString::fromLatin1(kPdfDevice), {}, kLargestPdfPage};
    for (const bool isFullBleed : {false, true}) {
        for (const Series& series : kSeries) {
            for (const Sheet& sheet : series.sheets) {
                device.media.push_back(pdfMedia(series, sheet, true, isFullBleed));
                device.media.push_back(pdfMedia(series, sheet, false, isFullBleed));
            }
        }
    }
    return device;
}

/// A paper of the user's, of any size, in the units that the layout measures its paper in: "User_(1000.00_x_500.00_MM)"
/// and "User (1000.00 x 500.00 mm)". Nothing is kept clear round it: it is the sheet that the layout was drawn for.
PlotMedia userMedia(const OdGeVector2d& millimetres, OdDbPlotSettings::PlotPaperUnits units)
{
    // Any unit other than inches is named in millimetres.
    const bool isInches = units == OdDbPlotSettings::kInches;
    const OdGeVector2d size = millimetres / (isInches ? kMillimetresPerInch : 1);
    // The name is rounded to two decimals while media.size stays exact. A paper of 100 x 50 mm
    // named in inches is "3.94_x_1.97", which userMediaNamed reads back as 100.076 x 50.038 mm.
    const QString text = sizeText(size.x, size.y);
    PlotMedia media;
    media.canonicalName = QStringLiteral("User_(%1_%2)").arg(text, isInches ? "Inches" : "MM");
    media.localName = QStringLiteral("User (%1 %2)").arg(QString(text).replace(u'_', u' '), isInches ? "Inches" : "mm");
    media.size = millimetres;
    media.units = isInches ? OdDbPlotSettings::kInches : OdDbPlotSettings::kMillimeters;
    return media;
}

/// The paper that a user's name stands for.
std::optional<PlotMedia> userMediaNamed(const QString& canonicalName)
{
    // Matches only what userMedia writes, two decimals and the same suffixes, so the two must
    // change together. It does not limit the size; media does that by asking the device.
    static const QRegularExpression kUserName(R"(^User_\((\d+\.\d\d)_x_(\d+\.\d\d)_(MM|Inches)\)$)");
    const QRegularExpressionMatch match = kUserName.match(canonicalName);
    if (!match.hasMatch())
        return std::nullopt;
    const bool isInches = match.captured(3) == QLatin1String("Inches");
    const double millimetres = isInches ? kMillimetresPerInch : 1;
    const OdGeVector2d size{match.captured(1).toDouble() * millimetres, match.captured(2).toDouble() * millimetres};
    return userMedia(size, isInches ? OdDbPlotSettings::kInches : OdDbPlotSettings::kMillimeters);
}

// The setters that can refuse a value call this after their tests, so a refused change never asks
// for the writable data.
OdDbPlotSettings::Data& edit(OdDbPlotSettings& settings)
{
    return settings.editPlotSettings();
}

} // namespace

void PlotSettingsValidator::setPrinterSource(PrinterSource source)
{
    // The source is stored first, because refreshLists reads it from there. It may run while the
    // shared validator is still being constructed, so a source must not call instance() itself.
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
    // The whole list is replaced, which ends the life of pointers that device() gave out earlier.
    // Papers added with addCustomMedia are kept apart and survive. The first device has no largest
    // paper, so it takes no paper named after its size.
    m_devices = {{QString::fromLatin1(kNoDevice), {}}, pdfDevice()};
    if (printerSource()) {
        // The source returns its list by value, so its entries can be moved out.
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

// Compares names exactly, case included, and gives the first match, so a printer named like one of
// the two built-in devices is hidden by it. The pointer leads into m_devices and holds until the
// next refreshLists.
const PlotDevice* PlotSettingsValidator::device(const QString& name) const
{
    const auto found = std::ranges::find_if(m_devices, [&](const PlotDevice& d) { return d.name == name; });
    return found == m_devices.end() ? nullptr : &*found;
}

// Returns copies, so the result outlives a refresh. An unknown device gives an empty list, without
// even the custom papers.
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

// Looks among the listed papers first, so that a paper of the device keeps its margins, and only
// then reads the name as a size.
std::optional<PlotMedia> PlotSettingsValidator::media(const QString& deviceName, const QString& canonicalName) const
{
    const std::vector<PlotMedia> all = mediaOf(deviceName);
    const auto it = std::ranges::find_if(all, [&](const PlotMedia& m) { return m.canonicalName == canonicalName; });
    if (it != all.end())
        return *it;
    const PlotDevice* found = device(deviceName);
    const std::optional<PlotMedia> user = found ? userMediaNamed(canonicalName) : std::nullopt;
    // `user` can only hold a value when `found` is not null, which is why it is tested first. A
    // readable name whose size goes beyond what the device takes is refused:
    // "User_(6000.00_x_500.00_MM)" fails on the PDF device, whose limit is 5080.
    return user && found->takes(user->size) ? user : std::nullopt;
}

QStringList PlotSettingsValidator::canonicalMediaNameList(const OdDbPlotSettings& settings) const
{
    const OdDbPlotSettings::Data& page = settings.plotSettings();
    QStringList names;
    for (const PlotMedia& media : mediaOf(page.deviceName))
        names << media.canonicalName;
    // The user's paper that the layout is on is offered beside the device's own.
    if (!names.contains(page.canonicalMediaName) && media(page.deviceName, page.canonicalMediaName))
        names << page.canonicalMediaName;
    return names;
}

QString PlotSettingsValidator::localeMediaName(const OdDbPlotSettings& settings, const QString& canonicalName) const
{
    // A name that the device does not know is shown as it stands, so the caller has text to show
    // in either case.
    const std::optional<PlotMedia> found = media(settings.plotSettings().deviceName, canonicalName);
    if (!found)
        return canonicalName;
    // The layout's own paper says how large it is, as the devices' papers do.
    const OdDbPlotSettings::Data& page = settings.plotSettings();
    if (canonicalName != QLatin1String(kNoMedia) || !settings.hasPaper())
        return found->localName;
    // Sizes are kept in millimetres and shown in the layout's unit: 297 x 210 reads "11.69 x 8.27
    // inches" when that unit is inches.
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
    // The first paper of a canonical name wins and a later one is dropped without notice, since
    // look-ups by that name could never reach it.
    if (std::ranges::none_of(m_customMedia, [&](const PlotMedia& m) { return m.canonicalName == media.canonicalName; }))
        m_customMedia.push_back(std::move(media));
}

bool PlotSettingsValidator::setPlotCfgName(OdDbPlotSettings& settings, const QString& deviceName,
                                           const QString& mediaName) const
{
    if (!device(deviceName))
        return false;
    const std::vector<PlotMedia> all = mediaOf(deviceName);
    // With no name given the first paper is chosen, which for the device without a plotter is
    // normally kNoMedia. An empty list leaves `chosen` unset, and then only the device changes.
    const std::optional<PlotMedia> chosen =
        mediaName.isEmpty() ? (all.empty() ? std::nullopt : std::optional(all.front())) : media(deviceName, mediaName);
    if (!mediaName.isEmpty() && !chosen)
        return false;
    // Both tests are done by now, so a refusal has changed nothing. The device must be written
    // before the paper, because setCanonicalMediaName looks the name up on the device that the
    // settings hold.
    edit(settings).deviceName = deviceName;
    if (chosen)
        setCanonicalMediaName(settings, chosen->canonicalName);
    return true;
}

// Takes size and margins along with the name, so the three stay in step. The layout's paper units
// are left alone, even when the paper is named in the other unit.
bool PlotSettingsValidator::setCanonicalMediaName(OdDbPlotSettings& settings, const QString& mediaName) const
{
    const std::optional<PlotMedia> found = media(settings.plotSettings().deviceName, mediaName);
    if (!found)
        return false;
    OdDbPlotSettings::Data& data = edit(settings);
    data.canonicalMediaName = mediaName;
    // This name stands for the paper the layout already has, so its size and margins must not be
    // overwritten with the empty ones of the entry.
    if (mediaName == QLatin1String(kNoMedia))
        return true;
    data.paperSize = found->size;
    data.leftMargin = found->leftMargin;
    data.bottomMargin = found->bottomMargin;
    data.rightMargin = found->rightMargin;
    data.topMargin = found->topMargin;
    return true;
}

bool PlotSettingsValidator::setClosestMediaName(OdDbPlotSettings& settings, const OdDbPlotSettings::Data& like) const
{
    // Adds up the differences on all four sides. For a layout without margins an ordinary PDF
    // sheet scores 47.175 and its full bleed twin 0, so the twin is taken.
    const auto marginsApart = [&](const PlotMedia& media) {
        return std::abs(media.leftMargin - like.leftMargin) + std::abs(media.bottomMargin - like.bottomMargin) +
               std::abs(media.rightMargin - like.rightMargin) + std::abs(media.topMargin - like.topMargin);
    };
    const QString& deviceName = settings.plotSettings().deviceName;
    const PlotMedia* best = nullptr;
    double bestDistance = 0;
    // `best` points into this copy, so the copy has to live until the function returns.
    const std::vector<PlotMedia> all = mediaOf(deviceName);
    for (const PlotMedia& candidate : all) {
        if (candidate.canonicalName == QLatin1String(kNoMedia))
            continue;
        // Width is compared with width, so orientation counts: A4 upright lies about 123 mm from
        // A4 across, and the two are never taken for the same size.
        const double distance = (candidate.size - like.paperSize).length();
        // Of the papers of the same size, the one that keeps as much clear round the sheet, so that it plots alike.
        const bool isCloser =
            !best || (distance <= kSameSize && bestDistance <= kSameSize ? marginsApart(candidate) < marginsApart(*best)
                                                                         : distance < bestDistance);
        if (isCloser) {
            best = &candidate;
            bestDistance = distance;
        }
    }
    // A paper of the exact size is made only when no listed one lies within kSameSize. Only its
    // name is passed on, so the layout gets the size as rounded in that name.
    const PlotDevice* found = device(deviceName);
    if (found && found->takes(like.paperSize) && !(best && bestDistance <= kSameSize))
        return setCanonicalMediaName(settings,
                                     userMedia(like.paperSize, settings.plotSettings().paperUnits).canonicalName);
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
    // Keeps the low two bits, so the stored value is 0 to 3: 4 becomes 0 and 5 becomes 1.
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
    // The corners are stored as they come; nothing here puts them in order.
    OdDbPlotSettings::Data& data = edit(settings);
    data.windowMin = min;
    data.windowMax = max;
}

void PlotSettingsValidator::setUseStandardScale(OdDbPlotSettings& settings, bool uses) const
{
    // Changes the flag alone. Both kinds of scale keep their numbers, so switching back and forth
    // loses nothing.
    edit(settings).usesStandardScale = uses;
}

void PlotSettingsValidator::setStdScaleType(OdDbPlotSettings& settings, int type) const
{
    // The type is an index into this table. One outside it leaves the settings as they were.
    const auto scales = standardScales();
    if (type < 0 || type >= int(scales.size()))
        return;
    OdDbPlotSettings::Data& data = edit(settings);
    data.usesStandardScale = true;
    data.standardScaleType = std::int16_t(type);
    // The ratio and its two parts are written together, so a reader finds the same scale in either
    // form: 1 to 50 gives 0.02, 1 and 50.
    data.standardScale = scales[type].numerator / scales[type].denominator;
    data.scaleNumerator = scales[type].numerator;
    data.scaleDenominator = scales[type].denominator;
}

void PlotSettingsValidator::setCustomPrintScale(OdDbPlotSettings& settings, double numerator, double denominator) const
{
    // Written as a negated "greater than" so that NaN is refused along with zero and negative
    // numbers. The last standard scale stays in place, and only the flag says that it is not used.
    if (!(numerator > 0) || !(denominator > 0))
        return;
    OdDbPlotSettings::Data& data = edit(settings);
    data.usesStandardScale = false;
    data.scaleNumerator = numerator;
    data.scaleDenominator = denominator;
}

QStringList PlotSettingsValidator::plotStyleSheetList() const
{
    // The built-in names go in first, so a file of the same name in a data folder does not appear
    // twice.
    QStringList names{QString::fromLatin1(kMonochromeCtb), QString::fromLatin1(kMonochromeStb)};
    for (const QString& folder : dataFolders()) {
        for (const QString& name : QDir(folder + u'/' + kStyleFolder).entryList({"*.ctb", "*.stb"}, QDir::Files)) {
            // Case is ignored, and the spelling found first is the one kept.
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
    // The name is stored without looking for the table; loadPlotStyleTable throws when it cannot
    // be found.
    edit(settings).styleSheet = name;
}

PlotStyleTable PlotSettingsValidator::loadPlotStyleTable(const QString& name) const
{
    // The extension alone decides the kind of table, and any other than .ctb gives a table of
    // named styles.
    const bool isColourDependent = name.endsWith(QLatin1String(".ctb"), Qt::CaseInsensitive);
    const QString path = findDataFile(QString::fromLatin1(kStyleFolder) + u'/' + name);
    // A file in the data folders comes before the built-in table, which is only made when none is
    // found.
    if (path.isEmpty()) {
        if (name.compare(QLatin1String(kMonochromeCtb), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String(kMonochromeStb), Qt::CaseInsensitive) == 0)
            return PlotStyleTable::monochrome(isColourDependent);
        throw OdError(eCantOpenFile, QStringLiteral("%1 introuvable").arg(name));
    }
    return PlotStyleTable::read(readWholeFile(path), isColourDependent);
}
