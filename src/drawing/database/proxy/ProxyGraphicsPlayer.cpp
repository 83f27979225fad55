/*
 * A stored picture is played into a sink command by command, each through a cursor over its own
 * bytes, so a reader that stops early or fails cannot shift the next one. The transform stack and
 * the fill mode last from one command to the next in the player; color, layer, linetype and line
 * weight last in the sink's traits, which are put back at the end. Geometry is transformed before
 * it reaches the sink. Text is drawn only once a measuring function has been set.
 */
#include "drawing/database/files/ByteCursor.h"
#include "drawing/database/files/CodePage.h"
#include "drawing/database/files/DwgBitReader.h"
#include "drawing/database/proxy/ProxyGraphics.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/geometry/curves/OdGeSegment2d.h"

#include <QScopedValueRollback>

namespace ProxyGraphics {

namespace {

TextMeasure& textMeasure()
{
    // Made on first use, so it can be set at any moment of start-up. It is empty until then, which
    // text() tests for.
    static TextMeasure measure;
    return measure;
}

template <class T>
std::vector<T> readArray(ByteCursor& in, std::uint64_t count)
{
    // The count comes from the picture, so it passes through checkedCount with the size of one
    // item before memory is reserved for it.
    std::vector<T> items(in.checkedCount(count, sizeof(T)));
    for (T& item : items)
        item = in.read<T>();
    return items;
}

template <class T>
std::vector<T> readCounted(ByteCursor& in)
{
    return readArray<T>(in, in.read<std::uint32_t>());
}

QString readText(ByteCursor& in, bool isWide)
{
    QString text;
    QByteArray narrow;
    // A zero character ends the text and is not kept. Narrow characters are gathered as bytes as
    // well, because they get their meaning from the code page only when decoded at the end.
    while (const char16_t character = isWide ? in.read<char16_t>() : in.read<std::uint8_t>()) {
        text += QChar(character);
        narrow += char(character);
    }
    in.skip(-in.position() % 4);
    return isWide ? text : withoutUnicodeEscapes(CodePage().decode(narrow));
}

/// The number of edges and of faces; throws when an index is out of range.
std::pair<std::size_t, std::size_t> checkFaces(std::span<const std::int32_t> faces, std::size_t vertexCount)
{
    std::size_t edgeCount = 0;
    std::size_t faceCount = 0;
    // Each face is a size followed by that many vertex indexes. A negative size adds edges but no
    // face: 4 0 1 2 3 -3 4 5 6 gives seven edges and one face.
    while (!faces.empty()) {
        // Widened first, because the lowest 32-bit number has no positive counterpart in 32 bits.
        // The indexes below are compared as unsigned numbers, so a negative one becomes huge and
        // fails the same test as one that is too high.
        const std::size_t size = std::abs(std::int64_t(faces[0]));
        if (size == 0 || size >= faces.size() ||
            std::ranges::any_of(faces.subspan(1, size), [&](std::uint32_t index) { return index >= vertexCount; }))
            throw OdError(eDamagedFile);
        edgeCount += size;
        faceCount += faces[0] > 0;
        faces = faces.subspan(size + 1);
    }
    return {edgeCount, faceCount};
}

/// One of the lists that may follow a shell; empty when it does not.
std::vector<std::int32_t> readShellList(ByteCursor& in, std::size_t count, ShellList wanted)
{
    // A word of flags tells which lists are there. At the end of the command it counts as zero,
    // and no list is read.
    const auto present = in.remaining() >= sizeof(std::uint32_t) ? in.read<std::uint32_t>() : 0;
    std::vector<std::int32_t> result;
    for (const ShellList list : {kColors, kLayers, kLinetypes, kMarkers, kVisibilities}) {
        if (!(present & list) || count > in.remaining() / sizeof(std::int32_t))
            continue;
        // Unwanted lists are read too, since the cursor has to pass them to reach the later ones
        // and whatever follows this group.
        std::vector<std::int32_t> values = readArray<std::int32_t>(in, count);
        if (list == wanted)
            result = std::move(values);
    }
    return result;
}

class Player {
public:
    explicit Player(OdGiWorldDraw& sink) : m_sink(sink), m_ownTraits(sink.traits()) {}

