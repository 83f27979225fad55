/*
 * Applies a matrix to a selection, in place or on copies, and asks for the points and amounts that
 * the matrices are made from. While it asks, a drag tracker previews the selection. A refusal is
 * handled in two ways: in place it throws, while among copies the entity is just left out.
 */
#include "commands/modify/SelectionTransform.h"

#include "app/text/FormatText.h"
#include "app/text/NumberText.h"
#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/DeepClone.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/OdDbProxy.h"
#include "drawing/editor/trackers/OdEdDragTracker.h"

namespace {

// An id that does not open as an entity is refused, and so is a proxy whose flags do not allow
// cloning.
bool canBeCopied(OdDbObjectId id)
{
    const auto entity = id.open<OdDbEntity>();
    const OdDbProxyData* proxy = entity ? proxyDataOf(*entity) : nullptr;
    return entity && (!proxy || proxy->allows(OdDb::ProxyFlags(OdDb::kCloningAllowed)));
}

} // namespace

void transformEntities(const OdDbObjectIdArray& entities, const OdGeMatrix3d& matrix)
{
    for (OdDbObjectId id : entities) {
        const auto entity = id.openForWrite<OdDbEntity>();
        // An id that does not open as an entity counts as done and is passed over.
        if (const OdResult result = entity ? entity->transformBy(matrix) : eOk; result != eOk)
            throw OdError(result, FormatText("L'objet %s (%s) ne peut pas être transformé : rien n'a été modifié.",
                                             entity->dxfName(), id.handle().toString()));
    }
}

TransformedCopies copyTransformed(CTsCommandCommon& command, const OdDbSelectionSet& selection,
                                  const OdGeMatrix3d& matrix)
{
    OdDbObjectIdArray sources = selection.objectIdArray();
    // Filtered before cloning, since the loop below relies on copies[i] being the clone of
    // sources[i].
    std::erase_if(sources, std::not_fn(canBeCopied));
    const OdDbObjectIdArray copies = deepCloneEntities(sources);

    TransformedCopies result;
    for (std::size_t index = 0; index < copies.size(); ++index) {
        if (copies[index].safeOpenForWrite<OdDbEntity>()->transformBy(matrix) == eOk) {
            result.sources.append(sources[index]);
            result.copies.append(copies[index]);
        } else {
            // Otherwise the clone would stay untransformed on top of its source.
            copies[index].erase();
        }
    }
    // Covers both kinds of refusal: of 10 selected, 2 that cannot be cloned and 1 that cannot be
    // transformed make 3.
    if (const int refused = selection.numEntities() - result.copies.numEntities())
        command.Print(FormatText("%d objet(s) n'ont pas pu être copiés.", refused));
    return result;
}

OdGePoint3d askSecondPoint(CTsCommandCommon& command, const OdDbSelectionSet& selection, const OdGePoint3d& base)
{
    OdEdDragTracker drag(selection, [&](const OdGePoint3d& to) { return OdGeMatrix3d::translation(to - base); });
    return command.io().getPoint("Specify second point:", kRubberBand, &drag);
}

TransformAmount::Answer TransformAmount::ask(CTsCommandCommon& command, const OdDbSelectionSet& selection) const
{
    OdEdDragTracker drag(selection, [&](const OdGePoint3d& cursor) {
        const OdGeMatrix3d matrix = matrixFor(atPoint(cursor));
        // A scale shown at the base point itself is 0 and its matrix singular; the preview then
        // leaves the selection where it is.
        return matrix.isSingular() ? OdGeMatrix3d::kIdentity : matrix;
    });
    // The default is shown with luprec decimals: with 2, a last value of 45 reads <45.00>.
    const QString text = FormatText("%s <%.*f>:", prompt, int(command.database().header().luprec), last);
    // Only a typed number that accepts() turns down comes round again. A picked point and an empty
    // input return with isTyped false, which tells callers that the value was not typed.
    for (;;) {
        try {
            return {atPoint(command.io().getPoint(text, kRubberBand | kThrowOther, &drag))};
        } catch (const OdEdOtherInput& typed) {
            if (const double value = ParseDouble(typed.string()); command.io().accepts(value))
                return {value, true};
        } catch (const OdEdEmptyInput&) {
            return {last};
        }
    }
}
