// A DXF record is a type name and the tags up to the next one. Round the fields of its class it has a frame: the
// handle, the owner, the reactors and the extension dictionary before, the extended data after.
#pragma once

#include "drawing/database/OdDbDatabase.h"

struct DxfRecord {
    QString type;
    OdResBufList tags;
    /// See DxfTagReader::place.
    std::size_t place = 0;

    /// The first tag with that code, or an empty one.
    const OdResBuf& first(int code) const;
};

struct DxfFrame {
    OdDbHandle handle;
    OdDbObjectId owner;
    OdDbObject::Attachments attachments;
};

/// Takes the frame's tags out of the record, and turns the references of the others into ids.
DxfFrame takeFrame(DxfRecord& record, OdDbDatabase& database, OdDb::DwgVersion version);

void writeFrameStart(const OdDbObject& object, OdDbDxfFiler& file);
void writeFrameEnd(const OdDbObject& object, OdDbDxfFiler& file);
