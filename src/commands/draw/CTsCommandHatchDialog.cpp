/*
 * Collects the choices for a hatch and shows the pattern on a sample square in a small drawing of
 * its own. The constructor lays out the controls, fills them from the profile, builds the sample
 * and connects the signals last. Pattern and angle changes go to the sample hatch, while the scale
 * and colour chosen do not. Picking a point and selecting contours each set m_isPointPicked, so
 * the latest of the two decides what the caller uses. accept checks the input and then writes the
 * choices back to the profile.
 */
#include "commands/draw/CTsCommandHatchDialog.h"

#include "app/settings/Setting.h"
#include "app/text/FormatText.h"
#include "app/text/NumberText.h"
#include "commands/framework/CTsCommandCommon.h"
#include "commands/framework/PickInDrawing.h"
#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/entities/hatch/OdDbHatch.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "toolkit/controls/CTsComboBoxBold.h"
#include "toolkit/dialogs/DialogButtons.h"
#include "toolkit/dialogs/MessageBox.h"
#include "ui/controls/CTsStaticPreview.h"
#include "ui/dialogs/CTsColorManagerDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr const char* kSection = "HatchDialog";
/// The item that opens the colour dialog.
constexpr int kChooseColor = 999;
constexpr int kByBlock = 0;
constexpr int kByLayer = 256;

// The colour dialog's item must stay last, because selectColor inserts further colours just before
// the final item. The two special codes lie above 256, so they cannot be mistaken for an index
// colour, by block or by layer.
constexpr struct {
    const char* text;
    int code;
} kColors[] = {
    {"Utiliser la valeur courante", CTsCommandHatchDialog::kCurrentColor},
    {"DuCalque", kByLayer},
    {"DuBloc", kByBlock},
    {"Rouge", 1},
    {"Jaune", 2},
    {"Vert", 3},
    {"Cyan", 4},
    {"bleu", 5},
    {"Magenta", 6},
    {"Blanc", 7},
    {"Sélect couleur ...", kChooseColor},
};

/// The preview shows each family at the scale that suits its patterns, whatever the scale chosen.
double sampleScale(const QString& pattern)
{
    // A later match overrides an earlier one, and a name that matches no family keeps 120.
    // "ACAD_ISO02W100" gives 5, for example, and "ANSI31" gives 120. The comparison is
    // case-sensitive.
    constexpr std::pair<const char*, double> kFamilies[] = {
        {"AR-", 10}, {"GOST_", 10}, {"ACAD_ISO", 5}, {"SWAMP", 20}, {"GRATE", 150}};
    double scale = 120;
    for (const auto& [family, familyScale] : kFamilies) {
        if (pattern.contains(family))
            scale = familyScale;
    }
    return scale;
}

} // namespace

