#include "monkey/DrawingDump.h"

#include "drawing/formats/DrawingFile.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

/// Header variables that a save works out afresh: the stamps and the handle seed move without any change to the
/// drawing, and the extents follow whatever entity changed, which is already named by its own record.
const std::set<QString> kVolatileVariables{"$HANDSEED", "$TDUPDATE", "$TDUUPDATE", "$TDINDWG", "$TDUSRTIMER",
                                           "$EXTMIN",   "$EXTMAX",   "$PEXTMIN",   "$PEXTMAX"};

/// The cameras that undo leaves alone: of a tile (its centre, height, aspect, direction, target, lens, clipping and
/// twist) and of a viewport (the same in the codes of that entity).
const std::map<QString, std::set<QString>> kCameraCodes{
    {"VPORT", {"12", "22", "40", "41", "16", "26", "36", "17", "27", "37", "42", "43", "44", "51"}},
    {"VIEWPORT", {"12", "22", "45", "16", "26", "36", "17", "27", "37", "42", "43", "44", "51"}},
};

/// The groups of a record: from a "0" group up to the next.
struct Record {
    qsizetype begin;
    qsizetype end;
};

std::vector<Record> recordsOf(const QStringList& groups)
{
    std::vector<Record> records;
    for (qsizetype index = 0; index < groups.size(); ++index) {
        if (groups[index].startsWith("0 ")) {
            if (!records.empty())
                records.back().end = index;
            records.push_back({index, groups.size()});
        }
    }
    return records;
}

/// "LINE 2A1" for an entity or object, "SECTION" for the others.
QString nameOf(const QStringList& groups, const Record& record)
{
    QString name = groups[record.begin].mid(2);
    for (qsizetype index = record.begin + 1; index < record.end; ++index) {
        if (groups[index].startsWith("5 ") || groups[index].startsWith("105 "))
            return name + ' ' + groups[index].section(' ', 1);
    }
    return name;
}

} // namespace

QStringList canonicalDump(OdDbDatabase& database)
{
    const QByteArray text = writeDrawing(database, {{OdDb::kDxf, OdDb::kLatest}}).bytes;
    const QList<QByteArray> lines = text.split('\n');
    QStringList groups;
    bool isVolatile = false;
    const std::set<QString>* cameraCodes = nullptr;
    for (qsizetype index = 0; index + 1 < lines.size(); index += 2) {
        const QString code = QString::fromUtf8(lines[index]).trimmed();
        const QString value = QString::fromUtf8(lines[index + 1]).remove('\r');
        // A header variable runs from its "9" group to the next.
        if (code == "9")
            isVolatile = kVolatileVariables.contains(value);
        else if (code == "0")
            isVolatile = false, cameraCodes = kCameraCodes.contains(value) ? &kCameraCodes.at(value) : nullptr;
        if (!isVolatile && !(cameraCodes && cameraCodes->contains(code)))
            groups.append(code + ' ' + value);
    }
    return groups;
}

QString dumpDifference(const QStringList& before, const QStringList& after)
{
    if (before == after)
        return {};

    // Records are matched whole, so that one record more or less counts once.
    std::multiset<QStringList> unmatched;
    for (const Record& record : recordsOf(before))
        unmatched.insert(before.mid(record.begin, record.end - record.begin));
    QStringList added;
    for (const Record& record : recordsOf(after)) {
        const auto found = unmatched.find(after.mid(record.begin, record.end - record.begin));
        if (found == unmatched.end())
            added.append(nameOf(after, record));
        else
            unmatched.erase(found);
    }
    QStringList lost;
    for (const Record& record : recordsOf(before)) {
        if (unmatched.contains(before.mid(record.begin, record.end - record.begin)))
            lost.append(nameOf(before, record));
    }

    constexpr int kNamesShown = 6;
    const auto names = [](const QStringList& list) {
        return list.mid(0, kNamesShown).join(", ") + (list.size() > kNamesShown ? ", ..." : "");
    };
    const auto [was, is] = std::ranges::mismatch(before, after);
    return QString("%1 records of the first drawing are gone or changed (%3), %2 are new or changed (%4); first \"%5\" "
                   "became \"%6\"")
        .arg(lost.size())
        .arg(added.size())
        .arg(names(lost), names(added), was == before.end() ? "(end)" : *was, is == after.end() ? "(end)" : *is);
}
