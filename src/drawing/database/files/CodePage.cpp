/*
 * Converts between Unicode and the code pages of drawings, and resolves the escapes that stand for
 * characters a page lacks. A CodePage holds a number from the table, whose row gives its DXF name
 * and the name iconv knows it by. decode and encode alternate between converting as far as
 * possible and treating one failing character by hand, so no input stops them. Whole text files
 * are tried as Unicode first.
 */
#include "drawing/database/files/CodePage.h"

#include <QStringDecoder>

#include <algorithm>
#include <iconv.h>
#include <map>

namespace {

struct KnownPage {
    int number;
    const char* dxfName;
    const char* systemName;
};

// The first row is the fallback for unknown numbers and must stay first. Two rows may share a
// system name, as 22 and 38 do, yet remain separate so that each keeps its own DXF name.
constexpr KnownPage kKnownPages[] = {
    {30, "ANSI_1252", "CP1252"},     {2, "ISO8859-1", "ISO-8859-1"}, {3, "ISO8859-2", "ISO-8859-2"},
    {4, "ISO8859-3", "ISO-8859-3"},  {5, "ISO8859-4", "ISO-8859-4"}, {6, "ISO8859-5", "ISO-8859-5"},
    {7, "ISO8859-6", "ISO-8859-6"},  {8, "ISO8859-7", "ISO-8859-7"}, {9, "ISO8859-8", "ISO-8859-8"},
    {10, "ISO8859-9", "ISO-8859-9"}, {11, "DOS437", "CP437"},        {12, "DOS850", "CP850"},
    {13, "DOS852", "CP852"},         {14, "DOS855", "CP855"},        {15, "DOS857", "CP857"},
    {16, "DOS860", "CP860"},         {17, "DOS861", "CP861"},        {18, "DOS863", "CP863"},
    {19, "DOS864", "CP864"},         {20, "DOS865", "CP865"},        {21, "DOS869", "CP869"},
    {22, "DOS932", "CP932"},         {23, "MACINTOSH", "MACINTOSH"}, {24, "BIG5", "CP950"},
    {25, "KSC5601", "CP949"},        {26, "JOHAB", "JOHAB"},         {27, "DOS866", "CP866"},
    {28, "ANSI_1250", "CP1250"},     {29, "ANSI_1251", "CP1251"},    {31, "GB2312", "CP936"},
    {32, "ANSI_1253", "CP1253"},     {33, "ANSI_1254", "CP1254"},    {34, "ANSI_1255", "CP1255"},
    {35, "ANSI_1256", "CP1256"},     {36, "ANSI_1257", "CP1257"},    {37, "ANSI_874", "CP874"},
    {38, "ANSI_932", "CP932"},       {39, "ANSI_936", "CP936"},      {40, "ANSI_949", "CP949"},
    {41, "ANSI_950", "CP950"},       {42, "ANSI_1361", "JOHAB"},     {44, "ANSI_1258", "CP1258"},
};

const KnownPage& knownPage(int number)
{
    // Number 43 has no row, so it gives ANSI_1252.
    const auto page = std::ranges::find(kKnownPages, number, &KnownPage::number);
    return page == std::end(kKnownPages) ? kKnownPages[0] : *page;
}

// Owns one iconv state, which must be closed exactly once; hence no copying.
class Converter {
public:
    // iconv_open takes the target first.
    Converter(const char* from, const char* to) : m_state(iconv_open(to, from)) {}
    Converter(const Converter&) = delete;
    ~Converter()
    {
        if (isOpen())
            iconv_close(m_state);
    }

    /// Converts up to the first character that has no equivalent, and leaves `input` there.
    QByteArray convert(QByteArrayView& input)
    {
        // Leaves the input untouched, so the callers go on one character at a time by their
        // fallback.
        if (!isOpen())
            return {};
        // Ample room: a CP1252 byte, for one, becomes two bytes of UTF-16.
        QByteArray output(input.size() * 4, Qt::Uninitialized);
        char* in = const_cast<char*>(input.data());
        char* out = output.data();
        std::size_t inLeft = input.size();
        std::size_t outLeft = output.size();
        // The result is not needed: where the conversion stopped shows in inLeft.
        iconv(m_state, &in, &inLeft, &out, &outLeft);
        // Writes out anything iconv still holds and resets its state, so that the next text starts
        // afresh with this kept converter.
        iconv(m_state, nullptr, nullptr, &out, &outLeft);
        input = input.last(qsizetype(inLeft));
        return output.first(out - output.data());
    }

private:
    bool isOpen() const { return m_state != reinterpret_cast<iconv_t>(-1); }

    iconv_t m_state;
};

Converter& converter(const char* from, const char* to)
{
    // One set per thread, since an iconv state cannot serve two at once. The keys compare
    // addresses, not text, which works because the names come from the table and from kUtf16.
    // References into a map stay good as it grows.
    thread_local std::map<std::pair<const char*, const char*>, Converter> converters;
    return converters.try_emplace({from, to}, from, to).first->second;
}

// Naming the byte order keeps a byte order mark out of the output.
constexpr const char* kUtf16 = "UTF-16LE";

} // namespace

