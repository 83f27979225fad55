// The reader module for DGN V7. GDAL decodes the elements, but says nothing of the cells that hold them, nor of what
// it skips: for that we walk the element headers ourselves.
#include "drawing/formats/foreign/ForeignModel.h"

#include <QRegularExpression>
#include <QtEndian>
#include <ogrsf_frmts.h>

#include <cmath>
#include <numbers>
#include <set>

namespace {

enum ElementType { kCell = 2, kEllipse = 15, kArc = 16 };

// One for each element header in the file, kept in file order because readElements looks them up
// by GDAL's feature id.
struct Element {
    int type = 0;
    /// A graphic element that is neither deleted nor a part of a complex one.
    bool standsAlone = false;
    /// The index of the outermost cell that it lies in, or -1.
    int cell = -1;
    QString cellName;
};

/// Three characters to a word.
QString radix50(quint16 word)
{
    // A word is 1600a + 40b + c, each an index into this table: "CEL" is 3 * 1600 + 5 * 40 + 12 =
    // 5012. The first % 40 keeps words from 64,000 on inside the table.
    constexpr char kCharacters[] = " ABCDEFGHIJKLMNOPQRSTUVWXYZ$. 0123456789";
    return QString::fromLatin1(QByteArray() + kCharacters[word / 1600 % 40] + kCharacters[word / 40 % 40] +
                               kCharacters[word % 40]);
}

// Decides what may be reported as skipped. Cell headers, type 2, are not in the list, as they
// become groups and have no shape of their own.
bool isGraphic(int type)
{
    static const std::set<int> kTypes = {3,  4,  6,  7,  11, 12, 14, 15, 16, 17, 18, 19,
                                         21, 22, 23, 24, 25, 26, 27, 28, 33, 35, 36, 87};
    return kTypes.contains(type);
}

/// Nothing when the file ends within an element.
std::optional<std::vector<Element>> scanElements(const QByteArray& file)
{
    constexpr quint16 kEndOfDesign = 0xFFFF;
    constexpr quint16 kComplexBit = 0x0080;
    constexpr quint16 kDeletedBit = 0x8000;
    constexpr int kCellLengthWord = 18;
    qsizetype start = 0;
    // Counts words from the current element, as `start` is captured by reference. Past the end of
    // the file it gives 0 instead of reading beyond the buffer.
    const auto word = [&](int index) -> quint16 {
        const qsizetype at = start + 2 * index;
        return at + 2 <= file.size() ? qFromLittleEndian<quint16>(file.constData() + at) : 0;
    };

    std::vector<Element> elements;
    int cell = -1;
    // The second word counts the words that follow the first two, so a value of 20 makes an
    // element of 44 bytes. Each step is at least 4 bytes, so the loop ends even on zeros.
    for (qsizetype cellEnd = 0; start + 4 <= file.size() && word(0) != kEndOfDesign; start += 4 + 2 * word(1)) {
        if (start + 4 + 2 * word(1) > file.size())
            return std::nullopt;
        const int type = word(0) >> 8 & 0x7F;
        // Deleted elements and parts are added too; leaving them out would shift the indexes that
        // the feature ids refer to.
        Element& element = elements.emplace_back(type, isGraphic(type) && !(word(0) & (kComplexBit | kDeletedBit)));
        // A cell nested in another starts before cellEnd, so it is treated as content and its
        // elements stay with the outermost cell.
        if (start < cellEnd) {
            element.cell = cell;
        } else if (type == kCell) {
            cell = int(elements.size()) - 1;
            // Word 18 counts the words after itself. If it holds 100, the cell ends 2 * 119 = 238
            // bytes after its start.
            cellEnd = start + 2 * (kCellLengthWord + 1 + word(kCellLengthWord));
            element.cellName = (radix50(word(kCellLengthWord + 1)) + radix50(word(kCellLengthWord + 2))).trimmed();
        }
    }
    return elements;
}

void addPoints(const OGRSimpleCurve& curve, ForeignShape& shape)
{
    for (const OGRPoint& point : curve)
        shape.coordinates << point.getX() << point.getY() << point.getZ();
}

/// Appends what the geometry holds, each shape starting as a copy of `shape`.
void addGeometry(const OGRGeometry& geometry, ForeignShape shape, QList<ForeignShape>& shapes)
{
    // `shape` is passed by value, so each part starts from the same blank and not from the
    // coordinates of the part before.
    if (const auto* parts = dynamic_cast<const OGRGeometryCollection*>(&geometry)) {
        for (const OGRGeometry* part : *parts)
            addGeometry(*part, shape, shapes);
        return;
    }
    if (const auto* point = dynamic_cast<const OGRPoint*>(&geometry)) {
        // The text, its height and its angle are already in the blank shape; the point only places
        // it.
        shape.kind = ForeignShape::kText;
        shape.coordinates = {point->getX(), point->getY(), point->getZ()};
    } else if (const auto* polygon = dynamic_cast<const OGRPolygon*>(&geometry)) {
        shape.kind = shape.kind == ForeignShape::kArea ? ForeignShape::kArea : ForeignShape::kOutline;
        for (const OGRLinearRing* ring : *polygon) {
            addPoints(*ring, shape);
            // The rings share one flat list of coordinates, which these counts divide: rings of 5
            // and 4 points give 27 numbers and the counts 5 and 4.
            shape.counts << ring->getNumPoints();
        }
    } else if (const auto* curve = dynamic_cast<const OGRSimpleCurve*>(&geometry)) {
        // An ellipse or arc arrives as a plain run of points, so the kind that blankShapeOf took
        // from the element's type must be kept.
        shape.kind = shape.kind == ForeignShape::kArc ? ForeignShape::kArc : ForeignShape::kLine;
        addPoints(*curve, shape);
    }
    shapes << shape;
}

/// All but the geometry. GDAL gives colours and text sizes only in a style text: LABEL(t:"A",c:#ffffff,s:1.000g,a:30)
ForeignShape blankShapeOf(OGRFeature& feature)
{
    constexpr int kHundredthsPerWeight = 13;
    QString style = QString::fromLatin1(feature.GetStyleString());
    // Cuts off the quoted text, in which ",s:" could pass for a parameter. The example above
    // leaves ",c:#ffffff,s:1.000g,a:30)", with the comma that the patterns need. Without a quoted
    // text lastIndexOf gives -1, and the whole style stays.
    style = style.mid(style.lastIndexOf("\",") + 1);
    const auto parameter = [&](const QString& pattern) { return QRegularExpression(pattern).match(style).captured(1); };

    ForeignShape shape;
    const int type = feature.GetFieldAsInteger("Type");
    const bool isFilled = QByteArray(feature.GetStyleString()).startsWith("BRUSH");
    shape.kind = type == kEllipse || type == kArc ? ForeignShape::kArc
                 : isFilled                       ? ForeignShape::kArea
                                                  : ForeignShape::kLine;
    shape.layer = QString("Level %1").arg(feature.GetFieldAsInteger("Level"));
    shape.lineWeight = kHundredthsPerWeight * feature.GetFieldAsInteger("Weight");
    // Searches the whole style, but the greedy ".*" finds the last colour, so one written in the
    // text before it does not count. "c:#ff8000" becomes 0xFFFF8000, and 0 means that no colour
    // was found.
    const QString color =
        QRegularExpression(".*c:#([0-9a-f]{6})").match(QString::fromLatin1(feature.GetStyleString())).captured(1);
    shape.color = color.isEmpty() ? 0 : 0xFF000000 | color.toUInt(nullptr, 16);
    shape.text = QString::fromLatin1(feature.GetFieldAsString("Text"));
    shape.textHeight = parameter(",s:([0-9.]+)g").toDouble();
    // From degrees to radians. A style without this parameter captures nothing, which converts to
    // 0.
    shape.textAngle = parameter(",a:(-?[0-9.]+)").toDouble() * std::numbers::pi / 180;
    return shape;
}

void readElements(OGRLayer& layer, std::vector<Element>& elements, ForeignModel& model)
{
    int currentCell = -1;
    for (const OGRFeatureUniquePtr& feature : layer) {
        const OGRGeometry* geometry = feature->GetGeometryRef();
        // The cast turns a negative id into a huge one, so this one test covers both ends of the
        // range.
        if (!geometry || std::size_t(feature->GetFID()) >= elements.size())
            continue;
        Element& element = elements[feature->GetFID()];
        // Marks the element as read. Those still marked as standing alone afterwards are the ones
        // that tessarReadForeignModel counts as skipped.
        element.standsAlone = false;
        // A new group starts whenever the cell changes: cells -1, -1, 5, 5, -1 give three groups.
        // The test for no groups is for a first element outside any cell, where -1 equals the
        // starting value.
        if (std::exchange(currentCell, element.cell) != element.cell || model.groups.isEmpty()) {
            const QString name = element.cell < 0 ? "" : elements[element.cell].cellName;
            // An empty name is left to elements outside cells, so a cell without a name needs this
            // one.
            model.groups.append({.name = element.cell >= 0 && name.isEmpty() ? "Cell" : name});
        }
        addGeometry(*geometry, blankShapeOf(*feature), model.groups.last().shapes);
    }
}

} // namespace

