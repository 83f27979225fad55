// A drawing of ground-works entities made through their classes, as other applications deliver them, and a sink that
// tells what an entity draws.
#pragma once

#include "drawing/database/sink/OdGiExtentsSink.h"
#include "groundworks/GroundworksFixture.h"
#include "groundworks/entities/CAureoleEntity.h"
#include "groundworks/entities/CForageEntity.h"
#include "groundworks/entities/CReseauAureolesEntity.h"
#include "groundworks/entities/piles/CPileEntity.h"

#include <map>

/// Registers the entity classes that the module does not register yet.
void registerEntityClasses();

/// Ground-works entities as other applications deliver them, each appended to model space.
class EntityMaker {
public:
    explicit EntityMaker(OdDbDatabase& database) : m_database(database) {}

    /// A fan array at the origin whose normal is the world Y axis: its fans stand in the XZ plane.
    OdSmartPtr<CReseauAureolesEntity> fanArray(const QString& name = "R1") const;
    /// From a pivot at the origin down to (10, 0, -20), in that array, with its label.
    OdSmartPtr<CAureoleEntity> fan(OdDbHandle array, const QString& name = "A1") const;
    /// Down the fan's line from (0, 0, -1) to (4, 0, -9), drilled, labelled, with two sleeves and three jet points.
    OdSmartPtr<CForageEntity> borehole(OdDbHandle fan, const QString& name = "F1") const;
    /// Records at z = 0, -1, -2, -3, -4 with one attribute "Pression" of values 1 to 5.
    static PileRecord pileRecord(std::int8_t drawMode = PileRecord::kDiscs);
    /// On a layer of that name, made if need be.
    void putOnLayer(const OdDbEntityPtr& entity, const QString& layer, int colorIndex = 3) const;
    OdDbObjectId append(const OdDbEntityPtr& entity) const;

private:
    OdDbDatabase& m_database;
};

class EntityDrawing : public GroundworksDrawing {
protected:
    static void SetUpTestSuite();

    OdSmartPtr<CReseauAureolesEntity> fanArray(const QString& name = "R1") { return make().fanArray(name); }
    OdSmartPtr<CAureoleEntity> fan(OdDbHandle array, const QString& name = "A1") { return make().fan(array, name); }
    OdSmartPtr<CForageEntity> borehole(OdDbHandle fan, const QString& name = "F1")
    {
        return make().borehole(fan, name);
    }
    static PileRecord pileRecord(std::int8_t drawMode = PileRecord::kDiscs)
    {
        return EntityMaker::pileRecord(drawMode);
    }
    void putOnLayer(const OdDbEntityPtr& entity, const QString& layer, int colorIndex = 3)
    {
        make().putOnLayer(entity, layer, colorIndex);
    }
    EntityMaker make() { return EntityMaker(*m_database); }
};

/// What an entity drew, by kind, and the colours that it chose.
class TallySink : public OdGiExtentsSink {
public:
    explicit TallySink(const OdDbDatabase* database) : OdGiExtentsSink(database) {}

    std::map<QString, int> counts;
    std::vector<OdCmEntityColor> colours;
    QStringList texts;

    int total() const;

    void polyline(std::span<const OdGePoint3d> vertices, bool isClosed) override;
    void arc(const OdGiArc& arc) override;
    void fill(std::span<const OdGePoint3dArray> loops) override;
    void shell(const OdGiShell& shell) override;
    void text(const OdGiText& text) override;

private:
    void note(const char* kind);
};

/// The world drawing, and the view of the XY plane from above when the world drawing asks for one.
TallySink drawn(const OdDbEntity& entity);
