/*
 * Carries out a click on a cell of the layer list. The clicked layer supplies the old value, and
 * the new one goes to all targets, so layers that differed end up alike. Switches are inverted
 * directly, while colours, linetypes, line weights and transparency are asked for in a dialog
 * first. Errors are not caught here but pass to the caller.
 */
#include "ui/layers/LayerCellClick.h"

#include "app/CTessarIVApp.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/database/views/OdDbViewport.h"
#include "toolkit/dialogs/MessageBox.h"
#include "ui/dialogs/CTsColorManagerDialog.h"
#include "ui/layers/CLayerPropLineTypeDlg.h"
#include "ui/layers/LayerValueDialogs.h"

namespace {

using Layer = OdDbLayerTableRecord;

// The member pointer selects the flag, so one loop serves freezing, switching off, locking and
// plotting.
void setSwitch(const OdDbObjectIdArray& layerIds, bool Layer::Data::*which, bool isOn)
{
    for (const OdDbObjectId id : validIds(layerIds))
        id.safeOpenForWrite<Layer>()->edit().*which = isOn;
}

/// Runs the dialog, and hands the value chosen there to `set` for each target.
template <class Dialog, class Setter>
void setFromDialog(Dialog&& dialog, const LayerCellClick& click, Setter set)
{
    // A dialog can be accepted without a choice, as with a linetype list in which no row is
    // selected. The layers then stay as they are.
    if (dialog.exec() != QDialog::Accepted || !dialog.chosen())
        return;
    for (const OdDbObjectId id : validIds(click.targets))
        std::invoke(set, *id.safeOpenForWrite<Layer>(), *dialog.chosen(), click.viewport);
}

void toggleInViewport(const LayerCellClick& click)
{
    const auto viewport = click.viewport.openForWrite<OdDbViewport>();
    if (!viewport)
        return;
    // The clicked layer decides for all. If it is frozen in this viewport and another target is
    // not, both end up thawed.
    if (viewport->isLayerFrozenInViewport(click.clicked))
        viewport->thawLayersInViewport(click.targets);
    else
        viewport->freezeLayersInViewport(click.targets);
}

// Does not use setFromDialog(), because this dialog returns its value from colorIndex() and has to
// be accepted for it to count.
void chooseColor(const LayerCellClick& click, const Layer& layer, QWidget* parent)
{
    CTsColorManagerDialog dialog(layer.color(click.viewport).colorIndex(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    for (const OdDbObjectId id : validIds(click.targets))
        id.safeOpenForWrite<Layer>()->setColorIndex(dialog.colorIndex(), click.viewport);
}

} // namespace

void applyLayerCellClick(const LayerCellClick& click, QWidget* parent)
{
    const auto layer = click.clicked.safeOpen<Layer>();
    switch (click.property) {
    case LayerColumn::On:
        // If A is on and B is off, a click on A switches both off, and a click on B switches both
        // on.
        return setLayersOff(click.targets, !layer->isOff());
    case LayerColumn::Frozen:
        // With a viewport the click concerns freezing in that viewport alone, otherwise the
        // layer's own flag.
        return click.viewport ? toggleInViewport(click) : setLayersFrozen(click.targets, !layer->isFrozen());
    case LayerColumn::Locked:
        return setSwitch(click.targets, &Layer::Data::isLocked, !layer->isLocked());
    case LayerColumn::Plot:
        return setSwitch(click.targets, &Layer::Data::isPlottable, !layer->isPlottable());
    case LayerColumn::Color:
        return chooseColor(click, *layer, parent);
    case LayerColumn::Linetype:
        return setFromDialog(CLayerPropLineTypeDlg(*layer->database(), layer->linetypeObjectId(click.viewport), parent),
                             click, &Layer::setLinetypeObjectId);
    case LayerColumn::LineWeight:
        return setFromDialog(CLayerPropertiesLineWeightDlg(layer->lineWeight(click.viewport), parent), click,
                             &Layer::setLineWeight);
    case LayerColumn::Transparency:
        return setFromDialog(CLayerPropTransparencyDlg(layer->transparency(click.viewport), parent), click,
                             &Layer::setTransparency);
    default:
        return;
    }
}

void setLayersFrozen(const OdDbObjectIdArray& layerIds, bool isFrozen)
{
    OdDbObjectIdArray allowed = layerIds;
    const auto isCurrent = [](OdDbObjectId id) { return id == id.database()->header().clayer; };
    // Only freezing is restricted, so thawing skips the test. With A, B and C given and B current,
    // the message appears, and A and C are still frozen.
    if (isFrozen && std::erase_if(allowed, isCurrent) > 0)
        ShowMessageBox(CTessarIVApp::Translate("Ce calque ne peut être gelé, car il s'agit du calque courant"));
    setSwitch(allowed, &Layer::Data::isFrozen, isFrozen);
}

void setLayersOff(const OdDbObjectIdArray& layerIds, bool isOff)
{
    setSwitch(layerIds, &Layer::Data::isOff, isOff);
}
