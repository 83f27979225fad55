/*
 * Builds the pane: one choice above two scrolling tabs, one for the roof and its modules, the
 * other for the surroundings. Small helpers each make a control, tie it to a setting and wrap it
 * in a labelled row, and the page functions only arrange the results. A change is written to its
 * setting as soon as it is made, with no step to confirm it. Code that sets a field's text
 * therefore stores the value as well.
 */
#include "solar/pane/CSunplotLTDockDialog.h"

#include "solar/dialogs/CatalogueCombo.h"
#include "solar/dialogs/SolarControls.h"
#include "toolkit/controls/CTsNumEdit.h"
#include "toolkit/look/Pictures.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace SolarSettings;

namespace {

constexpr int kPageMargin = 4;

// The limits are spelled out in the text, so it has to change together with kLowestHeight and
// kHighestHeight.
constexpr auto kHeightRefused = "La hauteur doit être comprise entre 0,1 et 1000 m.";

/// A text that is no number, or a number that its box refuses, leaves the stored value as it was.
QLineEdit* keepStored(QLineEdit* edit, const SolarSetting<double>& setting)
{
    edit->setObjectName(setting.name);
    // The setting is captured by copy, since the reference may not outlive this call. Naming the
    // edit as context ends the connection when the edit is destroyed.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, setting](const QString& text) {
        // A CTsNumEdit judges the value by its own rules, such as the range set in heightRow; any
        // other edit only has its text read as a number.
        const auto* number = qobject_cast<const CTsNumEdit*>(edit);
        if (const std::optional<double> value = number ? number->validValue() : CTsNumEdit::readNumber(text))
            setting.write(*value);
    });
    // The text is set after connecting, so a stored value passes through the same handler as a
    // typed one.
    edit->setText(realText(setting.read()));
    return edit;
}

void keepStored(QAbstractButton* button, const SolarSetting<bool>& setting)
{
    // toggled is emitted only on a change, so the starting state is written here; otherwise a
    // button never clicked might show a state that the setting does not hold.
    setting.write(button->isChecked());
    QObject::connect(button, &QAbstractButton::toggled, button, [setting](bool isOn) { setting.write(isOn); });
}

QLineEdit* numberEdit(const SolarSetting<double>& setting)
{
    return keepStored(new CTsNumEdit, setting);
}

QCheckBox* checkBox(const QString& text, const SolarSetting<bool>& setting)
{
    QCheckBox* box = storedCheckBox(text, setting);
    keepStored(box, setting);
    return box;
}

QGroupBox* choice(const QString& title, const QString& onText, const QString& offText,
                  const SolarSetting<bool>& setting)
{
    QGroupBox* group = choiceGroup(title, onText, offText, setting);
    // Relies on choiceGroup giving the button that stands for true the setting's name, as the
    // result of the search is used without a check. The other button needs no connection: choosing
    // it switches this one off, which emits toggled.
    keepStored(group->findChild<QRadioButton*>(setting.name), setting);
    return group;
}

QWidget* withUnit(QLineEdit* edit, const QString& unit)
{
    auto* label = new QLabel(unit);
    // Every unit gets at least the width of "mm", so fields marked "m" or "°" end at the same
    // place as the others.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance("mm"));
    auto* field = new QWidget;
    auto* row = new QHBoxLayout(field);
    row->setContentsMargins({});
    row->addWidget(edit);
    row->addWidget(label);
    return field;
}

std::pair<QString, QWidget*> heightRow(const SolarSetting<double>& setting)
{
    auto* height = new CTsNumEdit;
    // The range has to be set before keepStored, which fills in the stored text and has it judged
    // at once.
    height->SetRange(kLowestHeight, kHighestHeight);
    height->SetMessage(kHeightRefused);
    return {"Hauteur :", withUnit(keepStored(height, setting), "m")};
}

std::pair<QString, QWidget*> marginRow(const SolarSetting<double>& setting)
{
    return {"Distance sécurité :", withUnit(numberEdit(setting), "mm")};
}

