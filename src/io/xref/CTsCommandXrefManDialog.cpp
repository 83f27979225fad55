/*
 * Offers a flat list and a nested tree of the same references, both tied to one selection,
 * m_current. Choosing a row in either view goes through selectNode, which sets the buttons and the
 * path field and then shows the selection in both views. After a change to the database, refill
 * reads the graph again, rebuilds both views and restores the selection. Attaching, binding and
 * saving a path act on the database at once, while reload, unload and detach are merely noted in
 * m_marks for whoever ran the dialog.
 */
#include "io/xref/CTsCommandXrefManDialog.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/runtime/OdError.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "toolkit/dialogs/FileDialogs.h"
#include "toolkit/dialogs/MessageBox.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace {

constexpr const char* kDrawingFilter = "DWG files (*.dwg)";
// Holds the block id of a row, stored in its first column in both views; blockOf reads it back.
constexpr int kBlockRole = Qt::UserRole;
// The order must match the header labels and widths set in the constructor, because cells are
// filled by these numbers.
enum Column { kName, kStatus, kSize, kType, kDate, kSavedPath };

QString statusText(XrefStatus status)
{
    switch (status) {
    case XrefStatus::kLoaded:
        return "Loaded";
    case XrefStatus::kUnloaded:
        return "Unloaded";
    case XrefStatus::kUnreferenced:
        return "Unreferenced";
    case XrefStatus::kNotFound:
        return "Not Found";
    case XrefStatus::kUnresolved:
        return "Unresolved";
    }
    return "Unknown";
}

QString markText(CTsCommandXrefManDialog::Mark mark)
{
    using enum CTsCommandXrefManDialog::Mark;
    return mark == kReload ? "Reload" : mark == kUnload ? "Unload" : "Detach";
}

// No row at all and a row without a block both give a null id, which selectNode takes as nothing
// to act on.
OdDbObjectId blockOf(const QTreeWidgetItem* item)
{
    return item ? item->data(kName, kBlockRole).value<OdDbObjectId>() : OdDbObjectId();
}

QToolButton* viewButton(const QString& text, const char* icon)
{
    auto* button = new QToolButton;
    button->setText(text);
    button->setIcon(QIcon::fromTheme(icon));
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

} // namespace

