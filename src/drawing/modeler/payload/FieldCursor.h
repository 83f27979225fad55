// Reads the own fields of one record of a payload, in order. A field that is missing or of another kind throws
// eDamagedFile.
#pragma once

#include "drawing/modeler/payload/Payload.h"

class FieldCursor {
public:
    /// The record must be of that base type.
    FieldCursor(const Payload& payload, int index, const char* baseType);
    FieldCursor(const PayloadRecord& record, size_t position) : m_record(record), m_at(position) {}

    const QByteArray& type() const { return m_record.type; }
    /// The first of the record's attributes, or -1.
    int attribute() const { return int(m_record.fields.front().whole()); }
    size_t position() const { return m_at; }

    /// Null past the last field.
    const PayloadField* peek(size_t ahead = 0) const
    {
        return m_at + ahead < m_record.fields.size() ? &m_record.fields[m_at + ahead] : nullptr;
    }
    void skip() { ++m_at; }

    /// Null, and nothing is taken, when the next field is not of that kind.
    const PayloadField* takeIf(PayloadField::Kind kind);
    const PayloadField& take(PayloadField::Kind kind);

    int pointer() { return int(take(PayloadField::kPointer).whole()); }
    int integer() { return int(take(PayloadField::kInteger).whole()); }
    double real() { return take(PayloadField::kReal).number; }
    bool logical() { return take(PayloadField::kLogical).number != 0; }
    OdGePoint3d point() { return OdGePoint3d::kOrigin + take(PayloadField::kPosition).vector; }
    OdGeVector3d vector() { return take(PayloadField::kVector).vector; }
    FieldCursor& skipPointers(int count);

private:
    const PayloadRecord& m_record;
    size_t m_at;
};

/// The index of the first body. Throws eDamagedFile when there is none.
int firstBodyOf(const Payload& payload);
/// The identity for -1.
OdGeMatrix3d transformAt(const Payload& payload, int index);
