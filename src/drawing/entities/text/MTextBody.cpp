/*
 * Lays out, draws, transforms and files a multi-line text that is held as plain fields. Drawing
 * and measuring share one path: the style gives the starting format, the width and columns give
 * the frame, and the layout comes out in its own coordinates, which `placement` carries to the
 * world. A transform rewrites the fields instead of keeping a matrix. Each filing method serves
 * both reading and writing, so the order of its calls is part of the format.
 */
#include "drawing/entities/text/MTextBody.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/database/tables/OdDbTextStyleTableRecord.h"
#include "drawing/entities/curves/PlaneMapping.h"
#include "drawing/entities/text/Lettering.h"
#include "drawing/text/TextRun.h"
#include "drawing/text/mtext/MTextLayout.h"
#include "drawing/text/mtext/MTextScaling.h"

namespace {

using Background = MTextBody::Background;
using Columns = MTextBody::Columns;

// Bounds the number of static columns, and stands in for the number of dynamic ones, which follows
// from the text.
constexpr int kMostColumns = 200;

/// 0 to 2 from the left, and from the top.
std::pair<int, int> gridPlaceOf(OdDb::AttachmentPoint attachment)
{
    // Values outside the nine places go to the nearest end, so 0 counts as top left. Middle right
    // is 6: index 5 gives column 2, row 1.
    const int index = std::clamp<int>(attachment, OdDb::kTopLeft, OdDb::kBottomRight) - OdDb::kTopLeft;
    return {index % 3, index / 3};
}

// The inverse of `gridPlaceOf`: column 2, row 1 gives 1 + 3 + 2 = 6, middle right.
OdDb::AttachmentPoint attachmentAt(int column, int row)
{
    return OdDb::AttachmentPoint(OdDb::kTopLeft + 3 * row + column);
}

// Decides both whether the layout uses the listed heights and whether a DWG file holds them, so
// the two stay in step.
bool hasOwnHeights(const Columns& columns)
{
    return columns.type == Columns::kDynamic && !columns.hasAutoHeight;
}

MTextFrame frameOf(const MTextBody& body)
{
    const auto [column, row] = gridPlaceOf(body.attachment);
    MTextFrame frame{.width = body.width,
                     .attachment = {column / 2.0, row / 2.0},
                     .lineSpacingFactor = body.lineSpacingFactor > 0 ? body.lineSpacingFactor : 1,
                     .isSpacingExact = body.lineSpacingStyle == OdDb::kExactly};
    const Columns& columns = body.columns;
    // Columns without a positive width are laid out as one unsplit text.
    if (columns.type == Columns::kNone || !(columns.width > 0))
        return frame;
    frame.width = columns.width;
    frame.gutter = columns.gutter;
    const int count = columns.type == Columns::kStatic ? std::clamp(columns.count, 1, kMostColumns) : kMostColumns;
    // Own heights are taken as listed, and the count is then not looked at. Otherwise all columns
    // share the defined height.
    frame.columnHeights = hasOwnHeights(columns) ? columns.heights : std::vector(count, body.definedHeight);
    return frame;
}

void drawBackground(OdGiWorldDraw& sink, const MTextBody& body, const OdGeExtents2d& frame)
{
    const Background& background = body.background;
    // With a scale of 1.5 and a text height of 2.5 the box grows by 0.5 * 2.5 = 1.25. A scale
    // below 1 counts as 1, so the background does not shrink into the letters.
    const auto [topLeft, topRight, bottomLeft, bottomRight] =
        cornersOf(frame.grownBy((std::max(background.scale, 1.0) - 1) * body.textHeight), body.placement());
    // The corners come row by row and are put in order round the box here; taken as they come, the
    // outline would cross itself.
    const OdGePoint3dArray outline[] = {{bottomLeft, bottomRight, topRight, topLeft}};
    // The window colour wins where both it and a fill are set.
    if (background.flags & Background::kInWindowColor) {
        sink.mask(outline);
    } else if (background.flags & Background::kFilled) {
        const OdCmEntityColor own = std::exchange(sink.traits().color, background.color);
        sink.fill(outline);
        // The entity's colour must be back before the border is drawn.
        sink.traits().color = own;
    }
    if (background.flags & Background::kFramed)
        sink.polyline(outline[0], true);
}

void fileDwgColumns(OdDbDwgFiler& file, Columns& columns)
{
    file.bitShort(columns.type);
    if (columns.type == Columns::kNone)
        return;
    file(columns.count, columns.width, columns.gutter, columns.hasAutoHeight, columns.isFlowReversed);
    if (!hasOwnHeights(columns))
        return;
    // The heights have no count of their own in the file; the column count filed above says how
    // many follow.
    file.resize(columns.heights, columns.count);
    for (double& height : columns.heights)
        file(height);
}

/// The 2018 format repeats the placement, as an annotative text has it for each scale, before the columns.
void fileDwgContext(OdDbDwgFiler& file, MTextBody& body)
{
    // Reading replaces this with the file's own answer.
    bool hasContext = body.columns.type != Columns::kNone;
    file(hasContext);
    if (!hasContext)
        return;
    file.constant<std::int16_t>(4); // version
    file.constant(true);            // the default scale
    OdDbObjectId application;
    file.hardPointer(application);
    // These repeat what `fileDwg` has already filed into the body, so the copies are not stored
    // again.
    file.constant<std::int32_t>(body.attachment);
    file.constant(body.direction);
    file.constant(body.location);
    for (const double length : {body.width, body.definedHeight, body.storedSize.x, body.storedSize.y})
        file.constant(length);
    fileDwgColumns(file, body.columns);
}

} // namespace

