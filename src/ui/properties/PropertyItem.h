// One value that the properties pane shows of an entity. Group, name and description are French; the pane translates.
#pragma once

#include "drawing/database/OdDbObjectId.h"

#include <QString>

#include <functional>
#include <type_traits>
#include <variant>
#include <vector>

struct PropertyItem {
    /// A text, a number, or a choice: true for the first of the options and false for the second.
    using Value = std::variant<QString, double, bool>;
    /// Of a value, as its index.
    enum Kind : std::size_t { kText, kNumber, kChoice };

    /// Stores a value of the kind of `value` in the entity or in its data, which it opens for write; the pane has
    /// begun the undo step. It throws OdError for a value that the element cannot take.
    using Writer = std::function<void(OdDbObjectId entity, const Value& value)>;

    QString group;
    QString name;
    QString description;
    Value value;

    /// Separated by ";".
    QString options;

    /// Whether a value can be typed, or chosen from the options.
    bool isEditable = false;

    /// Null for a value that is only shown: the pane then shows it read-only, editable or not.
    Writer write;

    bool isWritable() const { return isEditable && write; }
};

static_assert(std::is_same_v<std::variant_alternative_t<PropertyItem::kNumber, PropertyItem::Value>, double>);
static_assert(std::is_same_v<std::variant_alternative_t<PropertyItem::kChoice, PropertyItem::Value>, bool>);

using PropertyItems = std::vector<PropertyItem>;