CTsCommandXrefManDialog::CTsCommandXrefManDialog(OdDbDatabase& database, QWidget* parent)
    : QDialog(parent), m_database(database)
{
    setWindowTitle("Xref Manager");
    m_list = new QTreeWidget;
    m_list->setObjectName("references");
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({"Reference Name", "Status", "Size", "Type", "Date", "Saved Path"});
    for (int column = 0; const int width : {140, 90, 50, 60, 50, 220})
        m_list->setColumnWidth(column++, width);
    m_tree = new QTreeWidget;
    m_tree->setObjectName("tree");
    m_tree->setHeaderHidden(true);
    connect(m_list, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { selectNode(blockOf(item)); });
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { selectNode(blockOf(item)); });

    m_listButton = viewButton("Liste", "view-list-details");
    m_treeButton = viewButton("Arbre", "view-list-tree");
    m_listButton->setChecked(true);
    connect(m_listButton, &QToolButton::clicked, this, [this] { showList(true); });
    connect(m_treeButton, &QToolButton::clicked, this, [this] { showList(false); });
    auto* views = new QHBoxLayout;
    views->addWidget(m_listButton);
    views->addWidget(m_treeButton);
    views->addStretch();

    auto* okCancel = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(okCancel, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(okCancel, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* references = new QVBoxLayout;
    references->addLayout(views);
    references->addWidget(m_list, 1);
    references->addWidget(m_tree, 1);
    auto* layout = new QGridLayout(this);
    layout->addLayout(references, 0, 0);
    layout->addWidget(createButtons(), 0, 1);
    layout->addWidget(okCancel, 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    resize(820, 420);

    // This ends in selectNode, which enables buttons and writes the path field, so createButtons
    // must have run before it.
    refill();
    showList(true);
}

QWidget* CTsCommandXrefManDialog::createButtons()
{
    auto* attach = new QPushButton("&Attacher...");
    m_detach = new QPushButton("&Détacher");
    m_reload = new QPushButton("&Recharger");
    m_unload = new QPushButton("&Décharger");
    m_bind = new QPushButton("&Lier");
    connect(attach, &QPushButton::clicked, this, &CTsCommandXrefManDialog::attach);
    connect(m_detach, &QPushButton::clicked, this, [this] { mark(Mark::kDetach); });
    connect(m_reload, &QPushButton::clicked, this, [this] { mark(Mark::kReload); });
    connect(m_unload, &QPushButton::clicked, this, [this] { mark(Mark::kUnload); });
    connect(m_bind, &QPushButton::clicked, this, &CTsCommandXrefManDialog::bind);

    m_foundAt = new QLineEdit;
    m_foundAt->setObjectName("foundAt");
    m_foundAt->setReadOnly(true);
    m_pathButton = new QPushButton("&Chemin");
    m_savePath = new QPushButton("Sauver le chemin");
    // Picking a file changes the text field alone. Selecting another reference overwrites the
    // field, so the choice is lost unless it is saved first.
    connect(m_pathButton, &QPushButton::clicked, this, [this] {
        if (const QString path = ShowOpenFileDialog({kDrawingFilter, "DXF files (*.dxf)"}); !path.isEmpty())
            m_foundAt->setText(path);
    });
    // The path shown becomes the reference's own; a reload then reads that file.
    connect(m_savePath, &QPushButton::clicked, this, [this] {
        // An empty field, as when no file was found for the reference, leaves the saved path as it
        // is.
        if (const auto block = m_current.openForWrite<OdDbBlockTableRecord>(); block && !m_foundAt->text().isEmpty()) {
            block->edit().xrefPath = m_foundAt->text();
            refill();
        }
    });

    auto* found = new QGroupBox("Xref trouvé à :");
    auto* foundColumn = new QVBoxLayout(found);
    foundColumn->addWidget(m_foundAt);
    auto* pathButtons = new QHBoxLayout;
    pathButtons->addWidget(m_pathButton);
    pathButtons->addWidget(m_savePath);
    foundColumn->addLayout(pathButtons);

    auto* widget = new QWidget;
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins({});
    for (QPushButton* button : {attach, m_detach, m_reload, m_unload, m_bind})
        column->addWidget(button);
    column->addWidget(found);
    column->addStretch();
    return widget;
}

// Rebuilds everything shown from the database. The selection is set aside first and put back last,
// because the rows that carried it are destroyed in between.
void CTsCommandXrefManDialog::refill()
{
    const OdDbObjectId current = m_current;
    m_graph = xrefGraph(m_database);
    // Marks of references that are gone go with them.
    std::erase_if(m_marks, [](const auto& entry) { return !entry.first.open(); });
    {
        // Clearing the tree can change its current item; with signals on, selectNode would run
        // against a half-built view.
        const QSignalBlocker quiet(m_tree);
        m_tree->clear();
        fillTree(m_graph, nullptr, {});
    }
    m_tree->expandAll();
    fillList();
    // Reset so that selectNode does not take its early exit for an unchanged id: the status and
    // found path may differ now, and the new rows have no selection yet.
    m_current = {};
    selectNode(current);
}

// Adds one row for the node and recurses into its children; a null parent marks the root, the
// drawing itself. Names on the way down are compared without folder or case. If a.dwg refers to
// b.dwg and that to A.dwg, the last row finds "a.dwg" among its ancestors and gets no children.
void CTsCommandXrefManDialog::fillTree(const XrefNode& node, QTreeWidgetItem* parent,
                                       const std::vector<QString>& ancestors)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    item->setText(0, parent ? node.name : "Current");
    item->setData(0, kBlockRole, QVariant::fromValue(node.blockId));
    // A reference that contains itself is shown once more, without what it contains.
    const QString key = QFileInfo(node.path).fileName().toLower();
    if (parent && std::ranges::find(ancestors, key) != ancestors.end())
        return;
    // Each branch works on its own copy, so two sibling references to one file are both expanded;
    // only a repeat along the same path stops.
    std::vector<QString> inside = ancestors;
    inside.push_back(key);
    for (const XrefNode& child : node.children)
        fillTree(child, item, inside);
}

// Lists the direct references alone, from the graph that refill last read; what they contain
// appears in the tree.
void CTsCommandXrefManDialog::fillList()
{
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const XrefNode& node : m_graph.children) {
        auto* row = new QTreeWidgetItem(m_list);
        row->setText(kName, node.name);
        const auto mark = m_marks.find(node.blockId);
        // A pending mark takes the place of the status, so the user sees what confirming will do.
        row->setText(kStatus, mark == m_marks.end() ? statusText(node.status) : markText(mark->second));
        row->setText(kType, node.isOverlay ? "Overlay" : "Attach");
        row->setText(kSavedPath, node.path);
        row->setData(kName, kBlockRole, QVariant::fromValue(node.blockId));
    }
}

