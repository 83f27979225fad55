/*
 * Reads the records of a parsed payload field by field, refusing whatever has the wrong shape. A
 * cursor is built on a record that has already passed the check, then moves forward one field per
 * successful take. It refers to the record without copying it, so the payload must outlive the
 * cursor.
 */
#include "drawing/modeler/payload/FieldCursor.h"

#include "drawing/database/runtime/OdError.h"
#include "drawing/modeler/payload/PayloadGrammar.h"

namespace {

const PayloadRecord& recordAt(const Payload& payload, int index, const char* baseType)
{
    // The cast turns a null pointer's -1 into a huge index, so it is refused too. Requiring a
    // field lets `attribute` read the front one.
    if (size_t(index) >= payload.records.size() || payload.records[index].baseType() != baseType ||
        payload.records[index].fields.empty())
        throw OdError(eDamagedFile);
    return payload.records[index];
}

} // namespace

FieldCursor::FieldCursor(const Payload& payload, int index, const char* baseType)
    : m_record(recordAt(payload, index, baseType)), m_at(commonFieldCount(m_record.type, payload.version))
{}

const PayloadField* FieldCursor::takeIf(PayloadField::Kind kind)
{
    return m_at < m_record.fields.size() && m_record.fields[m_at].kind == kind ? &m_record.fields[m_at++] : nullptr;
}

const PayloadField& FieldCursor::take(PayloadField::Kind kind)
{
    const PayloadField* field = takeIf(kind);
    // The squared length also refuses finite but huge vectors: a component of 1e200 overflows to
    // infinity.
    if (!field || !std::isfinite(field->number) || !std::isfinite(field->vector.lengthSqrd()))
        throw OdError(eDamagedFile);
    return *field;
}

FieldCursor& FieldCursor::skipPointers(int count)
{
    for (; count > 0; --count)
        pointer();
    return *this;
}

int firstBodyOf(const Payload& payload)
{
    const auto body = std::ranges::find(payload.records, QByteArray("body"), &PayloadRecord::type);
    if (body == payload.records.end())
        throw OdError(eDamagedFile);
    return int(body - payload.records.begin());
}

OdGeMatrix3d transformAt(const Payload& payload, int index)
{
    if (index < 0)
        return {};
    FieldCursor in(payload, index, "transform");
    const OdGeVector3d x = in.vector(), y = in.vector(), z = in.vector(), shift = in.vector();
    const double scale = in.real();
    // The scale multiplies the axes only; the shift is used as read.
    return OdGeMatrix3d::coordSystem(OdGePoint3d::kOrigin + shift, x * scale, y * scale, z * scale);
}
