/*
 * Builds the bytes of a DWG file from a database. R12 goes to the writer in r12/; for later
 * versions the sections are gathered in a DwgContainer, which writeDwgContainer then lays out. The
 * objects are written first, because the variables, the classes and the data store are made from
 * what DwgObjectWriter holds afterwards.
 */
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/formats/dwg/DwgFile.h"
#include "drawing/formats/dwg/r12/R12File.h"
#include "drawing/formats/dwg/records/DwgObjectWriter.h"
#include "drawing/formats/dwg/sections/DwgCodedSection.h"
#include "drawing/formats/dwg/sections/DwgPreview.h"
#include "drawing/formats/dwg/sections/DwgSmallSections.h"

namespace {

QByteArray writeVariables(const DwgContainer& container, const DwgFormat& format, const DwgFileContents& contents)
{
    OdDbHeaderVariables header = headerToSave(*contents.database);
    // Read from the database once the objects are written, and put over the value in the copied
    // header.
    header.handseed = contents.database->handseed();
    DwgOutStreams streams;
    DwgOutFiler file(format, contents, streams);
    header.fileDwg(file);
    return writeCodedSection(container, kVariablesSentinel, streams);
}

// The list carries no names, so a handle is known by its position alone: the seed, the tables in
// header order, then the three dictionaries. With 1 seed and 3 dictionaries, 10 tables make up the
// 14 that the container expects.
std::vector<std::uint64_t> keyHandles(const OdDbDatabase& database)
{
    std::vector<std::uint64_t> handles{database.handseed().value};
    for (OdDbObjectId table : database.header().tables)
        handles.push_back(table.handle().value);
    for (OdDbObjectId dictionary : {database.getNamedObjectsDictionaryId(), database.namedObject("ACAD_MLINESTYLE"),
                                    database.namedObject("ACAD_GROUP")})
        handles.push_back(dictionary.handle().value);
    return handles;
}

} // namespace

DrawingWriteResult writeDwg(OdDbDatabase& database, const DrawingWriteOptions& options)
{
    // Must precede newDwgContainer, which throws for R12.
    if (options.format.version == OdDb::kR12)
        return writeOldDwg(database, options);
    DwgContainer container = newDwgContainer(options.format.version);
    const DwgFormat format{container.version, container.maintenance, database.fileExtras().codePage};
    container.codePage = format.codePage.dwgNumber();

    DwgObjectWriter objects(database, format);
    objects.write(container);
    container.sections[DwgSection::kVariables] = writeVariables(container, format, objects.contents());
    container.sections[DwgSection::kClasses] = writeClasses(container, format, objects.classes());
    if (format.version >= OdDb::kR2013)
        container.sections[DwgSection::kDataStore] = writeDataStore(objects.solidPayloads());
    const QStringList losses = objects.losses() + writeSmallSections(container, database, format);
    container.previewPicture = previewPicture(options.preview, format.version);
    container.keyHandles = keyHandles(database);
    return {writeDwgContainer(std::move(container)), losses};
}
