// The one file that knows every standard entity.
#include "drawing/entities/StandardClasses.h"

#include "drawing/database/DatabaseClasses.h"
#include "drawing/database/proxy/ProxyGraphics.h"
#include "drawing/entities/annotation/OdDbFcf.h"
#include "drawing/entities/annotation/OdDbLeader.h"
#include "drawing/entities/annotation/OdDbTable.h"
#include "drawing/entities/annotation/multileader/OdDbMLeader.h"
#include "drawing/entities/annotation/multileader/OdDbMLeaderStyle.h"
#include "drawing/entities/blocks/OdDbMInsertBlock.h"
#include "drawing/entities/blocks/OdDbSpatialFilter.h"
#include "drawing/entities/curves/OdDbArc.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/curves/OdDbEllipse.h"
#include "drawing/entities/curves/OdDbHelix.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/curves/OdDbPoint.h"
#include "drawing/entities/curves/OdDbUnboundedLine.h"
#include "drawing/entities/dimensions/OdDb2LineAngularDimension.h"
#include "drawing/entities/dimensions/OdDb3PointAngularDimension.h"
#include "drawing/entities/dimensions/OdDbAlignedDimension.h"
#include "drawing/entities/dimensions/OdDbArcDimension.h"
#include "drawing/entities/dimensions/OdDbDiametricDimension.h"
#include "drawing/entities/dimensions/OdDbOrdinateDimension.h"
#include "drawing/entities/dimensions/OdDbRadialDimension.h"
#include "drawing/entities/dimensions/OdDbRadialDimensionLarge.h"
#include "drawing/entities/dimensions/OdDbRotatedDimension.h"
#include "drawing/entities/hatch/OdDbHatch.h"
#include "drawing/entities/images/OdDbOle2Frame.h"
#include "drawing/entities/images/OdDbRasterImageDef.h"
#include "drawing/entities/images/OdDbRasterVariables.h"
#include "drawing/entities/images/OdDbUnderlayDefinition.h"
#include "drawing/entities/images/OdDbUnderlayReference.h"
#include "drawing/entities/images/OdDbWipeout.h"
#include "drawing/entities/lights/OdDbLight.h"
#include "drawing/entities/meshes/OdDbFace.h"
#include "drawing/entities/meshes/OdDbFilledQuad.h"
#include "drawing/entities/meshes/OdDbPolyFaceMesh.h"
#include "drawing/entities/meshes/OdDbPolygonMesh.h"
#include "drawing/entities/meshes/OdDbSubDMesh.h"
#include "drawing/entities/polylines/OdDb2dPolyline.h"
#include "drawing/entities/polylines/OdDb3dPolyline.h"
#include "drawing/entities/polylines/OdDbMline.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "drawing/entities/solids/OdDb3dSolid.h"
#include "drawing/entities/solids/OdDbBody.h"
#include "drawing/entities/solids/OdDbRegion.h"
#include "drawing/entities/solids/OdDbSurface.h"
#include "drawing/entities/text/OdDbAttribute.h"
#include "drawing/entities/text/OdDbAttributeDefinition.h"
#include "drawing/entities/text/OdDbMText.h"
#include "drawing/entities/text/OdDbShape.h"
#include "drawing/entities/text/OdDbText.h"
#include "drawing/text/Font.h"
#include "drawing/text/SpecialCodes.h"
#include "drawing/text/TextRun.h"

