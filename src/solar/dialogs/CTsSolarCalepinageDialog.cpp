/*
 * Shows the stored layout settings, lets the user change them and pick points in the drawing, and
 * turns the result into a layout. Number fields are registered with their settings as they are
 * created, which lets accept write them back in one loop. The two points live in the dialog alone,
 * with read-only fields that mirror them. On OK the settings are stored first; layoutToRun then
 * starts from those settings and adds what the dialog alone knows, so it has to be called after
 * accept.
 */
#include "solar/dialogs/CTsSolarCalepinageDialog.h"

#include "app/text/FormatText.h"
#include "app/text/NumberText.h"
#include "commands/framework/CTsCommandCommon.h"
#include "commands/framework/PickInDrawing.h"
#include "solar/dialogs/CatalogueCombo.h"
#include "solar/dialogs/ContourPicker.h"
#include "solar/dialogs/SolarControls.h"
#include "solar/settings/SolarSettings.h"
#include "toolkit/dialogs/MessageBox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace SolarSettings;

namespace {

// Stands in until a second point is picked: far along the X axis from the base point.
constexpr OdGeVector3d kToSecondPoint{1e6, 0, 0};
constexpr int kCoordinateCharacters = 20;

/// Only the settings pane sets a limit, so in an edition without the pane there is none.
double moduleLimit()
{
    return kModuleMax.readOr(0);
}

QGroupBox* limitGroup()
{
    // The field is for display: it is disabled, and accept takes the limit from the setting and
    // not from this text.
    QLineEdit* limit = namedEdit(kModuleMax.name, realText(moduleLimit()));
    limit->setEnabled(false);
    limit->setToolTip("Se règle dans le volet Paramètres SUNPLOTLT ; 0 pour aucune limite.");
    return fieldGroup("Nb Module Max.", limit);
}

} // namespace

// The text shows six decimals, while the point keeps its full precision and is what the layout
// receives. The edits must exist already, which pointGroup sees to.
void CTsSolarCalepinageDialog::ShownPoint::set(const OdGePoint3d& value)
{
    point = value;
    for (int axis = 0; axis < 3; ++axis)
        edits[axis]->setText(FormatText("%f", point[axis]));
}

CTsSolarCalepinageDialog::CTsSolarCalepinageDialog(CTsCommandCommon& command)
    : QDialog(frontWindow()),
      m_command(command),
      m_isAngle(kIsAngle.read()),
      m_contour(new ContourPicker(*this, command, ContourPicker::Keeps::One)),
      m_isCentre(storedCheckBox("Centré", kIsCentre)),
      m_tilt(namedEdit(kInclinaison.name, kInclinaison.read())),
      m_label(namedEdit(kLabel.name, kLabel.read()))
{
    setWindowTitle("Dialog");
    m_contour->layout()->addWidget(m_isCentre);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_contour, 0, 0);
    grid->addWidget(pointGroup("Point de base", "base", m_base, &CTsSolarCalepinageDialog::OnPickBasePoint), 0, 1);
    grid->addWidget(
        pointGroup("Second Point (Azimut)", "second", m_second, &CTsSolarCalepinageDialog::OnPickSecondPoint), 0, 2);
    grid->addWidget(moduleGroup(), 1, 0, 2, 2);
    grid->addWidget(islandGroup(), 1, 2);
    grid->addWidget(orientationGroup(), 2, 2);
    grid->addWidget(fieldGroup("Inclinaison toit (°)", m_tilt), 3, 0);
    grid->addWidget(fieldGroup("Numéro", m_label), 3, 1);
    grid->addWidget(limitGroup(), 3, 2);
    grid->addWidget(closingButtons(*this), 4, 0, 1, 3);

    // Has to wait until both point groups are built, since set writes into their fields.
    m_base.set({});
    m_second.set(m_base.point + kToSecondPoint);
}

// Marks whole numbers as decimals: 1700 appears as "1700." or "1700.0" depending on the suffix,
// while 1650.5 and anything with an exponent stay as they are. The address of the setting is kept
// for accept, so the setting must outlive the dialog.
QLineEdit* CTsSolarCalepinageDialog::storedEdit(const SolarSetting<double>& setting, const char* wholeSuffix)
{
    const QString text = realText(setting.read());
    QLineEdit* edit = namedEdit(setting.name, text.contains('.') || text.contains('e') ? text : text + wholeSuffix);
    m_numbers.emplace_back(&setting, edit);
    return edit;
}

