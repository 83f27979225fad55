#include "DwgVersions.h"
#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/OdDbProxy.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/views/OdDbViewport.h"
#include "drawing/entities/annotation/OdDbLeader.h"
#include "drawing/entities/annotation/OdDbTable.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/dimensions/OdDbDimension.h"
#include "support/SampleDrawings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>
#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

std::vector<SampleDrawing> dwgSamples()
{
    std::vector<SampleDrawing> samples = sampleDrawings("dwg/");
    std::erase_if(samples, [](const SampleDrawing& sample) { return fileContents(sample.path()).left(6) < "AC1012"; });
    return samples;
}

QStringList without(QStringList lines, const QString& pattern)
{
    const QRegularExpression expression(pattern);
    lines.removeIf([&](const QString& line) { return line.contains(expression); });
    return lines;
}

/// Whether the losses name the type that a line of `differences` starts with.
bool isAnnounced(const QString& difference, const QStringList& losses)
{
    return losses.join(", ").append(',').contains(' ' + difference.section(' ', 0, 0) + ',');
}

const QString kDxfTagsLeftOut = "^Données lues en DXF que ce format ne garde pas";

/// `nameOf` gives an entity's type.
std::map<QString, int> countsOf(const OdDbDatabase& drawing, const std::function<QString(const OdDbEntity&)>& nameOf)
{
    std::map<QString, int> counts;
    for (const auto& entity : drawing.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities())
        ++counts[nameOf(*entity)];
    return counts;
}

/// How the counts of model space may change in a save: a type loses at most as many entities as the losses name of it,
/// and entities come in only from announced conversions. Says what else changed.
QStringList unannouncedCountChanges(const OdDbDatabase& source, const OdDbDatabase& saved, const QStringList& losses)
{
    std::map<QString, int> announced;
    bool isConverting = false;
    static const QRegularExpression item("(\\d+) (\\S+?)(,|$)");
    // Tags of DXF that DWG has no place for cost no object.
    for (const QString& loss : without(losses, kDxfTagsLeftOut)) {
        isConverting |= loss.contains(QRegularExpression("convertis|forme plus simple"));
        for (const auto& match : item.globalMatch(loss.section(" : ", 1)))
            announced[match.captured(2)] += match.captured(1).toInt();
    }
    // A proxy of a class that we have is written as that class, and DWG names a proxy by its class where DXF calls
    // it ACAD_PROXY_ENTITY; an R10 3D line is a line in any later file.
    const auto typeBefore = [&](const OdDbEntity& entity) {
        const auto written = saved.getOdDbObjectId(entity.handle()).open<OdDbEntity>();
        return written && (entity.dxfName() == "3DLINE" || entity.dxfName() == "ACAD_PROXY_ENTITY" ||
                           (proxyDataOf(entity) && !proxyDataOf(*written)))
                   ? written->dxfName()
                   : entity.dxfName();
    };
    const std::map<QString, int> before = countsOf(source, typeBefore);
    std::map<QString, int> after = countsOf(saved, &OdDbEntity::dxfName);
    QStringList found;
    for (const auto& [type, count] : before) {
        // The losses count the entities of every block.
        const int lost = count - std::exchange(after[type], 0);
        if (lost > announced[type] || (lost < 0 && !isConverting))
            found << QString("%1: %2 of %3 lost, %4 announced").arg(type).arg(lost).arg(count).arg(announced[type]);
    }
    for (const auto& [type, count] : after) {
        if (count > 0 && !isConverting)
            found << QString("%1: %2 came from nowhere").arg(type).arg(count);
    }
    return found;
}

/// What the losses of a save account for: the objects of the types that they name with all that those own, the
/// dictionary entries that named them, and the references to them, which become null.
class AnnouncedLosses {
public:
    AnnouncedLosses(const OdDbDatabase& source, const OdDbDatabase& saved, const QStringList& losses,
                    OdDb::DwgVersion version)
        : m_source(source), m_saved(saved), m_losses(losses), m_version(version)
    {}

    bool accountFor(const QString& difference) const
    {
        const OdDbObjectId id = idOf(difference.section(' ', 1, 1).remove(':'));
        if (isAnnounced(difference, m_losses))
            return true;
        if (difference.endsWith(" is missing"))
            return isLost(id);
        const auto counterpart = m_saved.getOdDbObjectId(id.handle()).open();
        if (!counterpart)
            return false;
        const QStringList before = comparable(describeObject(*id.open(), m_version), true);
        return before == comparable(describeObject(*counterpart, m_version), false);
    }

