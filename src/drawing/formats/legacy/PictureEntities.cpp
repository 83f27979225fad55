/*
 * Replays an entity's drawing calls into a sink that answers them with simple entities, appended
 * in drawing order to an array the caller gets back. Coordinates are placed by the current
 * transform, which pushTransform and popTransform keep as a stack, and part() gives each new
 * entity the source's properties before its geometry is set. Rays, masks and images leave nothing
 * behind, and clips are ignored, so clipped geometry comes out whole.
 */
#include "drawing/formats/legacy/PictureEntities.h"

#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/entities/curves/OdDbArc.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/curves/OdDbPoint.h"
#include "drawing/entities/meshes/OdDbFace.h"
#include "drawing/entities/polylines/OdDb3dPolyline.h"
#include "drawing/entities/text/OdDbText.h"
#include "drawing/geometry/curves/OdGeCircArc3d.h"
#include "drawing/geometry/polygons/Triangulation.h"

namespace {

/// An arc whose axes differ by more than this is flattened.
constexpr double kRoundness = 1e-9;
// Spread over the sweep whatever its size: a short elliptical arc also gets 64 segments, from 65
// points.
constexpr int kSegmentsOfAnEllipse = 64;

class PictureSink : public OdGiWorldDraw {
public:
    PictureSink(const OdDbEntity& entity, OdDbEntityPtrArray& parts)
        : OdGiWorldDraw(entity.contextDatabase()), m_entity(entity), m_parts(parts)
    {}

    void polyline(std::span<const OdGePoint3d> points, bool isClosed) override
    {
        // Two points make a line only when open; a closed pair stays a polyline.
        if (points.size() == 2 && !isClosed) {
            auto line = part<OdDbLine>();
            line->setStartPoint(m_transform * points[0]);
            line->setEndPoint(m_transform * points[1]);
        } else if (points.size() == 1) {
            // The parameter hides the method of the same name, hence `this->`.
            this->points(points);
        } else if (points.size() > 1) {
            auto curve = part<OdDb3dPolyline>();
            for (const OdGePoint3d& point : points)
                curve->appendVertex(m_transform * point);
            curve->setClosed(isClosed);
        }
    }

    void arc(const OdGiArc& original) override
    {
        // Transformed before the test, since a circle under an uneven scale is an ellipse by now.
        const OdGiArc arc = original.transformedBy(m_transform);
        const double radius = arc.xAxis.length();
        // The tolerance grows with the radius but not below that of radius 1. At radius 1000 the
        // axes may differ by 1e-6 in length and their dot product may reach 1e-3.
        const bool isRound = std::abs(radius - arc.yAxis.length()) <= kRoundness * std::max(1.0, radius) &&
                             std::abs(arc.xAxis.dotProduct(arc.yAxis)) <= kRoundness * std::max(1.0, radius * radius);
        if (!isRound || radius <= 0) {
            OdGePoint3dArray points;
            for (int i = 0; i <= kSegmentsOfAnEllipse; ++i)
                points.push_back(arc.pointAt(arc.start + arc.sweep * i / kSegmentsOfAnEllipse));
            // These points are already placed, and polyline() would apply the transform a second
            // time, so it is the identity during the call.
            const OdGeMatrix3d transform = std::exchange(m_transform, OdGeMatrix3d());
            polyline(points, false);
            m_transform = transform;
            return;
        }
        const OdGeVector3d normal = arc.xAxis.crossProduct(arc.yAxis).normal();
        // A full turn, in either direction, starts and ends at the same point, so three points
        // along it could not fix an arc.
        if (std::abs(arc.sweep) >= kTwoPi - 1e-12) {
            auto circle = part<OdDbCircle>();
            circle->setNormal(normal);
            circle->setCenter(arc.center);
            circle->setRadius(radius);
        } else if (const auto through =
                       OdGeCircArc3d::throughPoints(arc.pointAt(arc.start), arc.pointAt(arc.start + arc.sweep / 2),
                                                    arc.pointAt(arc.start + arc.sweep))) {
            part<OdDbArc>()->setCircArc(*through);
        }
    }

    void ray(const OdGePoint3d&, const OdGeVector3d&, bool) override {}

    void points(std::span<const OdGePoint3d> points) override
    {
        for (const OdGePoint3d& point : points)
            part<OdDbPoint>()->setPosition(m_transform * point);
    }

    void fill(std::span<const OdGePoint3dArray> loops) override
    {
        // The loops are joined into one list, with the index where each later loop begins: loops
        // of 4 and 3 corners give 7 corners and holeStarts {4}.
        OdGePoint3dArray corners;
        std::vector<int> holeStarts;
        for (const OdGePoint3dArray& loop : loops) {
            if (!corners.empty())
                holeStarts.push_back(int(corners.size()));
            corners.insert(corners.end(), loop.begin(), loop.end());
        }
        faces(corners, triangulatePolygon(std::span<const OdGePoint3d>(corners), holeStarts));
    }

    void mask(std::span<const OdGePoint3dArray>) override {}

