/*
 * Edits a gradient and its value range, with the gradient inside the editor control as the one
 * working copy. The constructor creates the widgets, fills them and only then connects them, so
 * that filling runs no handler. From then on the fields change the gradient or its selected peg,
 * and selecting or moving a peg in the editor refreshes the fields. The caller collects the result
 * through settings() once the dialog is accepted; only named presets are saved from here.
 */
#include "terrain/dialogs/CTsGradientPropertyDialog.h"

#include "drawing/database/runtime/OdError.h"
#include "terrain/dialogs/CTsGradientPropertyNomDialog.h"
#include "terrain/gradient/CTsGradientCtrl.h"
#include "terrain/gradient/GradientPresets.h"
#include "toolkit/controls/CTsNumEdit.h"
#include "toolkit/controls/ColorButton.h"
#include "toolkit/dialogs/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

// The widget has no parent yet; it gets one when a layout takes it.
template <class Widget>
Widget* named(const char* name)
{
    auto* widget = new Widget;
    widget->setObjectName(name);
    return widget;
}

// The layout makes the group box the parent of the widget, and OnPercent relies on that to hide
// both.
QGroupBox* boxed(const QString& title, QWidget* widget)
{
    auto* group = new QGroupBox(title);
    (new QHBoxLayout(group))->addWidget(widget);
    return group;
}

// Catches OdError only; other exceptions go on to the caller. An assignment whose right side
// throws is not carried out, so the gradient stays as it was.
void showingErrors(const std::function<void()>& work)
{
    try {
        work();
    } catch (const OdError& error) {
        ShowErrorBox(error.description());
    }
}

} // namespace

CTsGradientPropertyDialog::CTsGradientPropertyDialog(const ElevationColorSettings& settings, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle("Gradient Property");
    createControls();
    m_presets->addItems(gradientPresetNames());
    // Filling an empty combo box selects its first entry, which would name a preset that is not
    // the gradient shown.
    m_presets->setCurrentIndex(-1);
    for (const BlendMethod& method : blendMethods())
        m_method->addItem(method.name);

    // Spoilt settings must not lock the user out of the one dialog that can mend them.
    showingErrors([&] { m_editor->m_Gradient = CTsGradient(settings.gradient); });
    m_editor->m_Gradient.m_UseBackground = true;
    // The row in the box serves as the method's number, here and in the handler, so blendMethods()
    // must list the methods in the order of their numbers.
    m_method->setCurrentIndex(m_editor->m_Gradient.GetInterpolationMethod());
    m_isPercent->setChecked(settings.isPercent);
    m_minimum->SetValue(settings.minValue);
    m_maximum->SetValue(settings.maxValue);
    connectControls();
    // The check box was set before its signal was connected, so the limits and the peg fields are
    // brought into line by hand.
    OnPercent();
}

