#include "solar/dialogs/CTsSolarCalepinageNumeroteDialog.h"

#include "solar/dialogs/SolarControls.h"
#include "toolkit/dialogs/MessageBox.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

CTsSolarCalepinageNumeroteDialog::CTsSolarCalepinageNumeroteDialog() : QDialog(frontWindow())
{
    setWindowTitle("Dialog");
    QLineEdit* count = namedEdit("selectedCount");
    count->setEnabled(false);

    auto* form = new QFormLayout(this);
    form->addRow(directionButtons("Sélection des module et Sens", 3));
    form->addRow("Nombre sel.", count);
    form->addRow(fieldGroup("Numéro de départ:", digitsEdit("firstNumber")));
    form->addRow(closingButtons(*this, "Cancel"));
}
