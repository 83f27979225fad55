/*
 * Erases repeated lines, circles and polylines in each block record except the two that run()
 * skips. An entity is reduced to a Shape, a list of rounded numbers, and a set of layer and Shape
 * pairs tells whether an equal one came before. The set is local to one block and one entity
 * class, so nothing is compared across them.
 */
#include "commands/modify/CTsCommandPurgeBlock.h"

#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/polylines/OdDbPolyline.h"

#include <set>

namespace {

/// Numbers that agree to six decimals are the same.
constexpr double kStepsPerUnit = 1e6;

class Shape {
public:
    template <class... Fields>
    Shape& operator()(const Fields&... fields)
    {
        (add(fields), ...);
        return *this;
    }

    // Lexicographic order, which is all that std::set needs: two shapes are equal when neither is
    // less.
    bool operator<(const Shape& other) const { return m_numbers < other.m_numbers; }

private:
    // 1.0000001 and 1.0000004 both become 1000000 and match, while 1.000001 becomes 1000001 and
    // does not.
    void add(double number) { m_numbers.push_back(std::round(number * kStepsPerUnit)); }
    void add(const OdGeVector3d& vector) { (*this)(vector.x, vector.y, vector.z); }
    void add(const OdGePoint3d& point) { add(point.asVector()); }

    std::vector<double> m_numbers;
};

// Start and end keep their order, so the same line drawn the other way is a different shape.
Shape shapeOf(const OdDbLine& line)
{
    return Shape()(line.startPoint(), line.endPoint(), line.normal(), line.thickness());
}

Shape shapeOf(const OdDbCircle& circle)
{
    return Shape()(circle.center(), circle.radius(), circle.normal(), circle.thickness());
}

Shape shapeOf(const OdDbPolyline& polyline)
{
    const FlatPolyline& flat = polyline.shape();
    Shape shape;
    // The closed flag goes in as 0 or 1. Five numbers per vertex follow, so polylines with
    // different vertex counts have lists of different length and cannot match.
    shape(flat.normal, flat.elevation, flat.thickness, flat.constantWidth, flat.isClosed);
    for (const FlatPolyline::Vertex& vertex : flat.vertices)
        shape(vertex.point.x, vertex.point.y, vertex.bulge, vertex.startWidth, vertex.endWidth);
    return shape;
}

template <class Entity>
void eraseRepeated(const OdDbBlockTableRecord& block)
{
    // The first of equal entities stays: emplace fails for a later pair that is already in the
    // set, and that entity is erased.
    std::set<std::pair<OdDbObjectId, Shape>> seen;
    for (const auto& entity : block.entities<Entity>()) {
        // A derived class has fields that are not compared here.
        if (entity->isA() == Entity::desc() && !seen.emplace(entity->layerId(), shapeOf(*entity)).second)
            entity->objectId().erase();
    }
}

} // namespace

void TsCmd::CTsCommandPurgeBlock::run(CTsCommandCommon& command)
{
    const OdDbDatabase& database = command.database();
    for (const auto& block : openTable(database, OdDb::kBlockTable)->records<OdDbBlockTableRecord>()) {
        if (block->objectId() == database.getModelSpaceId() || block->objectId() == database.getPaperSpaceId())
            continue;
        command.Print(block->getName());
        eraseRepeated<OdDbLine>(*block);
        eraseRepeated<OdDbCircle>(*block);
        eraseRepeated<OdDbPolyline>(*block);
    }
}