    /// Of a type that is left out or kept in a simpler form, or drawn by its class where it was a proxy drawn by its
    /// stored picture; or a reference to a block that holds such an entity.
    bool isChanged(const OdDbEntity& entity) const
    {
        // Neither conversions, colours nor the tags of DXF that we do not read change where an entity lies.
        if (isAnnounced(entity.dxfName(), without(m_losses, "convertis|^Couleurs vraies|" + kDxfTagsLeftOut)) ||
            entity.dxfName() == "ACAD_PROXY_ENTITY")
            return true;
        OdDbObjectId block;
        if (const auto* reference = dynamic_cast<const OdDbBlockReference*>(&entity))
            block = reference->blockTableRecord();
        else if (const auto* dimension = dynamic_cast<const OdDbDimension*>(&entity))
            block = dimension->dimBlockId();
        const auto record = block.open<OdDbBlockTableRecord>();
        if (!record)
            return false;
        if (const auto known = m_changedBlocks.find(block); known != m_changedBlocks.end())
            return known->second;
        m_changedBlocks[block] = false;
        const auto entities = record->entities();
        return m_changedBlocks[block] =
                   std::ranges::any_of(entities, [&](const auto& part) { return isChanged(*part); });
    }

private:
    OdDbObjectId idOf(const QString& handle) const
    {
        return m_source.getOdDbObjectId(OdDbHandle{handle.toULongLong(nullptr, 16)});
    }

    bool isLost(OdDbObjectId id) const
    {
        if (!id.isValid() || m_saved.getOdDbObjectId(id.handle()).open())
            return false;
        // A file may call a proxy by its class's name or by its own.
        const auto object = id.open();
        const OdDbProxyData* proxy = proxyDataOf(*object);
        return isAnnounced(object->dxfName(), m_losses) ||
               (proxy && isAnnounced(proxy->originalClass->info.dxfName, m_losses)) || isLost(object->ownerId());
    }

    /// With the references to lost objects and the null ones left out, as a field may be written only when it is set;
    /// the entries that name them and the boundary objects of a hatch too; and before 2000 the dictionaries' entries
    /// all alike, since those files do not say which ones a dictionary owns. What a reader makes anew under the key of
    /// a lost entry (a standard style) is left out too. The source comes first.
    QStringList comparable(const QString& description, bool isSource) const
    {
        static const QRegularExpression reference("^3[3-6]\\d$");
        if (isSource)
            m_lostKeys.clear();
        QStringList lines;
        bool isSortHandleLeftOut = false;
        qsizetype boundaryCount = -1;
        for (const QString& line : description.split('\n')) {
            const QString code = line.section(' ', 0, 0);
            const bool isEntry = !lines.isEmpty() && lines.last().startsWith("3 ") && (code == "350" || code == "360");
            if (code != "330")
                boundaryCount = -1;
            if (isSource && reference.match(code).hasMatch() && isLost(idOf(line.section(' ', 1)))) {
                // A sort table's entry is an entity and its sort handle.
                isSortHandleLeftOut = code == "331";
                if (isEntry)
                    m_lostKeys.insert(lines.takeLast().section(' ', 1).toLower());
                else if (boundaryCount >= 0)
                    lines[boundaryCount] = QString("97 %1").arg(lines[boundaryCount].section(' ', 1).toInt() - 1);
            } else if (reference.match(code).hasMatch() && line.section(' ', 1) == "0") {
                isSortHandleLeftOut = false;
            } else if (!isSource && isEntry && m_lostKeys.contains(lines.last().section(' ', 1).toLower()) &&
                       !idOf(line.section(' ', 1)).isValid()) {
                lines.removeLast();
            } else if (!std::exchange(isSortHandleLeftOut, false)) {
                lines << (isEntry && m_version < OdDb::kR2000 ? "350 " + line.section(' ', 1) : line);
            }
            if (code == "97" && lines.first() == "HATCH")
                boundaryCount = lines.size() - 1;
        }
        return lines;
    }

    const OdDbDatabase& m_source;
    const OdDbDatabase& m_saved;
    const QStringList& m_losses;
    OdDb::DwgVersion m_version;
    mutable std::map<OdDbObjectId, bool> m_changedBlocks;
    mutable QSet<QString> m_lostKeys;
};

/// DXF has fewer digits.
bool isSameLine(const QString& a, const QString& b)
{
    return isSameDescribedLine(a, b, 1e-8);
}

