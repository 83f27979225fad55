/*
 * Reads and writes plot style tables and applies them to the traits of what is drawn. A file is a
 * short text header, three sizes words and a zlib stream; read inflates the stream, parse turns
 * its lines into a tree of nodes, and the styles are taken from that, while write goes the
 * opposite way through formatted. When plotting, restyle gives out a function that finds the name
 * of an object's style and passes it to apply, which picks the style with styleFor and changes
 * colour and lineweight. A table goes either by colour number or by style name, and that choice
 * runs through all these steps.
 */
#include "drawing/plot/PlotStyleTable.h"

#include "drawing/database/objects/NamedEntries.h"
#include "drawing/database/runtime/OdError.h"

#include <QRegularExpression>
#include <unordered_map>

#include <zlib.h>

#include <algorithm>
#include <cmath>

#include <memory>

namespace {

constexpr int kIndexColours = 255;
/// The colour word's top byte: 0xC2 plots the low three bytes, 0xC3 the object's own colour.
constexpr std::uint32_t kTrueColour = 0xC2000000;
// Written for a style without a colour. When read, any top byte other than that of kTrueColour
// leaves the colour unset.
constexpr std::uint32_t kObjectColour = 0xC3FFFFFF;
// One bit of the colour policy, so it is tested with & and written with |.
constexpr int kGreyscalePolicy = 2;
/// A lineweight index this high plots the object's own.
constexpr int kObjectLineweight = 255;
constexpr const char* kCodec = "pmzlibcodec";
/// After the codec's name: a checksum, the inflated size and the deflated size, each four bytes.
constexpr int kSizesLength = 12;

/// The standard lineweights in millimetres, as a table lists them.
constexpr double kLineweights[] = {0.00, 0.05, 0.09, 0.10, 0.13, 0.15, 0.18, 0.20, 0.25, 0.30, 0.35, 0.40, 0.45, 0.50,
                                   0.53, 0.60, 0.65, 0.70, 0.80, 0.90, 1.00, 1.06, 1.20, 1.40, 1.58, 2.00, 2.11};

QByteArray inflated(const QByteArray& data, std::uint32_t expected)
{
    // The stored size is only a hint: a table is small, and a hostile one must not make us allocate much.
    constexpr std::uint32_t kLargest = 16 << 20;
    // Starts between 1 KB and 16 MB whatever the file claims; a stated size of 0 still gives 1024
    // bytes. The contents are uninitialized, so the array is cut to total_out before it is
    // returned.
    QByteArray out(int(std::clamp<std::uint32_t>(expected, 1024, kLargest)), Qt::Uninitialized);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = uInt(data.size());
    int status = Z_OK;
    while (status == Z_OK) {
        // inflate needs free room to make progress, so a full buffer is doubled before the next
        // call. At the upper limit the loop stops with Z_OK, which counts as failure below.
        if (stream.total_out >= uLong(out.size())) {
            if (out.size() >= int(kLargest))
                break;
            out.resize(std::min<qsizetype>(out.size() * 2, kLargest));
        }
        // Set again on each round, because resize may move the buffer. The input pointers are set
        // once, since zlib advances them itself.
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + stream.total_out);
        stream.avail_out = uInt(out.size() - stream.total_out);
        status = inflate(&stream, Z_NO_FLUSH);
    }
    out.resize(qsizetype(stream.total_out));
    // Both ways out of the loop pass here, so zlib's state is always released.
    inflateEnd(&stream);
    // Only a stream that reached its end counts. Truncated, damaged or oversized data gives an
    // empty array, which read reports as an error.
    return status == Z_STREAM_END ? out : QByteArray();
}

/// The nested `key{ ... }` and `key=value` lines as a tree.
struct Node {
    QString value;
    // Kept in file order, and keys may repeat. Each node is allocated on its own so that its
    // address holds when the vector grows: parse keeps pointers to nodes that are still open.
    std::vector<std::pair<QString, std::unique_ptr<Node>>> children;

    // Gives the first child of that name, or null.
    const Node* child(const QString& key) const
    {
        for (const auto& [name, node] : children) {
            if (name == key)
                return node.get();
        }
        return nullptr;
    }
    // A missing key and an empty value both give an empty string.
    QString text(const QString& key) const
    {
        const Node* found = child(key);
        return found ? found->value : QString();
    }
};

