/*
 * Picks the codec for a payload's encoding. After either reader, the grammar types each record's
 * fields, which needs the version read from the header.
 */
#include "drawing/modeler/payload/Payload.h"

#include "drawing/modeler/payload/PayloadCodecs.h"
#include "drawing/modeler/payload/PayloadGrammar.h"

Payload readPayload(const QByteArray& bytes)
{
    Payload payload = encodingOf(bytes) == PayloadEncoding::kBinary ? readBinaryPayload(bytes) : readTextPayload(bytes);
    for (PayloadRecord& record : payload.records)
        applyGrammar(record, payload.version);
    return payload;
}

QByteArray writePayload(const Payload& payload, PayloadEncoding encoding)
{
    return encoding == PayloadEncoding::kBinary ? writeBinaryPayload(payload) : writeTextPayload(payload);
}

QByteArray cipherPayload(QByteArray text)
{
    for (char& character : text) {
        // Mirrors the printable range: 'A' (65) becomes 33 + 126 - 65 = 94, '^'. Spaces and line
        // ends stay.
        if (character >= '!' && character <= '~')
            character = char('!' + '~' - character);
    }
    return text;
}