    void shell(const OdGiShell& shell) override
    {
        // Counts edges over all faces, holes and bad indices included, to stay in step with
        // edgeVisibility. With faces {4, 0,1,2,3, -3, 4,5,6} the first face has edges 0 to 3 and
        // the hole 4 to 6.
        std::size_t edge = 0;
        for (std::size_t at = 0; at < shell.faces.size();) {
            const int count = shell.faces[at++];
            OdGePoint3dArray corners;
            std::vector<bool> shown;
            for (int i = 0; i < std::abs(count) && at < shell.faces.size(); ++i, ++at, ++edge) {
                // A negative index becomes a huge unsigned one and fails this test too.
                if (const std::size_t index = shell.faces[at]; index < shell.vertices.size()) {
                    corners.push_back(shell.vertices[index]);
                    // An edge without an entry counts as visible.
                    shown.push_back(edge >= shell.edgeVisibility.size() || shell.edgeVisibility[edge] != 0);
                }
            }
            // A face cannot have a hole: what shows through it is lost.
            if (count < 0)
                continue;
            // Fewer than three usable corners give no face. Beyond four, the visibility of the
            // edges comes from the outline instead of the shell.
            if (corners.size() == 3 || corners.size() == 4)
                face(corners, shown);
            else if (corners.size() > 4)
                faces(corners, triangulatePolygon(std::span<const OdGePoint3d>(corners)));
        }
    }

    void text(const OdGiText& text) override
    {
        // The placed axes hold the size and direction of the text: an up of length 2.5 and an
        // along of length 2 give height 2.5 and width factor 0.8.
        const OdGeMatrix3d placement = m_transform * text.placement;
        const OdGeVector3d up = placement * OdGeVector3d::kYAxis;
        const OdGeVector3d along = placement * OdGeVector3d::kXAxis;
        if (up.length() <= 0 || along.length() <= 0 || text.text.isEmpty())
            return;
        auto single = part<OdDbText>();
        const OdGeVector3d normal = along.crossProduct(up).normal();
        single->setNormal(normal);
        single->setPosition(placement * OdGePoint3d::kOrigin);
        single->setHeight(up.length());
        single->setWidthFactor(along.length() / up.length());
        // The rotation is measured in the text's own plane, so the direction is first brought into
        // its axes. With a normal along z nothing changes, and a direction of (0, 1, 0) gives a
        // quarter turn.
        const OdGeMatrix3d toPlane = OdGeMatrix3d::planeToWorld(normal).inverse();
        const OdGeVector3d inPlane = toPlane * along;
        single->setRotation(std::atan2(inPlane.y, inPlane.x));
        single->setTextString(text.text);
    }

    void image(const OdGiImage&) override {}

    void pushTransform(const OdGeMatrix3d& matrix) override
    {
        m_outer.push_back(m_transform);
        // The new matrix applies first, then those pushed before it.
        m_transform = m_transform * matrix;
    }

    void popTransform() override
    {
        // Needs a matching push: the stack must not be empty.
        m_transform = m_outer.back();
        m_outer.pop_back();
    }

    void pushClip(const OdGiClip&) override {}
    void popClip() override {}

private:
    template <class T>
    OdSmartPtr<T> part()
    {
        const OdSmartPtr<T> made = T::createObject();
        made->setPropertiesFrom(m_entity);
        // The copied properties can bring the source's stored picture along, which shows the whole
        // entity and not this part.
        made->editProperties().proxyGraphics.clear();
        m_parts.push_back(made);
        return made;
    }

    /// `shown` tells, for each corner, whether the edge that leaves it shows.
    void face(const OdGePoint3dArray& corners, const std::vector<bool>& shown)
    {
        OdDbFace::Corners placed;
        // A triangle repeats its last corner to fill the remaining place.
        for (std::size_t i = 0; i < placed.size(); ++i)
            placed[i] = m_transform * corners[std::min(i, corners.size() - 1)];
        const auto made = part<OdDbFace>();
        made->setCorners(placed);
        for (std::size_t i = 0; i < corners.size(); ++i)
            made->setEdgeVisibleAt(int(i), shown[i]);
    }

    /// Only the edges of the outline show.
    void faces(const OdGePoint3dArray& corners, const std::vector<OdGeTriangleIndices>& triangles)
    {
        // Neighbours in the ring, in either direction, make an outline edge. Of five corners, 4
        // and 0 are neighbours since (4 + 1) % 5 is 0, while 0 and 2 span a hidden diagonal.
        const int count = int(corners.size());
        const auto isOutline = [count](int from, int to) {
            return (from + 1) % count == to || (to + 1) % count == from;
        };
        for (const auto& [a, b, c] : triangles)
            face({corners[a], corners[b], corners[c]}, {isOutline(a, b), isOutline(b, c), isOutline(c, a)});
    }

    // Held by reference, like the array: both must outlive the sink.
    const OdDbEntity& m_entity;
    OdDbEntityPtrArray& m_parts;
    OdGeMatrix3d m_transform;
    std::vector<OdGeMatrix3d> m_outer;
};

} // namespace

OdDbEntityPtrArray pictureEntitiesOf(const OdDbEntity& entity)
{
    OdDbEntityPtrArray parts;
    PictureSink sink(entity, parts);
    sink.draw(entity);
    return parts;
}
