/*
 * Offers the style names in sorted order with the current one selected, and closes on a single
 * click. A click and OK share one path, which accepts only if a name is selected.
 */
#include "view/dialogs/CVisualStyleDialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CVisualStyleDialog::CVisualStyleDialog(const QStringList& styleNames, const QString& currentName, QWidget* parent)
    : QDialog(parent), m_list(new QListWidget)
{
    setWindowTitle("Styles visuels");
    m_list->setObjectName("styles");
    m_list->addItems(styleNames);
    m_list->sortItems();
    // For a name that is not in the list, value(0) gives null instead of reading past the end, and
    // no row is selected.
    m_list->setCurrentItem(m_list->findItems(currentName, Qt::MatchExactly).value(0));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText("Annuler");
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_list);
    column->addWidget(buttons);

    const auto choose = [this] {
        if (!chosenName().isEmpty())
            accept();
    };
    // Bound to the click and not to a change of selection, so moving through the list with the
    // arrow keys leaves the dialog open.
    connect(m_list, &QListWidget::itemClicked, this, choose);
    connect(buttons, &QDialogButtonBox::accepted, this, choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString CVisualStyleDialog::chosenName() const
{
    const auto selected = m_list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}