    // The cursor is this command's own copy, so bytes left unread do no harm; that is how whatever
    // follows the points of a polyline with a normal is passed over. Codes without a case go to
    // setState(), which ignores those it does not know.
    void run(ProxyCommand command, ByteCursor in)
    {
        using enum ProxyCommand;
        switch (command) {
        case Circle:
        case Arc:
        case EllipticArc:
            return arc(in, command);
        case CircleByPoints:
        case ArcByPoints:
            return arcByPoints(in, command == CircleByPoints);
        case Polyline:
        case PolylineWithNormal:
            return polyline(readCounted<OdGePoint3d>(in), false);
        case Polygon:
            return polygon(readCounted<OdGePoint3d>(in));
        case LightPolyline:
            return lightPolyline(DwgBitReader(in.bytes(in.read<std::uint32_t>())));
        case Mesh:
            return mesh(in);
        case Shell:
            return shell(in);
        case Text:
        case WideText:
        case StyledText:
        case WideStyledText:
            return text(in, command == WideText || command == WideStyledText,
                        command == StyledText || command == WideStyledText);
        case Xline:
        case Ray: {
            // The direction is made a unit vector after the transform, because a scale in the
            // matrix would change its length.
            const auto [base, through] = in.read<std::array<OdGePoint3d, 2>>();
            return m_sink.ray(placement() * base, (placement() * (through - base)).normal(), command == Xline);
        }
        default:
            return setState(command, in);
        }
    }

private:
    /// Transforms are applied here, so that a picture that does not balance them cannot upset the sink.
    const OdGeMatrix3d& placement() const { return m_transforms.back(); }

    OdGePoint3dArray placed(OdGePoint3dArray points) const
    {
        for (OdGePoint3d& point : points)
            point = placement() * point;
        return points;
    }

    /// Layers and linetypes are named by their place in their table.
    OdDbObjectId recordAt(OdDb::SymbolTable table, std::uint32_t index, OdDbObjectId otherwise) const
    {
        // Without a database the list is empty, so every index gives the fallback.
        const OdDbObjectIdArray ids =
            m_sink.database() ? openTable(*m_sink.database(), table)->recordIds() : OdDbObjectIdArray();
        return index < ids.size() ? ids[index] : otherwise;
    }

    // Inside a picture, "by block" means the color that the sink had before the first command.
    void setColor(OdCmEntityColor color) { m_sink.traits().color = color.isByBlock() ? m_ownTraits.color : color; }

    // A push stores the product with the matrix below it, so the top entry alone places a point,
    // however deep the nesting. A pop that has no push is ignored.
    void setState(ProxyCommand command, ByteCursor& in)
    {
        using enum ProxyCommand;
        OdGiTraits& traits = m_sink.traits();
        if (command == ColorIndex)
            setColor(OdCmEntityColor::fromIndex(in.read<std::int16_t>()));
        else if (command == TrueColor)
            setColor(OdCmEntityColor::fromPacked(in.read<std::uint32_t>()));
        else if (command == Layer)
            traits.layer = recordAt(OdDb::kLayerTable, in.read<std::uint32_t>(), m_ownTraits.layer);
        else if (command == LineWeight)
            traits.lineWeight = in.read<OdDb::LineWeight>();
        else if (command == LinetypeScale)
            traits.linetypeScale = in.read<double>();
        else if (command == Linetype)
            setLinetype(in.read<std::uint32_t>());
        else if (command == Fill)
            m_isFilled = in.read<FillMode>() == kFilled;
        else if (command == PushTransform || command == PushBlockTransform)
            m_transforms.push_back(placement() * in.read<OdGeMatrix3d>());
        else if (command == PopTransform && m_transforms.size() > 1)
            m_transforms.pop_back();
    }

    void setLinetype(std::uint32_t index)
    {
        // "ByBlock" and "ByLayer", which open the table, are not counted.
        constexpr std::uint32_t kUncounted = 2;
        // Index 0 is the third record of the table. Indexes from 32766 up mean the linetype from
        // before the picture; catching them first also keeps the addition from wrapping, as
        // 4294967295 would otherwise become record 1.
        m_sink.traits().linetype = index >= INT16_MAX - 1
                                       ? m_ownTraits.linetype
                                       : recordAt(OdDb::kLinetypeTable, index + kUncounted, m_ownTraits.linetype);
    }