/// Its fields, less what a program makes anew for each save: the numbers of anonymous blocks, extension dictionaries,
/// extended data and stored pictures.
QStringList lastingFields(const OdDbObject& object, OdDb::DwgVersion version)
{
    QString text = describeObject(object, version).section("\n1001 ", 0, 0);
    text.replace(QRegularExpression("(\n\\d \\*[A-Z])\\d+"), "\\1")
        .remove(QRegularExpression("\n(360|310|160|92) \\w+"));
    return text.split('\n');
}

struct ReaderResult {
    QString failure;
    QStringList errors;
    QVariantMap counts;
};

std::map<QString, ReaderResult> readWith(const QString& reader, const QStringList& paths)
{
    const ToolResult run = runReader("read_dwg.mjs", QStringList(reader) + paths);
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.errors.right(500));
    std::map<QString, ReaderResult> results;
    for (const QString& line : run.output.split('\n', Qt::SkipEmptyParts)) {
        const QJsonObject json = QJsonDocument::fromJson(line.toUtf8()).object();
        results[json["path"].toString()] = {json["failure"].toString(), json["errors"].toVariant().toStringList(),
                                            json["counts"].toObject().toVariantMap()};
    }
    return results;
}

/// What those readers should count: they see a wrapped record as a proxy, and one of them calls a trace a solid.
QVariantMap countsToExpect(const OdDbDatabase& saved, const QString& reader)
{
    QVariantMap counts;
    for (const auto& entity : saved.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities()) {
        QString type = entity->dxfName();
        if (const OdDbProxyData* proxy = proxyDataOf(*entity);
            proxy && proxy->record.version != saved.originalFormat().version)
            type = entity->isA()->dxfName();
        else if (type == "TRACE" && reader == "acad-ts")
            type = "SOLID";
        counts[type] = counts[type].toLongLong() + 1;
    }
    return counts;
}

class DwgSamplesSavedAs : public testing::TestWithParam<OdDb::DwgVersion> {
protected:
    DrawingWriteResult write(OdDbDatabase& drawing) const { return writeDrawing(drawing, {{OdDb::kDwg, GetParam()}}); }

    /// The DWG samples and the DXF ones, which reach every field through the other listing.
    std::vector<SampleDrawing> samples() const
    {
        std::vector<SampleDrawing> samples = dwgSamples();
        for (const SampleDrawing& sample : sampleDrawings("dxf/")) {
            // Those are damaged on purpose.
            if (!sample.name.contains("recover0"))
                samples.push_back(sample);
        }
        return samples;
    }

    /// `uncountedTypes` is matched against the name of a file, a space and a type.
    void expectTheSameCountsFrom(const QString& reader, const QString& knownComplaints,
                                 const QString& uncountedTypes) const
    {
        std::map<QString, QVariantMap> expected;
        QStringList paths;
        for (const SampleDrawing& sample : sampleDrawings()) {
            // Those DXF files hold multileaders as proxies, which only we unwrap.
            if (sample.name.contains(QRegularExpression("dwg/.*/r1[01]_|(example_r14|r14_Leader).dxf")))
                continue;
            const QByteArray bytes = write(*readDrawingFile(sample.path()).database).bytes;
            paths << scratchFile(QFileInfo(sample.name).fileName() + ".dwg", bytes);
            expected[paths.last()] = countsToExpect(*readDrawing(bytes).database, reader);
        }
        const std::map<QString, ReaderResult> results = readWith(reader, paths);
        EXPECT_EQ(results.size(), expected.size());
        for (const auto& [path, result] : results) {
            SCOPED_TRACE(qPrintable(path));
            const QString name = QFileInfo(path).fileName();
            const auto isCounted = [&](const QString& type) {
                return !(name + ' ' + type).contains(QRegularExpression(uncountedTypes));
            };
            if (isCounted({}))
                EXPECT_EQ(result.failure, "");
            EXPECT_THAT(without(result.errors, knownComplaints), IsEmpty());
            for (const QString& type : result.counts.keys() + expected[path].keys()) {
                if (isCounted(type))
                    EXPECT_EQ(result.counts[type].toInt(), expected[path][type].toInt()) << qPrintable(type);
            }
        }
    }
};

} // namespace

