// How a solid's payload stands within its own record, in the formats that have no section for it.
#pragma once

#include <QByteArray>

class OdDbDwgFiler;
class OdDbDxfFiler;
struct OdGePoint3d;

/// It may be empty.
void fileInlinePayload(OdDbDwgFiler& file, QByteArray& payload);
/// The wireframe that other programs keep beside a payload. Ours holds a point and no wire; theirs is passed over.
void fileWireframe(OdDbDwgFiler& file, OdGePoint3d point);

/// A text payload, line by line.
void fileTextPayload(OdDbDxfFiler& file, QByteArray& payload);
