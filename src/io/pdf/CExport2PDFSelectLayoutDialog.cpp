/*
 * Offers each layout as a ticked row and, on OK, gathers the names still ticked, in row order.
 * Cancel leaves the earlier result alone.
 */
#include "io/pdf/CExport2PDFSelectLayoutDialog.h"

#include "drawing/database/layouts/LayoutManager.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

CExport2PDFSelectLayoutDialog::CExport2PDFSelectLayoutDialog(const OdDbDatabase& database, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle("Présentation à imprimer");
    auto* layout = new QVBoxLayout(this);
    m_list = new QListWidget;
    m_list->setObjectName("layouts");
    for (const auto& entry : layoutsOf(database)) {
        auto* item = new QListWidgetItem(entry->getLayoutName(), m_list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void CExport2PDFSelectLayoutDialog::accept()
{
    // Cleared first, so that a second OK does not list names twice. With no row ticked the list
    // stays empty, which collectLayouts takes as no filter, not as no pages.
    m_selected.clear();
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->checkState() != Qt::Unchecked)
            m_selected << m_list->item(row)->text();
    }
    QDialog::accept();
}
