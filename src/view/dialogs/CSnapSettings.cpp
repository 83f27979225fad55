/*
 * Shows one check box per snap mode and translates between the boxes and a bit mask, in the
 * constructor on the way in and in modes on the way out. The dialog changes nothing itself; its
 * caller reads the result after OK. The icons come from snapIcon, which the context menu uses too.
 */
#include "view/dialogs/CSnapSettings.h"

#include "drawing/editor/snap/SnapMarker.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int kRows = 5;

/// Down the left column, then down the right one.
constexpr std::pair<OdDb::OsnapMode, const char*> kModes[] = {
    {OdDb::kOsModeEnd, "Extrimité"},        {OdDb::kOsModeMid, "Milieu"},    {OdDb::kOsModeCen, "Centre"},
    {OdDb::kOsModeNode, "Nodal"},           {OdDb::kOsModeQuad, "Quadrant"}, {OdDb::kOsModeIntersec, "Intersection"},
    {OdDb::kOsModePerp, "Perpendiculaire"}, {OdDb::kOsModeIns, "Insertion"}, {OdDb::kOsModeTan, "Tangente"},
    {OdDb::kOsModeNear, "Proche"},
};

} // namespace

CSnapSettings::CSnapSettings(bool isSnapOn, unsigned modes, QWidget* parent)
    : QDialog(parent), m_isSnapOn(new QCheckBox("Object Snap On", this))
{
    setWindowTitle("Object Snap");
    m_isSnapOn->setChecked(isSnapOn);

    auto* group = new QGroupBox("Snap modes", this);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(32);
    for (int index = 0; const auto& [mode, label] : kModes) {
        // The map ties each box to its mode, so modes does not depend on the order in which the
        // boxes are laid out.
        QCheckBox* box = m_modes[mode] = new QCheckBox(label);
        box->setIcon(snapIcon(mode));
        box->setChecked(modes & (1u << mode));
        // Fills column by column: index 7 goes to row 7 % 5 = 2 and column 7 / 5 = 1. More than
        // ten modes would start a third column.
        grid->addWidget(box, index % kRows, index / kRows);
        ++index;
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText("Cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_isSnapOn);
    column->addWidget(group, 1);
    column->addWidget(buttons);
}

bool CSnapSettings::isSnapOn() const
{
    return m_isSnapOn->isChecked();
}

unsigned CSnapSettings::modes() const
{
    unsigned modes = 0;
    // The mask is rebuilt from the boxes alone: modes 1 and 3 checked give 2 + 8 = 10. A bit
    // passed to the constructor that has no box is not returned.
    for (const auto& [mode, box] : m_modes)
        modes |= unsigned(box->isChecked()) << mode;
    return modes;
}

QIcon snapIcon(OdDb::OsnapMode mode)
{
    // Leaves a margin of two pixels on each side of the centred marker.
    constexpr int kSize = kSnapMarkerSize + 4;
    QPixmap picture(kSize, kSize);
    // A new pixmap has undefined content, so it is cleared before painting.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paintSnapMarker(painter, mode, QPointF(kSize, kSize) / 2, kSnapColourOnLight);
    // The painter must let go of the pixmap before it is turned into the returned icon; its
    // destructor would run only after that.
    painter.end();
    return picture;
}
