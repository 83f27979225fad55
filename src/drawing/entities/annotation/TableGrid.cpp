/*
 * Carries a table through DWG in two layouts, cell by cell or as nested contents and styles, and
 * writes it to DXF. The DWG functions serve both directions: the filer writes a variable or
 * overwrites it, so locals are loaded with what should be written and tested again after the call.
 * What a grid does not hold is still stepped over, because fields are known by their order alone.
 * `fileDwgCells` goes through `fileCell`; `fileDwgContent` goes through `fileContentCell`, and
 * files the spans after the cells they refer to.
 */
#include "drawing/entities/annotation/TableGrid.h"

#include "drawing/database/filing/OdDbDxfFiler.h"

namespace {

using Filer = OdDbDwgFiler;

enum CellKind : std::int16_t { kTextCell = 1, kBlockCell };
constexpr std::int16_t kUsualTableFlags = 22;

enum ValueType { kNoValue, kInteger, kReal, kString = 4, kReference = 0x40, kBuffer = 0x80, kItems = 0x100 };
enum ValueFlags { kIsEmpty = 1, kUsualValueFlags = 6 };

/// Values that we pass over on reading, and write as zero.
template <class... Types>
void blank(Filer& file)
{
    (file.constant(Types()), ...);
}

void blankReference(Filer& file, OdDb::ReferenceType type = OdDb::kHardPointer)
{
    OdDbObjectId none;
    file.reference(none, type);
}

/// A list that we pass over on reading, and write empty.
template <class Count = std::int32_t, class SkipItem>
void blankList(Filer& file, SkipItem skipItem)
{
    // The elements carry nothing but the count. It is zero on writing; on reading, a stored count
    // of 3 runs `skipItem` three times.
    std::vector<char> items;
    file.list<Count>(items, [&](char) { skipItem(); });
}

/// A flag, written as zero, and what follows when it is set.
template <class Flag, class Skip>
void blankOption(Filer& file, Skip skip)
{
    // It starts as zero, so on writing `skip` does not run.
    Flag isSet{};
    file(isSet);
    if (isSet)
        skip();
}

/// Tables hold whole colours even in the formats that otherwise have only an index.
void fileColor(Filer& file, OdCmColor& color)
{
    if (file.since(OdDb::kR2004))
        return file(color);
    std::uint32_t packed = color.packed();
    std::uint8_t names = 0;
    blank<std::int16_t>(file);
    file(packed, names);
    // Each of the two low bits announces one string: 3 has two to pass over, 2 has one. On writing
    // `names` is zero and none follows.
    for (int i = std::popcount(names & 3u); i > 0; --i)
        blank<QString>(file);
    color = OdCmColor::fromPacked(packed);
}

void blankColor(Filer& file)
{
    OdCmColor color;
    fileColor(file, color);
}

/// From the 2007 format on: a typed value, then its text.
void fileValue(Filer& file, QString& text)
{
    // An empty text gives flags 7 and type 0, any other text flags 6 and type 4.
    int flags = kUsualValueFlags | (text.isEmpty() ? kIsEmpty : 0);
    int type = text.isEmpty() ? kNoValue : kString;
    // The bytes are UTF-16 with the closing null: "AB" takes 2 * 2 + 2 = 6.
    QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), 2 * text.size() + 2);
    file(flags, type);
    // These carry no data here. Clearing the bytes matters on reading, where they still hold the
    // old text and would be taken for a value below.
    if (flags & kIsEmpty || type == kBuffer || type == kItems)
        bytes.clear();
    else if (type == kNoValue || type == kInteger)
        blank<int>(file);
    else if (type == kReal)
        blank<double>(file);
    else if (type == kReference)
        blankReference(file);
    else
        file.sizedBytes(bytes);
    blank<int, QString>(file); // the unit and the format
    file(text);
    // A string value replaces the text just read. The closing null is left off: 6 bytes give 6 / 2
    // - 1 = 2 characters.
    if (file.isReading() && type == kString && bytes.size() >= 2)
        text = QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2 - 1);
}

// Up to the 2007 format.