extern "C" void tessarReadForeignModel(const QString& path, const QByteArray& contents, ForeignModel& model)
{
    // Tested before GDAL opens the file, as the message further down would not tell the user what
    // to do about V8.
    if (contents.startsWith("\xD0\xCF\x11\xE0")) {
        model.failure = "Le format DGN V8 n'est pas pris en charge : enregistrez le fichier au format DGN V7.";
        return;
    }
    CPLSetErrorHandler(CPLQuietErrorHandler);
    RegisterOGRDGN();
    const GDALDatasetUniquePtr design(GDALDataset::Open(qUtf8Printable(path), GDAL_OF_VECTOR | GDAL_OF_READONLY));
    std::optional<std::vector<Element>> elements = scanElements(contents);
    if (!design || design->GetLayerCount() == 0 || !elements) {
        model.failure = "Ce n'est pas un fichier DGN V7 complet.";
        return;
    }

    readElements(*design->GetLayer(0), *elements, model);
    // Text nodes only head their texts.
    constexpr int kTextNode = 7;
    // Must follow readElements, which clears the flag of each element that it turns into shapes.
    const auto skipped = std::ranges::count_if(
        *elements, [](const Element& element) { return element.standsAlone && element.type != kTextNode; });
    // Fails only when elements were skipped and none was read. A design with nothing to draw
    // passes as an empty model, without a warning.
    if (skipped > 0 && model.groups.isEmpty())
        model.failure = "Aucun élément du fichier n'est lisible.";
    else if (skipped > 0)
        model.warnings
            << QString("%1 élément(s) DGN d'un type non pris en charge n'ont pas été importés.").arg(skipped);
}
