// A list of named values in collapsible groups, edited in place, with the description of the current row under it.
// The column of names is as wide as the longest name, within reason, and the user may drag the line between the
// columns; a name or value that is still cut short shows whole as a tip.
#pragma once

#include "toolkit/propertygrid/PropertyGridItem.h"

#include <QWidget>

#include <memory>

class QLabel;

class PropertyGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr int kValueColumn = 1;

    explicit PropertyGrid(QWidget* parent = nullptr);

    /// The group is expanded, and the grid owns it.
    PropertyGridItem& AddGroup(const QString& name);

    /// Takes over a group or a value made beforehand. For thousands of rows this is much quicker than AddGroup.
    PropertyGridItem& AddProperty(std::unique_ptr<PropertyGridItem> item);

    void RemoveAll();
    int GetPropertyCount() const;
    PropertyGridItem& GetProperty(int index) const;

    /// How far the rows are scrolled: for a grid that is filled again to show the same place.
    int scrollPosition() const;
    void setScrollPosition(int position);

    /// The first value of that name, at any depth, or null.
    PropertyGridItem* FindItem(const QString& name) const;

    /// The row of titles "Property" and "Value"; on at first.
    void EnableHeaderCtrl(bool enable);

    /// Off at first.
    void EnableDescriptionArea(bool enable);

    /// Shows the values that the user has changed in bold; off at first.
    void MarkModifiedProperties(bool mark) { m_marksModified = mark; }
    bool marksModified() const { return m_marksModified; }

signals:
    /// The user has changed the value.
    void propertyChanged(PropertyGridItem& item);

private:
    void showDescription(const PropertyGridItem* item);

    QTreeWidget* m_tree;
    QLabel* m_description;
    bool m_marksModified = false;
};
