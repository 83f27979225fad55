// A save or an export that is killed at any moment, or that meets a full disk, leaves the old file or the new one,
// whole: each writer runs in a child process, over a file that it wrote before from other contents.
#include "drawing/database/NewDrawing.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/database/runtime/OdError.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/text/OdDbText.h"
#include "drawing/formats/DrawingFile.h"
#include "drawing/plot/pdf/PdfExporter.h"
#include "io/points/ExportRoad.h"
#include "io/raster/CTsCommandExportRaster.h"
#include "solar/BillOfMaterials.h"
#include "support/ChildProcess.h"
#include "support/TestFiles.h"

#include <QDir>
#include <gtest/gtest.h>

#include <random>

namespace {

/// A drawing whose files take long enough to write for kills to fall inside the writing.
OdDbDatabasePtr drawing(int size)
{
    OdDbDatabasePtr database = createDrawing();
    const auto space = database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>();
    for (int i = 0; i < size; ++i) {
        const auto line = OdDbLine::createObject();
        line->setStartPoint({double(i % 300), double(i / 300), 0});
        line->setEndPoint({double(i % 300) + 0.7, double(i / 300) + 0.4, 0});
        space->appendOdDbEntity(line);
        if (i % 10 == 0) {
            const auto circle = OdDbCircle::createObject();
            circle->setCenter({double(i % 300), double(i / 300), 0});
            circle->setRadius(0.3);
            space->appendOdDbEntity(circle);
        }
    }
    const auto text = OdDbText::createObject();
    text->setTextString(QString("Plan of %1 lines").arg(size));
    space->appendOdDbEntity(text);
    return database;
}

QByteArray csvLines(int rows)
{
    QByteArray lines = "Point;X;Y;Z\n";
    for (int row = 0; row < rows; ++row)
        lines += exportLine("P%d;%.3f;%.3f;%.3f\n", row, row * 0.25, row * 0.5, row * 0.125);
    return lines;
}

ModuleCounts moduleCounts(int types)
{
    ModuleCounts counts;
    for (int type = 0; type < types; ++type)
        counts[QString("M%1 bifacial").arg(type)] = type + 1;
    return counts;
}

/// A file of each kind that the program writes for the user. `write(path, isNew)` writes the old contents or the new.
struct Writer {
    const char* name;
    const char* fileName;
    std::function<void(const QString& path, bool isNew)> write;
    /// Whether `bytes` is the whole of a file that this writer made of the new contents, written as `reference`.
    /// Files that carry the time they were made are told by their ending.
    std::function<bool(const QByteArray& bytes, const QByteArray& reference)> isWholeNew =
        [](const QByteArray& bytes, const QByteArray& reference) { return bytes == reference; };
};

bool endsAsPdf(const QByteArray& bytes, const QByteArray& reference)
{
    return bytes.size() == reference.size() && bytes.trimmed().endsWith("%%EOF");
}

/// A zip archive ends with the record of its folder, here without a comment.
bool endsAsWorkbook(const QByteArray& bytes, const QByteArray& reference)
{
    return std::abs(bytes.size() - reference.size()) < 64 && bytes.size() > 22 &&
           bytes.mid(bytes.size() - 22, 4) == QByteArray("PK\x05\x06", 4);
}

std::vector<Writer> writers()
{
    static const OdDbDatabasePtr small = drawing(50);
    static const OdDbDatabasePtr large = drawing(60'000);
    const auto save = [](OdDb::SaveType type) {
        return [type](const QString& path, bool isNew) {
            saveDrawingFile(*(isNew ? large : small), path, {.format = {type, OdDb::kR2018}});
        };
    };
    return {
        {"DWG save", "plan.dwg", save(OdDb::kDwg)},
        {"DXF save", "plan.dxf", save(OdDb::kDxf)},
        {"PDF export", "plan.pdf",
         [](const QString& path, bool isNew) {
             if (const int result = exportPdf(*(isNew ? large : small), {}, path); result != kPdfOk)
                 throw OdError(eFileWriteError, QString("PDF export: %1").arg(result));
         },
         endsAsPdf},
        {"picture export", "plan.png",
         [](const QString& path, bool isNew) {
             static const QImage old = renderLayoutPicture(*small, 400, true);
             static const QImage made = renderLayoutPicture(*large, 4000, true);
             writeWholePicture(path, isNew ? made : old);
         }},
        {"CSV export", "points.csv",
         [](const QString& path, bool isNew) { writeExportFile(path, csvLines(isNew ? 400'000 : 10)); }},
        {"bill of materials", "bom.xlsx",
         [](const QString& path, bool isNew) { writeBillOfMaterials(moduleCounts(isNew ? 4000 : 2), path); },
         endsAsWorkbook},
    };
}

class WritesSurvive : public testing::Test {
protected:
    /// An empty folder of its own for each writer.
    QString folderFor(const Writer& writer)
    {
        const QString folder = scratchPath(QString("writes/%1").arg(writer.fileName));
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        return folder;
    }

    static QStringList filesIn(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
};

} // namespace

TEST_F(WritesSurvive, AKillAtAnyMomentLeavesTheOldFileOrTheNewOneWhole)
{
    std::mt19937 random(15);
    for (const Writer& writer : writers()) {
        SCOPED_TRACE(writer.name);
        const QString folder = folderFor(writer);
        const QString target = folder + '/' + writer.fileName;
        const QString referencePath = folder + "/reference-" + writer.fileName;
        writer.write(referencePath, true);
        const QByteArray reference = fileContents(referencePath);
        QFile::remove(referencePath);
        writer.write(target, false);
        const QByteArray old = fileContents(target);
        ASSERT_NE(old, reference);

        // How long a whole write takes in a child, to spread the kills over.
        const ChildOutcome whole = runInChild([&] { return writer.write(target, true), QByteArray("written"); });
        ASSERT_TRUE(whole.finished && !whole.threw) << whole.describe();
        ASSERT_TRUE(writer.isWholeNew(fileContents(target), reference));

        // Half of the moments anywhere, half in the last fifth, where the bytes go to the disk.
        const auto span = double(whole.elapsed.count());
        std::uniform_real_distribution<double> anywhere(0, span), late(span * 0.8, span * 1.05);
        int keptOld = 0;
        for (int attempt = 0; attempt < 16; ++attempt) {
            writeWholeFile(target, old);
            const auto moment = std::chrono::microseconds(qint64(attempt % 2 ? anywhere(random) : late(random)));
            runInChild([&] { return writer.write(target, true), QByteArray(); }, {.killAfter = moment});
            const QByteArray left = fileContents(target);
            const bool isOld = left == old, isNew = writer.isWholeNew(left, reference);
            EXPECT_TRUE(isOld || isNew) << "killed after " << moment.count() << " µs: " << left.size() << " bytes, not "
                                        << old.size() << " or " << reference.size();
            keptOld += isOld;
        }
        // Some kills fell before the new file took the old one's place.
        EXPECT_GT(keptOld, 0);
    }
}

TEST_F(WritesSurvive, AFullDiskIsReportedAndLeavesTheOldFileAndNoOther)
{
    for (const Writer& writer : writers()) {
        SCOPED_TRACE(writer.name);
        const QString folder = folderFor(writer);
        const QString target = folder + '/' + writer.fileName;
        writer.write(target, true);
        const rlim_t newSize = rlim_t(QFileInfo(target).size());
        writer.write(target, false);
        const QByteArray old = fileContents(target);

        const ChildOutcome outcome = runInChild([&] { return writer.write(target, true), QByteArray("written"); },
                                                {.fileSize = std::max<rlim_t>(newSize / 2, old.size() + 1)});
        EXPECT_TRUE(outcome.finished && outcome.threw) << outcome.describe();
        const QByteArray left = fileContents(target);
        EXPECT_TRUE(left == old) << left.size() << " bytes in place of " << old.size() << "; limit " << newSize / 2;
        EXPECT_EQ(filesIn(folder), QStringList{writer.fileName});
    }
}
