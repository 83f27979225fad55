// Folds the properties of many entities into one list, in which a value that differs between them reads "*VARIE*".
#pragma once

#include "ui/properties/PropertyItem.h"

#include <QHash>

class PropertyMerger {
public:
    static inline const QString kVaried = QStringLiteral("*VARIE*");

    void merge(PropertyItems items);

    /// In the order in which they were first met. Each value is a text or a number.
    const PropertyItems& items() const { return m_items; }

private:
    PropertyItem* find(const PropertyItem& item, std::size_t likelyIndex);

    PropertyItems m_items;
    QHash<std::pair<QString, QString>, std::size_t> m_indexes;
};