OdGeMatrix3d MTextBody::placement() const
{
    // Builds a right-handed frame even from poor input. Crossing the normal with the direction
    // drops any part of the direction along the normal: with normal (0, 0, 1) and direction (1, 0,
    // 1), Y is (0, 1, 0) and X is (1, 0, 0). If the direction is zero or parallel to the normal, X
    // falls back to the plane's own X axis.
    const OdGeVector3d z = normal.isZeroLength() ? OdGeVector3d::kZAxis : normal.normal();
    const OdGeVector3d across = z.crossProduct(direction);
    const OdGeVector3d y = across.isZeroLength() ? z.crossProduct(z.perpVector()) : across.normal();
    return OdGeMatrix3d::coordSystem(location, y.crossProduct(z), y, z);
}

MTextFormat MTextBody::initialFormat(const OdDbDatabase* database) const
{
    MTextFormat format{.font = &fontOfStyle(style, database), .height = textHeight > 0 ? textHeight : 1};
    // Width factor and slant come from the text's own style alone. If it cannot be opened they
    // keep the format's defaults, while the font still falls back to Standard.
    if (const auto record = style.open<OdDbTextStyleTableRecord>()) {
        format.widthFactor = record->data().xScale > 0 ? record->data().xScale : 1;
        format.obliquing = record->data().obliquingAngle;
    }
    return format;
}

MTextLayout MTextBody::layOut(const OdDbDatabase* database) const
{
    // Nothing is cached: each call parses the contents and lays them out afresh, so callers that
    // need several results should keep the layout.
    const MTextFormat format = initialFormat(database);
    return layOutMText(parseMText(contents, format, database), format.height, frameOf(*this));
}

QString MTextBody::plainText() const
{
    return plainTextOf(parseMText(contents, {}, nullptr));
}

OdGeExtents2d MTextBody::box(const OdDbDatabase* database) const
{
    return layOut(database).box;
}