Node parse(const QString& text)
{
    Node root;
    // The innermost open block is at the back. The root stays at the front and is never popped, so
    // a surplus closing brace does no harm.
    std::vector<Node*> open{&root};
    // Counts the root too. It bounds the nesting, and with it the recursion when the tree is
    // destroyed.
    constexpr size_t kDeepest = 8;
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (line == u'}') {
            if (open.size() > 1)
                open.pop_back();
            continue;
        }
        if (line.endsWith(u'{')) {
            Node& node =
                *open.back()->children.emplace_back(line.chopped(1).trimmed(), std::make_unique<Node>()).second;
            if (open.size() < kDeepest)
                open.push_back(&node);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        // Only the first equals sign separates, so a value may contain others.
        QString value = line.mid(equals + 1);
        // Texts open with a quote and run to the end of the line, closing quote or not.
        if (value.startsWith(u'"'))
            value = value.mid(1).chopped(value.endsWith(u'"') && value.size() > 1 ? 1 : 0);
        auto leaf = std::make_unique<Node>();
        leaf->value = value;
        open.back()->children.emplace_back(line.left(equals).trimmed(), std::move(leaf));
    }
    return root;
}

// Writes what parse reads back. Texts get an opening quote and no closing one, as the format has
// it, so a text must not contain a line break.
QString formatted(const PlotStyleTable& table)
{
    QString text;
    text += QStringLiteral("description=\"%1\n").arg(table.description());
    text += QStringLiteral("aci_table_available=%1\n").arg(table.isColourDependent() ? "TRUE" : "FALSE");
    text += QStringLiteral("scale_factor=1.0\napply_factor=FALSE\ncustom_lineweight_display_units=0\n");
    if (table.isColourDependent()) {
        text += QStringLiteral("aci_table{\n");
        for (int index = 0; index < int(table.styles().size()); ++index)
            text += QStringLiteral(" %1=\"%2\n").arg(index).arg(table.styles()[index].name);
        text += QStringLiteral("}\n");
    }
    text += QStringLiteral("plot_style{\n");
    int index = 0;
    for (const PlotStyle& style : table.styles()) {
        // Only the low 24 bits of the colour are used, so its alpha cannot disturb the marker in
        // the top byte.
        const std::uint32_t colour = style.colour ? kTrueColour | (*style.colour & 0xFFFFFF) : kObjectColour;
        int weight = kObjectLineweight;
        if (style.lineWeight) {
            // Weights are in hundredths of a millimetre and the file stores an index, so the
            // nearest listed one is taken. A weight of 27 lies 2 from 0.25 and 3 from 0.30, so
            // index 8 is written and 25 is read back.
            const auto nearest = std::ranges::min_element(
                kLineweights, {}, [&](double mm) { return std::abs(mm * 100 - *style.lineWeight); });
            weight = int(nearest - std::begin(kLineweights));
        }
        text +=
            QStringLiteral(" %1{\n  name=\"%2\n  localized_name=\"%2\n  description=\"\n").arg(index++).arg(style.name);
        // The word is written as a signed number, so black, 0xC2000000, appears as -1040187392.
        text += QStringLiteral("  color=%1\n  mode_color=%1\n").arg(std::int32_t(colour));
        text += QStringLiteral("  color_policy=%1\n").arg(style.isGreyscale ? kGreyscalePolicy | 1 : 1);
        text += QStringLiteral("  physical_pen_number=0\n  virtual_pen_number=0\n  screen=%1\n").arg(style.screening);
        text += QStringLiteral("  linepattern_size=0.5\n  linetype=31\n  adaptive_linetype=TRUE\n");
        text += QStringLiteral("  lineweight=%1\n  fill_style=73\n  end_style=4\n  join_style=5\n }\n").arg(weight);
    }
    // The indices written above refer to this list, so the file carries it along and read uses it
    // in place of the built-in one.
    text += QStringLiteral("}\ncustom_lineweight_table{\n");
    for (size_t i = 0; i < std::size(kLineweights); ++i)
        text += QStringLiteral(" %1=%2\n").arg(i).arg(kLineweights[i], 0, 'f', 2);
    text += QStringLiteral("}\n");
    return text;
}