QWidget* page(std::initializer_list<QWidget*> groups)
{
    auto* contents = new QWidget;
    auto* column = new QVBoxLayout(contents);
    column->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    column->setSpacing(kPageMargin);
    for (QWidget* group : groups)
        column->addWidget(group);
    // Takes up the spare height, so the groups stay together at the top.
    column->addStretch();

    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    // Lets the contents follow the width of the pane; without it they would keep their own size.
    scroller->setWidgetResizable(true);
    scroller->setWidget(contents);
    return scroller;
}

QGroupBox* moduleGroup()
{
    QLineEdit* longueur = numberEdit(kLongueur);
    QLineEdit* largeur = numberEdit(kLargeur);
    QLineEdit* gapX = numberEdit(kGapX);
    QLineEdit* gapY = numberEdit(kGapY);
    // Read-only stops typing but not setText, so the length and width still follow the catalogue
    // type.
    longueur->setReadOnly(true);
    largeur->setReadOnly(true);
    // Choosing a type fills four fields, and each setText stores its number through the edit's own
    // handler; only the name has to be written here. The gaps stay editable, so a value typed
    // there holds until another type is chosen. The pointers are captured by copy, as the callback
    // runs after this function has returned.
    CatalogueCombo* type = CatalogueCombo::ofModules([=](const QString& name, const ModuleCatalogueEntry& entry) {
        kModule.write(name);
        longueur->setText(realText(entry.longueur));
        largeur->setText(realText(entry.largeur));
        gapX->setText(realText(entry.gapX));
        gapY->setText(realText(entry.gapY));
    });
    // Stores the type selected at the start, so the setting is filled even if the user never
    // touches the list.
    kModule.write(type->selectedType());
    return formGroup("Module", {{"Type :", type},
                                {"Longueur", withUnit(longueur, "mm")},
                                {"Largeur", withUnit(largeur, "mm")},
                                {"Décalage X ", withUnit(gapX, "mm")},
                                {"Décalage Y", withUnit(gapY, "mm")},
                                {QString(), checkBox("Centré", kIsCentre)}});
}

QWidget* roofPage()
{
    // Each control is already tied to its setting when it gets here, so the groups can be
    // reordered without affecting what is stored.
    return page({
        formGroup("Toiture", {heightRow(kHauteurToitures),
                              marginRow(kToitureSecurite),
                              {"Inclinaison Toiture :", withUnit(numberEdit(kInclinaisonToiture), "°")},
                              {QString(), checkBox("Implantation Automatique", kIsAutomatique)}}),
        moduleGroup(),
        choice("Orientation", "Portrait", "Paysage", kIsPortrait),
        fieldGroup("Nb Module Max.", keepStored(digitsEdit({}), kModuleMax)),
        islandControls(checkBox("Actif", kIsIlotage), numberEdit(kLengthIlotage), numberEdit(kLargIlotage),
                       numberEdit(kEspaceIlotage)),
    });
}

QWidget* surroundingsPage()
{
    // All the heights share the range and message of heightRow; only the exclusion zones have a
    // safety distance as well.
    return page({
        formGroup("Bâtiment", {heightRow(kHauteurBatiments)}),
        formGroup("Silos", {heightRow(kHauteurSilos)}),
        formGroup("Arbres", {heightRow(kHauteurArbres)}),
        formGroup("Zone Exclusion", {heightRow(kHauteurSecurites), marginRow(kSecuriteSecurites)}),
    });
}

} // namespace

CSunplotLTDockDialog::CSunplotLTDockDialog()
{
    // The widgets are made without a parent, and pass to the tabs or to this pane when they are
    // added, which then delete them.
    auto* tabs = new QTabWidget;
    tabs->addTab(roofPage(), namedIcon("roof"), "Toiture");
    tabs->addTab(surroundingsPage(), namedIcon("tree"), "Environnement");

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    // Placed outside the tabs, so it stays in view whichever page is open.
    column->addWidget(choice("Carte", "Géoréférencé", "Centré", kIsGeoreference));
    column->addWidget(tabs);
}