void MTextBody::draw(OdGiWorldDraw& sink) const
{
    const MTextLayout layout = layOut(sink.database());
    // Kept so that colours and linetype set for single runs do not reach whatever is drawn next.
    const OdGiTraits own = sink.traits();
    // Drawn first, so that it lies beneath the letters.
    if (background.flags != 0 && !layout.runs.empty())
        drawBackground(sink, *this, layout.frame);

    const OdGeMatrix3d toWorld = placement();
    const auto useColor = [&](const std::optional<OdCmColor>& color) {
        // Set for every run and stroke, as one without a colour of its own must not inherit that
        // of the one before.
        sink.traits().color = color ? OdCmEntityColor(*color) : own.color;
    };
    for (const auto& [text, format, position] : layout.runs) {
        OdGiText run = measuredRun(text, *format.font, format.tracking);
        run.placement = toWorld * glyphPlacement(position, format.height, format.widthFactor, format.obliquing);
        useColor(format.color);
        sink.text(run);
    }
    // Strokes are drawn unbroken, whatever the entity's linetype.
    sink.traits().isContinuous = true;
    for (const MTextLayout::Stroke& stroke : layout.strokes) {
        useColor(stroke.color);
        sink.line(toWorld * stroke.from.atHeight(), toWorld * stroke.to.atHeight());
    }
    sink.traits() = own;
}

bool MTextBody::transformBy(const OdGeMatrix3d& matrix, bool staysReadable)
{
    if (OdGeMatrix3d::translation(matrix.origin().asVector()) == matrix) {
        location = matrix * location;
        return true;
    }
    // Taken before any field changes, since it is worked out from the fields that are rewritten
    // below.
    const OdGeMatrix3d before = placement();
    const PlaneMapping plane(matrix, before.zAxis());
    if (plane.isDegenerate())
        return false;
    const OdGeVector3d right = matrix * before.xAxis();
    // Only the part of the new upright across the line counts as height. Stretching Y by 2 gives
    // 2; a shear that takes the upright to (1, 1) still gives 1.
    const double rise = right.normal().crossProduct(matrix * before.yAxis()).length();
    location = matrix * location;
    direction = right.normal();
    // A text that mirrors has no backward width factor; it is seen from behind instead. Mirroring
    // X turns normal Z to -Z and direction X to -X, and `placement` then still finds Y pointing
    // up.
    normal = plane.isMirrored && !staysReadable ? -plane.normal : plane.normal;
    for (double* length : {&width, &storedSize.x, &columns.width, &columns.gutter})
        *length *= right.length();
    for (double* length : {&textHeight, &definedHeight, &storedSize.y})
        *length *= rise;
    for (double& height : columns.heights)
        height *= rise;
    // Lengths written inside the contents must grow with the text height.
    contents = withScaledLengths(contents, rise);

    if (plane.isMirrored && staysReadable) {
        // Hung from the opposite side, it fills the mirrored place.
        const auto [column, row] = gridPlaceOf(attachment);
        // Mirroring X on a horizontal text turns its direction to -X: top left becomes top right
        // and the direction is turned back. Mirroring Y leaves the direction alone, so top left
        // becomes bottom left. A text that ends up at a right angle to its old direction counts as
        // turned round.
        const bool turnsRound = direction.dotProduct(before.xAxis()) < OdGeTol::global.equalVector;
        attachment = turnsRound ? attachmentAt(2 - column, row) : attachmentAt(column, 2 - row);
        direction *= turnsRound ? -1 : 1;
    }
    return true;
}

bool MTextBody::losesDetailIn(OdDb::DwgVersion version) const
{
    // Columns come with 2018, a background with 2004 and line spacing with 2000.
    return (version < OdDb::kR2018 && columns.type != Columns::kNone) ||
           (version < OdDb::kR2004 && background.flags != 0) ||
           (version < OdDb::kR2000 && (lineSpacingStyle != OdDb::kAtLeast || lineSpacingFactor != 1));
}

