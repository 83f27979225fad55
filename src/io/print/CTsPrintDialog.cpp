/*
 * Shows a printer's name, state and copy settings in a modal dialog and writes the choice back to
 * the caller's QPrinter. The constructor fills the widgets from that printer, and each change of
 * name sends control to showPrinter, which asks the system afresh for the details. The name, copy
 * count and collation stay in the widgets until accept copies them over. The dialog holds the
 * printer by reference, so it must outlive the dialog.
 */
#include "io/print/CTsPrintDialog.h"

#include "toolkit/look/Pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int kPictureSide = 160;
constexpr int kMostCopies = 999;

// Turns the queue state into the text of the status line; a value outside the three named cases
// reads as an error.
QString stateOf(const QPrinterInfo& info)
{
    switch (info.state()) {
    case QPrinter::Idle:
        return "Prêt";
    case QPrinter::Active:
        return "Impression en cours";
    case QPrinter::Aborted:
        return "Interrompue";
    default:
        return "Erreur";
    }
}

} // namespace

CTsPrintDialog::CTsPrintDialog(QPrinter& printer, QWidget* parent) : QDialog(parent), m_printer(printer)
{
    setWindowTitle("Imprimante");
    auto* layout = new QHBoxLayout(this);
    auto* picture = new QLabel;
    picture->setPixmap(namedIcon("print").pixmap(kPictureSide, kPictureSide));
    picture->setAlignment(Qt::AlignTop);
    layout->addWidget(picture);

    auto* right = new QVBoxLayout;
    auto* group = new QGroupBox("Imprimante");
    auto* form = new QFormLayout(group);
    auto* nameRow = new QHBoxLayout;
    m_name = new QComboBox;
    m_name->setObjectName("printerName");
    m_name->addItems(QPrinterInfo::availablePrinterNames());
    // Only native output has a system printer to preselect; for a PDF printer the list stays on
    // its first entry.
    if (printer.outputFormat() == QPrinter::NativeFormat)
        m_name->setCurrentText(printer.printerName());
    auto* properties = new QPushButton("&Propriétés...");
    nameRow->addWidget(m_name, 1);
    nameRow->addWidget(properties);
    // A label given a layout has no buddy of its own, and would show its "&".
    auto* nameLabel = new QLabel("&Nom:");
    nameLabel->setBuddy(m_name);
    form->addRow(nameLabel, nameRow);
    m_status = new QLabel;
    m_type = new QLabel;
    m_location = new QLabel;
    m_comment = new QLabel;
    form->addRow("Statut:", m_status);
    form->addRow("Type:", m_type);
    form->addRow("Emplacement:", m_location);
    form->addRow("Commentaire:", m_comment);
    right->addWidget(group);

    auto* copies = new QGroupBox("Copies");
    auto* copiesForm = new QFormLayout(copies);
    m_copies = new QSpinBox;
    m_copies->setObjectName("copies");
    // The range comes before the value because a spin box clamps what it is given: with its
    // default maximum of 99, a printer set to 150 copies would show 99.
    m_copies->setRange(1, kMostCopies);
    m_copies->setValue(printer.copyCount());
    m_collate = new QCheckBox("C&opies assemblées");
    m_collate->setChecked(printer.collateCopies());
    copiesForm->addRow("Nombre de &copies:", m_copies);
    copiesForm->addRow(m_collate);
    right->addWidget(copies);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText("Annuler");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    right->addWidget(buttons);
    layout->addLayout(right, 1);

    // Connected after the list is filled and preselected, so none of that triggers a lookup; the
    // call at the end of the constructor fills the labels once for the initial name.
    connect(m_name, &QComboBox::currentIndexChanged, this, [this] { showPrinter(); });
    connect(properties, &QPushButton::clicked, this, [this] { QPageSetupDialog(&m_printer, this).exec(); });
    showPrinter();
}

void CTsPrintDialog::showPrinter()
{
    // An unknown or empty name yields a null info, whose texts are empty, so the labels are
    // cleared rather than keeping the details of the printer shown before.
    const QPrinterInfo info = QPrinterInfo::printerInfo(m_name->currentText());
    m_status->setText(info.isNull() ? QString() : stateOf(info));
    m_type->setText(info.makeAndModel());
    m_location->setText(info.location());
    m_comment->setText(info.description());
}

void CTsPrintDialog::accept()
{
    // Both tests protect the output format: Qt switches a printer to PDF when given an empty name,
    // as with an empty list, and to native output when given the name of a real printer.
    if (!m_name->currentText().isEmpty() && m_printer.outputFormat() == QPrinter::NativeFormat)
        m_printer.setPrinterName(m_name->currentText());
    m_printer.setCopyCount(m_copies->value());
    m_printer.setCollateCopies(m_collate->isChecked());
    // Comes last, so the printer already carries the settings when exec returns Accepted to the
    // caller.
    QDialog::accept();
}
