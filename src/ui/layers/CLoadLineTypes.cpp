/*
 * Reads a linetype file into a sorted list and loads chosen entries, or the whole file, into the
 * drawing. The list only shows names and descriptions; each load goes back to the file at m_path
 * through load(), which turns an OdError into a message and false. Loads take effect at once, so
 * closing the dialog undoes nothing.
 */
#include "ui/layers/CLoadLineTypes.h"

#include "drawing/database/runtime/OdError.h"
#include "drawing/formats/lin/LinetypeFile.h"
#include "toolkit/dialogs/FileDialogs.h"
#include "toolkit/dialogs/MessageBox.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTreeWidget>

CLoadLineTypes::CLoadLineTypes(OdDbDatabase& database, QWidget* parent)
    : QDialog(parent), m_database(database), m_list(new QTreeWidget(this))
{
    setWindowTitle("LineType Manager");
    resize(560, 380);
    m_list->setObjectName("linetypes");
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setHeaderLabels({"Name", "Description"});
    m_list->setColumnWidth(0, 140);

    auto* buttons = new QVBoxLayout;
    const auto addButton = [&](const QString& text, auto action) {
        auto* button = new QPushButton(text, this);
        connect(button, &QPushButton::clicked, this, action);
        buttons->addWidget(button);
    };
    addButton("Open File", &CLoadLineTypes::OnOpenFile);
    addButton("Load Selection", &CLoadLineTypes::OnLoadSelection);
    addButton("Load All", &CLoadLineTypes::OnLoadAll);
    addButton("Close", &QDialog::reject);
    buttons->addStretch();

    auto* row = new QHBoxLayout(this);
    row->addWidget(m_list);
    row->addLayout(buttons);
}

void CLoadLineTypes::OnOpenFile()
{
    const QString path = ShowOpenFileDialog({"Linetype files (*.lin)", "All Files (*)"}, {}, standardLinetypeFile());
    if (path.isEmpty())
        return;
    // The path is kept even if reading fails, so that "Load All" tries the same file and can show
    // the error. The old rows are cleared first for the same reason: they would belong to another
    // file.
    m_path = path;
    m_list->clear();
    try {
        for (const auto& linetype : readLinetypeFile(path))
            new QTreeWidgetItem(m_list, {linetype.name, linetype.description});
    } catch (const OdError&) {
        // The empty list says it, and "Load All" gives the reason.
    }
    m_list->sortItems(0, Qt::AscendingOrder);
}

// Loads the selected rows from top to bottom and stops at the first failure. If the second of
// three fails, the first stays loaded, the third is not tried and no success is reported.
void CLoadLineTypes::OnLoadSelection()
{
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem& row = *m_list->topLevelItem(i);
        if (row.isSelected() && !load(row.text(0), row.text(0)))
            return;
    }
    // With nothing selected the loop loads nothing, so no message appears.
    if (!m_list->selectedItems().isEmpty())
        ShowMessageBox("Succeed.");
}

void CLoadLineTypes::OnLoadAll()
{
    // The asterisk asks for all linetypes of the file, and the path takes the place of a name in
    // an error message.
    if (load("*", m_path))
        ShowMessageBox("Succeed.");
}

bool CLoadLineTypes::load(const QString& name, const QString& what)
{
    try {
        loadLineTypeFile(m_database, name, m_path);
        return true;
    } catch (const OdError& error) {
        ShowErrorBox("Fail to load : " + what + '\n' + error.description());
        return false;
    }
}
