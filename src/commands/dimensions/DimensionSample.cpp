/*
 * Builds a small drawing from copies of the given styles: an outline with one rounded corner, a
 * round hole and three dimensions of different kinds. Showing a style means assigning it to those
 * dimensions and then restyling its users; the shapes stay as they are.
 */
#include "commands/dimensions/DimensionSample.h"

#include "drawing/database/DrawingImport.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/dimensions/OdDbAlignedDimension.h"
#include "drawing/entities/dimensions/OdDbArcDimension.h"
#include "drawing/entities/dimensions/OdDbDiametricDimension.h"
#include "drawing/entities/polylines/OdDbPolyline.h"

namespace {

template <class Entity>
OdSmartPtr<Entity> add(OdDbDatabase& sample)
{
    const auto entity = Entity::createObject();
    entity->setDatabaseDefaults(sample);
    // The entity is in the drawing before its geometry is set; the callers fill it in through the
    // returned pointer.
    sample.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(entity);
    return entity;
}

} // namespace

OdDbDatabasePtr createDimensionSample(const OdDbObjectIdArray& styles)
{
    // A polyline's bulge is the tangent of a quarter of the arc's angle: tan(90° / 4) = 0.414214.
    constexpr double kQuarterCircle = 0.414214;
    constexpr OdGePoint3d kCentre{50, 50};
    const OdDbDatabasePtr sample = wblock(styles);

    // The bulge belongs to the segment from (100, 50) to (50, 100), an arc of radius 50 round
    // kCentre.
    add<OdDbPolyline>(*sample)->setCenterLine(
        {{{{0, 0}}, {{100, 35.498833}}, {{100, 50}, kQuarterCircle}, {{50, 100}}, {{0, 100}}}, true});

    const auto hole = add<OdDbCircle>(*sample);
    hole->setCenter(kCentre);
    hole->setRadius(20);

    const auto diameter = add<OdDbDiametricDimension>(*sample);
    diameter->setChordPoint({66.9498, 39.5979});
    diameter->setFarChordPoint({54.8798, 46.8883});
    diameter->setLeaderLength(10);
    diameter->setTextPosition({55.9827, 48.6558});

    const auto side = add<OdDbAlignedDimension>(*sample);
    side->setXLine1Point({0, 0});
    side->setXLine2Point({0, 100});
    side->setDimLinePoint({-10, 50});

    const auto rounding = add<OdDbArcDimension>(*sample);
    rounding->setCenterPoint(kCentre);
    rounding->setXLine1Point({100, 50});
    rounding->setXLine2Point({50, 100});
    // About 59 from the centre, so the dimension's arc runs some 9 outside the rounding.
    rounding->setArcPoint({95.3449, 87.8043});
    return sample;
}

void showStyleIn(OdDbDatabase& sample, OdDbObjectId styleId)
{
    // Picks the entities by their base class, so every kind of dimension is switched. The id must
    // be one of the sample's own.
    for (const auto& dimension : sample.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<OdDbDimension>())
        upgradeOpen(*dimension)->setDimensionStyle(styleId);
    // Has to follow the loop, since only then do the dimensions use this style.
    restyleUsersOf(styleId);
}