void fileCellOverrides(Filer& file, TableCell& cell)
{
    bool hasOverrides = cell.overrides != 0;
    file(hasOverrides);
    if (!hasOverrides)
        return;
    int flags = cell.overrides;
    // Two flags tell three cases: `kNoFill` alone is an explicit lack of fill, and together with
    // `kFill` it is a fill with its colour. On reading this is a first guess, replaced below if
    // the file has the value.
    bool hasNoFill = !(flags & TableCell::kFill);
    file(flags);
    blank<std::uint8_t>(file); // which edges are a neighbour's
    if (flags & TableCell::kAlignment)
        file(cell.alignment);
    if (flags & TableCell::kNoFill)
        file(hasNoFill);
    if (flags & TableCell::kFill)
        fileColor(file, cell.fill);
    if (flags & TableCell::kTextColor)
        fileColor(file, cell.textColor);
    if (flags & TableCell::kTextStyle)
        file.hardPointer(cell.textStyle);
    if (flags & TableCell::kTextHeight)
        file(cell.textHeight);
    // Keeps the six overrides that a cell can hold and drops `kFill` if the file says there is
    // none: flags of 0x46 with `hasNoFill` set become 2. On writing, a cell's own six bits come
    // out unchanged.
    cell.overrides = flags & 0x3F & ~(hasNoFill && flags & TableCell::kNoFill ? TableCell::kFill : 0);

    constexpr int kFirstEdgeColor = 0x40;
    // The loop tests `flags`, not the trimmed `cell.overrides`, as the edge bits decide how much
    // there is to pass over. For the second edge they are 0x80 for the colour, 0x800 for the
    // weight and 0x8000 for the visibility.
    for (int edge = 0; edge < 4; ++edge) {
        const int colorFlag = kFirstEdgeColor << edge;
        if (flags & colorFlag)
            blankColor(file);
        for (const int weightOrVisibility : {colorFlag << 4, colorFlag << 8}) {
            if (flags & weightOrVisibility)
                blank<std::int16_t>(file);
        }
    }
}

void fileCell(Filer& file, TableCell& cell)
{
    // On reading, this is overwritten at once; from there on `kind`, not `cell.block`, decides the
    // branches.
    CellKind kind = cell.block ? kBlockCell : kTextCell;
    file(kind);
    blank<std::uint8_t>(file);
    file(cell.isCovered);
    blank<bool>(file); // a block is scaled to fit
    file(cell.columnSpan, cell.rowSpan, cell.rotation);
    OdDbObjectId field;
    // One handle serves both kinds: the block, or the field behind a text. On writing, the field
    // is null.
    file.hardPointer(kind == kBlockCell ? cell.block : field);
    if (kind == kBlockCell) {
        file(cell.blockScale);
        blankOption<bool>(file, [&] {
            blankList<std::int16_t>(file, [&] { blankReference(file), blank<std::int16_t, QString>(file); });
        });
    } else if (file.before(OdDb::kR2007) && !field) {
        // Before 2007 the text is here unless a field supplies it; such a cell keeps the text it
        // had, which is empty in a new cell.
        file(cell.text);
    }
    fileCellOverrides(file, cell);
    // From 2007 on the text comes after the overrides, and block cells have this value too.
    if (file.since(OdDb::kR2007)) {
        blank<int>(file);
        fileValue(file, cell.text);
    }
}

// From the 2010 format on.

enum StyleKind { kOfCell = 1, kOfRow, kOfColumn, kOfTable };
enum Property { kRotation = 4, kScale = 8, kBackground = 0x200 };
/// The property that stands for each of a cell's overrides.
constexpr std::pair<int, TableCell::Override> kProperties[] = {{0x10, TableCell::kAlignment},
                                                               {0x20, TableCell::kTextColor},
                                                               {0x40, TableCell::kTextStyle},
                                                               {0x80, TableCell::kTextHeight}};

int propertiesOf(const TableCell& cell)
{
    // The bits differ from those of `overrides`, so they are translated: a rotated cell with its
    // own text height gives 4 | 0x80 = 0x84. Either of the two fill flags stands for the
    // background.
    int properties = (cell.rotation != 0 ? kRotation : 0) | (cell.blockScale != 1 ? kScale : 0) |
                     (cell.overrides & (TableCell::kFill | TableCell::kNoFill) ? kBackground : 0);
    for (const auto& [property, override] : kProperties)
        properties |= cell.overrides & override ? property : 0;
    return properties;
}

