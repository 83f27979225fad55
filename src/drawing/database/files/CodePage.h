// The narrow encodings of drawings before the 2007 format, and of the text files that Windows programs write.
#pragma once

#include <QByteArray>
#include <QString>

class CodePage {
public:
    /// Windows-1252.
    CodePage() = default;
    /// By the number that a DWG file holds, or the name in a DXF file ("ANSI_1251"). Windows-1252 when unknown.
    static CodePage fromDwgNumber(int number);
    static CodePage fromDxfName(const QString& name);

    int dwgNumber() const { return m_number; }
    QString dxfName() const;

    QString decode(QByteArrayView bytes) const;
    /// A character that the code page lacks becomes "\U+20AC".
    QByteArray encode(const QString& text) const;

private:
    int m_number = 30;
};

/// Replaces the escapes "\U+20AC" and "\M+18140" by their characters.
QString withoutUnicodeEscapes(QString text);

/// A text file of unknown origin: UTF-16 after its mark, UTF-8 where it is valid, otherwise Windows-1252.
QString decodeTextFile(QByteArrayView bytes);
