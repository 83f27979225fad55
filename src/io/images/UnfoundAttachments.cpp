/*
 * Goes through the live objects of a drawing and makes a line of text for each picture or underlay
 * definition whose file the host services do not find. unfoundShownBy() judges a single object;
 * nameUnfoundAttachments() gathers its answers and drops those for a definition already named.
 */
#include "io/images/UnfoundAttachments.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHostAppServices.h"
#include "drawing/database/objects/NamedEntries.h"
#include "drawing/entities/images/OdDbRasterImage.h"
#include "drawing/entities/images/OdDbRasterImageDef.h"
#include "drawing/entities/images/OdDbUnderlayDefinition.h"
#include "drawing/entities/images/OdDbUnderlayReference.h"

#include <set>

namespace {

/// What the user sees of a missing file: its name in the drawing, and its path as the drawing keeps it.
struct Unfound {
    const char* kind;
    QString path;
    OdDbObjectId definition;
};

// Empty for an object that is neither image nor underlay, for one whose definition does not open,
// and for one whose file is found.
std::optional<Unfound> unfoundShownBy(OdDbObjectId id, const OdDbDatabase& database)
{
    if (const auto image = id.open<OdDbRasterImage>()) {
        const auto definition = image->imageDefId().open<OdDbRasterImageDef>();
        // The loaded test stands before the search, so no file is looked for on behalf of an
        // unloaded picture.
        if (!definition || !definition->isLoaded() ||
            !odHostAppServices()
                 .findFile(definition->sourceFileName(), &database, OdDbHostAppServices::kEmbeddedImageFile)
                 .isEmpty())
            return std::nullopt;
        return Unfound{"Image introuvable", definition->sourceFileName(), definition->objectId()};
    }
    if (const auto underlay = id.open<OdDbUnderlayReference>()) {
        const auto definition = underlay->data().definition.open<OdDbUnderlayDefinition>();
        if (!definition ||
            !odHostAppServices()
                 .findFile(definition->data().sourceFileName, &database, OdDbHostAppServices::kUnderlayFile)
                 .isEmpty())
            return std::nullopt;
        return Unfound{"Sous-couche introuvable", definition->data().sourceFileName, definition->objectId()};
    }
    return std::nullopt;
}

} // namespace

QStringList nameUnfoundAttachments(const OdDbDatabase& database)
{
    QStringList lines;
    // With three images of one missing picture, the first insertion succeeds and gives the line;
    // the other two fail and give none.
    std::set<OdDbObjectId> named;
    for (const OdDbObjectId id : database.liveObjects()) {
        const std::optional<Unfound> unfound = unfoundShownBy(id, database);
        // Many entities show one definition: it is named once.
        if (unfound && named.insert(unfound->definition).second)
            lines << QString("%1 : %2 (%3)").arg(unfound->kind, namedEntryKey(unfound->definition), unfound->path);
    }
    return lines;
}
