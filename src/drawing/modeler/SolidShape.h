// The shape of a solid, region, body or surface: its payload as it came, and what is worked out from that when first
// needed. It never changes, so copies of an entity share it.
#pragma once

#include "drawing/database/filing/OdDbFileFormat.h"
#include "drawing/geometry/OdGeExtents.h"
#include "drawing/modeler/brep/Brep.h"
#include "drawing/modeler/brep/BrepMesh.h"

#include <QByteArray>

#include <mutex>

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
    /// is the one that came, or that with another transform; a free-form shape always keeps its own version.
    QByteArray payloadFor(OdDbFileFormat format, const OdGeMatrix3d& placement) const;

private:
    QByteArray m_payload;
    mutable std::once_flag m_isRead;
    mutable std::optional<Brep> m_brep;
    mutable int m_faceCount = 0;
    mutable OdGeExtents3d m_pointExtents;
    mutable std::once_flag m_isMeshed;
    mutable std::optional<BrepMesh> m_mesh;
};
