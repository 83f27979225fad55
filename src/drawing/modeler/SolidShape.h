// The shape of a solid, region, body or surface: its payload as it came, and what is worked out from that when first
// needed. It never changes, so copies of an entity share it.
#pragma once

#include "drawing/database/filing/OdDbFileFormat.h"
#include "drawing/geometry/OdGeExtents.h"
#include "drawing/modeler/brep/Brep.h"
#include "drawing/modeler/brep/BrepMesh.h"

#include <QByteArray>

#include <mutex>

/// What a payload written for a file holds of the shape.
enum class PayloadFit {
    kWhole,
    /// In the file's version, simpler: splines for the free-form surfaces and curves that they stand for, and no
    /// attributes but colours.
    kSimplified,
    /// Kept in its own version, which is newer than the file's: no spline stands for some of its faces or edges.
    kNewer,
};

class SolidShape {
public:
    explicit SolidShape(QByteArray payload) : m_payload(std::move(payload)) {}
    /// The shape must be exact.
    explicit SolidShape(const Brep& brep);

    const QByteArray& payload() const { return m_payload; }
    /// Null when the payload cannot be understood.
    const Brep* brep() const;
    const BrepMesh& mesh() const;
    /// How many faces the payload lists, in whatever state it is.
    int faceCount() const;
    /// Of the points that the payload lists, for a shape of which nothing can be drawn. Not valid without any.
    OdGeExtents3d pointExtents() const;

    /// The payload for a file of that format, with the shape where `placement` puts it. As far as the format allows it
    /// is the one that came, or that with another transform. A version that the format does not hold is rewritten
    /// from the shape, in a simpler form if it must be, and kept only where no spline stands for what it holds.
    QByteArray payloadFor(OdDbFileFormat format, const OdGeMatrix3d& placement, PayloadFit* fit = nullptr) const;

private:
    QByteArray m_payload;
    mutable std::once_flag m_isRead;
    mutable std::optional<Brep> m_brep;
    mutable int m_faceCount = 0;
    mutable OdGeExtents3d m_pointExtents;
    mutable std::once_flag m_isMeshed;
    mutable std::optional<BrepMesh> m_mesh;
};