TEST(DwgSamples, ReadWithTheCountsOfIndependentReaders)
{
    REQUIRE_SAMPLES();
    for (const SampleDrawing& sample : dwgSamples()) {
        SCOPED_TRACE(qPrintable(sample.name));
        const DrawingReadResult read = readDrawingFile(sample.path());
        EXPECT_EQ(modelSpaceCounts(*read.database), sample.counts);
        EXPECT_EQ(std::ssize(openTable(*read.database, OdDb::kLayerTable)->recordIds()), sample.layers);
        EXPECT_THAT(read.warnings, IsEmpty());
        EXPECT_FALSE(read.database->isModified());
    }
}

TEST(DwgSamples, AgreeWithTheirDxfTwins)
{
    REQUIRE_SAMPLES();
    const QStringList comparedObjects{"LAYER", "BLOCK_RECORD", "LAYOUT", "STYLE", "DIMSTYLE", "GROUP", "MLINESTYLE"};
    const QStringList known{
        "^SHAPE \\w+ 2 ",                                 // DWG has its number, DXF its name
        "^SPLINE (894 40|434 70) ",                       // DWG has only fit points, from which we compute the knots
        "^HATCH \\w+ 450 0 |^POINT 298 62 |^ATTRIB 162 ", // the same meaning in another form
        "^MTEXT \\w+ 46 -|^LEADER \\w+ (40|41|74) |^LAYOUT 22 |^LIGHT 75E 63 |^DIMENSION 45 ", // the files differ
        "^(3DSOLID|REGION|\\w+SURFACE) \\w+ 1 ", // the twins' writers give solids in their own modeller's version
    };
    int comparedCount = 0;
    for (const SampleDrawing& sample : dwgSamples()) {
        QString twinPath = samplePath("dxf" + sample.name.mid(3).chopped(3) + "dxf");
        // This twin has its spaces under other handles.
        if (sample.name.contains("example_r14"))
            continue;
        if (!QFile::exists(twinPath) && !QFile::exists(twinPath.replace(".dxf", "_ascii.dxf")))
            continue;
        const OdDbDatabasePtr drawing = readDrawingFile(sample.path()).database;
        const OdDbDatabasePtr twin = readDrawingFile(twinPath).database;
        const OdDb::DwgVersion version = std::min(drawing->originalFormat().version, twin->originalFormat().version);
        QStringList found;
        for (OdDbObjectId id : drawing->liveObjects()) {
            const auto object = id.open();
            const auto other = twin->getOdDbObjectId(id.handle()).open();
            if (!other || other->isA() != object->isA() || proxyDataOf(*object) || odCast<OdDbTable>(object) ||
                (!odCast<OdDbEntity>(object) && !comparedObjects.contains(object->dxfName())))
                continue;
            const QStringList own = lastingFields(*object, version);
            const QStringList twins = lastingFields(*other, version);
            const auto line = std::ranges::mismatch(own, twins, isSameLine).in1 - own.begin();
            if (line < std::max(own.size(), twins.size()))
                found << QString("%1 %2 %3 | %4")
                             .arg(object->dxfName(), id.handle().toString(), own.value(line), twins.value(line));
            ++comparedCount;
        }
        EXPECT_THAT(without(found, known.join('|')), IsEmpty()) << qPrintable(sample.name);
    }
    EXPECT_GT(comparedCount, 3500);
}

TEST(DwgSamples, SavedAsDxfKeepTheirEntitiesAndPassAnIndependentAudit)
{
    REQUIRE_SAMPLES();
    QStringList pairs;
    for (const SampleDrawing& sample : dwgSamples()) {
        SCOPED_TRACE(qPrintable(sample.name));
        const OdDbDatabasePtr drawing = readDrawingFile(sample.path()).database;
        pairs << "-" << scratchPath(QFileInfo(sample.name).fileName() + ".dxf");
        saveDrawingFile(*drawing, pairs.last(), {{OdDb::kDxf}});
        // Unknown entities go through DXF as proxies, and get their names back in a DWG file.
        const OdDbDatabasePtr viaDxf = readDrawingFile(pairs.last()).database;
        EXPECT_EQ(viaDxf->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entityIds().size(),
                  drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entityIds().size());
    }
    const ToolResult audit = runReader("audit_dxf.py", pairs);
    EXPECT_EQ(audit.exitCode, 0) << qPrintable(audit.errors);
    // These faults are in the DWG files already.
    const QString known = "XRECORD.*invalid owner|DIMENSION\\(#6F6";
    EXPECT_THAT(without(audit.output.split('\n', Qt::SkipEmptyParts), known), IsEmpty());
}

