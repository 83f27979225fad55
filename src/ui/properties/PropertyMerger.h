// Folds the properties of many entities into one list, in which a value that differs between them reads "*VARIE*".
#pragma once

#include "ui/properties/PropertyItem.h"

#include <QHash>

class PropertyMerger {
public:
    static inline const QString kVaried = QStringLiteral("*VARIE*");

    struct Row {
        /// Its value is a text or a number: a choice shows its option.
        PropertyItem item;
        /// Of the value that the builders gave: what an entered text stands for.
        PropertyItem::Kind kind = PropertyItem::kText;
        /// Those that showed the row, and that an edit of it reaches.
        std::vector<OdDbObjectId> entities;
    };

    void merge(PropertyItems items, OdDbObjectId entity);

    /// In the order in which they were first met.
    const std::vector<Row>& rows() const { return m_rows; }

private:
    Row* find(const PropertyItem& item, std::size_t likelyIndex);

    std::vector<Row> m_rows;
    QHash<std::pair<QString, QString>, std::size_t> m_indexes;
};
