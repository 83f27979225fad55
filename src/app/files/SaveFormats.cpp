/*
 * Keeps the save dialog, the format table and the written format in step. The rows become the
 * dialog's filters in table order, so a row number serves as filter index both for the
 * preselection and for the user's choice. `saveFormatFor` then lets the extension of the path
 * overrule the family of the chosen row, and `nearestOf` finds a version that the other family
 * offers.
 */
#include "app/files/SaveFormats.h"

#include "drawing/database/OdDbDatabase.h"
#include "toolkit/dialogs/FileDialogs.h"

#include <QFileInfo>

#include <algorithm>

namespace {

struct SaveFormat {
    const char* filter;
    OdDb::SaveType type;
    /// Without one, the version that the drawing was read in.
    std::optional<OdDb::DwgVersion> version;
};

// The order matters: an index here is a filter index of the dialog, and row 0 is the fallback of
// the preselection.
constexpr SaveFormat kSaveFormats[] = {
    {"dxf R32 file format (*.dxf)", OdDb::kDxf, OdDb::kR2018},
    {"dxf R27 file format (*.dxf)", OdDb::kDxf, OdDb::kR2013},
    {"dxf R24 file format (*.dxf)", OdDb::kDxf, OdDb::kR2010},
    {"dxf R21 file format (*.dxf)", OdDb::kDxf, OdDb::kR2007},
    {"dxf R18 file format (*.dxf)", OdDb::kDxf, OdDb::kR2004},
    {"dxf R15 file format (*.dxf)", OdDb::kDxf, OdDb::kR2000},
    {"dxf R14 file format (*.dxf)", OdDb::kDxf, OdDb::kR14},
    {"dxf R13 file format (*.dxf)", OdDb::kDxf, OdDb::kR13},
    {"dxf R12 file format (*.dxf)", OdDb::kDxf, OdDb::kR12},
    {"dxf R10 file format (*.dxf)", OdDb::kDxf, OdDb::kR10},
    {"dxf R9 file format (*.dxf)", OdDb::kDxf, OdDb::kR9},
    {"binary dxf R27 file format (*.dxf)", OdDb::kDxb, OdDb::kR2013},
    {"binary dxf R24 file format (*.dxf)", OdDb::kDxb, OdDb::kR2010},
    {"binary dxf R21 file format (*.dxf)", OdDb::kDxb, OdDb::kR2007},
    {"binary dxf R18 file format (*.dxf)", OdDb::kDxb, OdDb::kR2004},
    {"binary dxf R15 file format (*.dxf)", OdDb::kDxb, OdDb::kR2000},
    {"binary dxf R14 file format (*.dxf)", OdDb::kDxb, OdDb::kR14},
    {"binary dxf R13 file format (*.dxf)", OdDb::kDxb, OdDb::kR13},
    {"binary dxf R12 file format (*.dxf)", OdDb::kDxb, OdDb::kR12},
    {"binary dxf R10 file format (*.dxf)", OdDb::kDxb, OdDb::kR10},
    {"Dessin AutoCAD 2018/2019/2020 (*.dwg)", OdDb::kDwg, OdDb::kR2018},
    {"Dessin AutoCAD 2013/2014/2015/2016/2017 (*.dwg)", OdDb::kDwg, OdDb::kR2013},
    {"Dessin AutoCAD 2010/2011/2012 (*.dwg)", OdDb::kDwg, OdDb::kR2010},
    {"Dessin AutoCAD 2007/2008/2009 (*.dwg)", OdDb::kDwg, OdDb::kR2007},
    {"Dessin AutoCAD 2004/2005/2006 (*.dwg)", OdDb::kDwg, OdDb::kR2004},
    {"Dessin AutoCAD 2000/2000i/2002 (*.dwg)", OdDb::kDwg, OdDb::kR2000},
    {"Dessin AutoCAD 14, 14.01 (LT97 / LT98) (*.dwg) ", OdDb::kDwg, OdDb::kR14},
    {"Dessin AutoCAD 13 (LT95)(*.dwg)", OdDb::kDwg, OdDb::kR13},
    {"Dessin AutoCAD  11/12 (LT R1/R2) (*.dwg)", OdDb::kDwg, OdDb::kR12},
    {"Teigha Format (*.tig)", OdDb::kDwg, std::nullopt},
    {"Drawings Stream Format (*.dsf)", OdDb::kDwg, std::nullopt},
};

// The rows without a version never match, as an empty optional equals no version, so they are not
// preselected.
std::optional<int> rowOf(OdDb::SaveType type, OdDb::DwgVersion version)
{
    const auto row = std::find_if(std::begin(kSaveFormats), std::end(kSaveFormats), [&](const SaveFormat& format) {
        return format.type == type && format.version == version;
    });
    return row == std::end(kSaveFormats) ? std::nullopt : std::optional<int>(row - kSaveFormats);
}

int preselectedRow(const OdDbDatabase& database, const QString& name)
{
    const OdDb::DwgVersion version = database.currentFormat().version;
    // No DWG row is older than R12, so an R10 drawing is offered R12. A version that has no row
    // selects row 0.
    if (!name.endsWith("dxf", Qt::CaseInsensitive))
        return rowOf(OdDb::kDwg, std::max(version, OdDb::kR12)).value_or(0);

    const int textRow = rowOf(OdDb::kDxf, version).value_or(0);
    // A drawing read from binary DXF stays binary where the table has its version. R2018 has no
    // binary row, so such a drawing gets the text row, which is row 0.
    return database.originalFormat().type == OdDb::kDxb ? rowOf(OdDb::kDxb, version).value_or(textRow) : textRow;
}

/// The newest of the family's versions that is not newer than `wanted`, or else its oldest.
OdDbFileFormat nearestOf(OdDb::SaveType type, OdDb::DwgVersion wanted)
{
    std::optional<OdDb::DwgVersion> newest;
    std::optional<OdDb::DwgVersion> oldest;
    for (const SaveFormat& format : kSaveFormats) {
        if (format.type != type || !format.version)
            continue;
        // When DWG is wanted in R9, no version passes this test and the oldest, R12, is returned.
        // When DXF is wanted in R2010, that very version is found.
        if (*format.version <= wanted && (!newest || *format.version > *newest))
            newest = format.version;
        if (!oldest || *format.version < *oldest)
            oldest = format.version;
    }
    // `wanted` itself comes back only if the family has no row with a version.
    return {type, newest.value_or(oldest.value_or(wanted))};
}

QString cutAtFirstDot(const QString& path)
{
    // The search starts after the last slash, so dots in folder names do not count:
    // "plans.old/a.b.dwg" becomes "plans.old/a". Without a dot `indexOf` gives -1, and `left` then
    // returns the whole path.
    return path.left(path.indexOf('.', path.lastIndexOf('/') + 1));
}

} // namespace