    void polyline(OdGePoint3dArray points, bool isClosed)
    {
        // Points that all coincide have no length to draw, so they are sent as points. An empty
        // list also takes this way, and points[0] is then never evaluated.
        const bool isDot = std::ranges::all_of(points, [&](const OdGePoint3d& point) { return point == points[0]; });
        if (isDot)
            m_sink.points(placed(std::move(points)));
        else
            m_sink.polyline(placed(std::move(points)), isClosed);
    }

    void polygon(OdGePoint3dArray points)
    {
        // A fill needs at least three points; with fewer, or with filling off, the closed outline
        // is drawn.
        if (m_isFilled && points.size() > 2)
            m_sink.polygon(placed(std::move(points)));
        else
            polyline(std::move(points), true);
    }

    void arc(ByteCursor& in, ProxyCommand command)
    {
        const auto center = in.read<OdGePoint3d>();
        // An ellipse stores no radius. It starts from a unit circle, whose axes are then turned by
        // the tilt and stretched to the two radii.
        const double radius = command == ProxyCommand::EllipticArc ? 1 : in.read<double>();
        const auto normal = in.read<OdGeVector3d>().normal();
        OdGiArc arc = OdGiArc::circular(center, radius, normal);
        if (command == ProxyCommand::Arc) {
            arc.xAxis = in.read<OdGeVector3d>().normal() * radius;
            arc.yAxis = normal.crossProduct(arc.xAxis);
            arc.sweep = in.read<double>();
        } else if (command == ProxyCommand::EllipticArc) {
            // The end angle may lie before the start, and a full turn is then added: from 3π/2 to
            // π/2 the sweep is π. Equal angles give a whole ellipse.
            const auto [major, minor, start, end, tilt] = in.read<std::array<double, 5>>();
            arc = {center, arc.xAxis.rotatedBy(tilt, normal) * major, arc.yAxis.rotatedBy(tilt, normal) * minor, start,
                   end > start ? end - start : end - start + kTwoPi};
        }
        // A finite sweep is cut to one turn and keeps its direction: 7 radians become 2π.
        if (std::isfinite(arc.sweep))
            arc.sweep = std::clamp(arc.sweep, -kTwoPi, kTwoPi);
        m_sink.arc(arc.transformedBy(placement()));
    }

    void arcByPoints(ByteCursor& in, bool isWhole)
    {
        const auto [start, middle, end] = in.read<std::array<OdGePoint3d, 3>>();
        const OdGeVector3d a = middle - start;
        const OdGeVector3d b = end - start;
        const OdGeVector3d normal = a.crossProduct(b);
        // Points on one line have no circle through them, so a line from start to end replaces it;
        // if those two coincide as well, polyline() makes it a dot.
        if (normal.lengthSqrd() == 0)
            return polyline({start, end}, false);
        // The center of the circle through three points. For (1,0), (0,1) and (-1,0), a is (-1,1),
        // b is (-2,0) and the normal is 2 along z; the added vector is (-8,0) / 8, which leads to
        // (0,0).
        const OdGePoint3d center =
            start + (b * a.lengthSqrd() - a * b.lengthSqrd()).crossProduct(normal) / (2 * normal.lengthSqrd());
        const OdGeVector3d xAxis = start - center;
        // The normal comes from start, middle and end in that order, so turning around it from
        // start to end passes through the middle point.
        const double sweep = isWhole ? kTwoPi : xAxis.angleTo(end - center, normal.normal());
        m_sink.arc(OdGiArc{center, xAxis, normal.normal().crossProduct(xAxis), 0, sweep}.transformedBy(placement()));
    }

