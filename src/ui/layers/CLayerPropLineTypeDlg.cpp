/*
 * Shows a drawing's linetypes in a two-column list and hands back the id of the selected one.
 * FillList() fills the rows and m_linetypes together, so a row's index is also the index of its
 * id, and chosen() depends on that. Loading goes through a second dialog that changes the drawing,
 * after which the list is built again. Saving writes the listed linetypes, whichever row is
 * selected.
 */
#include "ui/layers/CLayerPropLineTypeDlg.h"

#include "drawing/database/files/CodePage.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/database/tables/OdDbLinetypeTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/formats/lin/LinetypeFile.h"
#include "toolkit/dialogs/FileDialogs.h"
#include "toolkit/dialogs/MessageBox.h"
#include "ui/layers/CLoadLineTypes.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

CLayerPropLineTypeDlg::CLayerPropLineTypeDlg(OdDbDatabase& database, OdDbObjectId present, QWidget* parent)
    : QDialog(parent), m_database(database), m_list(new QTreeWidget(this))
{
    setWindowTitle("Select Linetype");
    resize(480, 340);
    m_list->setObjectName("linetypes");
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({"Linetype", "Description"});
    m_list->setColumnWidth(0, 140);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton("OK", QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A button with ResetRole emits neither accepted nor rejected, so loading and saving leave
    // this dialog open.
    connect(buttons->addButton("&Load ...", QDialogButtonBox::ResetRole), &QPushButton::clicked, this,
            &CLayerPropLineTypeDlg::OnLoad);
    connect(buttons->addButton("&Save ...", QDialogButtonBox::ResetRole), &QPushButton::clicked, this,
            &CLayerPropLineTypeDlg::OnSave);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_list);
    column->addWidget(buttons);
    FillList(present);
}

std::optional<OdDbObjectId> CLayerPropLineTypeDlg::chosen() const
{
    QTreeWidgetItem* row = m_list->selectedItems().value(0);
    // With no row selected, OK still closes the dialog as accepted, so a caller has to test this
    // result as well.
    return row ? std::optional(m_linetypes[m_list->indexOfTopLevelItem(row)]) : std::nullopt;
}

void CLayerPropLineTypeDlg::FillList(OdDbObjectId selected)
{
    m_list->clear();
    m_linetypes.clear();
    for (const auto& linetype : openTable(m_database, OdDb::kLinetypeTable)->records<OdDbLinetypeTableRecord>()) {
        // ByBlock and ByLayer refer to the linetype of a block or layer, so they are no choice for
        // a layer itself. They are skipped before either list grows, which keeps rows and ids in
        // step.
        if (QStringList{"ByBlock", "ByLayer"}.contains(linetype->getName(), Qt::CaseInsensitive))
            continue;
        m_linetypes.push_back(linetype->objectId());
        auto* row = new QTreeWidgetItem(m_list, {linetype->getName(), linetype->data().description});
        if (linetype->objectId() == selected)
            m_list->setCurrentItem(row);
    }
}

void CLayerPropLineTypeDlg::OnLoad()
{
    CLoadLineTypes(m_database, this).exec();
    // chosen() is evaluated before FillList() clears the rows and ids, so the earlier choice is
    // selected again if its linetype is still listed.
    FillList(chosen().value_or(OdDbObjectId()));
}

void CLayerPropLineTypeDlg::OnSave()
{
    // A file holds patterns, and Continuous has none: a file of nothing would only look like a saved one.
    const QString text = linetypeFileText(m_linetypes);
    if (text.isEmpty()) {
        ShowMessageBox("Nothing to save: no linetype of this drawing has a pattern.", windowTitle());
        return;
    }
    const auto file = ShowSaveFileDialog({"lin file format (*.lin)"}, "Enregistrer sous", {}, ".lin");
    if (!file)
        return;
    try {
        writeWholeFile(file->path, CodePage().encode(text));
    } catch (const OdError& error) {
        ShowErrorBox(error.description());
    }
}