// Fades a colour towards white, keeping the given percentage of its ink. Black at 50 gives 255 -
// 127 = 128 in each channel, 100 changes nothing and 0 gives white. Alpha is kept.
QRgb screened(QRgb colour, int screening)
{
    const int keep = std::clamp(screening, 0, 100);
    const auto fade = [&](int channel) { return 255 - (255 - channel) * keep / 100; };
    return qRgba(fade(qRed(colour)), fade(qGreen(colour)), fade(qBlue(colour)), qAlpha(colour));
}

} // namespace

QRgb toGrey(QRgb colour)
{
    // qGray weighs the channels, green most, so pure red becomes 87 and not a third of 255.
    const int grey = qGray(colour);
    return qRgba(grey, grey, grey, qAlpha(colour));
}

PlotStyleTable PlotStyleTable::monochrome(bool isColourDependent)
{
    PlotStyleTable table;
    table.m_isColourDependent = isColourDependent;
    table.m_description = QStringLiteral("Noir pour toutes les couleurs");
    if (isColourDependent) {
        // The styles run from colour 1, so colour n stands at position n - 1, which is where
        // styleFor looks.
        for (int index = 1; index <= kIndexColours; ++index)
            table.m_styles.push_back({QStringLiteral("Color_%1").arg(index), qRgb(0, 0, 0)});
    } else {
        table.m_styles.push_back({QStringLiteral("Normal"), qRgb(0, 0, 0)});
    }
    return table;
}

PlotStyleTable PlotStyleTable::read(const QByteArray& file, bool isColourDependent)
{
    // The header is not of fixed length, so the sizes are found from the end of the codec's name.
    // The test below makes sure that all twelve bytes are there before `word` reads them.
    const qsizetype codec = file.indexOf(kCodec);
    if (!file.startsWith("PIAFILEVERSION") || codec < 0 ||
        codec + qsizetype(strlen(kCodec)) + kSizesLength > file.size())
        throw OdError(eInvalidInput, QStringLiteral("Ce fichier n'est pas une table de styles de tracé"));
    const qsizetype sizes = codec + qsizetype(strlen(kCodec));
    // Reads four bytes, lowest first: 10 27 00 00 gives 0x2710, or 10000. The cast to an unsigned
    // byte keeps a char above 0x7F from spreading its sign over the upper bits.
    const auto word = [&](int at) {
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | std::uint8_t(file[sizes + at + i]);
        return value;
    };
    // The word at 4 is the inflated size and only sets the first buffer. All the rest of the file
    // is handed over, as zlib finds the end of its stream itself.
    const QByteArray text = inflated(file.mid(sizes + kSizesLength), word(4));
    if (text.isEmpty())
        throw OdError(eInvalidInput, QStringLiteral("La table de styles de tracé est endommagée"));

    const Node root = parse(QString::fromLatin1(text));
    PlotStyleTable table;
    table.m_isColourDependent = isColourDependent;
    table.m_description = root.text(QStringLiteral("description"));
    std::vector<double> weights(std::begin(kLineweights), std::end(kLineweights));
    // The file's own list replaces the standard one entirely. Weights are taken in the order of
    // the lines, not by their keys.
    if (const Node* custom = root.child(QStringLiteral("custom_lineweight_table"))) {
        weights.clear();
        for (const auto& [key, node] : custom->children)
            weights.push_back(node->value.toDouble());
    }
    if (const Node* styles = root.child(QStringLiteral("plot_style"))) {
        for (const auto& [key, child] : styles->children) {
            const Node& node = *child;
            PlotStyle style;
            style.name = node.text(QStringLiteral("name"));
            // Read as a 64-bit number and then cut to 32 bits, so the signed and unsigned
            // spellings of a colour give the same word.
            const auto colour = std::uint32_t(node.text(QStringLiteral("color")).toLongLong());
            if ((colour & 0xFF000000) == kTrueColour)
                style.colour = qRgb(int(colour >> 16 & 0xFF), int(colour >> 8 & 0xFF), int(colour & 0xFF));
            style.isGreyscale = node.text(QStringLiteral("color_policy")).toInt() & kGreyscalePolicy;
            // A missing or unreadable value must count as 100; the 0 that toInt returns would plot
            // the style white.
            bool hasScreen = false;
            const int screen = node.text(QStringLiteral("screen")).toInt(&hasScreen);
            style.screening = hasScreen ? screen : 100;
            bool hasWeight = false;
            const int weight = node.text(QStringLiteral("lineweight")).toInt(&hasWeight);
            // An index outside the list, such as 255, leaves the weight unset, and the object
            // keeps its own. Rounding is needed because a weight times 100 may fall just below the
            // whole number.
            if (hasWeight && weight >= 0 && weight < int(weights.size()))
                style.lineWeight = int(std::lround(weights[weight] * 100));
            table.m_styles.push_back(std::move(style));
        }
    }
    return table;
}

