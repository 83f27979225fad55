// The reader module for IFC: IFC++ parses the file and meshes its products.
#include "drawing/formats/foreign/ForeignModel.h"
#include "drawing/formats/ifc/IfcRelations.h"
#include "drawing/formats/ifc/StepData.h"

#include <ifcpp/model/BuildingModel.h>
#include <ifcpp/reader/ReaderSTEP.h>

#include <ifcpp/IFC4/EntityFactory.h>
#include <ifcpp/IFC4/include/IfcColourRgb.h>
#include <ifcpp/IFC4/include/IfcLabel.h>
#include <ifcpp/IFC4/include/IfcMaterial.h>
#include <ifcpp/IFC4/include/IfcMaterialConstituent.h>
#include <ifcpp/IFC4/include/IfcMaterialConstituentSet.h>
#include <ifcpp/IFC4/include/IfcMaterialDefinitionRepresentation.h>
#include <ifcpp/IFC4/include/IfcMaterialLayer.h>
#include <ifcpp/IFC4/include/IfcMaterialLayerSet.h>
#include <ifcpp/IFC4/include/IfcMaterialLayerSetUsage.h>
#include <ifcpp/IFC4/include/IfcMaterialList.h>
#include <ifcpp/IFC4/include/IfcMaterialProfile.h>
#include <ifcpp/IFC4/include/IfcMaterialProfileSet.h>
#include <ifcpp/IFC4/include/IfcMaterialProfileSetUsage.h>
#include <ifcpp/IFC4/include/IfcNormalisedRatioMeasure.h>
#include <ifcpp/IFC4/include/IfcPresentationStyleAssignment.h>
#include <ifcpp/IFC4/include/IfcRelAssociatesMaterial.h>
#include <ifcpp/IFC4/include/IfcRepresentation.h>
#include <ifcpp/IFC4/include/IfcStyledItem.h>
#include <ifcpp/IFC4/include/IfcSurfaceStyle.h>
#include <ifcpp/IFC4/include/IfcSurfaceStyleShading.h>
#include <ifcpp/geometry/Carve/GeometryConverter.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace {

using Appearances = std::vector<shared_ptr<AppearanceData>>;

constexpr quint32 kPlainGrey = 0xFFC8C8C8;
/// Rooms fill the building, and would hide what stands in them.
constexpr quint32 kSpaceColor = 0x2064A0E6;
constexpr int kVerticesPerCircle = 24;

constexpr double kFaintest = 0.15;
/// Of the objects that the console names, at most.
constexpr int kNamesListed = 50;

quint32 argb(double opacity, double red, double green, double blue)
{
    const auto byte = [](double share) { return quint32(std::lround(255 * std::clamp(share, 0.0, 1.0))); };
    return byte(opacity) << 24 | byte(red) << 16 | byte(green) << 8 | byte(blue);
}

/// The surface colour of a style, as other readers show it. IFC++ scales it by the style's diffuse factor, which
/// some programs write as 0 for a plain colour. The opacity is the style's own when none is given.
std::optional<quint32> surfaceColorOf(const IfcSurfaceStyle& style, std::optional<double> opacity = {})
{
    for (const auto& element : style.m_Styles) {
        const auto shading = std::dynamic_pointer_cast<IfcSurfaceStyleShading>(element);
        const auto rgb = shading ? shading->m_SurfaceColour : nullptr;
        if (!rgb || !rgb->m_Red || !rgb->m_Green || !rgb->m_Blue)
            continue;
        if (!opacity) {
            const double own = shading->m_Transparency ? 1 - shading->m_Transparency->m_value : 1;
            opacity = own < 0.99 ? std::max(own, kFaintest) : 1;
        }
        return argb(*opacity, rgb->m_Red->m_value, rgb->m_Green->m_value, rgb->m_Blue->m_value);
    }
    return std::nullopt;
}

/// The styles that IFC++ found, with the file's entities to read their colours from.
class StyleColors {
public:
    explicit StyleColors(const BuildingModel& building) : m_entities(building.getMapIfcEntities()) {}

