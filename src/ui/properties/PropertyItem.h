// One value that the properties pane shows of an entity. Group, name and description are French; the pane translates.
#pragma once

#include <QString>

#include <variant>
#include <vector>

struct PropertyItem {
    /// A text, a number, or a choice: true for the first of the options and false for the second.
    using Value = std::variant<QString, double, bool>;

    QString group;
    QString name;
    QString description;
    Value value;

    /// Separated by ";".
    QString options;

    /// Whether a value can be typed. What is typed changes the pane alone, never the entity.
    bool isEditable = false;
};

using PropertyItems = std::vector<PropertyItem>;