QByteArray PlotStyleTable::write() const
{
    const QByteArray text = formatted(*this).toLatin1();
    // compress needs the room given by compressBound and then sets `length` to what it used, to
    // which the array is cut.
    uLongf length = compressBound(uLong(text.size()));
    QByteArray packed(qsizetype(length), Qt::Uninitialized);
    compress(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(text.data()),
             uLong(text.size()));
    packed.resize(qsizetype(length));

    QByteArray file =
        m_isColourDependent ? "PIAFILEVERSION_2.0,CTBVER1,compress\r\n" : "PIAFILEVERSION_2.0,STBVER1,compress\r\n";
    file += kCodec;
    // Lowest byte first, as `word` in read expects.
    const auto put = [&](std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            file += char(value >> (8 * i) & 0xFF);
    };
    // The checksum covers the packed bytes, not the text, and starts from 1, the initial value of
    // Adler-32.
    put(std::uint32_t(adler32(1, reinterpret_cast<const Bytef*>(packed.data()), uInt(packed.size()))));
    put(std::uint32_t(text.size()));
    put(std::uint32_t(packed.size()));
    return file + packed;
}

// Null means that the table says nothing about the object. The pointer leads into m_styles, so it
// holds only while the table lives unchanged.
const PlotStyle* PlotStyleTable::styleFor(const ResolvedTraits& traits, const QString& styleName) const
{
    if (m_isColourDependent) {
        // True colours have no number and get 0, which is out of range and so finds no style.
        // Number 7 gives m_styles[6]. The style's name plays no part in this kind of table.
        const int index = traits.color.isByColor() ? 0 : traits.color.colorIndex();
        return index >= 1 && index <= int(m_styles.size()) ? &m_styles[index - 1] : nullptr;
    }
    const auto found = std::ranges::find_if(
        m_styles, [&](const PlotStyle& style) { return style.name.compare(styleName, Qt::CaseInsensitive) == 0; });
    if (found != m_styles.end())
        return &*found;
    // Objects that name no style plot with the first, "Normal".
    return m_styles.empty() ? nullptr : &m_styles.front();
}

void PlotStyleTable::apply(ResolvedTraits& traits, const QString& styleName) const
{
    const PlotStyle* style = styleFor(traits, styleName);
    if (!style)
        return;
    // The style's colour takes the place of the object's, but the transparency stays the object's.
    QRgb colour = style->colour
                      ? qRgba(qRed(*style->colour), qGreen(*style->colour), qBlue(*style->colour), qAlpha(traits.rgba))
                      : traits.rgba;
    // Grey comes before screening, so the fading works on the grey value: pure red becomes 87, and
    // at 50 percent 255 - 84 = 171.
    if (style->isGreyscale)
        colour = toGrey(colour);
    traits.rgba = screened(colour, style->screening);
    if (style->lineWeight)
        traits.lineWeight = *style->lineWeight;
}

Restyle PlotStyleTable::restyle() const
{
    // Shared by all copies of the returned function, so each style's name is looked up once. A
    // style renamed later keeps its old name here until restyle is called again. The map has no
    // lock, so the copies must not run at the same time.
    auto names = std::make_shared<std::unordered_map<OdDbObjectId, QString>>();
    // Holds a copy of the table, so the function may outlive the table it came from.
    return [table = *this, names](ResolvedTraits& traits) {
        QString name;
        // The look-up is skipped where it is not needed: by colour the name is ignored, and an
        // object without a style passes an empty one.
        if (!table.m_isColourDependent && traits.plotStyle) {
            auto found = names->find(traits.plotStyle);
            if (found == names->end())
                found = names->emplace(traits.plotStyle, namedEntryKey(traits.plotStyle)).first;
            name = found->second;
        }
        table.apply(traits, name);
    };
}