    quint32 colorOf(const Appearances& appearances, quint32 inherited) const
    {
        for (const auto& appearance : appearances) {
            if (!appearance || appearance->m_apply_to_geometry_type == AppearanceData::GEOM_TYPE_CURVE ||
                appearance->m_apply_to_geometry_type == AppearanceData::GEOM_TYPE_TEXT)
                continue;
            auto& color = appearance->m_color_diffuse;
            const double opacity = appearance->m_set_transparent ? std::max<double>(color.a(), kFaintest) : 1;
            const auto found = m_entities.find(appearance->m_step_style_id);
            const auto style =
                found == m_entities.end() ? nullptr : std::dynamic_pointer_cast<IfcSurfaceStyle>(found->second);
            if (const auto own = style ? surfaceColorOf(*style, opacity) : std::nullopt)
                return *own;
            return argb(opacity, color.r(), color.g(), color.b());
        }
        return inherited;
    }

private:
    const std::map<int, shared_ptr<BuildingEntity>>& m_entities;
};

std::vector<shared_ptr<IfcMaterial>> materialsOf(const shared_ptr<IfcMaterialSelect>& select)
{
    std::vector<shared_ptr<IfcMaterial>> materials;
    const auto addLayers = [&](const shared_ptr<IfcMaterialLayerSet>& layers) {
        for (const auto& layer : layers ? layers->m_MaterialLayers : decltype(layers->m_MaterialLayers){})
            materials.push_back(layer ? layer->m_Material : nullptr);
    };
    const auto addProfiles = [&](const shared_ptr<IfcMaterialProfileSet>& profiles) {
        for (const auto& profile : profiles ? profiles->m_MaterialProfiles : decltype(profiles->m_MaterialProfiles){})
            materials.push_back(profile ? profile->m_Material : nullptr);
    };
    if (const auto material = std::dynamic_pointer_cast<IfcMaterial>(select))
        materials.push_back(material);
    else if (const auto usage = std::dynamic_pointer_cast<IfcMaterialLayerSetUsage>(select))
        addLayers(usage->m_ForLayerSet);
    else if (const auto layers = std::dynamic_pointer_cast<IfcMaterialLayerSet>(select))
        addLayers(layers);
    else if (const auto layer = std::dynamic_pointer_cast<IfcMaterialLayer>(select))
        materials.push_back(layer->m_Material);
    else if (const auto list = std::dynamic_pointer_cast<IfcMaterialList>(select))
        materials = list->m_Materials;
    else if (const auto constituents = std::dynamic_pointer_cast<IfcMaterialConstituentSet>(select)) {
        for (const auto& constituent : constituents->m_MaterialConstituents)
            materials.push_back(constituent ? constituent->m_Material : nullptr);
    } else if (const auto profileUsage = std::dynamic_pointer_cast<IfcMaterialProfileSetUsage>(select))
        addProfiles(profileUsage->m_ForProfileSet);
    else if (const auto profiles = std::dynamic_pointer_cast<IfcMaterialProfileSet>(select))
        addProfiles(profiles);
    else if (const auto profile = std::dynamic_pointer_cast<IfcMaterialProfile>(select))
        materials.push_back(profile->m_Material);
    return materials;
}

std::optional<quint32> surfaceColorOf(const IfcStyledItem& item)
{
    for (const auto& assigned : item.m_Styles) {
        std::vector<shared_ptr<IfcPresentationStyleSelect>> styles;
        if (const auto assignment = std::dynamic_pointer_cast<IfcPresentationStyleAssignment>(assigned))
            styles = assignment->m_Styles;
        else
            styles.push_back(std::dynamic_pointer_cast<IfcPresentationStyleSelect>(assigned));
        for (const auto& style : styles) {
            const auto surface = std::dynamic_pointer_cast<IfcSurfaceStyle>(style);
            if (const auto color = surface ? surfaceColorOf(*surface) : std::nullopt)
                return color;
        }
    }
    return std::nullopt;
}

