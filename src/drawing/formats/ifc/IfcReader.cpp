// The reader module for IFC: IFC++ parses the file and meshes its products.
#include "drawing/formats/foreign/ForeignModel.h"

#include <ifcpp/model/BuildingModel.h>
#include <ifcpp/reader/ReaderSTEP.h>

#include <ifcpp/IFC4/include/IfcLabel.h>
#include <ifcpp/geometry/Carve/GeometryConverter.h>

#include <algorithm>
#include <numeric>

namespace {

using Appearances = std::vector<shared_ptr<AppearanceData>>;

constexpr quint32 kPlainGrey = 0xFFC8C8C8;
/// Rooms fill the building, and would hide what stands in them.
constexpr quint32 kSpaceColor = 0x2064A0E6;
constexpr int kVerticesPerCircle = 24;

quint32 colorOf(const Appearances& appearances, quint32 inherited)
{
    constexpr double kFaintest = 0.15;
    for (const auto& appearance : appearances) {
        if (!appearance || appearance->m_apply_to_geometry_type == AppearanceData::GEOM_TYPE_CURVE ||
            appearance->m_apply_to_geometry_type == AppearanceData::GEOM_TYPE_TEXT)
            continue;
        const auto byte = [](double share) { return quint32(std::lround(255 * std::clamp(share, 0.0, 1.0))); };
        auto& color = appearance->m_color_diffuse;
        const double opacity = appearance->m_set_transparent ? std::max<double>(color.a(), kFaintest) : 1;
        return byte(opacity) << 24 | byte(color.r()) << 16 | byte(color.g()) << 8 | byte(color.b());
    }
    return inherited;
}

ForeignShape shapeOf(const carve::mesh::MeshSet<3>& meshes, quint32 color)
{
    ForeignShape shape;
    shape.kind = ForeignShape::kMesh;
    shape.color = color;
    for (const auto& vertex : meshes.vertex_storage)
        shape.coordinates << vertex.v.x << vertex.v.y << vertex.v.z;
    for (auto face = meshes.faceBegin(); face != meshes.faceEnd(); ++face) {
        if ((*face)->n_edges < 3)
            continue;
        shape.counts << int((*face)->n_edges);
        const auto* edge = (*face)->edge;
        for (std::size_t i = 0; i < (*face)->n_edges; ++i, edge = edge->next)
            shape.counts << int(edge->vert - meshes.vertex_storage.data());
    }
    return shape;
}

ForeignShape shapeOf(const carve::input::PolylineSetData& lines, const std::vector<int>& indexes)
{
    ForeignShape shape;
    for (int index : indexes) {
        const vec3& point = lines.points.at(index);
        shape.coordinates << point.x << point.y << point.z;
    }
    return shape;
}

/// A profile swept along a curve that lies in a plane, its X axis along the plane's normal, mitred at the corners.
/// IFC++ ignores the plane and so turns the profile at random. Null for any other item.
shared_ptr<carve::mesh::MeshSet<3>> sweptAlongPlane(const IfcRepresentationItem* item,
                                                    RepresentationConverter& converter)
{
    const auto* solid = dynamic_cast<const IfcSurfaceCurveSweptAreaSolid*>(item);
    const auto plane = solid ? std::dynamic_pointer_cast<IfcPlane>(solid->m_ReferenceSurface) : nullptr;
    if (!plane || !solid->m_SweptArea)
        return nullptr;
    const auto matrixOf = [&](const shared_ptr<IfcAxis2Placement3D>& position) {
        shared_ptr<TransformData> transform;
        if (position)
            converter.getPlacementConverter()->convertIfcAxis2Placement3D(position, transform);
        return transform ? transform->m_matrix : carve::math::Matrix::IDENT();
    };
    auto profileDefinition = solid->m_SweptArea;
    const auto loops = converter.getProfileCache()->getProfileConverter(profileDefinition)->getCoordinates();
    std::vector<vec3> path;
    std::vector<vec3> segmentStarts;
    converter.getCurveConverter()->convertIfcCurve(solid->m_Directrix, path, segmentStarts);
    path.erase(std::unique(path.begin(), path.end()), path.end());
    if (loops.size() != 1 || loops[0].size() < 3 || path.size() < 2)
        return nullptr;

    const carve::math::Matrix position = matrixOf(solid->m_Position);
    const carve::math::Matrix planeAxes = matrixOf(plane->m_Position);
    const vec3 normal = carve::geom::VECTOR(planeAxes._31, planeAxes._32, planeAxes._33);
    const auto sideAt = [&](std::size_t from) { return cross((path[from + 1] - path[from]).normalized(), normal); };
    const int corners = int(loops[0].size());
    const int last = int(path.size()) - 1;

    carve::input::PolyhedronData mesh;
    for (int i = 0; i <= last; ++i) {
        const vec3 before = sideAt(std::max(i - 1, 0));
        const vec3 after = sideAt(std::min(i, last - 1));
        const vec3 mitre = (before + after) / std::max(1 + dot(before, after), 0.1);
        for (const vec2& point : loops[0])
            mesh.addVertex(position * (path[i] + normal * point.x + mitre * point.y));
        for (int k = 0; k < corners && i > 0; ++k) {
            const int next = (k + 1) % corners;
            mesh.addFace((i - 1) * corners + k, (i - 1) * corners + next, i * corners + next, i * corners + k);
        }
    }
    std::vector<int> cap(corners);
    std::iota(cap.rbegin(), cap.rend(), 0);
    mesh.addFace(cap.begin(), cap.end());
    std::iota(cap.begin(), cap.end(), last * corners);
    mesh.addFace(cap.begin(), cap.end());
    return shared_ptr<carve::mesh::MeshSet<3>>(mesh.createMesh(carve::input::opts()));
}

void mendSweeps(RepresentationData& representation, RepresentationConverter& converter)
{
    const auto source = representation.m_ifc_representation.lock();
    if (!source || source->m_Items.size() != representation.m_vec_item_data.size())
        return;
    for (std::size_t i = 0; i < source->m_Items.size(); ++i) {
        if (const auto swept = sweptAlongPlane(source->m_Items[i].get(), converter)) {
            ItemShapeData& item = *representation.m_vec_item_data[i];
            item.m_meshsets = {swept};
            item.m_meshsets_open.clear();
            item.m_polylines.clear();
        }
    }
}

/// IFC++ knows only the classes of IFC 4, and would drop the products of those that 2x3 alone has.
QByteArray withCurrentClasses(QByteArray text)
{
    for (const char* dropped : {"IFCELECTRICDISTRIBUTIONPOINT", "IFCELECTRICALELEMENT", "IFCEQUIPMENTELEMENT"})
        text.replace(dropped + QByteArray("("), "IFCDISTRIBUTIONELEMENT(");
    return text;
}

/// Other representations are stand-ins for the body, or the room that it needs.
bool isBody(const RepresentationData& representation)
{
    static const QStringList kOthers = {"Axis", "Box", "Clearance", "FootPrint", "Lighting", "Profile"};
    return !kOthers.contains(QString::fromStdWString(representation.m_representation_identifier), Qt::CaseInsensitive);
}

QList<ForeignShape> shapesOf(ProductShapeData& product, bool isSpace)
{
    QList<ForeignShape> shapes;
    const quint32 productColor = colorOf(product.getAppearances(), kPlainGrey);
    for (const auto& representation : product.m_vec_representations) {
        if (!isBody(*representation))
            continue;
        const quint32 sharedColor = colorOf(representation->m_vec_representation_appearances, productColor);
        for (const auto& item : representation->m_vec_item_data) {
            // The members of a structural model are no more than lines and outlines.
            for (const auto& lines : item->m_polylines) {
                for (const auto& [isClosed, indexes] : lines->polylines)
                    shapes << shapeOf(*lines, indexes);
            }
            for (const auto* sets : {&item->m_meshsets, &item->m_meshsets_open}) {
                for (const auto& meshes : *sets) {
                    if (meshes && !meshes->vertex_storage.empty())
                        shapes << shapeOf(*meshes,
                                          isSpace ? kSpaceColor : colorOf(item->m_vec_item_appearances, sharedColor));
                }
            }
        }
    }
    return shapes;
}

QString labelText(const shared_ptr<IfcLabel>& label)
{
    return label ? QString::fromStdWString(label->m_value) : QString();
}

ForeignGroup groupOf(ProductShapeData& shapeData, const IfcProduct& product)
{
    ForeignGroup group;
    group.name = QString("%1_%2 %3").arg(product.className()).arg(product.m_entity_id).arg(labelText(product.m_Name));
    group.shapes = shapesOf(shapeData, dynamic_cast<const IfcSpace*>(&product));
    group.objectType = labelText(product.m_ObjectType);

    QStringList definitions;
    for (const auto& relation : product.m_IsDefinedBy_inverse) {
        if (const auto definition = relation.lock())
            definitions << QString("#%1").arg(definition->m_entity_id);
    }
    group.definitions = definitions.join(';');

    const carve::math::Matrix placement = shapeData.getTransform();
    for (int i = 0; i < 12; ++i)
        group.placement[i] = placement.m[i % 4][i / 4];
    return group;
}

bool shouldHaveBody(const IfcProduct& product)
{
    const auto hasFaces = [](const auto& representation) {
        return representation && (labelText(representation->m_RepresentationIdentifier) == "Body" ||
                                  labelText(representation->m_RepresentationType) == "Face");
    };
    return product.m_Representation && std::any_of(product.m_Representation->m_Representations.begin(),
                                                   product.m_Representation->m_Representations.end(), hasFaces);
}

} // namespace

