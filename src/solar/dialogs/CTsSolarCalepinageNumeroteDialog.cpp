/*
 * Lets the user choose a numbering direction and a first number, and hands both over once the
 * dialog is accepted. It touches neither drawing nor settings, and both answers may be left out:
 * the order is then null and the number an empty string, which the calling command has to deal
 * with.
 */
#include "solar/dialogs/CTsSolarCalepinageNumeroteDialog.h"

#include "solar/dialogs/SolarControls.h"
#include "toolkit/dialogs/MessageBox.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

CTsSolarCalepinageNumeroteDialog::CTsSolarCalepinageNumeroteDialog()
    : QDialog(frontWindow()), m_directions(new QButtonGroup(this)), m_firstNumber(digitsEdit("firstNumber"))
{
    setWindowTitle("Dialog");
    QLineEdit* count = namedEdit("selectedCount");
    count->setEnabled(false);

    QGroupBox* directions = directionButtons("Sélection des module et Sens", 3);
    for (QPushButton* button : directions->findChildren<QPushButton*>()) {
        button->setCheckable(true);
        // The id comes from the button's object name, counted from zero: "direction3" gets id 2.
        // The group is exclusive by default, so at most one button is checked.
        m_directions->addButton(button, button->objectName().remove("direction").toInt() - 1);
    }

    auto* form = new QFormLayout(this);
    form->addRow(directions);
    form->addRow("Nombre sel.", count);
    form->addRow(fieldGroup("Numéro de départ:", m_firstNumber));
    form->addRow(closingButtons(*this, "Cancel"));
}

std::optional<NumberingOrder> CTsSolarCalepinageNumeroteDialog::order() const
{
    const int choice = m_directions->checkedId();
    // The group reports -1 when no button is checked, which becomes a null order instead of a
    // choice.
    return choice < 0 ? std::nullopt : std::optional(NumberingOrder::ofChoice(choice));
}

QString CTsSolarCalepinageNumeroteDialog::firstNumber() const
{
    return m_firstNumber->text();
}