void fileContentFormat(Filer& file, TableCell& cell, int styleProperties)
{
    // The file holds a number for each field, whether it is set or not. They go into a copy, so
    // that those not marked as set leave the cell alone.
    TableCell format = cell;
    int properties = styleProperties;
    file(properties);
    blank<int, int, int, QString>(file); // flags, and the type, unit and format of the value
    file(format.rotation, format.blockScale);
    // The alignment takes a long here and its own 16 bits in the older layout.
    file.bitLong(format.alignment);
    file(format.textColor);
    file.hardPointer(format.textStyle);
    file(format.textHeight);

    // On reading, `properties` is now the stored mask, and what the surrounding style announced is
    // added: 0x20 here and 0x80 there take both the colour and the height. On writing, `take`
    // copies the cell's values onto themselves.
    properties |= styleProperties;
    const auto take = [&](int property, auto member) {
        if (properties & property)
            cell.*member = format.*member;
    };
    take(kRotation, &TableCell::rotation);
    take(kScale, &TableCell::blockScale);
    take(kProperties[0].first, &TableCell::alignment);
    take(kProperties[1].first, &TableCell::textColor);
    take(kProperties[2].first, &TableCell::textStyle);
    take(kProperties[3].first, &TableCell::textHeight);
    for (const auto& [property, override] : kProperties)
        cell.overrides |= properties & property ? override : 0;
}

void fileStyle(Filer& file, StyleKind kind, TableCell& cell)
{
    // With nothing set, a style ends after its kind and a zero. On reading, the real mask arrives
    // further down.
    int properties = file.isWriting() ? propertiesOf(cell) : 0;
    std::int16_t hasData = properties != 0;
    file.constant<int>(kind);
    file(hasData);
    if (!hasData)
        return;
    // "No fill" has no flag in this layout; the colour "none" stands for it.
    OdCmColor fill = cell.overrides & TableCell::kFill ? cell.fill : OdCmColor::fromIndex(OdCmColor::kIndexNone);
    file(properties);
    blank<int>(file); // how it merges
    file(fill);
    file.constant(1); // its contents flow
    // Turns the colour back into the pair of flags that the older layout uses: "none" gives
    // `kNoFill` alone, another colour gives both.
    if (file.isReading() && properties & kBackground) {
        cell.fill = fill;
        cell.overrides |= TableCell::kNoFill | (fill.colorMethod() == OdCmColor::kNone ? 0 : TableCell::kFill);
    }
    fileContentFormat(file, cell, properties);
    blankOption<std::int16_t>(file, [&] { blank<OdGePoint3d, OdGePoint3d>(file); }); // six margins
    blankList(file, [&] {
        blankOption<int>(file, [&] { // a border
            blank<int, int>(file);
            blankColor(file);
            blankReference(file);
            blank<int, int, double>(file);
        });
    });
}

void blankStyle(Filer& file, StyleKind kind)
{
    // A new cell sets nothing, so this writes an empty style. On reading it catches whatever is
    // there and is then dropped.
    TableCell none;
    fileStyle(file, kind, none);
}

void blankCustomData(Filer& file)
{
    blank<int>(file);
    blankList(file, [&] {
        QString text;
        file(text);
        fileValue(file, text);
    });
}

void fileCellContent(Filer& file, TableCell& cell)
{
    enum { kValue = 1, kField = 2, kBlock = 4 };
    // On reading, the stored kind replaces this. If a cell has several contents, the text of the
    // last value is the one that stays.
    int kind = cell.block && file.isWriting() ? kBlock : kValue;
    file(kind);
    if (kind == kValue)
        fileValue(file, cell.text);
    else if (kind == kField)
        blankReference(file);
    else if (kind == kBlock)
        file.hardPointer(cell.block);
    blankList(file, [&] { blankReference(file), blank<QString, int>(file); }); // attributes
    blankOption<std::int16_t>(file, [&] { fileContentFormat(file, cell, 0); });
}

