/*
 * Holds what the two offset dialogs share, the contour picker and the distance field, and adds the
 * catalogue of types to one of them. The base constructor creates both widgets, and the derived
 * one puts them into its layout. On OK, accept() stores the text of the distance before closing.
 */
#include "solar/dialogs/OffsetDialogs.h"

#include "app/text/FormatText.h"
#include "app/text/NumberText.h"
#include "solar/dialogs/CatalogueCombo.h"
#include "solar/dialogs/ContourPicker.h"
#include "solar/dialogs/SolarControls.h"
#include "toolkit/dialogs/MessageBox.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QVBoxLayout>

OffsetDialog::OffsetDialog(CTsCommandCommon& command, const QString& title, const SolarSetting<QString>& distance)
    : QDialog(frontWindow()),
      m_contours(new ContourPicker(*this, command, ContourPicker::Keeps::All)),
      m_distance(namedEdit(distance.name, distance.read())),
      m_storedDistance(distance)
{
    setWindowTitle(title);
}

const OdDbSelectionSet& OffsetDialog::contours() const
{
    return m_contours->contours();
}

double OffsetDialog::distance() const
{
    return ParseDouble(m_distance->text());
}

void OffsetDialog::accept()
{
    // The text is stored as typed, while distance() parses it anew at each call.
    m_storedDistance.write(m_distance->text());
    QDialog::accept();
}

CTsSolarSecurityDialog::CTsSolarSecurityDialog(CTsCommandCommon& command)
    : OffsetDialog(command, "Security", SolarSettings::kSecuLongueur)
{
    using SolarSettings::kFumees;
    constexpr int kFieldCount = 2;
    // The combo box calls this handler while it is being built, which works because the base class
    // has already made m_distance. The distance of the chosen type thus replaces the remembered
    // one, which stays only when the catalogue is empty. "%g" drops trailing zeros: 1500.0 is
    // shown as 1500.
    m_type = new CatalogueCombo(
        kFumees.name, "ModeOperatoire.csv", kFieldCount, kFumees.read(),
        [this](const QStringList& fields) { m_distance->setText(FormatText("%g", ParseDouble(fields[1]))); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_contours);
    layout->addWidget(formGroup("Module", {{"Type :", m_type}, {{}, fieldGroup("Longueur (mm)", m_distance)}}));
    layout->addWidget(closingButtons(*this));
}

void CTsSolarSecurityDialog::accept()
{
    // A type typed by hand is stored as an empty text.
    SolarSettings::kFumees.write(m_type->selectedType());
    OffsetDialog::accept();
}

CTsSolarToitureDialog::CTsSolarToitureDialog(CTsCommandCommon& command)
    : OffsetDialog(command, "Toiture", SolarSettings::kSecuToiture)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_contours);
    layout->addWidget(fieldGroup("Ecartement (mm)", m_distance));
    layout->addWidget(closingButtons(*this));
}
