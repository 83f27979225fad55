// Reading and writing drawings, whatever their format. Failures throw OdError with the real cause.
#pragma once

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/filing/OdResBuf.h"

#include <QImage>
#include <QStringList>

#include <map>

/// Something wrong in a file, and what was done about it: a row of the recover report.
struct OdDbAuditFinding {
    QString name;
    QString value;
    QString validation;
    QString defaultValue;
    bool isFixed = true;
};

struct DrawingReadOptions {
    /// Takes what can be saved from a damaged file instead of refusing it.
    bool recover = false;
};

struct DrawingReadResult {
    OdDbDatabasePtr database;
    /// For the console, such as how many objects could not be read.
    QStringList warnings;
    std::vector<OdDbAuditFinding> findings;
};

struct DrawingWriteOptions {
    OdDbFileFormat format;
    /// For a DWG file; may be null.
    QImage preview;
};

struct DrawingWriteResult {
    QByteArray bytes;
    /// For the console: what this format or version could not carry.
    QStringList losses;
};

/// Said of a save that kept objects in a simpler form, followed by " : " and how many of each type.
inline constexpr char kSavedSimpler[] = "Objets enregistrés sous une forme plus simple";
/// Of one that kept objects with data of a newer version than the file's, which its readers may not understand.
inline constexpr char kNewerDataKept[] = "Objets enregistrés avec des données d'une version plus récente que ce format";
/// Said of a save that put entities of another program, whose records are of another version, into proxies.
inline constexpr char kKeptAsProxies[] = "Entités inconnues d'une autre version, enregistrées comme proxy";
/// Said of a save before 2004, which holds colours only as indexes, that gave true colours their nearest indexes.
inline constexpr char kTrueColorsIndexed[] = "Couleurs vraies remplacées par la couleur indexée la plus proche";
/// Whether the colours of an object that such a file holds as indexes are worth a word: programs of those versions
/// show no visual styles.
bool isIndexedColorSeen(const OdDbObject& object);
/// The header's variables by name, each with its tags as a DXF of that version files them: for telling what a
/// version holds.
std::map<QString, OdResBufList> headerVariableTags(OdDbDatabase& database, const OdDbHeaderVariables& header,
                                                   OdDb::DwgVersion version);
/// Whether two variables' tags give one value: a symbol is found by its name whatever its case.
bool isSameVariable(const OdResBufList& tags, const OdResBufList& others);

/// DWG, text DXF and binary DXF are told apart by content. `path` is where the drawing's relative paths start from.
DrawingReadResult readDrawing(QByteArrayView bytes, const QString& path = {}, const DrawingReadOptions& options = {});
DrawingReadResult readDrawingFile(const QString& path, const DrawingReadOptions& options = {});

/// Leaves the drawing as it is. The same drawing always gives the same bytes.
DrawingWriteResult writeDrawing(OdDbDatabase& database, const DrawingWriteOptions& options = {});
/// Replaces the file whole or not at all, then gives the drawing that name and format and marks it saved. Written
/// into another folder, the drawing's relative paths to the files that it shows are rewritten to lead there from the
/// new one, in the file and in the drawing alike. Returns the losses, and names the relative paths that led nowhere.
QStringList saveDrawingFile(OdDbDatabase& database, const QString& path, const DrawingWriteOptions& options = {});