void fileContentCell(Filer& file, TableCell& cell)
{
    blank<int, QString>(file); // its state and its tip
    blankCustomData(file);
    blankOption<int>(file, [&] { blankReference(file), blank<int, int, int>(file); }); // a data link
    // The argument is a size, not an element: one content if there is a block or a text, otherwise
    // none.
    std::vector<char> contents(cell.block || !cell.text.isEmpty());
    file.list(contents, [&](char) { fileCellContent(file, cell); });
    // Comes after the contents, so on reading the cell's own style wins over a format found in
    // them.
    fileStyle(file, kOfCell, cell);
    blank<int>(file);
    blankOption<int>(file, [&] { // where its contents were last laid out
        blank<int, double, double>(file);
        blankReference(file);
        blankList(file, [&] { blank<OdGePoint3d, OdGePoint3d, OdGePoint2d, OdGePoint2d, int>(file); });
    });
}

void fileSpans(Filer& file, TableGrid& grid)
{
    struct Span {
        std::uint32_t top, left, bottom, right;
    };
    const auto width = std::uint32_t(grid.columnWidths.size());
    std::vector<Span> spans;
    for (std::uint32_t i = 0; i < grid.cells.size(); ++i) {
        const TableCell& cell = grid.cells[i];
        // Both ends are inclusive. In a grid 4 wide, cell 5 spanning two by two gives top 1, left
        // 1, bottom 2, right 2. With no columns there are no cells, so nothing is divided by zero.
        if (cell.columnSpan > 1 || cell.rowSpan > 1)
            spans.push_back({i / width, i % width, i / width + cell.rowSpan - 1, i % width + cell.columnSpan - 1});
    }
    file.list(spans, [&](Span& span) { file(span.top, span.left, span.bottom, span.right); });
    if (file.isWriting())
        return;
    for (const auto [top, left, bottom, right] : spans) {
        // The bounds are tested first, since the last test uses them as an index. A span may not
        // start in a cell that an earlier one covers.
        if (top > bottom || left > right || bottom >= grid.rowHeights.size() || right >= width ||
            grid.cells[top * width + left].isCovered)
            throw OdError(eDamagedFile);
        for (std::uint32_t row = top; row <= bottom; ++row) {
            // The top left cell shows the content and stays uncovered; the others in the span are
            // marked.
            for (std::uint32_t column = left; column <= right; ++column)
                grid.cells[row * width + column].isCovered = row != top || column != left;
        }
        grid.cells[top * width + left].columnSpan = right - left + 1;
        grid.cells[top * width + left].rowSpan = bottom - top + 1;
    }
}

// The cell is a copy, because the filer's calls work both ways and want a variable that they could
// fill.
void writeDxfCell(OdDbDxfFiler& file, TableCell cell)
{
    const bool hasValues = file.since(OdDb::kR2007);
    file.constant(171, cell.block ? kBlockCell : kTextCell);
    file.constant(172, 0);
    file(173, cell.isCovered);
    file.constant(174, 0);
    file(175, cell.columnSpan);
    file(176, cell.rowSpan);
    file(hasValues ? 91 : 177, cell.overrides);
    file.constant(178, 0);
    file(145, cell.rotation);
    if (cell.block) {
        file(340, cell.block);
        file(144, cell.blockScale);
        file.constant(179, 0);
    } else if (!hasValues) {
        file.longText(1, 2, cell.text);
    }
    if (cell.overrides & TableCell::kAlignment)
        file(170, cell.alignment);
    // 1 for no fill; 0 if there is one, whose colour follows.
    if (cell.overrides & TableCell::kNoFill)
        file.constant(283, !(cell.overrides & TableCell::kFill));
    if (cell.overrides & TableCell::kFill)
        file.constant(63, cell.fill.colorIndex());
    if (cell.overrides & TableCell::kTextColor)
        file.constant(64, cell.textColor.colorIndex());
    if (cell.overrides & TableCell::kTextStyle)
        file.symbol(7, cell.textStyle, OdDb::kTextStyleTable);
    if (cell.overrides & TableCell::kTextHeight)
        file(140, cell.textHeight);
    // Text cells of the older formats have had their text above. From 2007 on, the value below
    // follows for block cells as well.
    if (!hasValues)
        return;
    file.constant(92, 0);
    file.constant(301, QString("CELL_VALUE"));
    file.constant(93, kUsualValueFlags | (cell.text.isEmpty() ? kIsEmpty : 0));
    file.constant(90, cell.text.isEmpty() ? kNoValue : kString);
    if (!cell.text.isEmpty())
        file.longText(1, 2, cell.text);
    file.constant(94, 0);
    file.constant(300, QString());
    // The text goes out a second time as it is shown, even when it is empty.
    file.longText(302, 303, cell.text);
    file.constant(304, QString("ACVALUE_END"));
}

} // namespace

