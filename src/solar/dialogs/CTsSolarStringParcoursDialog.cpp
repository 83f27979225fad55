/*
 * Builds the dialog and runs its prompts in the drawing. The route button and the direction
 * buttons all go through pick(), which hands a prompt to pickInDrawing() and then sends
 * m_routeModules to the display. That list is the state the prompts share: a drawn route replaces
 * it, a successful selection empties it, and the destructor empties it once more to take the
 * highlight away.
 */
#include "solar/dialogs/CTsSolarStringParcoursDialog.h"

#include "commands/draw/PolylineInput.h"
#include "commands/framework/CTsCommandCommon.h"
#include "commands/framework/PickInDrawing.h"
#include "commands/framework/SelectionFilters.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "solar/CModuleEntity.h"
#include "solar/dialogs/SolarControls.h"
#include "toolkit/dialogs/MessageBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

QGroupBox* cableTrayGroup()
{
    auto* group = new QGroupBox("Choix Chemin de cables");
    auto* row = new QHBoxLayout(group);
    for (const char* name : {"firstCableTray", "secondCableTray"})
        row->addWidget(pickButton(name, "N°1", "line"));
    return group;
}

} // namespace

// The command is kept by reference and is still used in the destructor, so it must outlive the
// dialog.
CTsSolarStringParcoursDialog::CTsSolarStringParcoursDialog(CTsCommandCommon& command)
    : QDialog(frontWindow()), m_command(command)
{
    setWindowTitle("Dialog");
    QPushButton* route = pickButton("pickRoute", "Selectionnez le parcours", "polyline");
    connect(route, &QPushButton::clicked, this, [this] { pick(&CTsSolarStringParcoursDialog::OnPickRoute); });
    QGroupBox* directions = directionButtons("Sélection et Sens", 2);
    // directionButtons() hands back only the group, so its buttons are found as children of it.
    for (QPushButton* button : directions->findChildren<QPushButton*>())
        connect(button, &QPushButton::clicked, this, [this] { pick(&CTsSolarStringParcoursDialog::SelectModules); });
    auto* room = new QComboBox;
    room->setObjectName("technicalRoom");

    auto* grid = new QGridLayout(this);
    grid->addWidget(fieldGroup("Parcours", route), 0, 0);
    grid->addWidget(directions, 1, 0, 2, 1);
    grid->addWidget(fieldGroup("Choix Local Technique", room), 3, 0);
    grid->addWidget(cableTrayGroup(), 4, 0);
    grid->addWidget(formGroup("Nombres Modules / Strings", {{"Static", namedEdit("modulesPerString")}}), 0, 1);
    grid->addWidget(fieldGroup("Nombres Strings Maxi", namedEdit("mostStrings")), 1, 1);
    grid->addWidget(fieldGroup("Label des strings", namedEdit("firstStringLabel")), 2, 1);
    grid->addWidget(fieldGroup("Label des strings", namedEdit("secondStringLabel")), 3, 1);
    grid->addWidget(closingButtons(*this), 5, 0, 1, 2);
}

// The list is emptied first, so that showing it clears the highlight instead of renewing it.
CTsSolarStringParcoursDialog::~CTsSolarStringParcoursDialog()
{
    m_routeModules.clear();
    showRouteModules();
}

// Takes the prompt as a member pointer, so that each of them ends with the same renewal of the
// highlight.
void CTsSolarStringParcoursDialog::pick(void (CTsSolarStringParcoursDialog::*prompts)())
{
    pickInDrawing(*this, [&] { (this->*prompts)(); });
    // Also after a cancel, since a selection prompt takes the highlight for itself.
    showRouteModules();
}

void CTsSolarStringParcoursDialog::OnPickRoute()
{
    // A cancelled route gives no value and leaves the earlier modules in place. A finished one
    // replaces them, even with an empty list when its fence crosses no module.
    if (const auto route = askPolyline(m_command, "Spécifiez le point de départ", PolylineKind::Route)) {
        m_routeModules = OdDbSelectionSet::select(m_command.database(), OdDbSelectionSet::kFence, route->points(),
                                                  ClassFilter(CModuleEntity::desc()))
                             .objectIdArray();
    }
}

void CTsSolarStringParcoursDialog::SelectModules()
{
    // Only whether something was selected counts here. An empty answer keeps the modules of the
    // route, which pick() then highlights again.
    if (m_command.Select("Selectionnez les modules :", 0, ClassFilter(CModuleEntity::desc())).isEmpty())
        m_command.Print("\n No modules found");
    else
        m_routeModules.clear();
}

void CTsSolarStringParcoursDialog::showRouteModules()
{
    // Without a display device there is nothing to highlight, and the list is merely kept.
    if (OdGsLayoutHelper* device = m_command.io().device())
        device->setHighlighted(m_routeModules);
}