void CTsGradientPropertyDialog::createControls()
{
    auto* save = new QPushButton("Save");
    // Push buttons in a QDialog are auto-default, so with the focus here Enter would open the
    // naming dialog instead of pressing OK.
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &CTsGradientPropertyDialog::OnSave);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton("OK", QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* choices = new QGridLayout;
    choices->addWidget(new QLabel("Param. Prédéfinis"), 0, 0);
    choices->addWidget(m_presets = named<QComboBox>("preset"), 0, 1);
    choices->addWidget(save, 0, 2);
    choices->addWidget(new QLabel("Interpolation Methode"), 1, 0);
    choices->addWidget(m_method = named<QComboBox>("Methode"), 1, 1);
    choices->addWidget(m_isPercent = new QCheckBox("%"), 1, 2);
    choices->setColumnStretch(1, 1);

    auto* values = new QHBoxLayout;
    values->addWidget(boxed("Minimum", m_minimum = named<CTsNumEdit>("MinVal")), 1);
    values->addWidget(boxed("Couleur", m_colour = named<ColorButton>("colour")), 1);
    values->addWidget(boxed("Position", m_place = named<CTsNumEdit>("position")), 1);
    values->addWidget(boxed("Maximum", m_maximum = named<CTsNumEdit>("MaxVal")), 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(values);
    layout->addWidget(m_editor = named<CTsGradientCtrl>("gradient"), 1);
    layout->addWidget(buttons);
    setMinimumWidth(480);
}

void CTsGradientPropertyDialog::connectControls()
{
    using Self = CTsGradientPropertyDialog;
    // This signal comes from the user's choice only, and also when the same entry is chosen again,
    // so a preset can be reloaded after edits.
    connect(m_presets, &QComboBox::activated, this, &Self::OnPresetSelected);
    connect(m_isPercent, &QCheckBox::toggled, this, &Self::OnPercent);
    connect(m_minimum, &QLineEdit::textChanged, this, &Self::showSelectedPeg);
    connect(m_maximum, &QLineEdit::textChanged, this, &Self::showSelectedPeg);
    connect(m_place, &QLineEdit::textChanged, this, &Self::moveSelectedPeg);
    connect(m_colour, &ColorButton::colorChosen, this, &Self::setSelectedColour);
    connect(m_method, &QComboBox::currentIndexChanged, this, [this](int method) {
        m_editor->m_Gradient.SetInterpolationMethod(method);
        m_editor->update();
    });

    connect(m_editor, &CTsGradientCtrl::selected, this, &Self::showSelectedPeg);
    connect(m_editor, &CTsGradientCtrl::pegMoved, this, &Self::showSelectedPeg);
    connect(m_editor, &CTsGradientCtrl::colourWanted, m_colour, &ColorButton::chooseOther);
    connect(m_editor, &CTsGradientCtrl::pegWanted, this, [this](ColorRef colour, float position) {
        const int selected = m_editor->GetSelIndex();
        const int added = m_editor->m_Gradient.AddPeg(colour, position);
        // A new peg at or before the selected one pushes that one up by a place. With peg 2
        // selected, adding at 1 selects 3, while adding at 3 leaves 2 selected.
        m_editor->SetSelIndex(selected >= added ? selected + 1 : selected);
    });
}

ElevationColorSettings CTsGradientPropertyDialog::settings() const
{
    return {m_isPercent->isChecked(), m_minimum->GetValue(), m_maximum->GetValue(), m_editor->m_Gradient.toLists()};
}

void CTsGradientPropertyDialog::showSelectedPeg()
{
    const int index = m_editor->GetSelIndex();
    m_colour->setEnabled(index != PEG_NONE);
    // Indices below 0 other than PEG_NONE have a colour to edit but no position.
    m_place->setEnabled(index >= 0);
    if (index == PEG_NONE)
        return;
    // setText calls moveSelectedPeg at once through textChanged. Without the flag, the peg would
    // be moved to the rounded text, since QString::number gives six significant digits: 1234.567
    // is shown as 1234.57. The flag falls back when the method returns.
    const QScopedValueRollback showing(m_isShowingPeg, true);
    const CPeg peg = m_editor->m_Gradient.GetPeg(index);
    // With limits 100 and 300, a peg at position 0.25 stands for 150.
    const double value = std::lerp(m_minimum->GetValue(), m_maximum->GetValue(), double(peg.position));
    m_colour->setColor(toQColor(peg.colour));
    m_place->setText(QString::number(m_isPercent->isChecked() ? peg.position : value));
}

// Reverses the conversion of showSelectedPeg: with limits 100 and 300, a typed 150 becomes 0.25.
// In percent mode the typed number is the position itself. Text that is no number, such as a
// half-typed one, leaves the peg where it is.
void CTsGradientPropertyDialog::moveSelectedPeg()
{
    const std::optional<double> typed = CTsNumEdit::readNumber(m_place->text());
    if (m_isShowingPeg || !typed)
        return;
    const double share = (*typed - m_minimum->GetValue()) / (m_maximum->GetValue() - m_minimum->GetValue());
    m_editor->MoveSelected(float(m_isPercent->isChecked() ? *typed : share));
}

void CTsGradientPropertyDialog::setSelectedColour(const QColor& color)
{
    // SetPeg takes colour and position together, so the present position is read and passed back
    // unchanged.
    if (const int index = m_editor->GetSelIndex(); index != PEG_NONE)
        m_editor->m_Gradient.SetPeg(index, toColorRef(color), m_editor->m_Gradient.GetPeg(index).position);
    m_editor->update();
}

void CTsGradientPropertyDialog::OnPercent()
{
    // The limits play no part in the shown position in percent mode. Hiding the parent removes the
    // box's title along with the field.
    for (QWidget* limit : {m_minimum, m_maximum})
        limit->parentWidget()->setHidden(m_isPercent->isChecked());
    showSelectedPeg();
}

void CTsGradientPropertyDialog::OnSave()
{
    CTsGradientPropertyNomDialog naming(this);
    if (naming.exec() == Accepted)
        showingErrors([&] { saveGradientPreset(naming.name(), m_editor->m_Gradient); });
}

void CTsGradientPropertyDialog::OnPresetSelected()
{
    showingErrors([this] { m_editor->m_Gradient = loadGradientPreset(m_presets->currentText()); });
    // The old index counted pegs of the former gradient and may not exist in the new one, so it
    // goes before the fields are refreshed.
    m_editor->SetSelIndex(PEG_NONE);
    m_method->setCurrentIndex(m_editor->m_Gradient.GetInterpolationMethod());
    showSelectedPeg();
}