void MTextBody::fileDwg(OdDbDwgFiler& file)
{
    file(location, normal, direction, width);
    if (file.since(OdDb::kR2007))
        file(definedHeight);
    file(textHeight);
    file.bitShort(attachment);
    // The stored height stands before the stored width.
    file(flowDirection, storedSize.y, storedSize.x, contents);
    file.hardPointer(style);
    if (file.isWriting() && losesDetailIn(file.version()))
        file.loseDetail();
    // Each older format simply ends earlier; on reading, the fields after that point keep the
    // values they had.
    if (file.before(OdDb::kR2000))
        return;
    file.bitShort(lineSpacingStyle);
    file(lineSpacingFactor);
    file.constant(false);
    if (file.before(OdDb::kR2004))
        return;

    // Goes through a copy, so that writing an older format drops the border bit from the file but
    // not from the text.
    int flags = file.since(OdDb::kR2018) ? background.flags : background.flags & ~Background::kFramed;
    file(flags);
    if (file.isReading())
        background.flags = flags;
    // Tests the flags as filed, not those of the body, so that reader and writer agree on whether
    // these fields follow.
    if (flags & Background::kFilled || (flags & Background::kFramed && file.since(OdDb::kR2018)))
        file(background.scale, background.color, background.transparency);
    if (file.since(OdDb::kR2018))
        fileDwgContext(file, *this);
}

void MTextBody::fileDxf(OdDbDxfFiler& file)
{
    if (file.isWriting() && losesDetailIn(file.version()))
        file.loseDetail();
    file(10, location);
    file(40, textHeight);
    file(41, width);
    if (file.since(OdDb::kR2007))
        file(46, definedHeight);
    file(71, attachment);
    file(72, flowDirection);
    file.longText(1, 3, contents);
    fileDxfTextStyle(file, style);
    // Filed before the direction, because the direction that may be left unstated depends on the
    // normal.
    file.extrusion(normal);
    // Writers leave out a direction of world X. A text whose plane does not hold it runs along the plane's own X
    // axis, which a rotation alone turns, as it turns a single-line text.
    const OdGeVector3d unstated =
        std::abs(normal.normal().x) < OdGeTol::global.equalVector ? OdGeVector3d::kXAxis : normal.perpVector();
    // When writing, the direction is filed only if it differs from the unstated one; when reading,
    // this tells whether the file had one.
    const bool hasDirection = (file.isReading() || !direction.isEqualTo(unstated)) && file(11, direction);
    if (file.isReading()) {
        double rotation = 0;
        const bool hasRotation = file.angle(50, rotation);
        // A stated direction wins over a rotation; with neither, the unstated direction applies.
        if (!hasDirection)
            direction = hasRotation ? normal.perpVector().rotatedBy(rotation, normal) : unstated;
        // The measured size is only read here; writing leaves it out.
        file(42, storedSize.x);
        file(43, storedSize.y);
    }
    if (file.since(OdDb::kR2000)) {
        file(73, lineSpacingStyle);
        file(44, lineSpacingFactor);
    }
    // When reading, the colour, scale and transparency are looked for even if the flags are
    // missing.
    if (file.since(OdDb::kR2004) && (file.optional(90, background.flags) || file.isReading())) {
        file.color(background.color, 63, 421, 431);
        file(45, background.scale);
        file(441, background.transparency);
    }
}

void MTextBody::fileDxfColumns(OdDbDxfFiler& file)
{
    // The attachment, direction, location and width repeat what `fileDxf` files under other codes.
    file.constant(70, attachment);
    file.constant(10, direction);
    file.constant(11, location);
    file.constant(40, width);
    file(41, definedHeight);
    file(42, storedSize.x);
    file(43, storedSize.y);
    file(71, columns.type);
    file(72, columns.count);
    file(44, columns.width);
    file(45, columns.gutter);
    file(73, columns.hasAutoHeight);
    file(74, columns.isFlowReversed);
    file.list(46, columns.heights);
    // The list decides the count: three heights make three columns, whatever code 72 said.
    // `fileDwgColumns` relies on the two agreeing.
    if (file.isReading() && hasOwnHeights(columns))
        columns.count = int(columns.heights.size());
}

bool fileEmbeddedObject(OdDbDxfFiler& file, const std::function<void()>& fileFields)
{
    // Starts with one mark when writing and none when reading, where the list is filled from the
    // file. The fields are filed once for each mark.
    std::vector<QString> marks(file.isWriting(), QStringLiteral("Embedded Object"));
    file.list(101, marks, [&](QString& mark) {
        file(101, mark);
        fileFields();
    });
    return !marks.empty();
}