void CTsCommandXrefManDialog::showList(bool isList)
{
    m_listButton->setChecked(isList);
    m_treeButton->setChecked(!isList);
    m_list->setVisible(isList);
    m_tree->setVisible(!isList);
    showCurrent();
}

void CTsCommandXrefManDialog::selectNode(OdDbObjectId blockId)
{
    // A null id must pass even when m_current is null already: the first call from the constructor
    // has no selection, and it is what disables the buttons.
    if (blockId == m_current && blockId)
        return;
    m_current = blockId;
    const bool isReference = !blockId.isNull();
    // The status comes from the database, not from the marks, so a reference merely marked for
    // unloading can still be marked so again.
    m_unload->setEnabled(isReference && xrefStatus(blockId) != XrefStatus::kUnloaded);
    for (QPushButton* button : {m_reload, m_bind, m_detach, m_pathButton, m_savePath})
        button->setEnabled(isReference);
    m_foundAt->setEnabled(isReference);
    m_foundAt->setText(isReference ? xrefFoundPath(blockId) : QString());
    showCurrent();
}

/// In both views, so that no button acts on a reference other than the one shown as selected.
void CTsCommandXrefManDialog::showCurrent()
{
    for (QTreeWidget* view : {m_list, m_tree}) {
        // Without this, setting the current item to null would call selectNode with a null id and
        // wipe m_current before the search below.
        const QSignalBlocker quiet(view);
        // Cleared first so that no row stays current when none matches, as after choosing the root
        // or a nested reference, which have no block id.
        view->setCurrentItem(nullptr);
        for (QTreeWidgetItemIterator item(view); *item && m_current; ++item) {
            if (blockOf(*item) == m_current) {
                view->setCurrentItem(*item);
                break;
            }
        }
    }
}

void CTsCommandXrefManDialog::mark(Mark mark)
{
    if (!m_current)
        return;
    // A later mark replaces the earlier one for the same reference.
    m_marks[m_current] = mark;
    // Rebuilding the list drops its current row, so showCurrent has to follow.
    fillList();
    showCurrent();
}

void CTsCommandXrefManDialog::attach()
{
    const QString path = ShowOpenFileDialog({kDrawingFilter, "DXF files (*.dxf)"});
    if (path.isEmpty())
        return;
    try {
        // The block is named after the file without its last suffix: site.v2.dwg becomes
        // "site.v2". If the name is taken, attachXref throws before adding anything and the
        // selection stays. On success refill selects the new reference through m_current.
        m_current = attachXref(m_database, path, QFileInfo(path).completeBaseName());
    } catch (const OdError& error) {
        return ShowErrorBox(error.description());
    }
    // A new reference normally has no insertion yet, so kUnreferenced counts as success here.
    // After a failed load the block still exists and is listed with its status.
    if (const XrefStatus status = xrefStatus(m_current);
        status != XrefStatus::kUnreferenced && status != XrefStatus::kLoaded)
        ShowErrorBox(QString("%1 n'a pas pu être chargé : %2.").arg(path, statusText(status)));
    refill();
}

void CTsCommandXrefManDialog::bind()
{
    if (!m_current)
        return;
    const QString name = m_current.safeOpen<OdDbBlockTableRecord>()->getName();
    if (!bindXref(m_current))
        return ShowErrorBox(QString("%1 n'est pas chargé : il ne peut pas être lié.").arg(name));
    // The block lives on after binding, so refill would keep its mark. An unload mark left behind
    // would then make the command empty a block that now belongs to the drawing.
    m_marks.erase(m_current);
    m_current = {};
    refill();
    for (QTreeWidgetItemIterator item(m_list); *item; ++item) {
        if ((*item)->text(kName) == name)
            (*item)->setText(kStatus, "Lié");
    }
}
