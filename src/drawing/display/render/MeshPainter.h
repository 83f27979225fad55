// Draws meshes as a style asks: their faces lit or blank, their edges, and the silhouettes of smooth surfaces.
#pragma once

#include "drawing/display/render/Projector.h"
#include "drawing/display/render/TraitTables.h"
#include "drawing/display/scene/Mesh.h"

class MeshPainter {
public:
    MeshPainter(const RenderOptions& options, const TraitResolver& resolver);

    /// `eyeAxes` has the axes of the eye in the mesh's coordinates.
    void draw(const Projector& projector, const OdGeMatrix3d& eyeAxes, const Mesh& mesh, const ResolvedTraits& traits,
              double penWidth);

private:
    struct Vertex {
        ClipPoint projected;
        OdGePoint3d onDevice;
        /// The sides of the view that it is outside of.
        unsigned sides = 0;
        QRgb colour = 0;
        /// Its colour is colour 7.
        bool isForeground = false;
    };

    void drawFaces(const Projector& projector, const Mesh& mesh, const ResolvedTraits& traits);
    void drawEdge(const Projector& projector, const Mesh::Edge& edge, const ResolvedTraits& traits, double width) const;
    void drawSketched(const Projector& projector, const Vertex& from, const Vertex& to, const Pen& pen) const;
    bool isSilhouette(const Mesh::Fold& fold) const;
    /// `facing` is the cosine between the normal, turned towards the viewer, and the light.
    /// `isForeground`: the colour is colour 7, which a black face has on paper.
    QRgb shaded(QRgb colour, bool isForeground, double facing) const;
    double facingOf(const OdGeVector3d& normal, const OdGeVector3d& faceNormal) const;

    const RenderOptions& m_options;
    const OdGsStyle& m_style;
    const TraitResolver& m_resolver;
    OdGeVector3d m_towardsEye;
    OdGeVector3d m_towardsLight;
    std::vector<Vertex> m_vertices;
    bool m_hasVertexColours = false;
};