TEST(DwgSamples, TablesKeepTheirCellsFromOneLayoutToAnother)
{
    REQUIRE_SAMPLES();
    const auto cellsOf = [](const OdDbDatabase& drawing) {
        QStringList cells;
        for (const auto& table : drawing.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<OdDbTable>()) {
            for (const TableCell& cell : table->grid().value().cells) {
                if (!cell.isCovered && (!cell.text.isEmpty() || cell.block))
                    cells << QString("%1 %2 %3x%4 %5 %6")
                                 .arg(cell.text.toLower(), cell.block.handle().toString())
                                 .arg(cell.columnSpan)
                                 .arg(cell.rowSpan)
                                 .arg(cell.overrides)
                                 .arg(cell.textHeight);
            }
        }
        return cells;
    };
    const QStringList expected = cellsOf(*readDrawingFile(samplePath("dwg/acadsharp/sample_AC1021.dwg")).database);
    ASSERT_EQ(expected.size(), 21);
    for (const QString tag : {"AC1015", "AC1021", "AC1024", "AC1032"}) {
        const OdDbDatabasePtr drawing = readDrawingFile(samplePath("dwg/acadsharp/sample_" + tag + ".dwg")).database;
        for (const OdDb::DwgVersion version : kDwgVersionsSince2000)
            EXPECT_EQ(cellsOf(*reopened(*drawing, version)), cellsOf(*drawing)) << qPrintable(tag) << ' ' << version;
        EXPECT_EQ(cellsOf(*drawing).size(), expected.size());
    }
}

TEST(DwgSamples, ViewportsKeepTheirViewInTheOldestVersions)
{
    REQUIRE_SAMPLES();
    const OdDbDatabasePtr source = readDrawingFile(samplePath("dwg/acadsharp/sample_AC1015.dwg")).database;
    int compared = 0;
    for (const OdDb::DwgVersion version : {OdDb::kR13, OdDb::kR14}) {
        const OdDbDatabasePtr saved = reopened(*source, version);
        for (OdDbObjectId id : source->liveObjects()) {
            const auto viewport = id.open<OdDbViewport>();
            if (!viewport)
                continue;
            SCOPED_TRACE(qPrintable(OdDb::versionTag(version) + ' ' + id.handle().toString()));
            const auto back = saved->getOdDbObjectId(id.handle()).open<OdDbViewport>();
            ASSERT_TRUE(back);
            const OdDbCamera& expected = viewport->view().camera;
            const OdDbCamera& camera = back->view().camera;
            EXPECT_NEAR(camera.height, expected.height, 1e-9 * expected.height);
            EXPECT_LE(camera.center.distanceTo(expected.center), 1e-9 * expected.height);
            EXPECT_LE(camera.target.distanceTo(expected.target), 1e-9 * expected.height);
            EXPECT_LE((camera.direction - expected.direction).length(), 1e-9);
            ++compared;
        }
    }
    EXPECT_GT(compared, 10);
}

TEST(DwgNewDrawing, OpensEverywhereInEveryVersionWithItsPreview)
{
    const OdDbDatabasePtr drawing = createDrawing();
    const auto line = OdDbLine::createObject();
    line->setEndPoint({5e9, 1, 2});
    line->setLayer(drawing->findOrAddSymbol(OdDb::kLayerTable, "Été Жук"));
    line->setXData("TESSAR", {{1000, QString("é€Ж")}, {1003, line->layer()}, {1005, OdDbHandle{0x1234}}});
    drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(line);
    QImage preview(64, 48, QImage::Format_RGB32);
    preview.fill(Qt::red);

    QStringList paths;
    for (const OdDb::DwgVersion version : kDwgVersions) {
        const DrawingWriteResult saved = writeDrawing(*drawing, {{OdDb::kDwg, version}, preview});
        // Older versions have no place for some settings of a new drawing, and say so.
        EXPECT_THAT(without(saved.losses, "^Variables que cette version n'a pas"), IsEmpty());
        const DrawingReadResult read = readDrawing(saved.bytes, {}, {.recover = true});
        EXPECT_TRUE(read.findings.empty()) << version;
        EXPECT_EQ(describeObject(*read.database->getOdDbObjectId(line->handle()).safeOpen(), version),
                  describeObject(*line, version));
        paths << scratchFile(OdDb::versionTag(version) + ".dwg", saved.bytes);

        // As a file manager finds it: by two addresses, from the file's start.
        const auto numberAt = [&](qsizetype at) {
            return qFromLittleEndian<quint32>(saved.bytes.mid(at, 4).constData());
        };
        const qsizetype entry = numberAt(0x0D) + 31;
        const QByteArray picture = saved.bytes.mid(numberAt(entry), numberAt(entry + 4));
        EXPECT_EQ(QImage::fromData(picture, version >= OdDb::kR2013 ? "PNG" : "DIB").pixel(9, 9), preview.pixel(9, 9));
    }
    for (const QString reader : {"acad-ts", "libredwg"}) {
        for (const auto& [path, result] : readWith(reader, paths)) {
            EXPECT_EQ(result.counts, (QVariantMap{{"LINE", 1}})) << qPrintable(reader + path + result.failure);
            EXPECT_THAT(without(result.errors, "only partially mapped|DXF class metadata"), IsEmpty())
                << qPrintable(path);
        }
    }
}

