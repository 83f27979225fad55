/*
 * Turns one entity into the flat list of items that the properties pane shows.
 * standardProperties() offers the entity to one builder after another, and the first whose class
 * matches fills the list. Each builder makes a Group per heading and appends through it, so the
 * order of the add() calls is the order of the items.
 */
#include "ui/properties/EntityProperties.h"

#include "app/text/NumberText.h"
#include "drawing/database/tables/OdDbSymbolTableRecord.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/images/OdDbRasterImage.h"
#include "drawing/entities/images/OdDbRasterImageDef.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "drawing/entities/text/OdDbAttribute.h"

#include <numbers>

namespace {

// Multiplies an angle in radians: pi / 2 becomes 90.
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

/// Appends items to one group.
class Group {
public:
    Group(PropertyItems& items, QString name) : m_items(items), m_name(std::move(name)) {}

    void add(const QString& name, PropertyItem::Value value) { add(name, name, std::move(value)); }

    void add(const QString& name, const QString& description, PropertyItem::Value value)
    {
        // The members left out keep their defaults: no options, not editable and a null writer, so
        // isWritable() is false for these items.
        m_items.push_back({m_name, name, description, std::move(value)});
    }

    /// Three items, with each of the letters in turn for "%1".
    template <class Xyz>
    void addXyz(const QString& name, const QString& description, const Xyz& xyz, QStringView letters = u"XYZ")
    {
        // `letters` needs at least three characters, since sliced() must stay inside it. With the
        // default ones, "Départ %1" becomes "Départ X", "Départ Y" and "Départ Z".
        const double values[] = {xyz.x, xyz.y, xyz.z};
        for (int i = 0; i < 3; ++i)
            add(name.arg(letters.sliced(i, 1)), description.arg(letters.sliced(i, 1)), values[i]);
    }

private:
    // Not owned: the list must outlive the group.
    PropertyItems& m_items;
    QString m_name;
};

void AddLineProperties(const OdDbLine& line, PropertyItems& items)
{
    const OdGeVector3d span = line.endPoint() - line.startPoint();
    Group geometry(items, "Géométrie");
    geometry.addXyz("Départ %1", "Coordonnée %1 du point de départ", line.startPoint());
    geometry.addXyz("Extrémité %1", "Extrémité %1", line.endPoint(), u"xyz");
    geometry.addXyz("Différence %1", "Différence %1", span, u"xyz");
    geometry.add("Longueur", span.length());
    // The angle in space between the line and the X axis, from 0 to 180 degrees. hypot() is never
    // negative, so the side of the axis is lost: spans of (3, 4, 0) and (3, -4, 0) both give about
    // 53.13. A line of no length gives 0.
    geometry.add("Angle", std::atan2(std::hypot(span.y, span.z), span.x) * kDegreesPerRadian);
}

void AddPolylineProperties(const OdDbPolyline& polyline, PropertyItems& items)
{
    Group geometry(items, "Géométrie");
    // Two items per vertex, numbered from 1 in the name. When polylines of 3 and 5 vertices are
    // merged, the rows of vertices 4 and 5 list the longer one alone.
    for (int i = 0; i < polyline.numVerts(); ++i) {
        const OdGePoint3d vertex = polyline.getPointAt(i);
        geometry.add(QString("Sommet %1 X  ").arg(i + 1), "Coordonnée X du Sommet", vertex.x);
        geometry.add(QString("Sommet %1 Y  ").arg(i + 1), "Coordonnée Y du Sommet", vertex.y);
    }
}

void AddCircleProperties(const OdDbCircle& circle, PropertyItems& items)
{
    const double radius = circle.radius();
    Group geometry(items, "Géométrie");
    geometry.addXyz("Centre %1", "Coordonnée %1 du centre", circle.center());
    geometry.add("Rayon", "Rayon du cercle", radius);
    geometry.add("Diamètre", "Diamètre du cercle", 2 * radius);
    geometry.add("Circonférence", "Circonférence du cercle", 2 * std::numbers::pi * radius);
    geometry.add("Aire", "Aire du cercle", std::numbers::pi * radius * radius);
}

void AddBlockReferenceProperties(const OdDbBlockReference& reference, PropertyItems& items)
{
    // The reference must belong to a database, which is dereferenced here.
    const OdDbUcs ucs = workingUcs(*reference.database());
    const OdGeVector3d offset = reference.position() - ucs.origin;
    Group geometry(items, "Géométrie");
    // The dot products turn the offset into UCS coordinates. With the origin at (10, 0, 0) and the
    // X axis along (0, 1, 0), a block at (10, 5, 0) has the offset (0, 5, 0) and shows X = 5.
    geometry.addXyz(
        "Insertion %1", "Coordonnée %1 du point d'insertion de cette référence de bloc",
        OdGePoint3d{offset.dotProduct(ucs.xAxis), offset.dotProduct(ucs.yAxis), offset.dotProduct(ucs.zAxis())});
    geometry.addXyz("Echelle %1", "Facteur d'echelle en %1 du bloc", reference.scaleFactors());

    Group other(items, "Divers");
    if (reference.blockTableRecord().isValid())
        other.add("Nom", "Nom du bloc", symbolName(reference.blockTableRecord()));
    other.add("Rotation", "Angle de Rotation du bloc", reference.rotation() * kDegreesPerRadian);

    Group attributes(items, "Attribut(s)");
    // A reference without attributes leaves no trace of this heading, since a Group appends
    // nothing by itself.
    for (const auto& attribute : reference.attributes().all<OdDbAttribute>())
        attributes.add(attribute->tag(), {}, attribute->value());
}

/// What the photovoltaic workbench stores of the site on its map image. Anyone may have written this data.
void addSiteProperties(const OdResBufList& site, PropertyItems& items)
{
    // The position gives the meaning: value i of the stored list is shown under row i, so the rows
    // must keep the stored order.
    constexpr std::pair<const char*, const char*> kEntries[] = {
        {"Latitude", "Latitude"},           {"Longitude", "Longitude"},
        {"Code INSEE", "Code INSEE"},       {"Adresse", "Adresse"},
        {"Neige", "Zone neige EC & NV65"},  {"Vent", "Région de vent EC & NV65"},
        {"Sismicite", "Zone sismicité EC"},
    };
    // The rows before this index take numbers, the others texts.
    constexpr std::size_t kNumbers = 2;
    Group services(items, "GeoServices");
    // The shorter of the two ends the loop: a list of 3 values reaches three rows, and one of 10
    // stops after the seventh.
    for (std::size_t i = 0; i < std::min(site.size(), std::size(kEntries)); ++i) {
        const auto& [name, description] = kEntries[i];
        // A value of another type is skipped without moving the later ones: value 2 still belongs
        // to row 2 when value 1 was left out.
        if (i < kNumbers && site[i].holds<double>())
            services.add(name, description, site[i].real());
        if (i >= kNumbers && site[i].holds<QString>())
            services.add(name, description, site[i].text());
    }
}

void AddRasterImageProperties(const OdDbRasterImage& image, PropertyItems& items)
{
    Group(items, "Géométrie").addXyz("Position %1", "Coordonnée %1 de la Position", image.origin());

    // When the definition cannot be opened, this group is missing but the position and the
    // adjustments are still listed.
    if (const auto definition = image.imageDefId().open<OdDbRasterImageDef>()) {
        Group file(items, "Image");
        file.add("Nom du fichier source", definition->sourceFileName());
        file.add("mm par pixel", FormatPoint2d(OdGePoint2d() + definition->resolutionMMPerPixel()));
        file.add("Chargée", FormatBool(definition->isLoaded()));
        file.add("Unités de résolution", UnitsName(definition->resolutionUnits()));
        file.add("Taille", FormatPoint2d(OdGePoint2d() + definition->size()));
    }

    const OdDbRasterImage::Data& data = image.data();
    Group adjustments(items, "Ajuster Image");
    adjustments.add("Brightness", FormatIntOd(data.brightness));
    // Group sets no options, so a bare bool would be a choice without any, which PropertyMerger
    // turns into an empty text. The flags go through FormatBool() instead.
    adjustments.add("Clipped", FormatBool(data.isClipped));
    adjustments.add("Contrast", FormatIntOd(data.contrast));
    adjustments.add("Fade", FormatIntOd(data.fade));
    adjustments.add("kClip", FormatBool(data.usesClip));
    adjustments.add("kShow", FormatBool(data.isShown));
    adjustments.add("kShowUnAligned", FormatBool(data.isShownUnaligned));
    adjustments.add("kTransparent", FormatBool(data.isTransparent));
    adjustments.add("Scale", FormatPoint2d({image.widthVector().length(), image.heightVector().length()}));

    if (const OdResBufList* site = image.xData("SUNPLOT"))
        addSiteProperties(*site, items);
}

// Runs `build` if the entity is of its class or of one derived from it, and tells whether it did.
// Entity is deduced from the builder's first parameter, so a new builder needs that signature and
// a place in tryInTurn.
template <class Entity>
bool tryBuilder(void (*build)(const Entity&, PropertyItems&), const OdDbEntity& entity, PropertyItems& items)
{
    const auto* ofClass = dynamic_cast<const Entity*>(&entity);
    if (ofClass)
        build(*ofClass, items);
    return ofClass;
}

} // namespace

PropertyItems standardProperties(const OdDbEntity& entity)
{
    // What a line gives: nine coordinates, the length and the angle. A circle gives 7; for longer
    // lists the vector grows.
    constexpr int kUsualCount = 11;
    PropertyItems items;
    items.reserve(kUsualCount);
    // The fold over || stops at the first builder that returns true. The builder of a derived
    // class would have to stand before that of its base.
    const auto tryInTurn = [&](auto... builders) { return (tryBuilder(builders, entity, items) || ...); };
    tryInTurn(AddLineProperties, AddPolylineProperties, AddCircleProperties, AddBlockReferenceProperties,
              AddRasterImageProperties);
    return items;
}