extern "C" void tessarReadForeignModel(const QString&, const QByteArray& contents, ForeignModel& model)
{
    if (!contents.left(1024).contains("ISO-10303-21") || !contents.contains("END-ISO-10303-21")) {
        model.failure = "Ce n'est pas un fichier IFC complet.";
        return;
    }
    auto building = std::make_shared<BuildingModel>();
    std::string text = withCurrentClasses(contents).toStdString();
    ReaderSTEP().loadModelFromString(text, building);
    if (building->getMapIfcEntities().empty()) {
        model.failure = "Le fichier ne contient aucun objet IFC.";
        return;
    }

    GeometryConverter converter(building);
    converter.getGeomSettings()->setNumVerticesPerCircle(kVerticesPerCircle);
    converter.convertGeometry();
    QStringList missing;
    for (const auto& [id, shapeData] : converter.getShapeInputData()) {
        const auto product = std::dynamic_pointer_cast<IfcProduct>(shapeData->m_ifc_object_definition.lock());
        if (!product)
            continue;
        for (const auto& representation : shapeData->m_vec_representations)
            mendSweeps(*representation, *converter.getRepresentationConverter());
        if (const ForeignGroup group = groupOf(*shapeData, *product); !group.shapes.isEmpty())
            model.groups << group;
        else if (shouldHaveBody(*product))
            missing << group.name.trimmed();
    }
    if (!missing.isEmpty())
        model.warnings << QString("%1 objet(s) IFC dont la forme n'a pas pu être calculée : %2")
                              .arg(missing.size())
                              .arg(missing.mid(0, 50).join(", "));
}
