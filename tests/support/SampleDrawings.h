// The sample drawings with what independent readers find in them, and ways to compare drawings.
#pragma once

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbEntity.h"
#include "drawing/geometry/OdGeExtents.h"
#include "support/TestFiles.h"

#include <functional>

struct SampleDrawing {
    /// Within the samples folder: "dxf/ezdxf/text.dxf".
    QString name;
    /// Of model space: "ARC=3 LINE=7".
    QString counts;
    int layers = 0;

    QString path() const { return samplePath(name); }
};

/// Those whose name starts so. Empty without the samples.
std::vector<SampleDrawing> sampleDrawings(const QString& prefix = {});

/// In the form of SampleDrawing::counts.
QString modelSpaceCounts(const OdDbDatabase& database);

/// Of what model space draws: the entities with bounds, so without unbounded lines, among those that `isCounted`.
OdGeExtents3d drawnExtents(
    const OdDbDatabase& database,
    const std::function<bool(const OdDbEntity&)>& isCounted = [](const OdDbEntity&) { return true; });

/// An object's type, owner, fields and attachments as DXF tags of that version, one per line.
QString describeObject(const OdDbObject& object, OdDb::DwgVersion version = OdDb::kLatest);

/// Whether two lines of `describeObject` say the same: the same text, or the same code with numbers within
/// `relative` of each other, as files that keep fewer digits give them.
bool isSameDescribedLine(const QString& a, const QString& b, double relative);

/// For each object of `expected` that `actual` lacks under the same handle, or has with other fields: what differs.
QStringList differences(const OdDbDatabase& expected, const OdDbDatabase& actual,
                        OdDb::DwgVersion version = OdDb::kLatest);
