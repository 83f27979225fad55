// Damaged building models, design files, PDF pages and pictures, fed to the readers that the imports and the image
// commands use. Each file gives a clear message or as much as could be read, and never crashes, hangs or takes memory
// out of proportion. Every reading runs in a process of its own, with its memory capped.
#include "drawing/database/NewDrawing.h"
#include "drawing/database/runtime/OdError.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/StandardClasses.h"
#include "drawing/entities/images/OdDbRasterImageDef.h"
#include "drawing/formats/dgn/DgnImportModule.h"
#include "drawing/formats/ifc/IfcImportModule.h"
#include "io/pdfimport/PdfPageImport.h"
#include "io/pdfimport/PdfPageReader.h"
#include "solarsite/outline/ImageOutlineLibrary.h"
#include "support/ChildProcess.h"
#include "support/TestFiles.h"
#include "toolkit/settings/CRegistryHelper.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <zlib.h>

namespace {

/// Room enough for any of these small files, read whole, with the libraries' own tables.
constexpr rlim_t kMemoryAllowance = rlim_t(1536) << 20;

struct Damage {
    const char* name;
    std::function<QByteArray(QByteArray)> apply;
};

QByteArray zeroed(QByteArray bytes, double where, qsizetype length)
{
    const qsizetype start = qsizetype(double(bytes.size()) * where);
    bytes.replace(start, std::min(length, bytes.size() - start), QByteArray(length, '\0'));
    return bytes;
}

/// Bytes anywhere past the first few, each turned over, always the same for the same file.
QByteArray flipped(QByteArray bytes, int count, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<qsizetype> place(std::min<qsizetype>(8, bytes.size() - 1), bytes.size() - 1);
    for (int i = 0; i < count; ++i)
        bytes[place(random)] ^= char(1 << (random() % 8));
    return bytes;
}

const std::vector<Damage>& damages()
{
    static const std::vector<Damage> all{
        {"cut to a third", [](QByteArray b) { return b.left(b.size() / 3); }},
        {"cut short by one byte", [](QByteArray b) { return b.chopped(1); }},
        {"cut after its first block", [](QByteArray b) { return b.left(std::min<qsizetype>(b.size() / 2, 600)); }},
        {"a zeroed block in the middle", [](QByteArray b) { return zeroed(b, 0.5, 2048); }},
        {"a zeroed block near the start", [](QByteArray b) { return zeroed(b, 0.05, 512); }},
        {"a few bits turned", [](QByteArray b) { return flipped(b, 8, 1); }},
        {"many bits turned", [](QByteArray b) { return flipped(b, 200, 2); }},
        {"many bits turned otherwise", [](QByteArray b) { return flipped(b, 200, 3); }},
    };
    return all;
}

/// What the reader made of the file, in a line: the cause it gave, or what it read.
using Reader = std::function<QByteArray(const QString& path)>;

QByteArray importedBy(ImportModule&& module, const QString& path)
{
    registerStandardClasses();
    ImportResult result;
    try {
        result = module.import(path);
    } catch (const OdError& error) {
        return "refused: " + error.description().toUtf8();
    }
    if (result.status != ImportResult::kSuccess)
        return result.cause.isEmpty() ? QByteArray() : "refused: " + result.cause.toUtf8();
    return "read " +
           QByteArray::number(result.database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities().size()) +
           " entities";
}

QByteArray pdfImported(const QString& path)
{
    registerStandardClasses();
    if (pdfPageCount(path, {}) == 0)
        return "refused: no page can be read";
    try {
        // Every choice that reads more of the page.
        const PdfPageItems items = readPdfPage(path, {}, 1, {.clipping = true, .pdfLayers = true});
        const OdDbDatabasePtr database = createDrawing();
        const int made = importPdfItems(items, PdfImportOptions::load(), {}, {path, 1}, database->getModelSpaceId());
        return "read " + QByteArray::number(made) + " entities";
    } catch (const OdError& error) {
        return error.description().isEmpty() ? QByteArray() : "refused: " + error.description().toUtf8();
    }
}

QByteArray pictureAttached(const QString& path)
{
    const QImage picture = OdDbRasterImageDef::readFile(path);
    // The command tells the user of a null picture and attaches nothing.
    return picture.isNull() ? "refused" : "read " + QByteArray::number(picture.width() * picture.height()) + " pixels";
}

QByteArray pictureOutlined(const QString& path)
{
    CRegistryHelper(CRegistryHelper::kSolarKey).WriteString("ImageOutlinePath", path);
    const ImageOutlineAnswer answer = callImageOutline();
    if (answer.outlines)
        return "read " + QByteArray::number(answer.outlines->size()) + " bytes of outlines";
    return answer.error.isEmpty() ? QByteArray() : "refused: " + answer.error.toUtf8();
}

/// A picture with something to find in it, in the format named.
QByteArray picture(const char* format)
{
    QImage image(320, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient shade(0, 0, 320, 200);
    shade.setColorAt(0, Qt::darkGreen);
    shade.setColorAt(1, Qt::white);
    painter.fillRect(image.rect(), shade);
    painter.fillRect(QRect(60, 40, 150, 90), Qt::black);
    painter.drawEllipse(QRect(200, 100, 80, 60));
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    EXPECT_TRUE(writer.write(image)) << format << ": " << writer.errorString().toStdString();
    return buffer.data();
}

/// A sound PNG whose header claims a picture of `width` by `height`, with the header's checksum made good again.
QByteArray claimingSize(QByteArray png, std::uint32_t width, std::uint32_t height)
{
    constexpr qsizetype kHeaderData = 16; // after the signature, the length and the chunk's type
    for (const auto& [offset, value] : {std::pair{kHeaderData, width}, {kHeaderData + 4, height}}) {
        for (int i = 0; i < 4; ++i)
            png[offset + i] = char(value >> (24 - 8 * i));
    }
    const QByteArray chunk = png.mid(12, 17);
    const std::uint32_t crc = std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData()), 17));
    for (int i = 0; i < 4; ++i)
        png[29 + i] = char(crc >> (24 - 8 * i));
    return png;
}