std::optional<SaveTarget> PromptSaveFileName(const OdDbDatabase& database, const QString& name)
{
    QStringList filters;
    for (const SaveFormat& format : kSaveFormats)
        filters += format.filter;

    const std::optional<ChosenFile> chosen =
        ShowSaveFileDialog(filters, "Enregistrer sous", {cutAtFirstDot(name), preselectedRow(database, name)});
    if (!chosen)
        return std::nullopt;
    return SaveTarget{chosen->path,
                      saveFormatFor(chosen->path, chosen->filterIndex, database.originalFormat().version)};
}

OdDbFileFormat saveFormatFor(const QString& path, int filterIndex, OdDb::DwgVersion readVersion)
{
    // An index outside the table is moved to the first or the last row.
    const SaveFormat& chosen = kSaveFormats[std::clamp(filterIndex, 0, int(std::size(kSaveFormats)) - 1)];
    const OdDbFileFormat format{chosen.type, chosen.version.value_or(readVersion)};
    const QString extension = QFileInfo(path).suffix().toLower();
    // Binary DXF files end in .dxf as well, so a binary row is kept as chosen.
    if (extension == "dxf" && format.type == OdDb::kDwg)
        return nearestOf(OdDb::kDxf, format.version);
    // Both DXF families give way here: "plan.dwg" with the binary R10 row is written as DWG R12.
    if ((extension == "dwg" || extension == "tig" || extension == "dsf") && format.type != OdDb::kDwg)
        return nearestOf(OdDb::kDwg, format.version);
    return format;
}
