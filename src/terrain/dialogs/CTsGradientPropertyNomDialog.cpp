/*
 * Offers one text field with a proposed name and returns its text as typed, without trimming or
 * checking it; the caller must look at how the dialog ended, since name() answers after a cancel
 * too.
 */
#include "terrain/dialogs/CTsGradientPropertyNomDialog.h"
#include "toolkit/dialogs/DialogButtons.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

CTsGradientPropertyNomDialog::CTsGradientPropertyNomDialog(QWidget* parent)
    : QDialog(parent), m_name(new QLineEdit("New"))
{
    m_name->setObjectName("name");
    m_name->setMinimumWidth(220);
    // Typing replaces the proposed name.
    m_name->selectAll();
    auto* group = new QGroupBox("Sauvegade Gradient Prédéfini ");
    (new QFormLayout(group))->addRow("Nom :", m_name);

    auto* buttons = okCancelButtons(*this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

QString CTsGradientPropertyNomDialog::name() const
{
    return m_name->text();
}