    /// In the bit codes of its DWG record. Widths are not shown.
    void lightPolyline(DwgBitReader in)
    {
        enum {
            kNormal = 1,
            kThickness = 2,
            kWidth = 4,
            kElevation = 8,
            kBulges = 16,
            kWidths = 32,
            kClosed = 512,
            kIds = 1024
        };
        const int flags = in.bitShort();
        // Both helpers read only when their flag is set. The calls below must keep the order of
        // the record, and those whose result is dropped are still needed to move the reader on.
        const auto real = [&](int flag) { return flags & flag ? in.bitDouble() : 0; };
        const auto count = [&](int flag) { return flags & flag ? in.bitLong() : 0; };
        real(kWidth);
        const double elevation = real(kElevation);
        real(kThickness);
        // Braces evaluate their items from left to right, so the three reads surely give x, y and
        // z; the arguments of a function call would not promise that.
        const OdGeVector3d normal =
            flags & kNormal ? OdGeVector3d{real(kNormal), real(kNormal), real(kNormal)} : OdGeVector3d::kZAxis;
        const std::size_t pointCount = in.bitLong();
        const std::size_t bulgeCount = count(kBulges);
        count(kIds);
        count(kWidths);
        // The first point is stored in full, and each later coordinate takes the one before it as
        // its default.
        OdGePoint2dArray points{{in.rawDouble(), in.rawDouble()}};
        while (points.size() < pointCount)
            points.push_back({in.defaultDouble(points.back().x), in.defaultDouble(points.back().y)});
        // Repeating the first point lets the loop draw the closing segment like the others: four
        // points become five, which make four segments.
        if (flags & kClosed)
            points.push_back(points.front());

        const OdGeMatrix3d plane = placement() * OdGeMatrix3d::planeToWorld(normal);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            // The bulges follow the points, one for each segment, and are read as the segments are
            // drawn. Segments beyond the last bulge are straight.
            const OdGeSegment2d segment{points[i], points[i + 1], i < bulgeCount ? in.bitDouble() : 0};
            if (!segment.isArc()) {
                m_sink.line(plane * points[i].atHeight(elevation), plane * points[i + 1].atHeight(elevation));
                continue;
            }
            // From the center to the segment's start, which gives both the radius and the start
            // angle. The arc is made flat at the elevation, then carried into space by the plane's
            // matrix.
            const OdGeVector2d radial = points[i] - segment.center();
            m_sink.arc(OdGiArc::circular(segment.center().atHeight(elevation), radial.length(), OdGeVector3d::kZAxis,
                                         radial.angle(), segment.sweep())
                           .transformedBy(plane));
        }
    }

    void mesh(ByteCursor& in)
    {
        const auto [rows, columns] = in.read<std::array<std::uint32_t, 2>>();
        // Multiplied in 64 bits, so that two large counts cannot wrap to a small product.
        const OdGePoint3dArray vertices = placed(readArray<OdGePoint3d>(in, std::uint64_t(rows) * columns));
        std::vector<std::int32_t> faces;
        const std::int32_t width = columns;
        // Each vertex that has a neighbor to the right and one below starts a four-sided face.
        // With two rows of three, vertex 0 gives 0 1 4 3, vertex 1 gives 1 2 5 4, and vertex 2
        // ends its row. Zero columns mean no vertices, so the remainder by zero is never reached.
        for (std::int32_t i = 0; i + columns < vertices.size(); ++i) {
            if ((i + 1) % width != 0)
                faces.insert(faces.end(), {4, i, i + 1, i + 1 + width, i + width});
        }
        m_sink.shell({vertices, faces});
    }

    void shell(ByteCursor& in)
    {
        const OdGePoint3dArray vertices = placed(readCounted<OdGePoint3d>(in));
        const auto faces = readCounted<std::int32_t>(in);
        // The indexes must be checked before the sink sees them. The two counts also give the
        // lengths of the lists that follow, which the face data does not store separately.
        const auto [edgeCount, faceCount] = checkFaces(faces, vertices.size());
        // The edge group comes before the face group, so these two calls cannot change places.
        const std::vector<std::int32_t> visibilities = readShellList(in, edgeCount, kVisibilities);
        const std::vector<std::uint8_t> edges(visibilities.begin(), visibilities.end());
        std::vector<OdCmEntityColor> colors;
        for (const std::int16_t index : readShellList(in, faceCount, kColors))
            colors.push_back(OdCmEntityColor::fromIndex(index));
        m_sink.shell({.vertices = vertices,
                      .faces = faces,
                      .edgeVisibility = edges,
                      .faceColors = colors,
                      .isFlatFill = m_isFilled});
    }

