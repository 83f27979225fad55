/*
 * Lists the editor's own commands and holds the short ones. Orbit and dolly only hand a move to
 * dragCamera. INTERACTIVITY stores a flag, which isNavigatingInteractively combines with the one
 * that a drag sets. Both collision commands gather candidates for showCollisions, which highlights
 * what overlaps until the user answers.
 */
#include "drawing/editor/navigation/NavigationCommands.h"

#include "drawing/database/OdDbEntity.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/editor/commands/OdEdCommandContext.h"
#include "drawing/editor/navigation/CameraDrag.h"
#include "drawing/editor/navigation/ZoomCommand.h"

#include <QScopeGuard>

namespace {

constexpr auto kInteractivity = "Editor Interactivity";

void orbit(OdEdCommandContext& context)
{
    dragCamera(context, orbitByPixels);
}

void dolly(OdEdCommandContext& context)
{
    dragCamera(context, [](OdGsView& view, const QPointF& pixels) { view.pan(pixels); });
}

void interactivity(OdEdCommandContext& context)
{
    // The answer is an index into "OFF ON", so 1 means ON and is also what Enter gives. Escape
    // throws past the next line and leaves the setting as it was.
    const int answer = context.userIO().getKeyword("Interactive navigation [ON/OFF] <ON>:", "OFF ON", 1);
    context.setArbitraryData(kInteractivity, answer == 1);
}

/// Adds the entities whose boxes meet that of `entity`, and answers whether there are any.
bool addCollisions(const OdDbEntity& entity, OdDbSelectionSet& colliding)
{
    const OdGeExtents3d box = entity.getGeomExtents();
    bool collides = false;
    // The flat box only narrows the search; the boxes themselves then decide. An entity without a
    // valid box collides with nothing.
    if (box.isValid())
        for (OdDbObjectId id : entitiesAround(entity.ownerId(), box.convert2d()))
            if (id != entity.objectId() && id.safeOpen<OdDbEntity>()->getGeomExtents().intersects(box)) {
                colliding.append(id);
                // Set even if the set already had this id, because the caller must still add the
                // entity itself.
                collides = true;
            }
    return collides;
}

void showCollisions(OdDbUserIO& io, const OdDbSelectionSet& candidates)
{
    OdDbSelectionSet colliding;
    // Candidates are compared with everything around them, not just with each other: one selected
    // line whose box meets two others reports 3 objects.
    for (const auto& entity : candidates.entities<OdDbEntity>())
        if (addCollisions(*entity, colliding))
            colliding.append(entity->objectId());
    io.putString(QString("%1 objects have overlapping extents.").arg(colliding.numEntities()));
    if (colliding.isEmpty())
        return;

    const OdDbObjectIdArray before = requireDevice(io).highlighted();
    // Made before the highlight changes, so that the former one returns however the prompt ends.
    const auto restore = qScopeGuard([&] { requireDevice(io).setHighlighted(before); });
    requireDevice(io).setHighlighted(colliding.objectIdArray());
    try {
        io.getString(kExitPrompt);
    } catch (const OdEdCancel&) {
        // Escape is as good a way out as Enter.
    }
}

void collide(OdEdCommandContext& context)
{
    showCollisions(context.userIO(), context.userIO().select("Select objects:", kSelectLocked));
}

void collideAll(OdEdCommandContext& context)
{
    const OdDbObjectId spaceId = requireDevice(context.userIO()).activeView().spaceId();
    // Large enough for the box to stand for the whole plane.
    constexpr double kFar = 1e30;
    showCollisions(context.userIO(), OdDbSelectionSet(entitiesAround(spaceId, {{-kFar, -kFar}, {kFar, kFar}})));
}

} // namespace

const std::vector<OdEdCommand>& navigationCommands()
{
    static const std::vector<OdEdCommand> commands{
        {"Editor", "ZOOM", {}, runZoom},    {"Editor", "3DORBIT", {}, orbit},
        {"Editor", "DOLLY", {}, dolly},     {"Editor", "INTERACTIVITY", {}, interactivity},
        {"Editor", "COLLIDE", {}, collide}, {"Editor", "COLLIDEALL", {}, collideAll},
    };
    return commands;
}

bool isNavigatingInteractively(OdEdCommandContext& context)
{
    // Null until INTERACTIVITY has been answered once, which counts as off.
    const bool* isOn = context.arbitraryData<bool>(kInteractivity);
    return isOn && *isOn && isDraggingCamera(context);
}
