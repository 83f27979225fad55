/*
 * Provides what face-based entities share: filing four corners, collecting snap points from an
 * outline or a shell, and breaking a shell into face entities. A triangle is held throughout as
 * four corners with the last one repeated. Exploding walks the shell's faces in step with its
 * color and edge lists, and cuts larger faces into triangles.
 */
#include "drawing/entities/meshes/MeshFaces.h"

#include "drawing/database/sink/OdGiPrimitives.h"
#include "drawing/entities/meshes/OdDbFace.h"
#include "drawing/geometry/polygons/Triangulation.h"
#include "drawing/modeler/mesh/MeshEdges.h"

void fileCornersDxf(OdDbDxfFiler& file, std::array<OdGePoint3d, 4>& corners)
{
    file(10, corners[0]);
    file(11, corners[1]);
    file(12, corners[2]);
    if (!file(13, corners[3]))
        corners[3] = corners[2];
}

void addOutlineSnapPoints(OdDb::OsnapMode mode, std::span<const OdGePoint3d> outline, OdGePoint3dArray& points)
{
    for (size_t i = 0; i < outline.size(); ++i) {
        // The remainder closes the outline by joining the last corner to the first. A repeated
        // corner makes an edge without length, which gets no midpoint.
        const OdGePoint3d& next = outline[(i + 1) % outline.size()];
        if (mode == OdDb::kOsModeEnd)
            points.push_back(outline[i]);
        else if (mode == OdDb::kOsModeMid && next != outline[i])
            points.push_back(outline[i].midpointTo(next));
    }
}

void addShellSnapPoints(OdDb::OsnapMode mode, const OdGiShell& shell, OdGePoint3dArray& points)
{
    if (mode == OdDb::kOsModeEnd) {
        points.insert(points.end(), shell.vertices.begin(), shell.vertices.end());
    } else if (mode == OdDb::kOsModeMid) {
        const MeshEdges edges(shell.faces, shell.vertices.size());
        for (const auto& [from, to] : edges.edges())
            points.push_back(shell.vertices[from].midpointTo(shell.vertices[to]));
    }
}

void explodeShell(const OdGiShell& shell, const OdDbEntity& source, OdDbEntityPtrArray& parts)
{
    // These two counters find a face's color and its first edge flag, so both must advance once
    // for each shell face, however many pieces it yields.
    size_t faceIndex = 0;
    size_t firstEdge = 0;
    forEachFace(shell.faces, [&](std::span<const int32_t> corners, size_t) {
        const int count = int(corners.size());
        OdGePoint3dArray outline;
        for (const int32_t corner : corners)
            outline.push_back(shell.vertices[corner]);
        const auto addFace = [&](const std::array<int, 4>& at) {
            const auto face = OdDbFace::createObject();
            face->setPropertiesFrom(source);
            // Face colors come before vertex colors. A face entity takes one color, so with vertex
            // colors the piece's first corner supplies it.
            if (!shell.faceColors.empty())
                face->setColor(shell.faceColors[faceIndex]);
            else if (!shell.vertexColors.empty())
                face->setColor(shell.vertexColors[corners[at[0]]]);
            face->setCorners({outline[at[0]], outline[at[1]], outline[at[2]], outline[at[3]]});
            for (int i = 0; i < 4; ++i) {
                const int next = at[(i + 1) % 4];
                const bool isShown = shell.edgeVisibility.empty() || shell.edgeVisibility[firstEdge + at[i]];
                // Only a step to the next corner of the outline is a real edge; cuts are hidden.
                // In a pentagon the piece 0, 2, 3, 3 hides 0 to 2 and 3 to 0, and 2 to 3 keeps the
                // shell's flag. The step from 3 to itself counts as visible.
                face->setEdgeVisibleAt(i, next == at[i] || (next == (at[i] + 1) % count && isShown));
            }
            parts.push_back(face);
        };
        if (count <= 4) {
            // For a triangle count - 1 is 2, which repeats the third corner; for a quadrilateral
            // it is 3.
            addFace({0, 1, 2, count - 1});
        } else {
            for (const auto& [a, b, c] : triangulatePolygon(outline))
                addFace({a, b, c, c});
        }
        ++faceIndex;
        firstEdge += count;
    });
}