CodePage CodePage::fromDwgNumber(int number)
{
    CodePage page;
    // Stores the number of the row found, so an unknown number turns into 30 here.
    page.m_number = knownPage(number).number;
    return page;
}

CodePage CodePage::fromDxfName(const QString& name)
{
    for (const KnownPage& page : kKnownPages) {
        if (name.compare(page.dxfName, Qt::CaseInsensitive) == 0)
            return fromDwgNumber(page.number);
    }
    return {};
}

QString CodePage::dxfName() const
{
    return knownPage(m_number).dxfName;
}

QString CodePage::decode(QByteArrayView bytes) const
{
    // Plain ASCII needs no converter.
    if (std::ranges::all_of(bytes, [](uchar byte) { return byte < 0x80; }))
        return QString::fromLatin1(bytes);

    QString text;
    while (!bytes.empty()) {
        const QByteArray wide = converter(knownPage(m_number).systemName, kUtf16).convert(bytes);
        text.append(reinterpret_cast<const QChar*>(wide.data()), wide.size() / 2);
        // What is left begins with a byte the page cannot convert. It is taken as the character of
        // the same number, so 0x81 would become U+0081, and the loop always moves on.
        if (!bytes.empty()) {
            text += QLatin1Char(bytes.front());
            bytes = bytes.sliced(1);
        }
    }
    return text;
}

QByteArray CodePage::encode(const QString& text) const
{
    if (std::ranges::all_of(text, [](QChar character) { return character.unicode() < 0x80; }))
        return text.toLatin1();

    QByteArray bytes;
    // A view of the text's own memory, two bytes to each QChar.
    QByteArrayView wide(reinterpret_cast<const char*>(text.data()), text.size() * 2);
    while (!wide.empty()) {
        bytes += converter(kUtf16, knownPage(m_number).systemName).convert(wide);
        if (!wide.empty()) {
            // The low byte comes first: 2D 4E gives 0x2D | 0x4E << 8 = 0x4E2D, written as \U+4E2D.
            // Padding makes E9 into 00E9, as the reader expects four digits. A character beyond
            // U+FFFF becomes two escapes, one for each surrogate.
            bytes +=
                "\\U+" + QByteArray::number(uchar(wide[0]) | uchar(wide[1]) << 8, 16).toUpper().rightJustified(4, '0');
            wide = wide.sliced(2);
        }
    }
    return bytes;
}

QString withoutUnicodeEscapes(QString text)
{
    // "\M+n" counts the Far Eastern code pages from 1.
    constexpr int kMultibytePages[] = {38, 41, 40, 42, 39};
    // Each round steps past the character just put in, so a backslash that came from an escape
    // does not start another.
    for (qsizetype at = 0; (at = text.indexOf('\\', at)) >= 0; ++at) {
        const QStringView escape = QStringView(text).mid(at + 1, 7);
        bool isNumber = false;
        if (escape.startsWith('\\')) {
            // Skips the second backslash as well, so an escape behind a doubled one stays as
            // written. Both backslashes remain in the text.
            ++at;
        } else if (escape.startsWith(u"U+") && escape.size() >= 6) {
            // \U+00E9 is seven characters and becomes one. If the four are no hexadecimal number,
            // the text stays as it is.
            const ushort code = escape.mid(2, 4).toUShort(&isNumber, 16);
            if (isNumber)
                text.replace(at, 7, QChar(code));
        } else if (escape.startsWith(u"M+") && escape.size() == 7 && escape[2] >= '1' && escape[2] <= '5') {
            // In \M+182A0 the digit 1 picks the first page, 38, and 82A0 splits into the bytes 82
            // and A0, high byte first, which CP932 reads as U+3042. The whole escape is eight
            // characters.
            const ushort code = escape.mid(3).toUShort(&isNumber, 16);
            const char pair[] = {char(code >> 8), char(code)};
            if (isNumber)
                text.replace(at, 8,
                             CodePage::fromDwgNumber(kMultibytePages[escape[2].digitValue() - 1])
                                 .decode(QByteArrayView(pair, 2)));
        }
    }
    return text;
}

QString decodeTextFile(QByteArrayView bytes)
{
    // A byte order mark decides the encoding; without one UTF-8 is assumed. Stateless makes a
    // sequence cut off at the end an error, where the decoder would otherwise wait for more.
    QStringDecoder decoder(QStringDecoder::encodingForData(bytes).value_or(QStringDecoder::Utf8),
                           QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    // The error is known only after decoding. A lone E9 byte is no valid UTF-8, so such a file is
    // read again in the default code page.
    return decoder.hasError() ? CodePage().decode(bytes) : text;
}
