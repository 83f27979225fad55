// The header's settings that an older version has no place for are named by the save, and only those.
#include "DwgVersions.h"
#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "support/SampleDrawings.h"

#include <QRegularExpression>
#include <gmock/gmock.h>

namespace {

/// The variables whose values differ between the two drawings, leaving out the stamps of every save (the extents
/// among them, which a save measures anew) and the references, whose handles are the file's own.
QStringList changedVariables(OdDbDatabase& before, OdDbDatabase& after)
{
    const QStringList stamps = {"$FINGERPRINTGUID", "$VERSIONGUID", "$TDUCREATE", "$TDUUPDATE",
                                "$TDCREATE",        "$TDUPDATE",    "$TDINDWG",   "$TDUSRTIMER",
                                "$EXTMIN",          "$EXTMAX",      "$PEXTMIN",   "$PEXTMAX"};
    const auto isReference = [](const OdResBufList& tags) {
        return std::ranges::any_of(tags,
                                   [](const OdResBuf& tag) { return odDxfType(tag.code) == OdDxfType::Reference; });
    };
    const auto afterTags = headerVariableTags(after, after.header(), OdDb::kLatest);
    QStringList changed;
    for (const auto& [name, tags] : headerVariableTags(before, before.header(), OdDb::kLatest)) {
        const auto back = afterTags.find(name);
        if (!stamps.contains(name) && !isReference(tags) &&
            (back == afterTags.end() || !isSameVariable(back->second, tags)))
            changed << name;
    }
    return changed;
}

/// What the console names of the header.
QStringList namedVariables(const QStringList& losses)
{
    QStringList named;
    static const QRegularExpression kName("\\$\\w+");
    for (const QString& line : losses.filter(QRegularExpression("^Variables que"))) {
        for (const QRegularExpressionMatch& match : kName.globalMatch(line))
            named << match.captured();
    }
    if (!losses.filter("XCLIPFRAME").isEmpty())
        named << "$XCLIPFRAME";
    named.sort();
    return named;
}

std::vector<OdDbFileFormat> formatsToCheck()
{
    std::vector<OdDbFileFormat> formats{
        {OdDb::kDwg, OdDb::kR12}, {OdDb::kDxf, OdDb::kR12}, {OdDb::kDxf, OdDb::kR14}, {OdDb::kDxb, OdDb::kR2000}};
    for (const OdDb::DwgVersion version : kDwgVersions)
        formats.push_back({OdDb::kDwg, version});
    return formats;
}

void expectNamedExactlyWhatChanges(OdDbDatabase& drawing)
{
    for (const OdDbFileFormat& format : formatsToCheck()) {
        SCOPED_TRACE(qPrintable(QString("%1 %2").arg(format.type).arg(OdDb::versionTag(format.version))));
        const DrawingWriteResult saved = writeDrawing(drawing, {format});
        const OdDbDatabasePtr back = readDrawing(saved.bytes).database;
        QStringList changed = changedVariables(drawing, *back);
        changed.sort();
        EXPECT_EQ(namedVariables(saved.losses), changed);
    }
}

} // namespace

TEST(OldVersions, ASaveNamesEverySettingThatItsVersionCannotKeep)
{
    const OdDbDatabasePtr drawing = createDrawing();
    OdDbHeaderVariables& header = drawing->editHeader();
    header.insunits = 6;
    header.dim.dimdec = 2;
    header.halogap = 3;
    header.solidhist = 1;
    expectNamedExactlyWhatChanges(*drawing);
    // What every reader takes anyway is worth no word.
    const OdDbDatabasePtr empty = odCreate<OdDbDatabase>();
    completeDrawing(*empty);
    empty->endLoading();
    EXPECT_THAT(namedVariables(writeDrawing(*empty, {{OdDb::kDxf, OdDb::kR12}}).losses), testing::IsEmpty());
}

TEST(OldVersions, SavedSamplesNameEverySettingThatTheirVersionCannotKeep)
{
    REQUIRE_SAMPLES();
    for (const SampleDrawing& sample : sampleDrawings("dwg/")) {
        SCOPED_TRACE(qPrintable(sample.name));
        expectNamedExactlyWhatChanges(*readDrawingFile(sample.path()).database);
    }
}
