/*
 * Makes the labelled groups, fields and buttons that the dialogs assemble. The widgets are
 * returned without a parent and get their owner when the caller puts them into a layout. Those
 * that show a setting read it once, when they are made, and their object names let others find
 * them.
 */
#include "solar/dialogs/SolarControls.h"

#include "toolkit/look/Pictures.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {

constexpr QSize kPickIconSize{24, 24};
constexpr QSize kDirectionIconSize{32, 32};
constexpr int kDirectionsPerRow = 4;

// Derives each picture from two drawings. Bit 0 of the column mirrors it left to right and bit 1
// top to bottom, so column 3 is mirrored both ways.
QIcon directionIcon(int row, int column)
{
    constexpr int kAlongColumns = 1;
    constexpr int kRowByRow = 2;
    // Rendered at twice the shown size, which leaves enough detail for screens of double density.
    QImage picture =
        namedIcon(row == kRowByRow ? "order-rows" : "order-winding").pixmap(kDirectionIconSize * 2).toImage();
    // Swaps x and y, so that runs along the rows become runs along the columns. It comes before
    // the mirroring, because afterwards the two mirror axes would be exchanged.
    if (row == kAlongColumns)
        picture = picture.transformed(QTransform(0, 1, 1, 0, 0, 0));
    return QPixmap::fromImage(picture.mirrored(column & 1, column & 2));
}

} // namespace

QGroupBox* formGroup(const QString& title, const QList<std::pair<QString, QWidget*>>& rows)
{
    auto* group = new QGroupBox(title);
    auto* form = new QFormLayout(group);
    for (const auto& [label, field] : rows) {
        if (label.isEmpty())
            form->addRow(field);
        else
            form->addRow(label, field);
    }
    return group;
}

QGroupBox* fieldGroup(const QString& title, QWidget* field)
{
    return formGroup(title, {{QString(), field}});
}

QLineEdit* namedEdit(const QString& name, const QString& text)
{
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    return edit;
}

QLineEdit* digitsEdit(const QString& name, const QString& text)
{
    QLineEdit* edit = namedEdit(name, text);
    // The edit owns the validator. The pattern also admits an empty text, so the reader must cope
    // with one; signs and decimal points cannot be typed.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    return edit;
}

QString realText(double value)
{
    // With 15 digits 0.1 stays "0.1", whereas 17 would show the rounding of the binary value.
    return QString::number(value, 'g', 15);
}

QCheckBox* storedCheckBox(const QString& text, const SolarSetting<bool>& setting)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(setting.name);
    box->setChecked(setting.read());
    return box;
}

QGroupBox* choiceGroup(const QString& title, const QString& onText, const QString& offText,
                       const SolarSetting<bool>& setting)
{
    // Sharing the group as parent makes the two buttons exclusive, so the state of the named one
    // is enough to know the choice.
    auto* on = new QRadioButton(onText);
    auto* off = new QRadioButton(offText);
    on->setObjectName(setting.name);
    auto* group = new QGroupBox(title);
    auto* row = new QHBoxLayout(group);
    row->addWidget(on);
    row->addWidget(off);
    (setting.read() ? on : off)->setChecked(true);
    return group;
}

QGroupBox* islandControls(QCheckBox* isActive, QLineEdit* length, QLineEdit* width, QLineEdit* spacing)
{
    for (QLineEdit* edit : {length, width, spacing}) {
        // The signal comes only when the box changes, so the starting state has to be set here.
        edit->setEnabled(isActive->isChecked());
        QObject::connect(isActive, &QCheckBox::toggled, edit, &QWidget::setEnabled);
    }
    return formGroup("Îlotage en mètres",
                     {{QString(), isActive}, {"Longueur :", length}, {"Largeur:", width}, {"Espace:", spacing}});
}

QPushButton* pickButton(const QString& name, const QString& text, const QString& icon)
{
    auto* button = new QPushButton(namedIcon(icon), text);
    button->setObjectName(name);
    button->setIconSize(kPickIconSize);
    button->setAutoDefault(false);
    return button;
}

QGroupBox* directionButtons(const QString& title, int rowCount)
{
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    for (int i = 0; i < rowCount * kDirectionsPerRow; ++i) {
        // The names count from 1 along the rows: i = 5 gives row 1, column 1 and "direction6". Two
        // rows offer only the winding ways, and a third adds those that go row by row.
        const auto [row, column] = std::div(i, kDirectionsPerRow);
        auto* button = new QPushButton(directionIcon(row, column), {});
        button->setObjectName("direction" + QString::number(i + 1));
        button->setIconSize(kDirectionIconSize);
        button->setAutoDefault(false);
        grid->addWidget(button, row, column);
    }
    return group;
}

QDialogButtonBox* closingButtons(QDialog& dialog, const QString& cancelText)
{
    auto* buttons = new QDialogButtonBox;
    buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    buttons->addButton(cancelText, QDialogButtonBox::RejectRole);
    // The slots are virtual, so a dialog that overrides accept() to store its fields is reached
    // from here.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}