struct Kind {
    const char* name;
    const char* suffix;
    std::function<QByteArray()> sound;
    Reader read;
};

QByteArray sample(const char* path)
{
    return haveSamples() ? fileContents(samplePath(path)) : QByteArray();
}

} // namespace

TEST(DamagedFiles, GiveAMessageOrWhatCouldBeReadAndNeverCrashHangOrSwell)
{
    REQUIRE_SAMPLES();
    const std::vector<Kind> kinds{
        {"IFC", ".ifc", [] { return sample("ifc/IfcOpenHouse_IFC4.ifc"); },
         [](const QString& path) { return importedBy(IfcImportModule(), path); }},
        {"DGN", ".dgn", [] { return sample("dgn/testDGN7.dgn"); },
         [](const QString& path) { return importedBy(DgnImportModule(), path); }},
        {"PDF", ".pdf", [] { return sample("pdf/dimtad_dimjust.pdf"); }, pdfImported},
        {"PNG attached", ".png", [] { return picture("png"); }, pictureAttached},
        {"JPEG attached", ".jpg", [] { return picture("jpeg"); }, pictureAttached},
        {"TIFF attached", ".tif", [] { return picture("tiff"); }, pictureAttached},
        {"PNG outlined", ".png", [] { return picture("png"); }, pictureOutlined},
        {"JPEG outlined", ".jpg", [] { return picture("jpeg"); }, pictureOutlined},
        {"TIFF outlined", ".tif", [] { return picture("tiff"); }, pictureOutlined},
    };
    for (const Kind& kind : kinds) {
        const QByteArray sound = kind.sound();
        ASSERT_GT(sound.size(), 1000) << kind.name;
        // The sound file is read, so that a damaged one failing is the damage's doing.
        const QString soundPath = scratchFile(QString("sound%1").arg(kind.suffix), sound);
        const ChildOutcome whole =
            runInChild([&] { return kind.read(soundPath); }, {.extraAddressSpace = kMemoryAllowance});
        ASSERT_TRUE(whole.finished && !whole.threw && whole.message.startsWith("read"))
            << kind.name << ": " << whole.describe();

        for (const Damage& damage : damages()) {
            SCOPED_TRACE(std::string(kind.name) + ", " + damage.name);
            const QString path = scratchFile(QString("damaged%1").arg(kind.suffix), damage.apply(sound));
            const ChildOutcome outcome =
                runInChild([&] { return kind.read(path); },
                           {.extraAddressSpace = kMemoryAllowance, .deadline = std::chrono::seconds(90)});
            EXPECT_TRUE(outcome.finished && !outcome.threw) << outcome.describe();
            EXPECT_FALSE(outcome.message.isEmpty()) << "no message";
        }
    }
}

TEST(DamagedFiles, APictureThatClaimsToBeVastIsRefusedOrReadWithinBounds)
{
    // 4 GiB of pixels, and just under the count that the outline library accepts at all.
    for (const auto& [width, height] : {std::pair{32768u, 32768u}, {32000u, 32000u}}) {
        const QString path = scratchFile("vast.png", claimingSize(picture("png"), width, height));
        for (const Reader& read : {Reader(pictureAttached), Reader(pictureOutlined)}) {
            const ChildOutcome outcome =
                runInChild([&] { return read(path); }, {.extraAddressSpace = kMemoryAllowance});
            EXPECT_TRUE(outcome.finished && !outcome.threw) << width << ": " << outcome.describe();
            EXPECT_FALSE(outcome.message.isEmpty());
        }
    }
}
