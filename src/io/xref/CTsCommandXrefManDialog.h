// Shows the references of a drawing as a list, or as the tree of what each refers to, and keeps the user's marks.
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "io/xref/XrefLoader.h"

#include <QDialog>

#include <map>

class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class CTsCommandXrefManDialog : public QDialog {
public:
    enum class Mark { kReload, kUnload, kDetach };

    CTsCommandXrefManDialog(OdDbDatabase& database, QWidget* parent);

    /// What the user marked, by reference.
    const std::map<OdDbObjectId, Mark>& marks() const { return m_marks; }

private:
    QWidget* createButtons();
    void refill();
    void fillTree(const XrefNode& node, QTreeWidgetItem* parent, const std::vector<QString>& ancestors);
    void fillList();
    void showList(bool isList);
    /// Null when the row is the drawing itself or a reference inside another.
    void selectNode(OdDbObjectId blockId);
    void showCurrent();
    void mark(Mark mark);
    void attach();
    void bind();

    OdDbDatabase& m_database;
    XrefNode m_graph;
    OdDbObjectId m_current;
    std::map<OdDbObjectId, Mark> m_marks;
    QTreeWidget* m_list = nullptr;
    QTreeWidget* m_tree = nullptr;
    QToolButton* m_listButton = nullptr;
    QToolButton* m_treeButton = nullptr;
    QPushButton* m_reload = nullptr;
    QPushButton* m_unload = nullptr;
    QPushButton* m_bind = nullptr;
    QPushButton* m_detach = nullptr;
    QPushButton* m_pathButton = nullptr;
    QPushButton* m_savePath = nullptr;
    QLineEdit* m_foundAt = nullptr;
};
