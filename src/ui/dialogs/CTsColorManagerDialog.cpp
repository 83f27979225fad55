#include "ui/dialogs/CTsColorManagerDialog.h"

#include "drawing/database/traits/OdCmColor.h"
#include "toolkit/controls/CTsColorStatic.h"
#include "toolkit/dialogs/DialogButtons.h"
#include "toolkit/dialogs/MessageBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QStringList kNames{"rouge", "jaune", "vert", "cyan", "bleu", "magenta", "blanc"};
constexpr int kLastIndex = 255;

constexpr CTsStaticPalette::Grid kEvenColors{5, 24, 18, 10, -2};
constexpr CTsStaticPalette::Grid kOddColors{5, 24, 11, 10, 2};
constexpr CTsStaticPalette::Grid kStandardColors{1, 9, 1, 1, 0};
constexpr CTsStaticPalette::Grid kGreys{1, 6, 250, 1, 0};

QColor colorOf(int index)
{
    return OdCmEntityColor::fromIndex(index).rgb();
}

} // namespace

CTsColorManagerDialog::CTsColorManagerDialog(int initialIndex, QWidget* parent)
    : QDialog(parent ? parent : frontWindow()),
      m_hoveredIndex(new QLabel(this)),
      m_hoveredRgb(new QLabel(this)),
      m_typedColor(new QLineEdit(this)),
      m_newColor(new CTsColorStatic(this))
{
    setWindowTitle("Color Choice");
    m_typedColor->setObjectName("color");
    createLayout(initialIndex);
    setIndex(initialIndex);

    // Not on a click: OK checks the text itself, and Cancel must not complain of it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) {
        if (from == m_typedColor && to && to->window() == this && !(QApplication::mouseButtons() & Qt::LeftButton))
            readTypedColor();
    });
}

void CTsColorManagerDialog::createLayout(int initialIndex)
{
    auto* initialColor = new CTsColorStatic(this);
    initialColor->SetColor(colorOf(initialIndex));
    auto* buttons = okCancelButtons(*this);

    auto* hovered = new QHBoxLayout;
    hovered->addWidget(new QLabel("Index color :", this));
    hovered->addWidget(m_hoveredIndex, 1);
    hovered->addWidget(m_hoveredRgb);

    auto* foot = new QGridLayout;
    foot->addWidget(createPalette(kStandardColors), 0, 0);
    foot->addWidget(createPalette(kGreys), 1, 0);
    foot->addWidget(new QLabel("Color :", this), 2, 0);
    foot->addWidget(m_typedColor, 3, 0);
    foot->setColumnMinimumWidth(1, 24);
    foot->addWidget(initialColor, 1, 2, 3, 1);
    foot->addWidget(m_newColor, 1, 3, 3, 1);
    foot->setColumnStretch(2, 1);
    foot->setColumnStretch(3, 1);

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(new QLabel("AutoCAD Color Index (ACI):", this));
    column->addWidget(createPalette(kEvenColors));
    column->addWidget(createPalette(kOddColors));
    column->addLayout(hovered);
    column->addLayout(foot);
    column->addSpacing(6);
    column->addWidget(buttons);
}

CTsStaticPalette* CTsColorManagerDialog::createPalette(const CTsStaticPalette::Grid& grid)
{
    auto* palette = new CTsStaticPalette(grid, this);
    connect(palette, &CTsStaticPalette::hovered, this, &CTsColorManagerDialog::showHovered);
    connect(palette, &CTsStaticPalette::left, m_hoveredIndex, &QLabel::clear);
    connect(palette, &CTsStaticPalette::clicked, this, &CTsColorManagerDialog::setIndex);
    return palette;
}

void CTsColorManagerDialog::showHovered(int index)
{
    const QColor color = colorOf(index);
    m_hoveredIndex->setNum(index);
    m_hoveredRgb->setText(
        QString::asprintf("Rouge, Vert, Bleu : %d, %d, %d", color.red(), color.green(), color.blue()));
}

void CTsColorManagerDialog::setIndex(int index)
{
    m_index = index;
    m_typedColor->setText(kNames.value(index - 1, QString::number(index)));
    m_newColor->SetColor(colorOf(index));
}

bool CTsColorManagerDialog::readTypedColor()
{
    const QString text = m_typedColor->text().trimmed().toLower();
    const int index = kNames.contains(text) ? int(kNames.indexOf(text)) + 1 : text.toInt();
    const bool isValid = index >= 1 && index <= kLastIndex;
    setIndex(isValid ? index : m_index);
    if (!isValid)
        ShowMessageBox("Valeur de couleur fausse", {}, QMessageBox::Warning);
    return isValid;
}

void CTsColorManagerDialog::accept()
{
    if (readTypedColor())
        QDialog::accept();
}
