/*
 * Turns what one entity draws into a byte stream of proxy graphics commands. The entity draws into
 * a `Recorder`, whose primitives put their points through the current transform, pack them as
 * arguments and pass them to `add`. That method first writes the traits that differ from the last
 * recorded ones, so a trait must be set before the primitive it belongs to. Shapes with no command
 * that fits are reduced to another: a skewed arc to a polyline, a fill of several loops to a
 * shell.
 */
#include "drawing/formats/dwg/records/ProxyGraphicsRecorder.h"

#include "drawing/database/OdDbEntity.h"
#include "drawing/database/files/ByteCursor.h"
#include "drawing/database/files/CodePage.h"
#include "drawing/database/proxy/ProxyGraphics.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/database/tables/OdDbSymbolTable.h"

namespace {

using namespace ProxyGraphics;

class Recorder final : public OdGiWorldDraw {
public:
    Recorder(const OdDbEntity& entity, OdDb::DwgVersion version) : OdGiWorldDraw(entity.database()), m_version(version)
    {
        // The entity's starting traits count as recorded from the outset, so no commands are
        // written for them, only for changes made while it draws.
        entity.subSetAttributes(m_traits);
        m_recorded = m_traits;
    }

    QByteArray graphics() const { return m_builder.graphics(); }

    void polyline(std::span<const OdGePoint3d> points, bool isClosed) override
    {
        OdGePoint3dArray path(points.begin(), points.end());
        // The arguments carry no flag for closing, so the first point is repeated: a closed
        // triangle goes out as four points. An empty path has no front to repeat.
        if (isClosed && !path.empty())
            path.push_back(path.front());
        add(ProxyCommand::Polyline, counted(path));
    }

    void arc(const OdGiArc& local) override
    {
        const OdGeVector3d plane = local.xAxis.crossProduct(local.yAxis);
        const OdGiArc arc = local.transformedBy(placement());
        const double radius = arc.xAxis.length();
        const OdGeVector3d normal = arc.xAxis.crossProduct(arc.yAxis).normal();
        // The curve is still circular only if its y axis equals the normal crossed with its x
        // axis, to a billionth of the radius. A unit circle stretched to twice its width has axes
        // of 2 and 1 and fails. The local arc is then passed on, not the transformed one, because
        // `polyline` applies the placement itself.
        if (plane.isZeroLength() || normal.crossProduct(arc.xAxis).normal().isZeroLength() ||
            (normal.crossProduct(arc.xAxis) - arc.yAxis).length() > radius * 1e-9)
            return flattened(local);
        QByteArray arguments;
        appendBytes(arguments, arc.center, radius, normal);
        if (std::abs(arc.sweep) >= kTwoPi)
            return add(ProxyCommand::Circle, arguments);
        // The arc is filed with a positive sweep, so a negative one begins at its other end: from
        // 90 degrees by -90 becomes from 0 by 90.
        const OdGeVector3d start = arc.pointAt(arc.start + std::min(arc.sweep, 0.0)) - arc.center;
        appendBytes(arguments, start.normal(), std::abs(arc.sweep), std::int32_t(0));
        add(ProxyCommand::Arc, arguments);
    }

    void ray(const OdGePoint3d& base, const OdGeVector3d& direction, bool isBothWays) override
    {
        // Two transformed points stand for the line, so the direction is carried by their
        // difference and the translation affects both alike.
        const std::array ends{placement() * base, placement() * (base + direction)};
        add(isBothWays ? ProxyCommand::Xline : ProxyCommand::Ray, bytesOf(ends));
    }

    void points(std::span<const OdGePoint3d> points) override
    {
        for (const OdGePoint3d& point : points)
            line(point, point);
    }

    /// A cloud would outweigh the drawing.
    void pointBatch(const std::shared_ptr<const OdGiPointBatch>&) override {}