TEST(OldVersions, TrueColoursBecomeTheNearestIndexAndAreNamedOnce)
{
    const OdDbDatabasePtr drawing = createDrawing();
    const auto modelSpace = drawing->getModelSpaceId().safeOpenForWrite<OdDbBlockTableRecord>();
    const std::pair<OdCmColor, int> colors[] = {{OdCmEntityColor::fromRgb(250, 2, 3), 1},
                                                {OdCmEntityColor::fromRgb(0, 0, 254), 5},
                                                {OdCmColor::fromIndex(3), 3}};
    for (const auto& [color, index] : colors) {
        const auto line = OdDbLine::createObject();
        line->setEndPoint({1, 2, 0});
        line->setColor(color);
        modelSpace->appendOdDbEntity(line);
    }
    std::vector<OdDbFileFormat> formats{{OdDb::kDwg, OdDb::kR12}};
    for (const OdDb::DwgVersion version : kDwgVersions)
        formats.push_back({OdDb::kDwg, version});
    for (const OdDb::DwgVersion version : {OdDb::kR12, OdDb::kR14, OdDb::kR2000, OdDb::kR2004})
        formats.push_back({OdDb::kDxf, version});
    for (const OdDbFileFormat& format : formats) {
        const OdDb::DwgVersion version = format.version;
        SCOPED_TRACE(QString("%1 %2").arg(format.type).arg(version).toStdString());
        const DrawingWriteResult saved = writeDrawing(*drawing, {format});
        const OdDbDatabasePtr back = readDrawing(saved.bytes).database;
        const QStringList named = saved.losses.filter("Couleurs vraies");
        // R11/12 files renumber their entities: they are taken in order.
        const auto entities = back->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities();
        ASSERT_EQ(entities.size(), std::size(colors));
        for (std::size_t i = 0; i < entities.size(); ++i) {
            const OdCmColor expected =
                version < OdDb::kR2004 ? OdCmColor(OdCmColor::fromIndex(colors[i].second)) : colors[i].first;
            EXPECT_EQ(entities[i]->color(), expected) << i;
        }
        if (version < OdDb::kR2004)
            EXPECT_EQ(named, QStringList{"Couleurs vraies remplacées par la couleur indexée la plus proche : 2 LINE"});
        else
            EXPECT_THAT(named, IsEmpty());
    }
}

TEST(OldVersions, ALeaderFromDxfKeepsItsAnnotationSizeWhereTheVersionHoldsIt)
{
    REQUIRE_SAMPLES();
    // Its note does not say its size, which the newest DWG works out from the note.
    const OdDbDatabasePtr source = readDrawingFile(samplePath("dxf/libredwg/2010_Leader.dxf")).database;
    const OdDbObjectId id = source->getOdDbObjectId(OdDbHandle{0x72E});
    const OdGeVector2d expected = id.safeOpen<OdDbLeader>()->data().annotationSize;
    ASSERT_EQ(expected.y, 0.18);
    static const QRegularExpression namesLeaders(" LEADER(,|$)");
    for (const OdDbFileFormat format :
         {OdDbFileFormat{OdDb::kDwg, OdDb::kR13}, {OdDb::kDxf, OdDb::kR13}, {OdDb::kDwg, OdDb::kR14}}) {
        const DrawingWriteResult saved = writeDrawing(*source, {format});
        const OdDbDatabasePtr back = readDrawing(saved.bytes).database;
        EXPECT_EQ(back->getOdDbObjectId(id.handle()).safeOpen<OdDbLeader>()->data().annotationSize, expected)
            << format.type << ' ' << format.version;
        EXPECT_THAT(saved.losses.filter(namesLeaders), IsEmpty()) << format.type << ' ' << format.version;
    }
    // From 2010 on the size is the note's, and this note has none.
    const QStringList named = writeDrawing(*source, {{OdDb::kDwg, OdDb::kR2010}}).losses.filter(namesLeaders);
    ASSERT_EQ(named.size(), 1);
    EXPECT_TRUE(named[0].startsWith(kSavedSimpler)) << qPrintable(named[0]);
}

