// A tree of drawing objects in which several items can be selected, also with a rubber band. Its check boxes are shaded
// while something under them is checked. An item can stand for an object, and be found by that object's id.
#pragma once

#include "drawing/database/OdDbObjectId.h"

#include <QTreeWidget>

#include <unordered_map>

class TreeRubberBand;

class CTsViewTree : public QTreeWidget {
    Q_OBJECT

public:
    /// "Marked" means that some child is checked or marked.
    enum class CheckState { None, Unchecked, Checked, UncheckedMarked, CheckedMarked };
    enum class CheckAction { Check, Uncheck, Toggle, Recompute };

    struct Search {
        bool isCaseSensitive = false;
        bool isDownward = true;
        bool isWholeWord = false;
    };

    explicit CTsViewTree(QWidget* parent = nullptr);
    ~CTsViewTree() override;

    /// The kind is the owner's to choose.
    void SetItemObjectId(QTreeWidgetItem* item, OdDbObjectId id, int kind);
    void SetItemObject(QTreeWidgetItem* item, OdSmartPtr<const OdRxObject> object, int kind);

    /// Null unless the item stands for an object that is not erased.
    OdDbObjectId GetItemObjectId(const QTreeWidgetItem* item) const;
    OdSmartPtr<const OdRxObject> GetItemObject(const QTreeWidgetItem* item) const;
    int GetItemKind(const QTreeWidgetItem* item) const;
    QTreeWidgetItem* FindItem(OdDbObjectId id) const;

    /// However an item goes, its id and those of its descendants are forgotten.
    void DeleteItemAndId(QTreeWidgetItem* item) { delete item; }
    void DeleteAllItems() { clear(); }

    /// From top to bottom, and null after the last.
    QTreeWidgetItem* GetFirstSelectedItem() const;
    QTreeWidgetItem* GetNextSelectedItem(const QTreeWidgetItem* item) const;

    static CheckState GetCheckState(const QTreeWidgetItem* item);
    static bool IsItemChecked(const QTreeWidgetItem* item);

    /// Gives an item its check box, or takes it away. The ancestors are left alone.
    static void SetCheckState(QTreeWidgetItem* item, CheckState state);

    /// Also brings the marks of the ancestors up to date. An item without a check box is not changed.
    static void SetCheck(QTreeWidgetItem* item, CheckAction action);

    /// The next item after `start`, or else after the current one, whose text contains the text. It wraps round.
    QTreeWidgetItem* FindItemText(const QString& text, const Search& search, QTreeWidgetItem* start = nullptr) const;

signals:
    /// The user has clicked a check box.
    void checkChanged();

    /// A click or a rubber band has ended, and the selection is final.
    void selectionClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) override;

private:
    struct Record {
        OdDbObjectId id;
        int kind = 0;
        OdSmartPtr<const OdRxObject> object;
    };

    enum class Hit { Elsewhere, Branch, CheckBox, Label };

    const Record& recordOf(const QTreeWidgetItem* item) const;
    void setRecord(QTreeWidgetItem* item, Record record);
    void forgetRecord(const QTreeWidgetItem* item);
    void forgetBranch(const QTreeWidgetItem* item);
    Hit hitAt(const QPoint& position) const;
    void toggleChecks(QTreeWidgetItem* clicked);

    std::unordered_map<const QTreeWidgetItem*, Record> m_records;
    std::unordered_map<OdDbObjectId, QTreeWidgetItem*> m_itemsById;
    TreeRubberBand* m_band;
    Hit m_pressed = Hit::Elsewhere;
};
