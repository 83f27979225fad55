/*
 * Lets the user pick a picture and say how it is to lie, and hands the answers back as an
 * ImagePlacement. The constructor keeps the starting placement in m_start, from which the group
 * builders fill their controls, and placement() reads those controls back. Each on-screen box
 * switches its typed values off and on through enableEdits(). accept() checks the scale, stores
 * the choices and closes, so that a later load() starts from them.
 */
#include "io/images/ImageAttachDialog.h"

#include "drawing/geometry/Reach.h"
#include "toolkit/controls/CImagePreviewStatic.h"
#include "toolkit/controls/CTsNumEdit.h"
#include "toolkit/dialogs/DialogButtons.h"
#include "toolkit/dialogs/FileDialogs.h"
#include "toolkit/settings/CRegistryHelper.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr double kLargestScale = 99999999;
constexpr const char* kOnScreen = "Spécifier à l'écran";

CTsNumEdit* numberEdit(const char* name, double value)
{
    auto* edit = new CTsNumEdit;
    edit->setObjectName(name);
    // As at the prompts: a value that no drawing can hold is refused when the box is left.
    edit->SetRange(-kReach, kReach);
    edit->SetValue(value);
    return edit;
}

// The tick is set before the caller connects to the box, so no toggled signal reaches
// enableEdits() while edits are still missing.
QCheckBox* onScreenBox(const char* name, bool isChecked)
{
    auto* box = new QCheckBox(kOnScreen);
    box->setObjectName(name);
    box->setChecked(isChecked);
    return box;
}

} // namespace

QStringList imageFileFilters()
{
    return {"image files (*.jpg)", "Png files (*.png)", "Bitmap files (*.bmp)", "Tiff files (*.tif)"};
}

// Path and point keep the defaults of the struct, as neither is in the settings. With no settings
// yet, the fallbacks give a point shown on screen, a typed scale of 1000, a typed angle of 0 and a
// relative path.
ImagePlacement ImagePlacement::load()
{
    const CRegistryHelper settings(CRegistryHelper::kCommandsKey);
    ImagePlacement placement;
    placement.picksPoint = settings.ReadInt("ImageIsCheckPoint", 1) != 0;
    placement.asksScale = settings.ReadInt("ImageIsCheckScale", 0) != 0;
    placement.asksAngle = settings.ReadInt("ImageIsCheckAngle", 0) != 0;
    // The test is turned round against its neighbours: 0, or no entry, means relative, and a
    // stored 1 means the full path.
    placement.isRelative = settings.ReadInt("ImageIsRelatif", 0) == 0;
    placement.isClipped = settings.ReadInt("ImageIsClipped", 0) != 0;
    placement.scale = settings.ReadDouble("ImageScale", 1000);
    placement.angleDegrees = settings.ReadDouble("ImageAngle", 0);
    return placement;
}

// Writes the same keys that load() reads; a key renamed in one place alone would make its choice
// fall back to the default.
void ImagePlacement::store() const
{
    const CRegistryHelper settings(CRegistryHelper::kCommandsKey);
    settings.WriteInt("ImageIsCheckScale", asksScale);
    settings.WriteInt("ImageIsCheckPoint", picksPoint);
    settings.WriteInt("ImageIsCheckAngle", asksAngle);
    // The index of the choice: "Relatif" comes first.
    settings.WriteInt("ImageIsRelatif", isRelative ? 0 : 1);
    settings.WriteInt("ImageIsClipped", isClipped);
    settings.WriteDouble("ImageScale", scale);
    settings.WriteDouble("ImageAngle", angleDegrees);
}

