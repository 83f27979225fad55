/*
 * Loads the table of sample drawings and turns drawings into text that tests can compare. Each
 * object is filed as DXF tags and written one tag per line, so two objects match when their texts
 * match. Comparing two databases pairs their objects by handle, describes both in the same DXF
 * version and reports the first line that differs. Counts and extents cover model space alone.
 */
#include "support/SampleDrawings.h"

#include "drawing/database/files/CodePage.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"

#include <cmath>
#include <map>

namespace {

// Ids and handles are written as handles, because an id belongs to one database while a handle can
// be compared across two. An id that is not live gives "0".
QString valueText(const OdResBuf& tag)
{
    if (tag.holds<QString>())
        return withoutUnicodeEscapes(tag.text());
    if (tag.holds<QByteArray>())
        return tag.bytes().toHex();
    if (tag.holds<OdDbObjectId>())
        return tag.id().isLive() ? tag.handle().toString() : "0";
    // Adding 0.0 turns -0.0 into 0.0, so that "-0" and "0" do not count as a difference.
    return tag.holds<OdDbHandle>() ? tag.handle().toString() : QString::number(tag.real() + 0.0, 'g', 15);
}

QString firstDifference(const QString& expected, const QString& actual)
{
    const QStringList expectedLines = expected.split('\n');
    const QStringList actualLines = actual.split('\n');
    // When one text is the start of the other, the mismatch lies at the end of the shorter, and
    // `value` gives an empty string there: "A" against "A\nB" reads "'' became 'B'".
    const auto line = std::ranges::mismatch(expectedLines, actualLines).in1 - expectedLines.begin();
    return QString("'%1' became '%2'").arg(expectedLines.value(line).left(80), actualLines.value(line).left(80));
}

} // namespace

std::vector<SampleDrawing> sampleDrawings(const QString& prefix)
{
    std::vector<SampleDrawing> samples;
    if (!haveSamples())
        return samples;
    // Tab-separated: name, counts, number of layers. Rows starting with '#' are comments; a kept
    // row needs all three cells.
    for (const QString& row : QString(fileContents(samplePath("expected.tsv"))).split('\n', Qt::SkipEmptyParts)) {
        const QStringList cells = row.split('\t');
        if (!row.startsWith('#') && row.startsWith(prefix))
            samples.push_back({cells[0], cells[1], cells[2].toInt()});
    }
    return samples;
}

QString modelSpaceCounts(const OdDbDatabase& database)
{
    // The map sorts by type, so the text does not depend on the order of the entities.
    std::map<QString, int> counts;
    for (const auto& entity : database.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities())
        ++counts[entity->dxfName()];
    QStringList items;
    for (const auto& [type, count] : counts)
        items << QString("%1=%2").arg(type).arg(count);
    return items.join(' ');
}

OdGeExtents3d drawnExtents(const OdDbDatabase& database, const std::function<bool(const OdDbEntity&)>& isCounted)
{
    OdGeExtents3d extents;
    for (const auto& entity : database.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities()) {
        if (const OdGeExtents3d own = entity->getGeomExtents(); own.isValid() && isCounted(*entity))
            extents.addExt(own);
    }
    return extents;
}

QString describeObject(const OdDbObject& object, OdDb::DwgVersion version)
{
    OdDbDxfFiler file(*object.database(), version);
    file.constant(330, object.ownerId());
    file.constant(360, object.extensionDictionary());
    object.dxfOutFields(file);
    file.addKeptTags(object.attachments().keptTags);
    for (OdXData entry : object.attachments().xData) {
        file(1001, entry.appName);
        file.items(entry.items);
    }

    QString text = object.dxfName();
    for (const OdResBuf& tag : file.tags())
        text += '\n' + QString::number(tag.code) + ' ' + valueText(tag);
    return text;
}

// Looks from `expected` to `actual` alone: an object that just `actual` has is not reported.
QStringList differences(const OdDbDatabase& expected, const OdDbDatabase& actual, OdDb::DwgVersion version)
{
    QStringList found;
    for (OdDbObjectId id : expected.liveObjects()) {
        // What has lost its owner is no part of the drawing.
        if (const OdDbObjectId owner = id.open()->ownerId(); owner && !owner.isValid())
            continue;
        const QString name = id.open()->dxfName() + ' ' + id.handle().toString();
        const auto counterpart = actual.getOdDbObjectId(id.handle()).open();
        if (!counterpart) {
            // Only old DWG files have that table.
            if (id != expected.tableId(OdDb::kViewportEntityTable))
                found << name + " is missing";
            continue;
        }
        const QString before = describeObject(*id.open(), version);
        if (const QString after = describeObject(*counterpart, version); after != before)
            found << name + ": " + firstDifference(before, after);
    }
    return found;
}

// The tolerance is `relative` times the size of `a`'s number, but at least `relative` itself: with
// 0.001, "40 1000" and "40 1000.5" agree, and near zero a gap of 0.001 is still accepted.
bool isSameDescribedLine(const QString& a, const QString& b, double relative)
{
    bool areNumbers[2] = {};
    const double x = a.section(' ', 1).toDouble(&areNumbers[0]);
    const double y = b.section(' ', 1).toDouble(&areNumbers[1]);
    return a == b || (areNumbers[0] && areNumbers[1] && a.section(' ', 0, 0) == b.section(' ', 0, 0) &&
                      std::abs(x - y) <= relative * std::max(1.0, std::abs(x)));
}