CTsCommandHatchDialog::CTsCommandHatchDialog(CTsCommandCommon& command, QWidget* parent)
    : QDialog(parent),
      m_command(command),
      m_patterns(new QComboBox),
      m_angles(new QComboBox),
      m_scales(new QComboBox),
      m_colors(new CTsComboBoxBold),
      m_preview(new CTsStaticPreview),
      m_coordinates{new QLineEdit, new QLineEdit, new QLineEdit},
      m_contourCount(new QLabel("Aucun contour selectionné !"))
{
    setWindowTitle("Hachures");
    layOut();

    const Setting<QString> name(kSection, "HPNAME", "SOLID");
    const Setting<QString> angle(kSection, "HPANG", "0.0");
    const Setting<QString> scale(kSection, "HPSCALE", "1.0");
    const Setting<int> color(kSection, "HPCOLOR", kByBlock);

    const QStringList patterns = predefinedPatternNames();
    m_patterns->addItems(patterns);
    // Takes the first pattern whose name begins with the stored one, in either case, so "solid"
    // finds "SOLID". Without a match the index is -1, which showPattern, showAngle and accept
    // treat as no pattern.
    const auto stored = std::ranges::find_if(
        patterns, [&](const QString& pattern) { return pattern.startsWith(name.get(), Qt::CaseInsensitive); });
    m_patterns->setCurrentIndex(stored == patterns.end() ? -1 : int(stored - patterns.begin()));
    // Offers 0 to 345 degrees; the field is editable, so other angles can be typed.
    for (int degrees = 0; degrees < 360; degrees += 15)
        m_angles->addItem(FormatText("%g", double(degrees)));
    // Passing the stored text through a number tidies it: "0.0" is shown as "0".
    m_angles->setEditText(FormatText("%g", ParseDouble(angle)));
    // Gives 0.25 to 2 in eight steps. A quarter is exact in binary, so the sum does not drift and
    // 2.25 is left out reliably.
    for (double step = 0.25; step < 2.25; step += 0.25)
        m_scales->addItem(FormatText("%g", step));
    m_scales->setEditText(FormatText("%g", ParseDouble(scale)));
    fillColors();
    // Has to follow fillColors, since it looks the code up among the items and inserts a missing
    // one before the last.
    selectColor(color);

    m_sample = createDrawing();
    // The sample scales suit the patterns in inches.
    m_sample->editHeader().measurement = OdDbHeaderVariables::kEnglish;
    const auto square = OdDbPolyline::createObject();
    square->setDatabaseDefaults(*m_sample);
    // A closed square of 200 by 200 units round the origin.
    square->setCenterLine({{{{-100, -100}}, {{-100, 100}}, {{100, 100}}, {{100, -100}}}, true});
    const auto modelSpace = m_sample->getModelSpaceId().safeOpen<OdDbBlockTableRecord>();
    const OdDbObjectId squareId = modelSpace->appendOdDbEntity(square);
    const auto hatch = OdDbHatch::createObject();
    hatch->setDatabaseDefaults(*m_sample);
    hatch->setAssociative(true);
    hatch->setColorIndex(currentColorIndex());
    m_sampleHatch = modelSpace->appendOdDbEntity(hatch);
    // Both entities are in the model space by now, so the loop can refer to the square by its id.
    hatch->appendLoop(HatchLoop::kExternal, {squareId});
    m_preview->SetDatabase(*m_sample);
    showPattern();

    // Connected after the set-up, because filling the pattern list also changes its index, and
    // showPattern would then open m_sampleHatch before it exists.
    connect(m_patterns, &QComboBox::currentIndexChanged, this, &CTsCommandHatchDialog::showPattern);
    connect(m_angles, &QComboBox::currentIndexChanged, this, &CTsCommandHatchDialog::showAngle);
    connect(m_angles->lineEdit(), &QLineEdit::editingFinished, this, &CTsCommandHatchDialog::showAngle);
    // activated is sent for the user's choices and not for setCurrentIndex, so selectColor does
    // not call back into chooseColor. It is also sent when the same item is chosen again.
    connect(m_colors, &QComboBox::activated, this, &CTsCommandHatchDialog::chooseColor);
}

