// The ribbon: a row with the application button, the quick access bar and the tabs, over the panels of the current
// category. It is built from a RibbonLayout and only reports which command the user asks for.
#pragma once

#include "toolkit/ribbon/KeyTips.h"
#include "toolkit/ribbon/RibbonAction.h"

#include <QWidget>

class QBoxLayout;
class QLineEdit;
class QStackedWidget;
class RibbonButton;
class RibbonCategory;
class RibbonTab;

class RibbonBar : public QWidget {
    Q_OBJECT

public:
    explicit RibbonBar(const RibbonLayout& layout, QWidget* parent = nullptr);

    /// An element that is shown elsewhere, as on a status bar, but is sent and kept up to date with the ribbon's own.
    RibbonAction& createAction(const RibbonElement& element);

    /// Every element and menu item that sends a command.
    const std::vector<RibbonAction*>& commandActions() const { return m_actions; }

    /// The first element with that id, or null.
    RibbonAction* findAction(int id) const;
    QLineEdit* findEdit(int id) const;

    QMenu& applicationMenu() const { return *m_applicationMenu->popup(); }
    const std::vector<RibbonCategory*>& categories() const { return m_categories; }
    void showCategory(int index);

    /// Finds an element by its texts in the source language, and shows its category. The path is a category, a panel
    /// and a label, or the label of the application button or of a button of the tab row; labels of menu items may
    /// follow, and the last of them alone is enough. Null when there is no such element.
    QAction* reveal(const QStringList& path);

    /// The application menu keeps its texts.
    void translate(const Translator& translator);

signals:
    /// Comes from the event loop, not from inside the click, since a command may wait long for the user.
    void commandRequested(int id);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void addApplicationButton(const RibbonElement& menu, QBoxLayout& row);
    void addQuickAccess(const std::vector<RibbonElement>& elements, QBoxLayout& row);
    void addCategory(const RibbonCategoryLayout& layout, QBoxLayout& row);
    RibbonButton& addRowButton(const RibbonElement& element, QBoxLayout& row);
    void adopt(RibbonAction& action);
    std::vector<RibbonAction*> revealPanel(const QString& category, const QString& panel);
    KeyTipList rowKeyTips();
    KeyTipList categoryKeyTips(int index);

    RibbonTab* m_applicationButton = nullptr;
    RibbonAction* m_applicationMenu = nullptr;
    QStackedWidget* m_pages;
    std::vector<RibbonTab*> m_tabs;
    std::vector<RibbonCategory*> m_categories;
    std::vector<RibbonButton*> m_rowButtons;
    std::vector<RibbonAction*> m_actions;
};
