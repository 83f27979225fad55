#include "drawing/formats/DrawingFile.h"

#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/files/AttachedFiles.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/database/filing/OdDbDxfFiler.h"
#include "drawing/database/views/OdDbVisualStyle.h"
#include "drawing/entities/StandardClasses.h"
#include "drawing/entities/annotation/OdDbLeader.h"
#include "drawing/formats/dwg/DwgFile.h"
#include "drawing/formats/dwg/r12/R12Header.h"
#include "drawing/formats/dxf/Dxf.h"
#include "drawing/formats/dxf/DxfTagReader.h"
#include "drawing/formats/legacy/LegacyDrawing.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

/// The newest DWG leaves a leader's annotation size to be worked out from its note, which cannot always give it
/// (a note read from DXF may not say its size): older files store it, so the copy takes it from the drawing, and
/// what the copy said of the leaders it kept in a simpler form no longer holds.
void keepWhatTheNewestDwgLeavesOut(const OdDbDatabase& database, const OdDbDatabase& copy, QStringList& losses)
{
    for (OdDbObjectId id : copy.liveObjects()) {
        const auto leader = id.open<OdDbLeader>();
        if (!leader)
            continue;
        const auto original = database.getOdDbObjectId(id.handle()).open<OdDbLeader>();
        if (original && original->data().annotationSize != leader->data().annotationSize)
            id.safeOpenForWrite<OdDbLeader>()->edit().annotationSize = original->data().annotationSize;
    }
    const QString simpler = QString(kSavedSimpler) + " : ";
    for (QString& line : losses) {
        if (!line.startsWith(simpler))
            continue;
        QStringList items = line.mid(simpler.size()).split(", ");
        items.removeIf([](const QString& item) { return item.endsWith(" LEADER"); });
        line = items.isEmpty() ? QString() : simpler + items.join(", ");
    }
    losses.removeAll(QString());
}

/// The header as a reader of that format finds it again, in a drawing of its own (which its symbols are added to),
/// and the names of the variables that the format has.
std::pair<OdDbDatabasePtr, QSet<QString>> headerReadBack(OdDbDatabase& database, const OdDbFileFormat& format)
{
    OdDbDxfFiler written(database, format.version);
    OdDbHeaderVariables(database.header()).fileDxf(written);
    if (format.type == OdDb::kDwg && format.version == OdDb::kR12)
        R12::addVariablesOfTheFileOnly(written.tags(), headerVariableTags(database, database.header(), OdDb::kLatest));
    QSet<QString> held;
    for (const OdResBuf& tag : written.tags()) {
        if (tag.code == 9)
            held << tag.text();
    }

    // The header is read last, into a drawing with its tables, and then the drawing gets what it lacks.
    const OdDbDatabasePtr back = odCreate<OdDbDatabase>();
    completeDrawing(*back);
    const OdDbHeaderVariables completed = back->header();
    OdDbHeaderVariables& header = back->editHeader();
    header = {};
    header.tables = completed.tables;
    header.namedObjects = completed.namedObjects;
    header.modelSpace = completed.modelSpace;
    header.paperSpace = completed.paperSpace;
    OdDbDxfFiler reading(*back, format.version, std::move(written.tags()));
    header.fileDxf(reading);
    completeDrawing(*back);
    // DWG keeps the measurement in a section of its own, and had the proxy switch before DXF.
    if (format.type == OdDb::kDwg && format.version >= OdDb::kR13) {
        back->editHeader().measurement = database.header().measurement;
        back->editHeader().proxygraphics = database.header().proxygraphics;
    }
    return {back, held};
}

/// What the drawing sets, that a file of that version has no place for, or holds only in a form that gives back
/// another value.
QStringList unheldVariables(OdDbDatabase& database, const OdDbFileFormat& format)
{
    const OdDbHeaderVariables& header = database.header();
    QStringList unheld;
    if (format.version < OdDb::kR2004 && header.xclipframe != OdDbHeaderVariables{}.xclipframe)
        unheld << QString("XCLIPFRAME (%1) n'est pas enregistré avant 2004 : les cadres de découpe des blocs s'y "
                          "afficheront")
                      .arg(header.xclipframe);
    if (format.version >= OdDb::kLatest)
        return unheld;

    // Stamps that every save makes anew are no setting of the user's; nor, here, are references to objects, which a
    // reader finds again by their defaults.
    static const QStringList kBookkeeping = {"$FINGERPRINTGUID", "$VERSIONGUID", "$TDUCREATE", "$TDUUPDATE",
                                             "$XCLIPFRAME"};
    // Named objects that the drawing read back lacks: for these it is enough that the version has a place.
    static const QStringList kObjectNames = {"$DIMSTYLE", "$DIMBLK", "$DIMBLK1", "$DIMBLK2", "$DIMLDRBLK"};
    const auto isReference = [](const OdResBufList& tags) {
        return std::ranges::any_of(tags,
                                   [](const OdResBuf& tag) { return odDxfType(tag.code) == OdDxfType::Reference; });
    };
    const auto [back, held] = headerReadBack(database, format);
    const auto kept = headerVariableTags(*back, back->header(), OdDb::kLatest);
    QStringList names;
    for (const auto& [name, tags] : headerVariableTags(database, header, OdDb::kLatest)) {
        const auto found = kept.find(name);
        if (kBookkeeping.contains(name) || isReference(tags) || (kObjectNames.contains(name) && held.contains(name)) ||
            (found != kept.end() && isSameVariable(found->second, tags)))
            continue;
        names << name;
    }
    if (!names.isEmpty())
        unheld << "Variables que cette version n'a pas, non enregistrées : " + names.join(", ");
    return unheld;
}

