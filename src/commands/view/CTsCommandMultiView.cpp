/*
 * Asks for an arrangement by keyword and rebuilds the tiles of the window from it. The active tile
 * is kept and only resized, the others are erased, and each further tile that the arrangement
 * needs is cloned from the active one and then given its own corners. The table of arrangements
 * drives all of this, so a new one needs an entry there and its keyword in the prompt.
 */
#include "commands/view/CTsCommandMultiView.h"

#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/DeepClone.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/database/views/OdDbViewportTableRecord.h"

namespace {

/// Fractions of the window.
struct Tile {
    double left, bottom, right, top;
};

struct Arrangement {
    const char* keyword;
    /// The active one first.
    std::vector<Tile> tiles;
};

// Neighbours share these two constants, so their edges meet exactly; the last third runs from
// .66666 to 1.
constexpr double kThird = 0.33333;
constexpr double kTwoThirds = 0.66666;

// clang-format off
const Arrangement kArrangements[] = {
    {"ONE", {{0, 0, 1, 1}}},
    {"2V", {{0, 0, .5, 1}, {.5, 0, 1, 1}}},
    {"2H", {{0, .5, 1, 1}, {0, 0, 1, .5}}},
    {"3R", {{.5, 0, 1, 1}, {0, .5, .5, 1}, {0, 0, .5, .5}}},
    {"3L", {{0, 0, .5, 1}, {.5, .5, 1, 1}, {.5, 0, 1, .5}}},
    {"3B", {{0, 0, 1, .5}, {.5, .5, 1, 1}, {0, .5, .5, 1}}},
    {"3T", {{0, .5, 1, 1}, {0, 0, .5, .5}, {.5, 0, 1, .5}}},
    {"3V", {{kTwoThirds, 0, 1, 1}, {0, 0, kThird, 1}, {kThird, 0, kTwoThirds, 1}}},
    {"3H", {{0, kTwoThirds, 1, 1}, {0, 0, 1, kThird}, {0, kThird, 1, kTwoThirds}}},
    {"4E", {{.5, 0, 1, .5}, {.5, .5, 1, 1}, {0, .5, .5, 1}, {0, 0, .5, .5}}},
    {"4D", {{0, 0, .75, 1}, {.75, kTwoThirds, 1, 1}, {.75, 0, 1, kThird}, {.75, kThird, 1, kTwoThirds}}},
    {"4G", {{.25, 0, 1, 1}, {0, kTwoThirds, .25, 1}, {0, 0, .25, kThird}, {0, kThird, .25, kTwoThirds}}},
};
// clang-format on

const Arrangement& askArrangement(OdDbUserIO& io)
{
    // The answer is used as an index into kArrangements, so the keywords have to be listed in its
    // order: 3R comes fourth and gives 3. The default, 0, is ONE.
    QStringList keywords;
    for (const Arrangement& arrangement : kArrangements)
        keywords << arrangement.keyword;
    return kArrangements[io.getKeyword("ONE  [2V,2H,3R,3L,3B,3T,3V,3H,4E,4D,4G] <One>", keywords.join(u' '), 0)];
}

OdDbObjectId addCopyOfTile(OdDbDatabase& database, OdDbObjectId tile)
{
    OdDbIdMapping mapping(database);
    const OdDbObjectId copy = mapping.clone(tile, database.tableId(OdDb::kViewportTable));
    mapping.finish();
    // Cloning appends a copy only to a block, so the table is told of it here, once finish has
    // filled the record.
    return openTableForWrite(database, OdDb::kViewportTable)->add(copy.safeOpenForWrite<OdDbViewportTableRecord>());
}

} // namespace

void TsCmd::CTsCommandMultiView::run(CTsCommandCommon& command)
{
    const std::vector<Tile>& tiles = askArrangement(command.io()).tiles;
    OdDbDatabase& database = command.database();
    const OdDbObjectId active = activeTileId(database);
    // The old tiles go before any copy is made, so the loop cannot meet the new ones.
    for (OdDbObjectId id : tiledViewportIds(database)) {
        if (id != active)
            id.erase();
    }
    for (const Tile& tile : tiles) {
        const OdDbObjectId id = &tile == &tiles.front() ? active : addCopyOfTile(database, active);
        id.safeOpenForWrite<OdDbViewportTableRecord>()->setCorners({tile.left, tile.bottom}, {tile.right, tile.top});
    }
}