    void text(ByteCursor& in, bool isWide, bool isStyled)
    {
        const auto position = in.read<OdGePoint3d>();
        const auto [normal, direction] = in.read<std::array<OdGeVector3d, 2>>();
        QString text;
        // Styled text stands before the height, plain text after the three numbers. The flags of
        // plain text stay zero, so it is neither backwards nor upside down.
        if (isStyled) {
            text = readText(in, isWide);
            in.skip(2 * sizeof(std::int32_t)); // its length, and whether it is raw
        }
        const auto [height, width, obliquing] = in.read<std::array<double, 3>>();
        OdGiFont font;
        std::array<std::int32_t, 5> flags{};
        if (isStyled) {
            in.read<double>(); // tracking
            flags = in.read<decltype(flags)>();
            font = readFont(in, isWide);
        } else {
            text = readText(in, isWide);
        }
        if (!textMeasure())
            return;
        const bool isBackwards = flags[0];
        const bool isUpsideDown = flags[1];
        // The axes carry the height, and a flag turns its axis round. The width factor stretches
        // only the direction of writing: height 2.5 and width 0.8 give axes 2 and 2.5 long. A
        // width of zero or less counts as 1. Obliquing leans the upward axis by its tangent times
        // the height.
        const OdGeVector3d along = direction.normal() * (isBackwards ? -height : height);
        const OdGeVector3d up = normal.crossProduct(direction).normal() * (isUpsideDown ? -height : height);
        OdGiText run = textMeasure()(text, font, m_sink.database());
        run.placement = placement() * OdGeMatrix3d::coordSystem(position, along * (width > 0 ? width : 1),
                                                                up + along * std::tan(obliquing), normal.normal());
        m_sink.text(run);
    }

    static OdGiFont readFont(ByteCursor& in, bool isWide)
    {
        OdGiFont font;
        if (isWide) {
            // The last two numbers are not used, but must be read to reach the typeface.
            const auto [isBold, isItalic, characterSet, pitch] = in.read<std::array<std::int32_t, 4>>();
            font = {.typeface = readText(in, true), .isBold = isBold != 0, .isItalic = isItalic != 0};
        }
        font.fileName = readText(in, isWide);
        font.bigFontFileName = readText(in, isWide);
        return font;
    }

    OdGiWorldDraw& m_sink;
    // A copy, taken before any command changes the traits. "By block" colors and indexes without a
    // record fall back on it.
    const OdGiTraits m_ownTraits;
    // The identity at the bottom is never popped, so placement() always has an entry to return.
    std::vector<OdGeMatrix3d> m_transforms{OdGeMatrix3d()};
    bool m_isFilled = false;
};

} // namespace

void setTextMeasure(TextMeasure measure)
{
    // Replaces the earlier function; an empty one turns text off.
    textMeasure() = std::move(measure);
}

void play(QByteArrayView graphics, OdGiWorldDraw& sink)
{
    struct Head {
        std::uint32_t size;
        ProxyCommand command;
    };
    // Restores the traits on every way out, an exception included, so the picture's colors and
    // layers do not leak into what is drawn next.
    const QScopedValueRollback keptTraits(sink.traits());
    Player player(sink);
    // Skips the picture's size and count, which take as many bytes as a command's head. Neither is
    // consulted: the loop goes by the commands' own sizes. A shorter array leaves nothing to play.
    for (ByteCursor in(graphics.sliced(std::min<qsizetype>(graphics.size(), sizeof(Head))));
         in.remaining() >= sizeof(Head);) {
        const auto head = in.read<Head>();
        // The first test keeps the subtraction in the second from wrapping below zero. With a
        // wrong size the next command cannot be found, so the picture ends here.
        if (head.size < sizeof head || head.size - sizeof head > in.remaining())
            return;
        // The cursor has moved past the command before it runs, so the loop can go on after a
        // failure. An interruption by the user is passed on, as are exceptions of other types.
        try {
            player.run(head.command, ByteCursor(in.bytes(head.size - sizeof head)));
        } catch (const OdError& error) {
            // A damaged command does not cost the rest of the picture.
            if (error.code() == eUserBreak)
                throw;
        }
    }
}

} // namespace ProxyGraphics
