/*
 * Maps elevations to colours through the gradient that the user has stored. The settings are
 * loaded once, when an ElevationColors is built, so a palette keeps the choices of that moment
 * even if they are stored anew later. ColorMntMeshVertices builds one palette for the whole mesh
 * and looks up each vertex's height in it.
 */
#include "terrain/ElevationColors.h"

#include "app/settings/AppSettings.h"
#include "app/text/NumberText.h"
#include "drawing/entities/meshes/OdDbSubDMesh.h"
#include "terrain/CTessarMntDatas.h"
#include "toolkit/settings/SettingsSection.h"

ElevationColorSettings ElevationColorSettings::load()
{
    const SettingsSection options(kOptionsSection);
    const GradientLists usual;
    // The values fill the members in their declared order, so reordering the struct would mix them
    // up. The bounds are kept as text, and the keys and their types must match those in store.
    return {options.ReadInt("IsColorPercent", 1) != 0,
            ParseDouble(options.ReadString("MinVal", "0")),
            ParseDouble(options.ReadString("MaxVal", "1")),
            {options.ReadString("Color", usual.colors), options.ReadString("Position", usual.positions),
             options.ReadInt("Methode", usual.method)}};
}

void ElevationColorSettings::store() const
{
    const SettingsSection options(kOptionsSection);
    options.WriteInt("IsColorPercent", isPercent);
    options.WriteString("MinVal", FormatDouble(minValue));
    options.WriteString("MaxVal", FormatDouble(maxValue));
    options.WriteString("Color", gradient.colors);
    options.WriteString("Position", gradient.positions);
    options.WriteInt("Methode", gradient.method);
}

ElevationColors::ElevationColors(const CTessarMntDatas& terrain)
{
    const ElevationColorSettings settings = ElevationColorSettings::load();
    const OdGeExtents3d extents = terrain.extents();
    m_lowest = settings.isPercent ? extents.min.z : settings.minValue;
    m_highest = settings.isPercent ? extents.max.z : settings.maxValue;
    // A negative method becomes a huge number in the cast and is refused like one past the end.
    // The palette then has no gradient, and GetElevationColor gives its one fixed colour.
    if (std::size_t(settings.gradient.method) < blendMethods().size())
        m_gradient.emplace(settings.gradient);
}

OdCmEntityColor ElevationColors::GetElevationColor(double z) const
{
    if (!m_gradient)
        return OdCmEntityColor::fromRgb(155, 0, 0);
    // The share runs from 0 to 1 and is held there outside the range: between 100 and 200, a
    // height of 150 gives 0.5, 250 gives 1 and 50 gives 0. On flat terrain both bounds are equal
    // and no height gets as far as the division, so nothing is divided by zero.
    const double share = z > m_highest ? 1 : z > m_lowest ? (z - m_lowest) / (m_highest - m_lowest) : 0;
    // A share that is not a number also fails the comparison and takes the colour at 0.
    return OdCmEntityColor::fromRgb(toQColor(m_gradient->ColourAt(share >= 0 ? float(share) : 0)).rgb());
}

void ColorMntMeshVertices(OdDbSubDMesh& mesh, const CTessarMntDatas& terrain, const std::function<void(int)>& onVertex)
{
    const ElevationColors palette(terrain);
    std::vector<OdCmEntityColor> colors;
    colors.reserve(mesh.getVertices().size());
    for (const OdGePoint3d& vertex : mesh.getVertices()) {
        if (onVertex)
            onVertex(int(colors.size()));
        colors.push_back(palette.GetElevationColor(vertex.z));
    }
    // The colours go to the mesh in one piece, one per vertex and in vertex order.
    mesh.setVertexColorArray(std::move(colors));
}