DrawingWriteResult writeInVersion(OdDbDatabase& database, const DrawingWriteOptions& options)
{
    const OdDbFileFormat& format = options.format;
    const auto write = [&](OdDbDatabase& drawing) {
        return format.type == OdDb::kDwg ? writeDwg(drawing, options) : writeDxf(drawing, options);
    };
    // No DWG writer reaches before R11: that refuses before anything is copied.
    if (!mayNeedLegacyCopy(format.version) || (format.type == OdDb::kDwg && format.version < OdDb::kR12))
        return write(database);
    if (!needsLegacyCopy(database, format)) {
        DrawingWriteResult written = write(database);
        if (isLegacyVersion(format.version))
            written.losses = legacyLossesOf(database, format) + written.losses;
        return written;
    }

    // The conversion works on a copy, so that the drawing keeps what the file cannot.
    // What the copy leaves out is lost too.
    DrawingWriteResult copied = writeDwg(database, {{OdDb::kDwg, OdDb::kLatest}});
    const OdDbDatabasePtr copy = readDrawing(copied.bytes).database;
    keepWhatTheNewestDwgLeavesOut(database, *copy, copied.losses);
    const LegacyDrawing legacy = legacyCopyOf(copy, format);
    DrawingWriteResult written = write(*legacy.database);
    written.losses = copied.losses + legacy.notes + written.losses;
    written.losses.removeDuplicates();
    return written;
}

} // namespace

bool isIndexedColorSeen(const OdDbObject& object)
{
    return !object.isKindOf(OdDbVisualStyle::desc());
}

std::map<QString, OdResBufList> headerVariableTags(OdDbDatabase& database, const OdDbHeaderVariables& header,
                                                   OdDb::DwgVersion version)
{
    OdDbDxfFiler file(database, version);
    OdDbHeaderVariables(header).fileDxf(file);
    std::map<QString, OdResBufList> variables;
    OdResBufList* current = nullptr;
    for (const OdResBuf& tag : file.tags()) {
        if (tag.code == 9)
            current = &variables[tag.text()];
        else if (current)
            current->push_back(tag);
    }
    return variables;
}

bool isSameVariable(const OdResBufList& tags, const OdResBufList& others)
{
    return std::ranges::equal(tags, others, [](const OdResBuf& tag, const OdResBuf& other) {
        return tag.holds<QString>() && other.holds<QString>()
                   ? tag.code == other.code && tag.text().compare(other.text(), Qt::CaseInsensitive) == 0
                   : tag == other;
    });
}

DrawingReadResult readDrawing(QByteArrayView bytes, const QString& path, const DrawingReadOptions& options)
{
    registerStandardClasses();
    if (looksLikeDwg(bytes))
        return readDwg(bytes, path, options);
    if (looksLikeDxf(bytes) || (options.recover && path.endsWith(".dxf", Qt::CaseInsensitive)))
        return readDxf(bytes, path, options);
    throw OdError(eUnsupportedFileFormat,
                  bytes.empty() ? "Le fichier est vide" : "Ce fichier n'est un dessin ni DWG ni DXF");
}

DrawingReadResult readDrawingFile(const QString& path, const DrawingReadOptions& options)
{
    return readDrawing(readWholeFile(path), QFileInfo(path).absoluteFilePath(), options);
}

DrawingWriteResult writeDrawing(OdDbDatabase& database, const DrawingWriteOptions& options)
{
    registerStandardClasses();
    database.flushChanges();
    DrawingWriteResult written = writeInVersion(database, options);
    written.losses += unheldVariables(database, options.format);
    return written;
}

QStringList saveDrawingFile(OdDbDatabase& database, const QString& path, const DrawingWriteOptions& options)
{
    const QString oldName = database.filename();
    const QString newName = QFileInfo(path).absoluteFilePath();
    const QString oldFolder = attachedFilesFolder(database);
    const QString newFolder = QFileInfo(newName).absolutePath();
    // The drawing lives in the new folder from here on, so that what it shows is looked for from there.
    database.setFilename(newName);
    const bool isMoving = !oldFolder.isEmpty() && QDir(oldFolder) != QDir(newFolder);
    OdDbAttachedFilesMove moved;
    DrawingWriteResult written;
    try {
        if (isMoving)
            moved = moveAttachedFiles(database, oldFolder, newFolder);
        written = writeDrawing(database, options);
        writeWholeFile(path, written.bytes);
    } catch (...) {
        restoreAttachedFiles(database, moved);
        database.setFilename(oldName);
        throw;
    }
    if (isMoving)
        moveAttachedFilesOfHistory(database, oldFolder, newFolder);
    database.setCurrentFormat(options.format);
    database.markSaved();
    for (const QString& lost : moved.notFound)
        written.losses << QString("Fichier joint introuvable depuis %1, son chemin relatif reste %2")
                              .arg(QDir::toNativeSeparators(oldFolder), lost);
    return written.losses;
}
