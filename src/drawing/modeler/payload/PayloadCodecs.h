// The syntax of a payload's two encodings. Neither knows any record's fields.
#pragma once

#include "drawing/modeler/payload/Payload.h"

Payload readTextPayload(const QByteArray& bytes);
QByteArray writeTextPayload(const Payload& payload);
/// The fields of a piece of text, such as the string in which some binary payloads hold a transform.
std::vector<PayloadField> readTextFields(const QByteArray& text);

Payload readBinaryPayload(const QByteArray& bytes);
QByteArray writeBinaryPayload(const Payload& payload);

/// The closing record, or the history that may stand before it and that we don't follow.
inline bool endsRecords(const QByteArray& type)
{
    return type.startsWith("End-of-") || type.startsWith("Begin-of-");
}
