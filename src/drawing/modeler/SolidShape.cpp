/*
 * Keeps a solid as the bytes of its payload and derives the rest from them when first asked.
 * Reading fills in the face count, the extents and the boundary model together, once, and the mesh
 * is built from that model once as well. For writing, the bytes pass through unchanged where they
 * suit the target format; otherwise the solid is rebuilt from the model or the payload is edited
 * in place. Bytes that cannot be read are kept and handed out as they are.
 */
#include "drawing/modeler/SolidShape.h"

#include "drawing/database/runtime/OdError.h"
#include "drawing/modeler/payload/BrepPayload.h"
#include "drawing/modeler/payload/FieldCursor.h"

namespace {

int newestPayloadIn(OdDb::DwgVersion version)
{
    // The first match wins, so the newest version must stay on top.
    constexpr std::pair<OdDb::DwgVersion, int> kNewest[] = {
        {OdDb::kR2018, PayloadVersion::kR2018}, {OdDb::kR2013, PayloadVersion::kR2013},
        {OdDb::kR2010, PayloadVersion::kR2010}, {OdDb::kR2007, PayloadVersion::kR2007},
        {OdDb::kR2004, PayloadVersion::kR2004}, {OdDb::kR2000, PayloadVersion::kR2000},
    };
    for (const auto& [since, payloadVersion] : kNewest) {
        if (version >= since)
            return payloadVersion;
    }
    return PayloadVersion::kR13;
}

PayloadEncoding encodingIn(OdDbFileFormat format, PayloadEncoding present)
{
    if (format.version >= OdDb::kR2013)
        return PayloadEncoding::kBinary;
    // A binary payload stays binary in a 2010 DWG but becomes text in a 2010 DXF.
    return format.type == OdDb::kDwg && format.version >= OdDb::kR2004 ? present : PayloadEncoding::kText;
}

/// Whether it holds more than its shape and the colours of its faces.
bool hasExtras(const Payload& payload)
{
    return std::ranges::any_of(payload.records, [](const PayloadRecord& record) {
        return record.baseType() == "attrib" && !record.type.endsWith("color-adesk-attrib");
    });
}

/// Where the first body's transform puts them, when it can be read.
OdGeExtents3d pointExtentsOf(const Payload& payload)
{
    OdGeExtents3d box;
    for (int index = 0; index < int(payload.records.size()); ++index) {
        if (payload.records[index].baseType() != "point")
            continue;
        // Each point is tried alone, so one that cannot be read does not cost the others.
        try {
            box.addPoint(FieldCursor(payload, index, "point").point());
        } catch (const OdError&) {
        }
    }
    try {
        FieldCursor body(payload, firstBodyOf(payload), "body");
        return box.isValid() ? box.transformedBy(transformAt(payload, body.skipPointers(2).pointer())) : box;
    } catch (const OdError&) {
        return box;
    }
}

} // namespace

// The model is stored as bytes and not kept, so brep() reads it back like that of any other solid.
SolidShape::SolidShape(const Brep& brep)
    : m_payload(writePayload(payloadOf(brep, PayloadVersion::kR2013), PayloadEncoding::kBinary))
{}

const Brep* SolidShape::brep() const
{
    // A payload that cannot be read is not tried again, as the error is caught within the call and
    // the flag counts as done.
    std::call_once(m_isRead, [this] {
        try {
            const Payload payload = readPayload(m_payload);
            // The count and the extents come before the model, so they remain when the records can
            // be read but the model cannot be built.
            m_faceCount = int(std::ranges::count(payload.records, QByteArray("face"), &PayloadRecord::baseType));
            m_pointExtents = pointExtentsOf(payload);
            m_brep = brepOf(payload);
        } catch (const OdError&) {
            // It is kept and written back all the same.
        }
    });
    return m_brep ? &*m_brep : nullptr;
}

int SolidShape::faceCount() const
{
    // Called for the reading that it triggers; the count can be above 0 even when it answers null.
    brep();
    return m_faceCount;
}

OdGeExtents3d SolidShape::pointExtents() const
{
    brep();
    return m_pointExtents;
}

const BrepMesh& SolidShape::mesh() const
{
    // Has a flag of its own, as brep() runs inside this call and uses the other one. Without a
    // model the mesh is that of an empty one.
    std::call_once(m_isMeshed, [this] { m_mesh.emplace(brep() ? *brep() : Brep()); });
    return *m_mesh;
}

QByteArray SolidShape::payloadFor(OdDbFileFormat format, const OdGeMatrix3d& placement, PayloadFit* fit) const
{
    const auto say = [fit](PayloadFit what) {
        if (fit)
            *fit = what;
    };
    say(PayloadFit::kWhole);
    Payload payload;
    try {
        payload = readPayload(m_payload);
    } catch (const OdError&) {
        return m_payload;
    }
    const PayloadEncoding encoding = encodingIn(format, payload.encoding);
    const int newest = newestPayloadIn(format.version);
    const bool isMoved = placement != OdGeMatrix3d::kIdentity;
    const bool isTooNew = payload.version > newest;
    // The attributes in a text cannot all be typed, and many readers pass over the scale of a transform.
    const bool isBetterRebuilt = isTooNew || (encoding == PayloadEncoding::kBinary && payload.encoding != encoding) ||
                                 (isMoved && (!hasExtras(payload) || std::abs(placement.scale() - 1) > 1e-12));
    // Rebuilding needs an exact model. A payload that is too new may also be rebuilt from one with
    // splines, since it would otherwise go out in a version above the target's.
    if (isBetterRebuilt && brep() && (brep()->isExact() || (isTooNew && brep()->hasSplines()))) {
        if (isTooNew && (brep()->isApproximate() || hasExtras(payload)))
            say(PayloadFit::kSimplified);
        // The version is held at kR2013 even for a newer target. The placement is already in the
        // model here, so transformPayload must not follow.
        Payload rebuilt = payloadOf(brep()->transformedBy(placement), std::min<int>(newest, PayloadVersion::kR2013));
        rebuilt.measures = payload.measures;
        return writePayload(rebuilt, encoding);
    }
    if (isTooNew)
        say(PayloadFit::kNewer);
    if (isMoved)
        transformPayload(payload, placement);
    // With no move and the same encoding the stored bytes go out untouched, without being written
    // anew.
    return isMoved || encoding != payload.encoding ? writePayload(payload, encoding) : m_payload;
}