// The controls were created without a parent; putting them into these layouts makes the dialog own
// them.
void CTsCommandHatchDialog::layOut()
{
    m_patterns->setObjectName("pattern");
    m_angles->setObjectName("angle");
    m_angles->setEditable(true);
    m_scales->setObjectName("scale");
    m_scales->setEditable(true);
    m_colors->setObjectName("color");
    m_contourCount->setObjectName("contours");

    auto* choices = new QFormLayout;
    choices->addRow("Motif:", m_patterns);
    choices->addRow("Échantillon\u00a0:", m_preview);
    choices->addRow("Angle:", m_angles);
    choices->addRow("Echelle:", m_scales);
    choices->addRow("Couleur :", m_colors);

    auto* pick = new QPushButton("Choisir un point");
    // Otherwise Enter in one of the fields could press this button instead of OK.
    pick->setAutoDefault(false);
    auto* point = new QGroupBox("Point de base");
    auto* pointLayout = new QFormLayout(point);
    pointLayout->addRow(pick);
    for (int axis = 0; const char* label : {"X :", "Y :", "Z :"}) {
        QLineEdit* field = m_coordinates[axis++];
        field->setReadOnly(true);
        // The names become "x", "y" and "z", taken from the first letter of each label.
        field->setObjectName(QString(label).left(1).toLower());
        field->setText(FormatText("%f", 0.));
        pointLayout->addRow(label, field);
    }

    auto* select = new QPushButton("Sélectionner");
    select->setAutoDefault(false);
    auto* contours = new QGroupBox("ou sélectionnez le contour");
    auto* contourLayout = new QVBoxLayout(contours);
    contourLayout->addWidget(select);
    contourLayout->addWidget(m_contourCount);

    auto* where = new QVBoxLayout;
    where->addWidget(point);
    where->addWidget(contours);
    where->addStretch();

    auto* buttons = okCancelButtons(*this);
    connect(pick, &QPushButton::clicked, this, &CTsCommandHatchDialog::pickPoint);
    connect(select, &QPushButton::clicked, this, &CTsCommandHatchDialog::selectContours);

    auto* columns = new QHBoxLayout;
    columns->addLayout(choices, 3);
    columns->addLayout(where, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
}

void CTsCommandHatchDialog::fillColors()
{
    for (const auto& [text, code] : kColors) {
        const int index = m_colors->count();
        m_colors->addItem(text, code);
        // The current-colour item shows the drawing's colour as a swatch, because its own code is
        // not an index colour.
        if (code == kChooseColor)
            m_colors->SetItemIcon(index, "color-palette");
        else
            m_colors->SetItemColor(index, QColor(odIndexColor(code == kCurrentColor ? currentColorIndex() : code)));
    }
}

void CTsCommandHatchDialog::selectColor(int code)
{
    int index = m_colors->findData(code);
    if (index < 0) {
        // This is the place of the colour dialog's item, which moves down by one. With the eleven
        // items of kColors, a first extra colour goes in at index 10 and the dialog's item ends at
        // 11.
        index = m_colors->count() - 1;
        m_colors->insertItem(index, FormatText("Color %d", code), code);
        m_colors->SetItemColor(index, QColor(odIndexColor(code)));
    }
    m_colorCode = code;
    m_colors->setCurrentIndex(index);
}

void CTsCommandHatchDialog::chooseColor(int index)
{
    int code = m_colors->itemData(index).toInt();
    if (code == kChooseColor) {
        CTsColorManagerDialog chooser(m_colorCode == kCurrentColor ? currentColorIndex() : m_colorCode, this);
        // Cancelling falls back to the earlier code, so selectColor moves the list off the item
        // that opens the dialog and back to the colour in force.
        code = chooser.exec() == QDialog::Accepted ? chooser.colorIndex() : m_colorCode;
    }
    selectColor(code);
}

int CTsCommandHatchDialog::currentColorIndex() const
{
    return m_command.database().header().cecolor.colorIndex();
}

QString CTsCommandHatchDialog::patternName() const
{
    return m_patterns->currentText();
}

int CTsCommandHatchDialog::angle() const
{
    return ParseInt(m_angles->currentText());
}

double CTsCommandHatchDialog::scale() const
{
    return ParseDouble(m_scales->currentText());
}

void CTsCommandHatchDialog::showPattern()
{
    if (m_patterns->currentIndex() < 0)
        return;
    const auto hatch = m_sampleHatch.safeOpenForWrite<OdDbHatch>();
    // For solid fills the sample's scale and angle are left untouched. Other patterns get the
    // family's sample scale, not the one in the scale field.
    if (!patternName().contains("SOLID")) {
        hatch->setPatternScale(sampleScale(patternName()));
        hatch->setPatternAngle(toRadians(angle()));
    }
    hatch->setPattern(patternName());
    m_preview->Refresh();
}

void CTsCommandHatchDialog::showAngle()
{
    // Without a pattern, or with a solid one, there are no lines to turn.
    if (m_patterns->currentIndex() < 0 || patternName().contains("SOLID"))
        return;
    m_sampleHatch.safeOpenForWrite<OdDbHatch>()->setPatternAngle(toRadians(angle()));
    m_preview->Refresh();
}

void CTsCommandHatchDialog::pickPoint()
{
    pickInDrawing(*this, [&] {
        m_command.SetPointCursor();
        // If this throws, the lines below are skipped, so the earlier point, the fields and the
        // flag stay as they were.
        m_internalPoint = m_command.io().getPoint("Choisir un point interne: ");
        for (int axis = 0; axis < 3; ++axis)
            m_coordinates[axis]->setText(FormatText("%f", m_internalPoint[axis]));
        m_isPointPicked = true;
    });
}

void CTsCommandHatchDialog::selectContours()
{
    pickInDrawing(*this, [&] {
        const OdDbSelectionSet selection = m_command.Select("Select entity to hatch");
        const OdDbObjectIdArray ids = selection.objectIdArray();
        m_contours.insert(m_contours.end(), ids.begin(), ids.end());
        m_contourCount->setText(FormatText("%d contour(s) selectionné(s) ...", int(ids.size())));
        // Set after the selection has succeeded; from here on the caller uses the contours, even
        // if a point was picked before.
        m_isPointPicked = false;
    });
}

void CTsCommandHatchDialog::accept()
{
    // Returning without QDialog::accept keeps the dialog open.
    if (m_patterns->currentIndex() < 0)
        return;
    // Written as a negation so that a NaN is refused as well as zero and negative scales.
    if (!(scale() > 0)) {
        ShowMessageBox("Entrée Incorrecte", {}, QMessageBox::Critical);
        m_scales->setFocus();
        return;
    }
    // Stored after the checks, so a cancelled or refused dialog leaves the profile alone. The
    // point and the contours are not stored.
    Setting<QString>(kSection, "HPNAME", {}).set(patternName());
    Setting<QString>(kSection, "HPANG", {}).set(m_angles->currentText());
    Setting<QString>(kSection, "HPSCALE", {}).set(m_scales->currentText());
    Setting<int>(kSection, "HPCOLOR", 0).set(m_colorCode);
    QDialog::accept();
}