TEST(OldVersions, HiddenClipFramesAreKeptFrom2004OnAndNamedBefore)
{
    const OdDbDatabasePtr drawing = createDrawing();
    drawing->editHeader().xclipframe = 0;
    std::vector<OdDbFileFormat> formats{{OdDb::kDwg, OdDb::kR12}, {OdDb::kDxf, OdDb::kR12}, {OdDb::kDxf, OdDb::kR2000}};
    for (const OdDb::DwgVersion version : kDwgVersions)
        formats.push_back({OdDb::kDwg, version});
    for (const OdDbFileFormat& format : formats) {
        SCOPED_TRACE(QString("%1 %2").arg(format.type).arg(format.version).toStdString());
        const DrawingWriteResult saved = writeDrawing(*drawing, {format});
        const QStringList named = saved.losses.filter("XCLIPFRAME");
        if (format.version < OdDb::kR2004) {
            EXPECT_EQ(named.size(), 1);
        } else {
            EXPECT_THAT(named, IsEmpty());
            EXPECT_EQ(readDrawing(saved.bytes).database->header().xclipframe, 0);
        }
    }
    // What every reader takes anyway is worth no word.
    EXPECT_THAT(writeDrawing(*createDrawing(), {{OdDb::kDwg, OdDb::kR2000}}).losses.filter("XCLIPFRAME"), IsEmpty());
}

TEST_P(DwgSamplesSavedAs, ComeBackTheSameButForWhatIsAnnounced)
{
    REQUIRE_SAMPLES();
    // Only older files have viewport headers; a spline that its fit points do not give back loses them before 2013;
    // a leader's packed colour may be an index; and what a proxy was called depends on the file.
    const QString known = "^(VX|TABLE) \\w+ is missing|^SPLINE \\w+: '74 |^MULTILEADER \\w+: '91 |^ACAD_PROXY_OBJECT";
    // What DXF stores otherwise: a spline by its fit points has no knot tolerance in DWG, which computes the knots; a
    // proxy that DXF wrapped comes back as its class from a DWG file of its own version; an R10 3D line is a line.
    const QString knownFromDxf = "^SPLINE \\w+: '42 |^ACAD_PROXY_ENTITY \\w+: 'ACAD_PROXY_ENTITY' became|"
                                 "^3DLINE \\w+: '3DLINE' became 'LINE'";
    // R13 has no leader offsets, and writes solids in its own modeller's version.
    const QString knownInR13 = "^LEADER \\w+: '21[0-3] |^(3DSOLID|REGION|BODY|\\w+SURFACE) \\w+: '1 ";
    for (const SampleDrawing& sample : samples()) {
        SCOPED_TRACE(qPrintable(sample.name));
        const OdDbDatabasePtr source = readDrawingFile(sample.path()).database;
        const DrawingWriteResult saved = write(*source);
        // Read as if saved over the sample, so that what it names by a relative path (a PDF page) is found again.
        const DrawingReadResult read = readDrawing(saved.bytes, sample.path());
        EXPECT_THAT(read.warnings, IsEmpty());
        EXPECT_THAT(unannouncedCountChanges(*source, *read.database, saved.losses), IsEmpty());
        const AnnouncedLosses announced(*source, *read.database, saved.losses, GetParam());
        const OdGeExtents3d extents =
            drawnExtents(*source, [&](const OdDbEntity& entity) { return !announced.isChanged(entity); });
        const OdGeExtents3d extentsBack = drawnExtents(*read.database, [&](const OdDbEntity& entity) {
            const auto original = source->getOdDbObjectId(entity.handle()).open<OdDbEntity>();
            return !original || !announced.isChanged(*original);
        });
        EXPECT_EQ(extentsBack.isValid(), extents.isValid());
        if (extents.isValid()) {
            const double tolerance = 1e-9 * std::max(1.0, extents.diagonal().length());
            EXPECT_LE(extentsBack.min.distanceTo(extents.min), tolerance);
            EXPECT_LE(extentsBack.max.distanceTo(extents.max), tolerance);
            // The whole can hide one that shrinks inside it.
            const auto extentsText = [](const OdGeExtents3d& box) {
                return QString("(%1 %2 %3)-(%4 %5 %6)")
                    .arg(box.min.x)
                    .arg(box.min.y)
                    .arg(box.min.z)
                    .arg(box.max.x)
                    .arg(box.max.y)
                    .arg(box.max.z);
            };
            QStringList moved;
            for (const auto& entity : source->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities()) {
                const auto back = read.database->getOdDbObjectId(entity->handle()).open<OdDbEntity>();
                // A file before 2004 has no place for whether clip frames are shown, and reads as showing them.
                const auto* reference = dynamic_cast<const OdDbBlockReference*>(entity.get());
                const bool isFrameShownNow =
                    reference && reference->clip() && source->header().xclipframe != read.database->header().xclipframe;
                if (!back || announced.isChanged(*entity) || isFrameShownNow)
                    continue;
                const OdGeExtents3d own = entity->getGeomExtents();
                const OdGeExtents3d ownBack = back->getGeomExtents();
                if (own.isValid() != ownBack.isValid() ||
                    (own.isValid() &&
                     std::max(own.min.distanceTo(ownBack.min), own.max.distanceTo(ownBack.max)) > tolerance))
                    moved << QString("%1 %2: %3 became %4")
                                 .arg(entity->dxfName(), entity->handle().toString(), extentsText(own),
                                      extentsText(ownBack));
            }
            EXPECT_THAT(moved, IsEmpty());
        }
        if (!saved.losses.filter(QRegularExpression("non enregistrés.*3DSOLID")).isEmpty())
            continue;
        QStringList found = differences(*source, *read.database, GetParam());
        found.removeIf([&](const QString& difference) { return announced.accountFor(difference); });
        if (source->originalFormat().type != OdDb::kDwg)
            found = without(found, knownFromDxf);
        if (GetParam() == OdDb::kR13)
            found = without(found, knownInR13);
        EXPECT_THAT(without(found, known), IsEmpty());
        if (source->originalFormat() == OdDbFileFormat{OdDb::kDwg, GetParam()})
            EXPECT_THAT(saved.losses, IsEmpty());
    }
}

