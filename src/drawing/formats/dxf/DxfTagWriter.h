// Writes tags as text or binary DXF, each value in the type that its group code gives it.
#pragma once

#include "drawing/database/files/CodePage.h"
#include "drawing/database/filing/OdResBuf.h"

#include <string_view>

class DxfTagWriter {
public:
    explicit DxfTagWriter(OdDbFileFormat format);

    void write(const OdResBuf& tag);
    void write(const OdResBufList& tags);
    void write(int code, const QString& text) { write({code, text}); }
    QByteArray takeBytes() { return std::move(m_bytes); }

private:
    void writeCode(int code);
    void writeValue(std::string_view text);
    void writeText(QString text);
    void writeReal(double value);
    void writeInteger(std::int64_t value, OdDxfType type);
    void writeHandle(OdDbHandle handle);
    void writeBytes(const QByteArray& bytes);

    OdDb::DwgVersion m_version;
    bool m_isBinary;
    QByteArray m_bytes;
};
