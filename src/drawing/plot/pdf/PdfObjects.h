// The objects of a PDF file, written as text: numbered objects, streams with their filters, and the cross-reference
// table. qpdf then reads the file back to encrypt, linearise and pack it (`PdfRewrite`).
#pragma once

#include <QByteArrayList>
#include <QString>

#include <vector>

inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kPointsPerInch = 72;

inline double points(double millimetres)
{
    return millimetres / kMillimetresPerInch * kPointsPerInch;
}

/// A number as PDF writes it, rounded to that many decimals (0 to 6): no exponent, no trailing zeros, and 0 for
/// what is not finite.
QByteArray pdfNumber(double value, int decimals = 3);
/// The same, and a blank after it.
void appendPdfNumber(QByteArray& out, double value, int decimals);
/// A text string, in UTF-16 when it needs more than ASCII.
QByteArray pdfText(const QString& text);
/// A string in Windows' encoding, as texts in the standard fonts want it; other characters become "?".
QByteArray pdfLiteral(const QString& text);
/// A name, with the characters that a name cannot hold escaped.
QByteArray pdfName(const QByteArray& name);
QByteArray pdfReference(int number);

/// As the filter of a stream: stored as it is, as metadata must be.
inline constexpr const char* kUnfiltered = "unfiltered";

class QIODevice;

class PdfFile {
public:
    PdfFile(bool compresses, bool asHex) : m_compresses(compresses), m_asHex(asHex) {}

    /// A number for an object that is written later.
    int reserve();
    void put(int number, const QByteArray& body);
    int add(const QByteArray& body);
    /// Adds it, and gives a reference to it.
    QByteArray addAndRefer(const QByteArray& body) { return pdfReference(add(body)); }
    /// `dictionary` is without its brackets. `ownFilter` names data encoded already, which is not deflated again.
    void putStream(int number, const QByteArray& dictionary, const QByteArray& data, const QByteArray& ownFilter = {});
    int addStream(const QByteArray& dictionary, const QByteArray& data, const QByteArray& ownFilter = {});
    /// The same for data that comes in pieces, as a large stream does, so that it never has to lie in one block.
    int addStream(const QByteArray& dictionary, QByteArrayList pieces, const QByteArray& ownFilter = {});

    /// Writes the whole file. The objects go into it, and are not kept. Throws if memory is short.
    void finish(QIODevice& file, int root, int info, const QByteArray& version);

private:
    struct Object {
        QByteArray body;
        /// Of a stream, apart from its dictionary, so that it is not copied once more.
        QByteArrayList data;
        bool isStream = false;
    };

    bool m_compresses;
    bool m_asHex;
    std::vector<Object> m_objects;
};