    void fill(std::span<const OdGePoint3dArray> loops) override
    {
        OdGePoint3dArray vertices;
        std::vector<std::int32_t> faces;
        for (const OdGePoint3dArray& loop : loops) {
            // Each loop is its point count followed by its vertex numbers, and a negative count
            // marks the loops after the first. A square with a triangle in it gives 4, 0, 1, 2, 3,
            // -3, 4, 5, 6. The vertices stay untransformed here, as `counted` places them later.
            faces.push_back(std::int32_t(faces.empty() ? loop.size() : -loop.size()));
            for (const OdGePoint3d& point : loop) {
                faces.push_back(vertices.size());
                vertices.push_back(point);
            }
        }
        if (loops.size() != 1)
            return shell({.vertices = vertices, .faces = faces, .isFlatFill = true});
        setFilled(true);
        add(ProxyCommand::Polygon, counted(vertices));
    }

    void shell(const OdGiShell& shell) override
    {
        QByteArray arguments = counted(shell.vertices);
        appendBytes(arguments, std::int32_t(shell.faces.size()));
        arguments.append(reinterpret_cast<const char*>(shell.faces.data()), shell.faces.size_bytes());
        // The word says whether a block of edge flags follows, so it is written even when there
        // are none. The colours below work the same way.
        appendBytes(arguments, shell.edgeVisibility.empty() ? 0u : kVisibilities);
        for (const std::int32_t isVisible : shell.edgeVisibility)
            appendBytes(arguments, isVisible);
        appendBytes(arguments, shell.faceColors.empty() ? 0u : kColors);
        for (const OdCmEntityColor& color : shell.faceColors)
            appendBytes(arguments, std::int32_t(color.colorIndex()));
        appendBytes(arguments, std::int32_t(0)); // nothing for the vertices
        setFilled(shell.isFlatFill);
        add(ProxyCommand::Shell, arguments);
    }

    void text(const OdGiText& run) override
    {
        const OdGeMatrix3d frame = placement() * run.placement;
        const OdGeVector3d along = frame.xAxis().normal();
        const OdGeVector3d normal = along.crossProduct(frame.yAxis()).normal();
        // Height is the part of the y axis at right angles to the baseline. For an x axis of (3,
        // 0, 0) and a y axis of (2, 2, 0) it is 2, which makes the width factor 1.5 and the slant
        // 45 degrees. A mirrored frame turns the normal round and leaves the height positive.
        const double height = frame.yAxis().dotProduct(normal.crossProduct(along));
        // Written as a negation so that NaN is turned away along with zero; the height is a
        // divisor below.
        if (!(height > 0))
            return;
        constexpr std::int32_t kNo = 0;
        constexpr std::int32_t kIsRaw = 1;
        QByteArray arguments;
        appendBytes(arguments, frame.origin(), normal, along);
        arguments += padded(run.text);
        appendBytes(arguments, std::int32_t(-1), kIsRaw, height, frame.xAxis().length() / height,
                    std::atan2(frame.yAxis().dotProduct(along), height), run.tracking, kNo, kNo,
                    std::int32_t(run.isVertical), kNo, kNo);
        if (isWide()) {
            appendBytes(arguments, std::int32_t(run.font.isBold), std::int32_t(run.font.isItalic), kNo, kNo);
            arguments += padded(run.font.typeface);
        }
        arguments += padded(run.font.fileName) + padded(run.font.bigFontFileName);
        add(isWide() ? ProxyCommand::WideStyledText : ProxyCommand::StyledText, arguments);
    }

    void mask(std::span<const OdGePoint3dArray>) override {}
    void image(const OdGiImage&) override {}
    // The product with the current top is stored, so `placement` never has to walk the stack. Each
    // push needs its pop, and a pop too many would remove the identity at the bottom that
    // `placement` relies on.
    void pushTransform(const OdGeMatrix3d& matrix) override { m_transforms.push_back(placement() * matrix); }
    void popTransform() override { m_transforms.pop_back(); }
    void pushClip(const OdGiClip&) override {}
    void popClip() override {}

private:
    const OdGeMatrix3d& placement() const { return m_transforms.back(); }
    bool isWide() const { return m_version >= OdDb::kR2007; }

