#include "toolkit/ribbon/RibbonBar.h"

#include "toolkit/look/LookColors.h"
#include "toolkit/ribbon/RibbonCategory.h"
#include "toolkit/ribbon/RibbonPanel.h"
#include "toolkit/ribbon/RibbonTab.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>

#include <algorithm>

namespace {

class QuickAccessSeparator : public QWidget {
public:
    explicit QuickAccessSeparator(QWidget* parent) : QWidget(parent) { setFixedWidth(11); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(width() / 2, height() / 4, 1, height() / 2 + 1, currentLook().progress);
    }
};

KeyTip keyTipOf(RibbonAction& action, QWidget& widget)
{
    const auto run = [&action, &widget] {
        if (auto* edit = widget.findChild<QLineEdit*>()) {
            edit->setFocus();
            edit->selectAll();
        } else if (action.popup()) {
            // The menu of a split button may not repeat the button's own command.
            QMenu* menu = action.popup();
            const bool isListed = std::ranges::any_of(
                action.items(), [&](const RibbonAction* item) { return item->commandId() == action.commandId(); });
            if (!isListed && action.commandId() != 0) {
                menu->insertAction(menu->actions().front(), &action);
                QObject::connect(
                    menu, &QMenu::aboutToHide, menu, [menu, &action] { menu->removeAction(&action); },
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
            }
            static_cast<RibbonButton&>(widget).showPopup();
        } else {
            action.trigger();
        }
        return KeyTipList();
    };
    return {&widget, action.text(), action.element().keyTip, run};
}

RibbonAction* findByLabels(std::vector<RibbonAction*> candidates, const QStringList& labels)
{
    RibbonAction* found = nullptr;
    for (const QString& label : labels) {
        found = nullptr;
        for (RibbonAction* candidate : candidates)
            found = found ? found : candidate->findByLabel(label);
        if (!found)
            return nullptr;
        candidates = found->items();
    }
    return found;
}

} // namespace

RibbonBar::RibbonBar(const RibbonLayout& layout, QWidget* parent) : QWidget(parent), m_pages(new QStackedWidget(this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pages->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(3, 3, 3, 0);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addLayout(row);
    column->addWidget(m_pages);

    addApplicationButton(layout.applicationMenu, *row);
    addQuickAccess(layout.quickAccess, *row);
    for (const RibbonCategoryLayout& category : layout.categories)
        addCategory(category, *row);
    row->addStretch();
    for (const RibbonElement& element : layout.tabRow)
        addRowButton(element, *row);
    if (!m_categories.empty())
        showCategory(0);
    new KeyTips(*this, [this] { return rowKeyTips(); });
}

void RibbonBar::addApplicationButton(const RibbonElement& menu, QBoxLayout& row)
{
    m_applicationMenu = &createAction(menu);
    m_applicationButton = new RibbonTab(this);
    m_applicationButton->setText(menu.label);
    m_applicationButton->setMinimumSize(m_applicationButton->sizeHint());
    row.addWidget(m_applicationButton);
    connect(m_applicationButton, &QAbstractButton::pressed, this, [this] {
        m_applicationButton->setDown(false);
        m_applicationMenu->popup()->popup(m_applicationButton->mapToGlobal(QPoint(0, m_applicationButton->height())));
    });
}

void RibbonBar::addQuickAccess(const std::vector<RibbonElement>& elements, QBoxLayout& row)
{
    RibbonElement chooser{RibbonElement::Kind::IconOnly, 0, "Personnaliser la barre d'outils Accès rapide"};
    std::vector<RibbonButton*> buttons;
    for (const RibbonElement& element : elements) {
        buttons.push_back(&addRowButton(element, row));
        buttons.back()->setHidden(element.startsHidden);
        chooser.items.push_back({RibbonElement::Kind::Small, 0, element.label});
    }
    const RibbonAction& menu = addRowButton(chooser, row).action();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        menu.items()[i]->setCheckable(true);
        menu.items()[i]->setChecked(!elements[i].startsHidden);
        connect(menu.items()[i], &QAction::toggled, buttons[i], &QWidget::setVisible);
    }
    row.addWidget(new QuickAccessSeparator(this));
}

void RibbonBar::addCategory(const RibbonCategoryLayout& layout, QBoxLayout& row)
{
    auto* tab = new RibbonTab(this);
    tab->setText(layout.name);
    tab->setCheckable(true);
    tab->setAutoExclusive(true);
    row.addWidget(tab);
    connect(tab, &QAbstractButton::pressed, this, [this, index = int(m_tabs.size())] { showCategory(index); });
    m_tabs.push_back(tab);

    auto* category = new RibbonCategory(layout, m_pages);
    m_pages->addWidget(category);
    m_categories.push_back(category);
    for (const RibbonPanel* panel : category->panels()) {
        for (const RibbonPanel::Entry& entry : panel->entries())
            adopt(*entry.action);
    }
}

RibbonButton& RibbonBar::addRowButton(const RibbonElement& element, QBoxLayout& row)
{
    auto* button = new RibbonButton(createAction(element), RibbonButton::Size::IconOnly, this);
    button->setOnBar();
    row.addWidget(button);
    m_rowButtons.push_back(button);
    return *button;
}

RibbonAction& RibbonBar::createAction(const RibbonElement& element)
{
    auto* action = new RibbonAction(element, this);
    adopt(*action);
    return *action;
}

void RibbonBar::adopt(RibbonAction& action)
{
    if (const int id = action.commandId()) {
        m_actions.push_back(&action);
        connect(
            &action, &QAction::triggered, this, [this, id] { emit commandRequested(id); }, Qt::QueuedConnection);
    }
    if (!action.shortcut().isEmpty())
        addAction(&action);
    for (RibbonAction* item : action.items())
        adopt(*item);
}

RibbonAction* RibbonBar::findAction(int id) const
{
    const auto found = std::ranges::find(m_actions, id, &RibbonAction::commandId);
    return found == m_actions.end() ? nullptr : *found;
}

QLineEdit* RibbonBar::findEdit(int id) const
{
    const RibbonAction* action = findAction(id);
    if (!action || action->element().kind != RibbonElement::Kind::Edit)
        return nullptr;
    return findChild<QLineEdit*>(action->element().objectName);
}

void RibbonBar::showCategory(int index)
{
    m_tabs.at(index)->setChecked(true);
    m_pages->setCurrentIndex(index);
}

QAction* RibbonBar::reveal(const QStringList& path)
{
    if (path.size() > 2) {
        if (RibbonAction* found = findByLabels(revealPanel(path[0], path[1]), path.mid(2)))
            return found;
    }
    std::vector<RibbonAction*> row{m_applicationMenu};
    for (const RibbonButton* button : m_rowButtons)
        row.push_back(&button->action());
    return findByLabels(row, path);
}

std::vector<RibbonAction*> RibbonBar::revealPanel(const QString& category, const QString& panel)
{
    std::vector<RibbonAction*> actions;
    const auto page = std::ranges::find(m_categories, category, &RibbonCategory::name);
    if (page == m_categories.end())
        return actions;
    showCategory(int(page - m_categories.begin()));
    for (const RibbonPanel* candidate : (*page)->panels()) {
        for (const RibbonPanel::Entry& entry : candidate->entries()) {
            if (candidate->name() == panel)
                actions.push_back(entry.action);
        }
    }
    return actions;
}

void RibbonBar::translate(const Translator& translator)
{
    for (std::size_t i = 0; i < m_categories.size(); ++i) {
        m_tabs[i]->setText(translator(m_categories[i]->name()));
        for (RibbonPanel* panel : m_categories[i]->panels()) {
            panel->translate(translator);
            for (const RibbonPanel::Entry& entry : panel->entries())
                entry.action->translate(translator);
        }
    }
}

KeyTipList RibbonBar::rowKeyTips()
{
    const auto openMenu = [this] {
        m_applicationButton->click();
        return KeyTipList();
    };
    KeyTipList tips{{m_applicationButton, m_applicationButton->text(), {}, openMenu}};
    for (int i = 0; i < std::ssize(m_tabs); ++i)
        tips.push_back({m_tabs[i], m_tabs[i]->text(), {}, [this, i] { return categoryKeyTips(i); }});
    for (RibbonButton* button : m_rowButtons) {
        if (button->isVisible())
            tips.push_back(keyTipOf(button->action(), *button));
    }
    return tips;
}

KeyTipList RibbonBar::categoryKeyTips(int index)
{
    showCategory(index);
    KeyTipList tips;
    for (const RibbonPanel* panel : m_categories[index]->panels()) {
        for (const auto& [action, widget] : panel->entries()) {
            if (widget)
                tips.push_back(keyTipOf(*action, *widget));
        }
    }
    return tips;
}

void RibbonBar::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), currentLook().bar);
}