void TableGrid::fileDwgCells(OdDbDwgFiler& file)
{
    file.constant(kUsualTableFlags);
    file(direction);
    file.count(columnWidths, 2);
    file.count(rowHeights, 2);
    for (std::vector<double>* lengths : {&columnWidths, &rowHeights}) {
        for (double& length : *lengths)
            file(length);
    }
    file.hardPointer(style);
    // Widened before multiplying: 70000 rows by 70000 columns are 4.9 billion cells, which would
    // wrap round in 32 bits.
    file.resize(cells, std::int64_t(columnWidths.size()) * rowHeights.size(), 16);
    for (TableCell& cell : cells)
        fileCell(file, cell);
    // A copy in memory does without these. Reading has what it needs by now and leaves them.
    if (file.isFile() && file.isWriting())
        blank<bool, bool, bool, bool>(file); // no overrides of the table's own, nor of its borders
}

void TableGrid::fileDwgContent(OdDbDwgFiler& file)
{
    enum RowStyle { kTitle = 1, kHeader, kData };
    blank<QString, QString>(file); // a name and a description
    file.list(columnWidths, [&](double& width) {
        blank<QString>(file);
        blankCustomData(file);
        blankStyle(file, kOfColumn);
        blank<int>(file);
        file(width);
    });
    file.count(rowHeights, 8);
    file.resize(cells, std::int64_t(columnWidths.size()) * rowHeights.size(), 16);
    for (std::size_t row = 0; row < rowHeights.size(); ++row) {
        auto cellCount = std::uint32_t(columnWidths.size());
        file(cellCount);
        // The count is repeated in each row. One that differs would shift the cells that follow,
        // and `subspan` relies on it to stay within `cells`.
        if (cellCount != columnWidths.size())
            throw OdError(eDamagedFile);
        for (TableCell& cell : std::span(cells).subspan(row * cellCount, cellCount))
            fileContentCell(file, cell);
        blankCustomData(file);
        blankStyle(file, kOfRow);
        // The first row is the title, the second the header, and from the third on they are data:
        // 1, 2, 3, 3.
        file.constant(std::min<int>(kTitle + row, kData));
        file(rowHeights[row]);
    }
    blankList(file, [&] { blankReference(file); }); // its fields
    blankStyle(file, kOfTable);
    // Needs the cells and row heights in place, since on reading it checks the spans against them
    // and marks the cells.
    fileSpans(file, *this);
    file.hardPointer(style);

    constexpr std::int16_t kContentFlags = 38;
    file.constant(kContentFlags);
    file(direction);
    if (file.isReading())
        return;
    // It is not broken, so one part holds the rows from the first to the last.
    blank<int>(file);
    file.constant(1);
    blank<OdGePoint3d, int>(file);
    // Converted before subtracting, so that a table without rows gives -1 and not a huge unsigned
    // number. Five rows give 4.
    file.constant(int(rowHeights.size()) - 1);
}

void TableGrid::writeDxf(OdDbDxfFiler& file, OdDbObjectId picture) const
{
    if (file.since(OdDb::kR2010))
        file.constant(280, 0);
    file.constant(342, style);
    file.constant(343, picture);
    file.constant(11, direction);
    file.constant(90, kUsualTableFlags);
    // Cells are written without their position, so these two counts are what tells a reader where
    // a row ends.
    file.constant(91, rowHeights.size());
    file.constant(92, columnWidths.size());
    for (const int overrides : {93, 94, 95, 96})
        file.constant(overrides, 0);
    for (const double height : rowHeights)
        file.constant(141, height);
    for (const double width : columnWidths)
        file.constant(142, width);
    for (const TableCell& cell : cells)
        writeDxfCell(file, cell);
}