    QByteArray counted(std::span<const OdGePoint3d> points) const
    {
        QByteArray bytes;
        bytes.reserve(sizeof(std::int32_t) + points.size_bytes());
        appendBytes(bytes, std::int32_t(points.size()));
        for (const OdGePoint3d& point : points)
            appendBytes(bytes, placement() * point);
        return bytes;
    }

    QByteArray padded(const QString& text) const
    {
        // Both forms end in a zero: `utf16` supplies a two-byte terminator, hence the 2 added to
        // the size.
        QByteArray bytes = isWide() ? QByteArray(reinterpret_cast<const char*>(text.utf16()), 2 * text.size() + 2)
                                    : CodePage().encode(text) + '\0';
        // Fills up to a multiple of four: 6 bytes gain 2, since -6 & 3 is 2, and 8 bytes gain
        // none.
        return bytes.append(-bytes.size() & 3, '\0');
    }

    void flattened(const OdGiArc& arc)
    {
        constexpr int kSegments = 64;
        OdGePoint3dArray path;
        for (int i = 0; i <= kSegments; ++i)
            path.push_back(arc.pointAt(arc.start + arc.sweep * i / kSegments));
        polyline(path, false);
    }

    void setFilled(bool isFilled)
    {
        // Filling is a state that lasts until the next command changes it, so two filled polygons
        // in a row write it once.
        if (std::exchange(m_isFilled, isFilled) != isFilled)
            m_builder.add(ProxyCommand::Fill, bytesOf(isFilled ? kFilled : kUnfilled));
    }

    /// Records the traits that changed, then the primitive.
    void add(ProxyCommand command, QByteArrayView arguments)
    {
        if (m_traits.color != m_recorded.color) {
            if (m_traits.color.isByColor() && m_version >= OdDb::kR2004)
                m_builder.add(ProxyCommand::TrueColor, bytesOf(m_traits.color.packed()));
            else
                m_builder.add(ProxyCommand::ColorIndex, bytesOf(m_traits.color.colorIndex()));
        }
        if (m_traits.layer != m_recorded.layer) {
            const OdDbObjectIdArray layers = openTable(*database(), OdDb::kLayerTable)->recordIds();
            // A layer is filed as its position among the table's records. One that is not found
            // there writes no command, and the previous layer stays in force.
            if (const auto found = std::ranges::find(layers, m_traits.layer); found != layers.end())
                m_builder.add(ProxyCommand::Layer, bytesOf(std::int32_t(found - layers.begin())));
        }
        if (m_traits.lineWeight != m_recorded.lineWeight && m_version >= OdDb::kR2000)
            m_builder.add(ProxyCommand::LineWeight, bytesOf(std::int32_t(m_traits.lineWeight)));
        // Taken over whole, including changes that this version could not express, so those are
        // not tried again for the next primitive.
        m_recorded = m_traits;
        m_builder.add(command, arguments);
    }

    OdDb::DwgVersion m_version;
    Builder m_builder;
    OdGiTraits m_recorded;
    std::vector<OdGeMatrix3d> m_transforms{OdGeMatrix3d()};
    bool m_isFilled = false;
};

} // namespace

QByteArray recordProxyGraphics(const OdDbEntity& entity, OdDb::DwgVersion version)
{
    Recorder recorder(entity, version);
    entity.subWorldDraw(recorder);
    return recorder.graphics();
}

bool isRecordingProxyGraphics(const OdGiWorldDraw& sink)
{
    // `Recorder` is local to this file, so callers elsewhere have to ask here. The cast gives null
    // for any other kind of sink.
    return dynamic_cast<const Recorder*>(&sink);
}
