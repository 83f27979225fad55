/*
 * Builds primitive solids: each create method checks its sizes, then hands a new brep to setShape,
 * and the filing methods add the history reference after the base class's data.
 */
#include "drawing/entities/solids/OdDb3dSolid.h"

#include "drawing/modeler/brep/Primitives.h"

ODRX_DEFINE(OdDb3dSolid, OdDbModelerGeometry,
            {.name = "AcDb3dSolid", .dxfName = "3DSOLID", .dwgType = 38, .since = OdDb::kR13})

namespace {

void requireSizes(std::initializer_list<double> sizes)
{
    // The square must be finite too, so 1e200 is refused although it is finite itself. NaN fails
    // the first comparison.
    if (!std::ranges::all_of(
            sizes, [](double size) { return size > OdGeTol::global.equalPoint && std::isfinite(size * size); }))
        throw OdError(eDegenerateGeometry, "Les dimensions d'un solide doivent être supérieures à zéro");
}

} // namespace

void OdDb3dSolid::createBox(double xLength, double yLength, double zLength)
{
    requireSizes({xLength, yLength, zLength});
    setShape(boxBrep({xLength, yLength, zLength}));
}

void OdDb3dSolid::createSphere(double radius)
{
    requireSizes({radius});
    setShape(sphereBrep(radius));
}

void OdDb3dSolid::createFrustum(double height, double baseRadius, double topRadius)
{
    // A cone's top radius of 0 would fail the check, so the base radius stands in for it. A
    // negative one still throws.
    requireSizes({height, baseRadius, topRadius == 0 ? baseRadius : topRadius});
    setShape(frustumBrep(height, baseRadius, topRadius));
}

void OdDb3dSolid::fileDwg(OdDbDwgFiler& file)
{
    OdDbModelerGeometry::fileDwg(file);
    if (file.since(OdDb::kR2007))
        file.hardOwner(m_history);
}

void OdDb3dSolid::fileDxf(OdDbDxfFiler& file)
{
    OdDbModelerGeometry::fileDxf(file);
    if (file.since(OdDb::kR2007) && file.subclass("AcDb3dSolid"))
        file(350, m_history);
}
