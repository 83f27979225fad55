/*
 * Lists the sheets of a drawing by name and leaves out its model. OK follows the selection, and
 * the caller reads chosenName after the dialog is accepted, then looks the layout up again by that
 * name.
 */
#include "view/dialogs/CDialogControlePresentation.h"

#include "drawing/database/layouts/LayoutManager.h"
#include "toolkit/dialogs/DialogButtons.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CDialogControlePresentation::CDialogControlePresentation(const OdDbDatabase& database, const QString& path,
                                                         QWidget* parent)
    : QDialog(parent), m_list(new QListWidget)
{
    setWindowTitle("Présentations");
    auto* file = new QLabel(path);
    // Without this, QLabel guesses the format, and a path that looks like markup would not be
    // shown as written.
    file->setTextFormat(Qt::PlainText);
    file->setWordWrap(true);
    m_list->setObjectName("layouts");
    auto* group = new QGroupBox("Choisissez une présentation :");
    (new QVBoxLayout(group))->addWidget(m_list);

    auto* buttons = okCancelButtons(*this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    connect(m_list, &QListWidget::itemSelectionChanged, ok, [this, ok] { ok->setEnabled(!chosenName().isEmpty()); });
    // Goes through the button and not straight to accept, so a double click is ignored while OK is
    // disabled.
    connect(m_list, &QListWidget::itemDoubleClicked, ok, &QPushButton::click);

    auto* column = new QVBoxLayout(this);
    column->addWidget(file);
    column->addWidget(group);
    column->addWidget(buttons);
    // Must come after the connections: selecting the current layout is what enables OK when the
    // dialog opens.
    FillLayouts(database);
}

void CDialogControlePresentation::FillLayouts(const OdDbDatabase& database)
{
    for (const auto& layout : layoutsOf(database)) {
        if (layout->isModelLayout())
            continue;
        auto* item = new QListWidgetItem(layout->getLayoutName(), m_list);
        // If the drawing was left in its model, no row matches and OK stays disabled until the
        // user picks one.
        if (layout->objectId() == currentLayoutId(database))
            m_list->setCurrentItem(item);
    }
}

QString CDialogControlePresentation::chosenName() const
{
    const auto selected = m_list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}
