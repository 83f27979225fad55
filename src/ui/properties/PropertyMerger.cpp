/*
 * Files each item under its group and trimmed name: a known key joins its row, and a new one
 * starts a row. A row keeps the value of its first entity until another differs; from then on it
 * reads kVaried, which later values cannot undo.
 */
#include "ui/properties/PropertyMerger.h"

#include <QStringList>

#include <cmath>

namespace {

std::pair<QString, QString> keyOf(const PropertyItem& item)
{
    return {item.group, item.name.trimmed()};
}

bool isSame(const PropertyItem::Value& one, const PropertyItem::Value& other)
{
    constexpr double kTolerance = 1e-4;
    if (one.index() != other.index())
        return false;
    // Both calls of std::get rely on the equal indexes checked above, and the last line on merge()
    // having turned choices into texts.
    if (const double* number = std::get_if<double>(&one))
        return std::abs(*number - std::get<double>(other)) <= kTolerance;
    return QStringView(std::get<QString>(one)).trimmed() == QStringView(std::get<QString>(other)).trimmed();
}

} // namespace

void PropertyMerger::merge(PropertyItems items, OdDbObjectId entity)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        PropertyItem& item = items[i];
        const auto kind = static_cast<PropertyItem::Kind>(item.value.index());
        // Comes after `kind` is read, which would otherwise be kText for a choice. With the
        // options "Oui;Non", false becomes "Non"; a missing option becomes an empty text.
        if (const bool* isFirst = std::get_if<bool>(&item.value))
            item.value = item.options.split(';').value(*isFirst ? 0 : 1);

        if (Row* known = find(item, i)) {
            if (!isSame(known->item.value, item.value))
                known->item.value = kVaried;
            known->entities.push_back(entity);
        } else {
            // The size is the index that the new row is about to get. The key must be taken before
            // the item is moved away.
            m_indexes.insert(keyOf(item), m_rows.size());
            m_rows.push_back({std::move(item), kind, {entity}});
        }
    }
}

PropertyMerger::Row* PropertyMerger::find(const PropertyItem& item, std::size_t likelyIndex)
{
    // Entities of one class nearly always list the same items in the same order.
    if (likelyIndex < m_rows.size() && m_rows[likelyIndex].item.name == item.name &&
        m_rows[likelyIndex].item.group == item.group)
        return &m_rows[likelyIndex];
    const auto index = m_indexes.constFind(keyOf(item));
    return index == m_indexes.cend() ? nullptr : &m_rows[*index];
}