QGroupBox* CTsSolarCalepinageDialog::pointGroup(const QString& title, const QString& name, ShownPoint& shown,
                                                void (CTsSolarCalepinageDialog::*pick)())
{
    QPushButton* button = pickButton(name + "Point", "Choisir un point", "point-coordinates");
    // The member pointer is copied into the handler, which runs long after this function has
    // returned.
    connect(button, &QPushButton::clicked, this, [this, pick] { pickInDrawing(*this, [&] { (this->*pick)(); }); });
    QList<std::pair<QString, QWidget*>> rows{{QString(), button}};
    for (int axis = 0; axis < 3; ++axis) {
        // Counts up from X, giving X, Y and Z; the base point's fields are thus named baseX, baseY
        // and baseZ.
        const QString letter = QChar('X' + axis);
        QLineEdit* edit = shown.edits[axis] = namedEdit(name + letter);
        edit->setReadOnly(true);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance('0') * kCoordinateCharacters);
        rows.append({letter + ':', edit});
    }
    return formGroup(title, rows);
}

QGroupBox* CTsSolarCalepinageDialog::moduleGroup()
{
    m_longueur = storedEdit(kLongueur, ".");
    m_largeur = storedEdit(kLargeur, ".");
    QLineEdit* gapX = storedEdit(kGapX, ".");
    QLineEdit* gapY = storedEdit(kGapY, ".");
    // Choosing a catalogue entry overwrites the four size fields, which are created beforehand for
    // that reason. The gap pointers are locals and are copied, as the callback outlives this
    // function. The new values reach the settings with OK, through the same fields.
    m_type = CatalogueCombo::ofModules([=, this](const QString&, const ModuleCatalogueEntry& entry) {
        m_longueur->setText(FormatText("%g", entry.longueur));
        m_largeur->setText(FormatText("%g", entry.largeur));
        gapX->setText(FormatText("%g", entry.gapX));
        gapY->setText(FormatText("%g", entry.gapY));
    });

    auto* sizes = new QWidget;
    auto* grid = new QGridLayout(sizes);
    grid->setContentsMargins({});
    grid->addWidget(fieldGroup("Longueur (mm)", m_longueur), 0, 0);
    grid->addWidget(fieldGroup("Largeur (mm)", m_largeur), 0, 1);
    grid->addWidget(fieldGroup("Décalage X (mm)", gapX), 1, 0);
    grid->addWidget(fieldGroup("Décalage Y (mm)", gapY), 1, 1);
    return formGroup("Module", {{"Type :", m_type}, {QString(), sizes}});
}

QGroupBox* CTsSolarCalepinageDialog::orientationGroup()
{
    QGroupBox* group = choiceGroup("Orientation", "Portrait", "Paysage", kIsPortrait);
    // Found by its object name, so the portrait button must go on bearing the name of the setting;
    // accept uses the pointer without a check.
    m_isPortrait = group->findChild<QRadioButton*>(kIsPortrait.name);
    return group;
}

QGroupBox* CTsSolarCalepinageDialog::islandGroup()
{
    m_isIlotage = storedCheckBox("Actif", kIsIlotage);
    // The three edits may be created in any order, as C++ leaves the order of arguments open. That
    // does no harm, because each is registered together with its own setting.
    return islandControls(m_isIlotage, storedEdit(kLengthIlotage, ".0"), storedEdit(kLargIlotage, ".0"),
                          storedEdit(kEspaceIlotage, ".0"));
}

void CTsSolarCalepinageDialog::OnPickBasePoint()
{
    m_base.set(m_command.io().getPoint("Spécifiez le point de départ du calepinage: "));
    // A new base point resets the second one to its default offset, so a direction picked before
    // is lost. The base has to be picked first.
    m_second.set(m_base.point + kToSecondPoint);
}

void CTsSolarCalepinageDialog::OnPickSecondPoint()
{
    m_second.set(m_command.io().getPoint("Spécifiez le deuxieme point du calepinage: "));
    // Nothing in this dialog sets this back to false, and OK stores it for later layouts.
    m_isAngle = true;
}

void CTsSolarCalepinageDialog::accept()
{
    for (const auto& [setting, edit] : m_numbers)
        setting->write(ParseDouble(edit->text()));
    kIsIlotage.write(m_isIlotage->isChecked());
    kIsCentre.write(m_isCentre->isChecked());
    kIsAngle.write(m_isAngle);
    kIsPortrait.write(m_isPortrait->isChecked());
    // Where no limit was ever set, this stores 0, which stands for no limit.
    kModuleMax.write(moduleLimit());
    // Stored as typed; layoutToRun is where the tilt becomes a number.
    kInclinaison.write(m_tilt->text());
    kModule.write(m_type->selectedType());
    kLabel.write(m_label->text());
    QDialog::accept();
}

CTssolarCalepine CTsSolarCalepinageDialog::layoutToRun() const
{
    CTssolarCalepine layout = CTssolarCalepine::fromSettings();
    if (!m_contour->contours().isEmpty())
        layout.contourId = *m_contour->contours().begin();
    layout.basePoint = m_base.point;
    if (m_isAngle)
        layout.secondPoint = m_second.point;
    layout.grid.tiltDegrees = ParseDouble(m_tilt->text());
    layout.label = m_label->text();
    layout.moduleName = m_type->selectedType();
    // Length and width travel as text, just as the fields show them.
    layout.longueurText = m_longueur->text();
    layout.largeurText = m_largeur->text();
    return layout;
}