TEST_P(DwgSamplesSavedAs, OpenInAcadTs)
{
    REQUIRE_SAMPLES();
    // It says all this of the samples themselves, where it also drops tables in 2007 and some solids from 2013 on.
    const QString known = "partially mapped|not mapped yet|^Unlisted object|^Class number|DXF class metadata|CadValue|"
                          "^(XRecord reference|Entry|Reactor|Field|Entity in Sort|ViewportEntityHeader).* not found|"
                          "^Could not read (37|38|39|71|FIELD|ACAD_TABLE) |"
                          // Before 2000 a style names its arrows without the underscore of their blocks, which it
                          // then looks for under the name as it stands.
                          "^Table reference with handle: null \\| name: \\w+ not found for DimensionStyle ";
    const QString dropped = GetParam() == OdDb::kR2007   ? "ACAD_TABLE"
                            : GetParam() >= OdDb::kR2013 ? "3DSOLID|REGION|BODY"
                                                         : "^$";
    expectTheSameCountsFrom("acad-ts", known, dropped);
}

TEST_P(DwgSamplesSavedAs, OpenInLibreDwg)
{
    REQUIRE_SAMPLES();
    // As with the samples themselves, its DXF lacks the entities of other programs; and in 2004 it fails on one
    // drawing, and leaves the listed classes out of another.
    QString dropped = " (AEC|TCH)_";
    if (GetParam() == OdDb::kR2004)
        dropped += "|^example_2004.dwg|^sample_AC10.* (ACAD_.*|IMAGE|MESH|MULTILEADER|PDFUNDERLAY|WIPEOUT)$";
    // Before 2000 its DXF has none of the entities that a file lists among its classes, but images.
    if (GetParam() < OdDb::kR2000)
        dropped +=
            "| (ACAD_TABLE|\\w+_DIMENSION|HELIX|LIGHT|MESH|MULTILEADER|OLE2FRAME|PDFUNDERLAY|WIPEOUT|\\w+SURFACE)$";
    expectTheSameCountsFrom("libredwg", "value out of bounds|invalid type|invalid handle", dropped);
}

INSTANTIATE_TEST_SUITE_P(, DwgSamplesSavedAs, testing::ValuesIn(kDwgVersions),
                         [](const auto& info) { return OdDb::versionTag(info.param).toStdString(); });