CTSCommandImageAttachDialog::CTSCommandImageAttachDialog(const ImagePlacement& placement, QWidget* parent)
    : QDialog(parent), m_start(placement)
{
    setWindowTitle("Attacher une image");
    auto* buttons = okCancelButtons(*this);

    m_isClipped = new QCheckBox("Image délimitée");
    m_isClipped->setObjectName("ImageIsClipped");
    m_isClipped->setChecked(placement.isClipped);

    auto* placing = new QVBoxLayout;
    placing->addWidget(createPointGroup());
    placing->addWidget(createScaleGroup());
    placing->addWidget(createAngleGroup());
    placing->addWidget(m_isClipped);
    placing->addStretch();

    auto* layout = new QGridLayout(this);
    layout->addWidget(createPathGroup(), 0, 0);
    layout->addLayout(placing, 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    // Has to follow the group builders, since it dereferences the boxes and edits that they
    // create. The starting ticks sent no signal here, so this call sets the first state.
    enableEdits();
    resize(640, 420);
}

QWidget* CTSCommandImageAttachDialog::createPathGroup()
{
    m_path = new QLineEdit(m_start.path);
    m_path->setObjectName("path");
    // The path changes through the browse button alone, which keeps the text and the preview on
    // the same file.
    m_path->setReadOnly(true);
    auto* browse = new QPushButton("Parcourir ...");
    m_preview = new CImagePreviewStatic;
    m_preview->setMinimumSize(240, 200);
    m_preview->SetImageFile(m_start.path);
    connect(browse, &QPushButton::clicked, this, [this] {
        // An empty answer leaves the earlier path and preview as they are.
        if (const QString path = ShowOpenFileDialog(imageFileFilters(), "Choisir le fichier"); !path.isEmpty()) {
            m_path->setText(path);
            m_preview->SetImageFile(path);
        }
    });

    m_relative = new QRadioButton("Relatif");
    // Needs no member: of the two choices, m_relative unticked means the full path.
    auto* full = new QRadioButton("Complet");
    (m_start.isRelative ? m_relative : full)->setChecked(true);

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(browse);
    auto* pathTypes = new QHBoxLayout;
    pathTypes->addWidget(m_relative);
    pathTypes->addWidget(full);
    pathTypes->addStretch();

    auto* preview = new QGroupBox("Aperçu");
    (new QVBoxLayout(preview))->addWidget(m_preview);

    auto* group = new QWidget;
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins({});
    column->addLayout(pathRow);
    column->addLayout(pathTypes);
    column->addWidget(preview, 1);
    return group;
}

QWidget* CTSCommandImageAttachDialog::createPointGroup()
{
    auto* group = new QGroupBox("Point d'insertion");
    auto* form = new QFormLayout(group);
    form->addRow(m_picksPoint = onScreenBox("ImageIsCheckPoint", m_start.picksPoint));
    // The index moves on in the last use of each round, so X, Y and Z land in m_point[0], [1] and
    // [2], the order in which placement() reads them.
    for (int axis = 0; const char* name : {"X", "Y", "Z"}) {
        m_point[axis] = numberEdit(name, m_start.point[axis]);
        form->addRow(QString(name) + " :", m_point[axis++]);
    }
    connect(m_picksPoint, &QCheckBox::toggled, this, &CTSCommandImageAttachDialog::enableEdits);
    return group;
}

QWidget* CTSCommandImageAttachDialog::createScaleGroup()
{
    auto* group = new QGroupBox("Echelle");
    auto* form = new QFormLayout(group);
    form->addRow(m_asksScale = onScreenBox("ImageIsCheckScale", m_start.asksScale));
    m_scale = numberEdit("ImageScale", m_start.scale);
    // Replaces the range that numberEdit() has set for coordinates: a scale has its own upper end
    // and cannot be negative.
    m_scale->SetRange(0, kLargestScale);
    form->addRow(m_scale);
    connect(m_asksScale, &QCheckBox::toggled, this, &CTSCommandImageAttachDialog::enableEdits);
    return group;
}

QWidget* CTSCommandImageAttachDialog::createAngleGroup()
{
    auto* group = new QGroupBox("Rotation");
    auto* form = new QFormLayout(group);
    form->addRow(m_asksAngle = onScreenBox("ImageIsCheckAngle", m_start.asksAngle));
    form->addRow("Angle", m_angle = numberEdit("ImageAngle", m_start.angleDegrees));
    connect(m_asksAngle, &QCheckBox::toggled, this, &CTSCommandImageAttachDialog::enableEdits);
    return group;
}

// A disabled edit keeps its number, and placement() still returns it, so whoever uses the
// placement has to look at picksPoint, asksScale and asksAngle before the typed values.
void CTSCommandImageAttachDialog::enableEdits()
{
    for (CTsNumEdit* edit : m_point)
        edit->setEnabled(!m_picksPoint->isChecked());
    m_scale->setEnabled(!m_asksScale->isChecked());
    m_angle->setEnabled(!m_asksAngle->isChecked());
}

ImagePlacement CTSCommandImageAttachDialog::placement() const
{
    // Designated initialisers must follow the order of the fields in ImagePlacement; a field moved
    // there has to move here too.
    return {.path = m_path->text(),
            .isRelative = m_relative->isChecked(),
            .picksPoint = m_picksPoint->isChecked(),
            .asksScale = m_asksScale->isChecked(),
            .asksAngle = m_asksAngle->isChecked(),
            .isClipped = m_isClipped->isChecked(),
            .point = {m_point[0]->GetValue(), m_point[1]->GetValue(), m_point[2]->GetValue()},
            .scale = m_scale->GetValue(),
            .angleDegrees = m_angle->GetValue()};
}

// With a scale that is not valid, the dialog stays open and nothing is stored. Cancelling does not
// pass through here, so the settings then keep the earlier choices.
void CTSCommandImageAttachDialog::accept()
{
    if (m_scale->Check() != CTsNumEdit::CheckResult::Valid)
        return;
    placement().store();
    QDialog::accept();
}