std::optional<quint32> surfaceColorOf(const IfcMaterial& material)
{
    for (const auto& weak : material.m_HasRepresentation_inverse) {
        const auto definition = weak.lock();
        if (!definition)
            continue;
        for (const auto& representation : definition->m_Representations) {
            for (const auto& item :
                 representation ? representation->m_Items : std::vector<shared_ptr<IfcRepresentationItem>>{}) {
                const auto styled = std::dynamic_pointer_cast<IfcStyledItem>(item);
                if (const auto color = styled ? surfaceColorOf(*styled) : std::nullopt)
                    return color;
            }
        }
    }
    return std::nullopt;
}

/// The colour that the material of a product gives it, for the shapes that have none of their own: that of the first
/// of its materials (or layers, constituents or profiles) that has a surface style.
std::optional<quint32> materialColorOf(const IfcProduct& product)
{
    for (const auto& association : product.m_HasAssociations_inverse) {
        const auto relation = std::dynamic_pointer_cast<IfcRelAssociatesMaterial>(association.lock());
        if (!relation)
            continue;
        for (const auto& material : materialsOf(relation->m_RelatingMaterial)) {
            if (const auto color = material ? surfaceColorOf(*material) : std::nullopt)
                return color;
        }
    }
    return std::nullopt;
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

QList<ForeignShape> shapesOf(ProductShapeData& product, bool isSpace, const StyleColors& colors, quint32 plainColor)
{
    QList<ForeignShape> shapes;
    const quint32 productColor = colors.colorOf(product.getAppearances(), plainColor);
    for (const auto& representation : product.m_vec_representations) {
        if (!isBody(*representation))
            continue;
        const quint32 sharedColor = colors.colorOf(representation->m_vec_representation_appearances, productColor);
        for (const auto& item : representation->m_vec_item_data) {
            // The members of a structural model are no more than lines and outlines.
            for (const auto& lines : item->m_polylines) {
                for (const auto& [isClosed, indexes] : lines->polylines)
                    shapes << shapeOf(*lines, indexes);
            }
            for (const auto* sets : {&item->m_meshsets, &item->m_meshsets_open}) {
                for (const auto& meshes : *sets) {
                    if (meshes && !meshes->vertex_storage.empty())
                        shapes << shapeOf(*meshes, isSpace ? kSpaceColor
                                                           : colors.colorOf(item->m_vec_item_appearances, sharedColor));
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

ForeignGroup groupOf(ProductShapeData& shapeData, const IfcProduct& product, const StyleColors& colors)
{
    ForeignGroup group;
    group.name = QString("%1_%2 %3").arg(product.className()).arg(product.m_entity_id).arg(labelText(product.m_Name));
    group.shapes = shapesOf(shapeData, dynamic_cast<const IfcSpace*>(&product), colors,
                            materialColorOf(product).value_or(kPlainGrey));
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

/// The classes of IFC++, by the keywords that a file writes.
class EntityClasses {
public:
    /// Whether IFC++ knows the keyword: it drops the lines of those that it does not.
    bool isKnown(std::string_view keyword) { return classOf(keyword).isKnown; }
    /// Empty for a keyword of no product.
    QString productOf(std::string_view keyword) { return classOf(keyword).product; }

private:
    struct Class {
        bool isKnown = false;
        QString product;
    };

    const Class& classOf(std::string_view keyword)
    {
        std::string name(keyword);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
        auto found = m_classes.find(name);
        if (found == m_classes.end()) {
            const std::unique_ptr<BuildingEntity> entity(name.empty() ? nullptr
                                                                      : EntityFactory::createEntityObject(name));
            const Class known{bool(entity), dynamic_cast<IfcProduct*>(entity.get()) ? entity->className() : ""};
            found = m_classes.emplace(name, known).first;
        }
        return found->second;
    }

    std::unordered_map<std::string, Class> m_classes;
};

/// The first of them, and an ellipsis where there are more.
QString listed(const QStringList& names)
{
    return names.mid(0, kNamesListed).join(", ") + (names.size() > kNamesListed ? ", …" : "");
}

/// What of a damaged file can still be read: its sound lines, less the products that lost a line of their own or of
/// their placement or shape, which would come in misplaced or misshapen.
struct ReadableData {
    std::string text;
    /// Whether any line is sound.
    bool hasLines = false;
    /// Whether a header names the schema; where none does, the text has a stand-in.
    bool hasHeader = true;
    /// Whether the end of the file is missing.
    bool isCut = false;
    /// Whether it is missing from within the data section: what followed the cut is not even named.
    bool isDataCut = false;
    int unreadableLines = 0;
    /// The lines that sound lines name and no line gives, "#52".
    QStringList absentLines;
    /// The numbers that several lines give, "#52": none of those lines can be trusted.
    QStringList sharedNumbers;
    /// The placement that every product stands on, where it could not be read and the world's origin was taken for it;
    /// 0 for none.
    int originTaken = 0;
    /// Whether damage took the length unit, and IFC++ took metres for it.
    bool isUnitLost = false;
    /// Named as the blocks of the others are, "IfcWall_12".
    QStringList leftOut;

    bool isDamaged() const
    {
        return !hasHeader || isCut || unreadableLines > 0 || !absentLines.isEmpty() || !sharedNumbers.isEmpty() ||
               originTaken || isUnitLost || !leftOut.isEmpty();
    }
    QString damage() const
    {
        QStringList parts;
        if (isCut)
            parts << (isDataCut ? "fichier coupé avant la fin de ses données, ce qui suivait la coupure perdu"
                                : "fichier coupé avant sa fin");
        if (!hasHeader)
            parts << "en-tête illisible";
        parts << QString("%1 ligne(s) illisible(s)").arg(unreadableLines);
        if (!absentLines.isEmpty())
            parts << QString("%1 ligne(s) citée(s) mais absente(s) (%2)")
                         .arg(absentLines.size())
                         .arg(listed(absentLines));
        if (!sharedNumbers.isEmpty())
            parts << QString("%1 numéro(s) donné(s) à plusieurs lignes (%2)")
                         .arg(sharedNumbers.size())
                         .arg(listed(sharedNumbers));
        if (originTaken)
            parts << QString("placement de base #%1 illisible").arg(originTaken);
        if (isUnitLost)
            parts << "unité de longueur illisible";
        // Only those that the file names can be counted.
        parts << QString(isDataCut ? "%1 objet(s) IFC cité(s) laissé(s) de côté" : "%1 objet(s) IFC laissé(s) de côté")
                     .arg(leftOut.size());
        return parts.join(", ");
    }
};

/// The instances that the damage took, by their numbers, and about how many lines it took. A damaged line may have lost
/// its number; a zeroed stretch shows only by its length and by the numbers of its lines where sound ones name them,
/// which lie between the numbers of the sound lines round it, as writers number in order. Numbers missing elsewhere,
/// and those beyond the end of a file cut short, are of lines that are absent.
struct Damage {
    std::unordered_set<int> lost;
    int lineCount = 0;
};

Damage damageOf(const std::vector<StepInstance>& instances, const std::unordered_map<int, std::size_t>& soundAt,
                bool hasHeader, bool isCut)
{
    std::vector<int> missing;
    for (const StepInstance& instance : instances) {
        for (const auto& named : instance.references) {
            if (!soundAt.count(named.second))
                missing.push_back(named.second);
        }
    }
    std::sort(missing.begin(), missing.end());
    missing.erase(std::unique(missing.begin(), missing.end()), missing.end());

    std::size_t soundBytes = 0;
    for (const StepInstance& instance : instances)
        soundBytes += instance.isSound ? instance.text.size() + 1 : 0;
    const double lineBytes = soundBytes && !soundAt.empty() ? double(soundBytes) / double(soundAt.size()) : 1;

    Damage damage;
    for (std::size_t first = 0; first < instances.size();) {
        std::size_t end = first;
        while (end < instances.size() && !instances[end].isSound)
            ++end;
        if (end == first) {
            ++first;
            continue;
        }
        std::ptrdiff_t lines = 0;
        std::ptrdiff_t zeroes = 0;
        for (std::size_t i = first; i < end; ++i) {
            if (instances[i].id)
                damage.lost.insert(instances[i].id);
            const std::string_view text = instances[i].text;
            lines += std::count(text.begin(), text.end(), '\n') + (text.back() != '\n');
            zeroes += std::count(text.begin(), text.end(), '\0');
        }
        const int before = first > 0 ? instances[first - 1].id : 0;
        const int after = end < instances.size() ? instances[end].id
                          : isCut                ? before + 1
                                                 : std::numeric_limits<int>::max();
        // Out of order, any missing number may be one of these lines.
        const auto from = before < after ? std::upper_bound(missing.begin(), missing.end(), before) : missing.begin();
        const auto to = before < after ? std::lower_bound(missing.begin(), missing.end(), after) : missing.end();
        damage.lost.insert(from, to);
        // A lost head holds the header too, of no known length: only the lines that others name can be counted.
        damage.lineCount += first == 0 && !hasHeader
                                ? int(to - from)
                                : int(std::max({lines, before < after ? to - from : 0,
                                                std::lround(std::ceil(double(zeroes) / lineBytes))}));
        first = end;
    }
    return damage;
}

bool isKeyword(std::string_view keyword, const char* wanted)
{
    return qstrnicmp(keyword.data(), qsizetype(keyword.size()), wanted) == 0;
}

/// The number that an instance names at a place of its own list, or 0.
int namedAt(const StepInstance& instance, int place)
{
    const auto found = std::find_if(instance.references.begin(), instance.references.end(),
                                    [&](const auto& named) { return named.first == place; });
    return found == instance.references.end() ? 0 : found->second;
}

// The parameters of IfcProduct, in every schema.
constexpr int kPlacement = 5;
constexpr int kShape = 6;

/// The sound lines of a file by their numbers, but for numbers that several lines give: which of them the others name
/// cannot be told. A line that names one that is not among them is broken, and so is all that names it.
class SoundLines {
public:
    explicit SoundLines(std::vector<StepInstance>& instances) : m_instances(instances)
    {
        for (const StepInstance& instance : instances)
            m_lineCounts[instance.id] += instance.id != 0;
        for (std::size_t i = 0; i < instances.size(); ++i) {
            if (instances[i].isSound && lineCount(instances[i].id) == 1)
                m_at[instances[i].id] = i;
        }
        findBroken();
    }

    const std::unordered_map<int, std::size_t>& byNumber() const { return m_at; }
    /// Of the lines that give the number, readable or not.
    int lineCount(int number) const
    {
        const auto found = m_lineCounts.find(number);
        return found == m_lineCounts.end() ? 0 : found->second;
    }
    /// Null where no sound line alone gives the number.
    const StepInstance* line(int number) const
    {
        const auto found = m_at.find(number);
        return found == m_at.end() ? nullptr : &m_instances[found->second];
    }
    bool isKept(std::size_t i) const
    {
        const auto found = m_at.find(m_instances[i].id);
        return found != m_at.end() && found->second == i;
    }
    bool isBroken(int number) const
    {
        const auto found = m_at.find(number);
        return found == m_at.end() || m_isBroken[found->second];
    }

    /// In place of the line of that number, or where none gives it.
    void replace(int number, std::string_view text, std::string_view keyword)
    {
        StepInstance standIn;
        standIn.id = number;
        standIn.keyword = keyword;
        standIn.text = text;
        standIn.isSound = true;
        m_instances.push_back(standIn);
        m_at[number] = m_instances.size() - 1;
        findBroken();
    }

private:
    void findBroken()
    {
        m_isBroken.assign(m_instances.size(), false);
        std::vector<std::vector<std::size_t>> namedBy(m_instances.size());
        std::vector<std::size_t> broken;
        for (std::size_t i = 0; i < m_instances.size(); ++i) {
            // IFC++ draws every shape in the world's axes, whatever those and the north of its context are.
            constexpr int kWorldAxes = 4;
            const bool isContext = isKeyword(m_instances[i].keyword, "IFCGEOMETRICREPRESENTATIONCONTEXT");
            for (const auto& named : m_instances[i].references) {
                const auto found = m_at.find(named.second);
                if (isContext && named.first >= kWorldAxes)
                    continue;
                if (found != m_at.end())
                    namedBy[found->second].push_back(i);
                else
                    m_isBroken[i] = true;
            }
            if (m_isBroken[i])
                broken.push_back(i);
        }
        while (!broken.empty()) {
            const std::size_t named = broken.back();
            broken.pop_back();
            for (const std::size_t i : namedBy[named]) {
                if (!m_isBroken[i])
                    broken.push_back(i);
                m_isBroken[i] = true;
            }
        }
    }

    std::vector<StepInstance>& m_instances;
    std::unordered_map<int, int> m_lineCounts;
    std::unordered_map<int, std::size_t> m_at;
    std::vector<bool> m_isBroken;
};

/// The placement at the top of those of every placed product, through the ones that each is relative to; 0 where
/// they have none, or several.
int sharedTopPlacement(const std::vector<StepInstance>& instances, const SoundLines& lines, EntityClasses& classes)
{
    std::optional<int> top;
    for (const StepInstance& instance : instances) {
        int at = instance.isSound && !classes.productOf(instance.keyword).isEmpty() ? namedAt(instance, kPlacement) : 0;
        if (!at)
            continue;
        for (std::size_t steps = 0; steps < instances.size(); ++steps) {
            const StepInstance* placement = lines.line(at);
            const int parent =
                placement && isKeyword(placement->keyword, "IFCLOCALPLACEMENT") ? namedAt(*placement, 0) : 0;
            if (!parent)
                break;
            at = parent;
        }
        if (top && *top != at)
            return 0;
        top = at;
    }
    return top.value_or(0);
}

/// Where damage took the length unit IFC++ takes metres, and every product comes in at another scale. Where the project
/// itself is lost, so is its unit.
bool isLengthUnitLost(const std::vector<StepInstance>& instances, const SoundLines& lines)
{
    constexpr int kProjectUnits = 8;
    for (std::size_t i = 0; i < instances.size(); ++i) {
        if (!lines.isKept(i) || !isKeyword(instances[i].keyword, "IFCPROJECT"))
            continue;
        const int units = namedAt(instances[i], kProjectUnits);
        if (!units || !lines.isBroken(units))
            return false;
        const StepInstance* assignment = lines.line(units);
        return !assignment ||
               std::none_of(assignment->references.begin(), assignment->references.end(), [&](auto unit) {
                   return !lines.isBroken(unit.second) &&
                          lines.line(unit.second)->text.find("LENGTHUNIT") != std::string_view::npos;
               });
    }
    return true;
}

/// The numbers of the objects that relations name and that no line that can be read gives, lost or absent, but for
/// those whose damaged lines still show that they are no products. Types, which come in as no object, do not count.
std::set<int> objectsWithoutLines(const std::vector<StepInstance>& instances, const SoundLines& lines,
                                  EntityClasses& classes)
{
    std::set<int> objects;
    std::set<int> objectsOrTypes;
    std::unordered_set<int> others;
    for (std::size_t i = 0; i < instances.size(); ++i) {
        if (!lines.isKept(i))
            continue;
        for (const auto& [number, related] : relatedOf(instances[i])) {
            if (related == IfcRelated::kObject)
                objects.insert(number);
            else if (related == IfcRelated::kObjectOrType)
                objectsOrTypes.insert(number);
            else
                others.insert(number);
        }
    }
    for (const StepInstance& instance : instances) {
        if (classes.isKnown(instance.keyword) && classes.productOf(instance.keyword).isEmpty())
            others.insert(instance.id);
    }
    for (const int number : objectsOrTypes) {
        if (!others.count(number))
            objects.insert(number);
    }
    std::set<int> unread;
    for (const int number : objects) {
        if (!lines.line(number) && !others.count(number))
            unread.insert(number);
    }
    return unread;
}

/// Where the head of a file is lost: IFC++ reads the lines of IFC 4 alike under this schema, but not those of 2x3 under
/// that of IFC 4.
constexpr std::string_view kStandInHeader = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
                                            "FILE_NAME('','',(''),(''),'','','');\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\n"
                                            "DATA;\n";

/// Whether the first parameters of a product, or of a line that places one, are of the kinds that they must be, or
/// unset: a damaged byte may leave a number in place of a reference, which IFC++ takes for none or for a reason to drop
/// the line.
bool hasParametersOfTheirKinds(const StepInstance& instance, EntityClasses& classes)
{
    // As the parameter's first character.
    static const std::pair<const char*, std::string_view> kKinds[] = {
        {"IFCLOCALPLACEMENT", "##"}, {"IFCAXIS2PLACEMENT3D", "###"}, {"IFCAXIS2PLACEMENT2D", "##"}};
    std::string_view kinds = classes.productOf(instance.keyword).isEmpty() ? "" : "'#'''##";
    for (const auto& [keyword, placing] : kKinds)
        kinds = isKeyword(instance.keyword, keyword) ? placing : kinds;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (i >= instance.kinds.size() || (instance.kinds[i] != kinds[i] && instance.kinds[i] != '$'))
            return false;
    }
    return true;
}

ReadableData readableData(const QByteArray& contents)
{
    StepData data = scanStepData({contents.constData(), std::size_t(contents.size())});
    std::vector<StepInstance>& instances = data.instances;
    // A damaged letter may leave a keyword that IFC++ does not know, or a number in place of a reference.
    EntityClasses entityClasses;
    for (StepInstance& instance : instances) {
        if (instance.isSound && ((!instance.keyword.empty() && !entityClasses.isKnown(instance.keyword)) ||
                                 !hasParametersOfTheirKinds(instance, entityClasses))) {
            instance.isSound = false;
            instance.references.clear();
        }
    }
    ReadableData readable;
    readable.hasHeader = data.header.find("FILE_SCHEMA") != std::string_view::npos;
    readable.isCut = !contents.contains("END-ISO-10303-21");
    readable.isDataCut = readable.isCut && !data.isEnded;
    readable.hasLines = std::any_of(instances.begin(), instances.end(), [](const auto& line) { return line.isSound; });

    SoundLines lines(instances);
    const Damage damage = damageOf(instances, lines.byNumber(), readable.hasHeader, readable.isCut);
    readable.unreadableLines = damage.lineCount;
    std::set<int> absent;
    std::set<int> shared;
    int highest = 0;
    for (const StepInstance& instance : instances) {
        highest = std::max(highest, instance.id);
        if (lines.lineCount(instance.id) > 1)
            shared.insert(instance.id);
        for (const auto& [place, number] : instance.references) {
            highest = std::max(highest, number);
            if (lines.lineCount(number) == 0 && !damage.lost.count(number))
                absent.insert(number);
        }
    }
    for (const int number : absent)
        readable.absentLines << QString("#%1").arg(number);
    for (const int number : shared)
        readable.sharedNumbers << QString("#%1").arg(number);

    // Where the placement that every product stands on cannot be read, they still stand right relative to one another:
    // the world's origin takes its place.
    const int top = sharedTopPlacement(instances, lines, entityClasses);
    std::string origin;
    if (top && lines.isBroken(top)) {
        readable.originTaken = top;
        origin = QString("#%1=IFCLOCALPLACEMENT($,#%2);\n#%2=IFCAXIS2PLACEMENT3D(#%3,$,$);\n"
                         "#%3=IFCCARTESIANPOINT((0.,0.,0.));")
                     .arg(top)
                     .arg(highest + 1)
                     .arg(highest + 2)
                     .toStdString();
        lines.replace(top, origin, "IFCLOCALPLACEMENT");
    }
    readable.isUnitLost = isLengthUnitLost(instances, lines);

    const auto isWhole = [&](std::size_t i) {
        const auto& references = instances[i].references;
        return lines.isKept(i) && std::none_of(references.begin(), references.end(), [&](auto named) {
                   return (named.first == kPlacement || named.first == kShape) && lines.isBroken(named.second);
               });
    };
    readable.text.reserve(contents.size());
    readable.text.append(readable.hasHeader ? data.header : kStandInHeader);
    std::unordered_set<int> named;
    for (std::size_t i = 0; i < instances.size(); ++i) {
        const QString productClass = entityClasses.productOf(instances[i].keyword);
        if (!productClass.isEmpty() && !isWhole(i)) {
            readable.leftOut << QString("%1_%2").arg(productClass).arg(instances[i].id);
            named.insert(instances[i].id);
        } else if (lines.isKept(i)) {
            readable.text.append(instances[i].text).append("\n");
        }
    }
    // Those whose lines were damaged before their class, or are absent.
    for (const int number : objectsWithoutLines(instances, lines, entityClasses)) {
        if (!named.count(number))
            readable.leftOut << QString("#%1").arg(number);
    }
    readable.text.append("ENDSEC;\nEND-ISO-10303-21;\n");
    return readable;
}

} // namespace

extern "C" void tessarReadForeignModel(const QString&, const QByteArray& contents, ForeignModel& model)
{
    ReadableData readable = readableData(withCurrentClasses(contents));
    if (!readable.hasHeader && !readable.hasLines) {
        model.failure = "Ce n'est pas un fichier IFC.";
        return;
    }
    auto building = std::make_shared<BuildingModel>();
    ReaderSTEP().loadModelFromString(readable.text, building);
    const auto refuse = [&] {
        model.failure = readable.isDamaged() ? "Aucun objet du fichier IFC n'a pu être lu : " + readable.damage() + '.'
                                             : "Le fichier ne contient aucun objet IFC.";
    };
    if (building->getMapIfcEntities().empty())
        return refuse();

    GeometryConverter converter(building);
    converter.getGeomSettings()->setNumVerticesPerCircle(kVerticesPerCircle);
    converter.convertGeometry();
    QStringList missing;
    const StyleColors colors(*building);
    for (const auto& [id, shapeData] : converter.getShapeInputData()) {
        const auto product = std::dynamic_pointer_cast<IfcProduct>(shapeData->m_ifc_object_definition.lock());
        if (!product)
            continue;
        for (const auto& representation : shapeData->m_vec_representations)
            mendSweeps(*representation, *converter.getRepresentationConverter());
        if (const ForeignGroup group = groupOf(*shapeData, *product, colors); !group.shapes.isEmpty())
            model.groups << group;
        else if (shouldHaveBody(*product))
            missing << group.name.trimmed();
    }
    if (readable.isDamaged()) {
        if (model.groups.isEmpty())
            return refuse();
        model.warnings << "Fichier IFC endommagé : " + readable.damage() +
                              (readable.leftOut.isEmpty() ? "" : " : " + listed(readable.leftOut));
        if (readable.originTaken)
            model.warnings << "Les objets IFC sont placés par rapport à l'origine, faute de placement de base lisible.";
        if (readable.isUnitLost)
            model.warnings << "Les longueurs IFC sont lues en mètres, faute d'unité lisible.";
    }
    if (!missing.isEmpty())
        model.warnings << QString("%1 objet(s) IFC dont la forme n'a pas pu être calculée : %2")
                              .arg(missing.size())
                              .arg(listed(missing));
}
