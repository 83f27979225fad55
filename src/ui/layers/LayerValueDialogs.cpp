/*
 * Turns lineweights and transparencies into list entries and the chosen entry back into a value.
 * The base dialog knows only texts with an integer under each; the two derived ones fill it on
 * construction and interpret that integer in chosen(), which is to be read after the dialog is
 * accepted.
 */
#include "ui/layers/LayerValueDialogs.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

QString FormatLineWeight(OdDb::LineWeight weight)
{
    switch (weight) {
    case OdDb::kLnWtByLwDefault:
        return "Default";
    case OdDb::kLnWtByBlock:
        return "Block";
    case OdDb::kLnWtByLayer:
        return "Layer";
    }
    // Ordinary weights are hundredths of a millimetre: 25 gives "0.25 mm". The named values have
    // returned above.
    return QString::number(int(weight) / 100.0, 'f', 2) + " mm";
}

int roundedPercent(OdCmTransparency transparency)
{
    // Alpha 255 is opaque, so the share is inverted: alpha 128 gives 0.498, then 4.98, which
    // rounds to 5 and yields 50.
    return 10 * int(std::lround((1 - transparency.alpha() / 255.0) * 10));
}

LayerValueDialog::LayerValueDialog(const QString& title, const QString& note, QWidget* parent)
    : QDialog(parent), m_list(new QListWidget(this))
{
    setWindowTitle(title);
    m_list->setObjectName("values");
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton("OK", QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click accepts the entry it has just selected.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_list);
    if (!note.isEmpty())
        column->addWidget(new QLabel(note, this));
    column->addWidget(buttons);
}

void LayerValueDialog::addValue(const QString& text, int value, bool isSelected)
{
    // Constructing the item with the list as its parent inserts it there and hands over ownership.
    auto* item = new QListWidgetItem(text, m_list);
    item->setData(Qt::UserRole, value);
    if (isSelected)
        m_list->setCurrentItem(item);
}

std::optional<int> LayerValueDialog::selectedValue() const
{
    // value(0) gives a null pointer for an empty selection, where indexing would fail.
    const QListWidgetItem* item = m_list->selectedItems().value(0);
    return item ? std::optional(item->data(Qt::UserRole).toInt()) : std::nullopt;
}

CLayerPropertiesLineWeightDlg::CLayerPropertiesLineWeightDlg(OdDb::LineWeight present, QWidget* parent)
    : LayerValueDialog("Lineweight", "Original : " + FormatLineWeight(present), parent)
{
    // A present weight that is not among the entries selects none of them; the note under the list
    // still names it.
    const auto add = [&](OdDb::LineWeight weight) { addValue(FormatLineWeight(weight), weight, weight == present); };
    add(OdDb::kLnWtByLwDefault);
    for (const std::int16_t weight : OdDb::standardLineWeights())
        add(OdDb::LineWeight(weight));
}

std::optional<OdDb::LineWeight> CLayerPropertiesLineWeightDlg::chosen() const
{
    const std::optional<int> weight = selectedValue();
    return weight ? std::optional(OdDb::LineWeight(*weight)) : std::nullopt;
}

CLayerPropTransparencyDlg::CLayerPropTransparencyDlg(OdCmTransparency present, QWidget* parent)
    : LayerValueDialog("Layer Transparency", {}, parent)
{
    // Entries run from 0 to 90 and hold tenths. A present value that rounds to 100 selects
    // nothing.
    for (int tenths = 0; tenths < 10; ++tenths)
        addValue(QString::number(10 * tenths), tenths, 10 * tenths == roundedPercent(present));
}

std::optional<OdCmTransparency> CLayerPropTransparencyDlg::chosen() const
{
    const std::optional<int> tenths = selectedValue();
    if (!tenths)
        return std::nullopt;
    // The conversion truncates, but roundedPercent() still finds the same entry: 3 tenths give
    // 178.5, stored as 178, which reads back as 30.
    return OdCmTransparency::fromAlpha(std::uint8_t((1 - *tenths / 10.0) * 255));
}
