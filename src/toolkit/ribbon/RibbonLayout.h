// A ribbon described as data. Texts are in the source language; icons are named as for namedIcon().
#pragma once

#include <QString>

#include <vector>

struct RibbonElement {
    enum class Kind { Large, Small, IconOnly, Edit, CheckBox, Separator };

    /// What a button takes over from the item last chosen in its menu.
    enum class Follows { Nothing, Picture, PictureAndLabel };

    Kind kind = Kind::Separator;

    /// The command that it sends. An item without one sends that of its button, which makes the menu a gallery; a
    /// button without one only opens its menu.
    int id = 0;
    QString label;
    QString icon;
    QString description;
    std::vector<RibbonElement> items;
    Follows follows = Follows::Nothing;

    /// Chosen from the label when it is null.
    QChar keyTip;
    QString shortcut;
    QString objectName;

    /// Replaces the icon while the command is checked.
    QString checkedIcon;

    /// For the quick access bar, whose menu shows and hides its buttons.
    bool startsHidden = false;
};

struct RibbonPanelLayout {
    QString name;
    std::vector<RibbonElement> elements;
};

struct RibbonCategoryLayout {
    QString name;
    std::vector<RibbonPanelLayout> panels;
};

struct RibbonLayout {
    /// Its label is on the application button, and its items are the application menu.
    RibbonElement applicationMenu;
    std::vector<RibbonElement> quickAccess;
    std::vector<RibbonCategoryLayout> categories;

    /// At the right end of the row of tabs.
    std::vector<RibbonElement> tabRow;
};
