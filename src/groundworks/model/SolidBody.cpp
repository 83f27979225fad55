#include "groundworks/model/SolidBody.h"

#include "drawing/entities/solids/OdDbModelerGeometry.h"
#include "drawing/modeler/brep/Brep.h"
#include "drawing/modeler/brep/BrepMesh.h"
#include "groundworks/model/ElementDatas.h"

#include <map>
#include <set>

namespace {

class KeptBody : public OdRxObject {
public:
    explicit KeptBody(FacetModeler::Body body) : body(std::move(body)) {}
    const FacetModeler::Body body;
};

/// The mesh gives each face its own corners; the cut needs the faces to share them.
FacetModeler::Body weldedBody(const BrepMesh& mesh)
{
    std::map<std::tuple<double, double, double>, std::int32_t> indexes;
    OdGePoint3dArray vertices;
    const auto indexOf = [&](const OdGePoint3d& point) {
        const auto [place, isNew] = indexes.try_emplace({point.x, point.y, point.z}, std::int32_t(vertices.size()));
        if (isNew)
            vertices.push_back(point);
        return place->second;
    };
    std::vector<FacetModeler::Body::Face> faces;
    for (std::size_t i = 0; i < mesh.faces.size();) {
        const std::int32_t count = mesh.faces[i++];
        if (count < 3 || i + count > mesh.faces.size())
            break;
        FacetModeler::Body::Loop loop;
        for (std::int32_t corner = 0; corner < count; ++corner)
            loop.push_back(indexOf(mesh.vertices.at(mesh.faces[i + corner])));
        i += count;
        // A guide line without area has a corner twice.
        if (std::set<std::int32_t>(loop.begin(), loop.end()).size() == loop.size())
            faces.push_back({{loop}});
    }
    return {std::move(vertices), std::move(faces)};
}

/// The colour that marks the faces that the cut makes.
constexpr int kCutColor = 7777;

} // namespace

const FacetModeler::Body& solidBodyOf(const OdDbModelerGeometry& solid, const CElementDatas& datas)
{
    if (const auto* kept = dynamic_cast<const KeptBody*>(datas.GetCachedObject().get()))
        return kept->body;
    const Brep brep = solid.brep();
    const OdSmartPtr<KeptBody> kept =
        new KeptBody(brep.faces().empty() ? FacetModeler::Body() : weldedBody(BrepMesh(brep)));
    datas.SetCachedObject(kept);
    return kept->body;
}

std::vector<OdGePoint3dArray> sectionOutlines(const FacetModeler::Body& body, const OdGePlane& plane)
{
    std::vector<OdGePoint3dArray> outlines;
    if (body.isEmpty())
        return outlines;
    const FacetModeler::Body behind = body.cutBy(plane, kCutColor);
    for (const FacetModeler::Body::Face& face : behind.faces()) {
        if (face.color != kCutColor)
            continue;
        for (const FacetModeler::Body::Loop& loop : face.loops)
            outlines.push_back(behind.pointsOf(loop));
    }
    return outlines;
}