// Fills the class registry once per run. OdDbLine stands for the whole list: if its descriptor is
// registered, the call returns at once. That class is registered only partway down, so the first
// call has to finish before a second one can rely on the check.
void registerStandardClasses()
{
    if (OdDbLine::desc()->isRegistered())
        return;
    // The database's own classes go first, because what follows builds on them: the entities
    // derive from OdDbEntity, which belongs to that layer.
    registerDatabaseClasses();
    // Proxy graphics live in the database layer and fonts in the text layer above it. Handing the
    // measuring over as a callback keeps the lower layer from including the upper one. The lambda
    // captures nothing, so it can be kept for as long as the program runs.
    ProxyGraphics::setTextMeasure([](const QString& text, const OdGiFont& font, const OdDbDatabase* database) {
        // The special codes are decoded before measuring, so that the width is that of the
        // characters they stand for and not of the codes as typed.
        return measuredRun(decodeSpecialCodes(text).characters, Font::of(font, database));
    });

    // Has to stay ahead of OdDbTable near the end, whose definition names OdDbBlockReference as
    // its parent.
    OdDbBlockReference::rxInit();
    OdDbMInsertBlock::rxInit();
    OdDbSpatialFilter::rxInit();
    OdDbRasterImage::rxInit();
    // Not an entity: images refer to their definition, so it needs a registration of its own
    // beside OdDbRasterImage.
    OdDbRasterImageDef::rxInit();
    OdDbRasterImageDefReactor::rxInit();
    OdDbRasterVariables::rxInit();
    OdDbWipeout::rxInit();
    OdDbWipeoutVariables::rxInit();
    // An underlay takes two classes, the reference placed in the drawing and the definition it
    // refers to. A new underlay format needs a line in both groups.
    OdDbPdfReference::rxInit();
    OdDbDwfReference::rxInit();
    OdDbDgnReference::rxInit();
    OdDbPdfDefinition::rxInit();
    OdDbDwfDefinition::rxInit();
    OdDbDgnDefinition::rxInit();
    OdDbOle2Frame::rxInit();
    OdDbLight::rxInit();
    OdDbMline::rxInit();

    // The check at the top asks about this class. Without this line every further call would run
    // through the whole list again.
    OdDbLine::rxInit();
    OdDbPoint::rxInit();
    OdDbRay::rxInit();
    OdDbXline::rxInit();
    OdDbCircle::rxInit();
    OdDbArc::rxInit();
    OdDbEllipse::rxInit();
    OdDbSpline::rxInit();
    OdDbHelix::rxInit();
    OdDbPolyline::rxInit();
    OdDb2dPolyline::rxInit();
    // Vertices of the old-style polylines and meshes are objects in their own right, so each kind
    // is registered next to its owner.
    OdDb2dVertex::rxInit();
    OdDb3dPolyline::rxInit();
    OdDb3dPolylineVertex::rxInit();
    OdDbPolygonMesh::rxInit();
    OdDbPolygonMeshVertex::rxInit();
    OdDbPolyFaceMesh::rxInit();
    OdDbPolyFaceMeshVertex::rxInit();
    // A face of a polyface mesh, which exists only inside its mesh; OdDbFace below is an entity
    // that stands alone.
    OdDbFaceRecord::rxInit();
    OdDbSubDMesh::rxInit();
    OdDbFace::rxInit();
    // A flat filled shape, despite its name; the modelled solids start with OdDb3dSolid.
    OdDbSolid::rxInit();
    OdDbTrace::rxInit();
    OdDbHatch::rxInit();

    OdDb3dSolid::rxInit();
    OdDbRegion::rxInit();
    OdDbBody::rxInit();
    // The general surface comes before its particular kinds.
    OdDbSurface::rxInit();
    OdDbPlaneSurface::rxInit();
    OdDbExtrudedSurface::rxInit();
    OdDbLoftedSurface::rxInit();
    OdDbRevolvedSurface::rxInit();
    OdDbSweptSurface::rxInit();
    OdDbNurbSurface::rxInit();

    OdDbText::rxInit();
    OdDbMText::rxInit();
    OdDbAttribute::rxInit();
    OdDbAttributeDefinition::rxInit();
    OdDbShape::rxInit();
    OdDbRotatedDimension::rxInit();
    OdDbAlignedDimension::rxInit();
    OdDb2LineAngularDimension::rxInit();
    OdDb3PointAngularDimension::rxInit();
    OdDbRadialDimension::rxInit();
    OdDbDiametricDimension::rxInit();
    OdDbOrdinateDimension::rxInit();
    OdDbArcDimension::rxInit();
    OdDbRadialDimensionLarge::rxInit();
    // The leader and the tolerance frame inherit from OdDbDimStyled in C++, but their definitions
    // name OdDbEntity as the parent. That is why OdDbDimStyled has no line here.
    OdDbLeader::rxInit();
    OdDbFcf::rxInit();
    OdDbTable::rxInit();
    OdDbMLeader::rxInit();
    // A style object rather than an entity, listed here because multileaders take their looks from
    // it.
    OdDbMLeaderStyle::rxInit();
}
