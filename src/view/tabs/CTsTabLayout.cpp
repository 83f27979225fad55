/*
 * Lays out one row: the tab bar, which takes the spare width, then the buttons for the first tab,
 * the last tab and the menu. The two scroll buttons call the bar directly, and the tab methods
 * hand their index on to it. Clicks, drags and renames do not pass through here; they are picked
 * up from the bar's own signals.
 */
#include "view/tabs/CTsTabLayout.h"

#include "toolkit/look/Pictures.h"
#include "view/tabs/CTsTabCtrl.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace {

QToolButton* addButton(QWidget& strip, const char* name, const char* icon)
{
    auto* button = new QToolButton(&strip);
    button->setObjectName(name);
    button->setIcon(namedIcon(icon));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(CTsTabLayout::kHeight, CTsTabLayout::kHeight);
    // The strip must have its layout by now, so the constructor makes the row before it adds the
    // first button.
    strip.layout()->addWidget(button);
    return button;
}

} // namespace

CTsTabLayout::CTsTabLayout(QWidget* parent) : QWidget(parent), m_tabs(new CTsTabCtrl(this))
{
    setFixedHeight(kHeight);
    setCursor(Qt::ArrowCursor);
    setAutoFillBackground(true);
    // Clicks beside the tabs are not meant for the drawing.
    setAttribute(Qt::WA_NoMousePropagation);
    // Unlike NoContextMenu, this policy does not defer a right click to the parent widget.
    setContextMenuPolicy(Qt::PreventContextMenu);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    row->addWidget(m_tabs, 1);
    connect(addButton(*this, "firstTab", "go-first"), &QToolButton::clicked, m_tabs, &CTsTabCtrl::scrollToFirst);
    connect(addButton(*this, "lastTab", "go-last"), &QToolButton::clicked, m_tabs, &CTsTabCtrl::scrollToLast);

    // Nothing in this product carries these two out, so they are greyed like every other such command.
    auto* menu = new QMenu("Layout Setup", this);
    for (const char* label : {"Update All Cartridge", "Update All Layout"})
        menu->addAction(label)->setEnabled(false);
    QToolButton* menuButton = addButton(*this, "layoutSetup", "menu");
    // The lambda copies the two local pointers; both objects are children of the strip and live as
    // long as it does.
    connect(menuButton, &QToolButton::clicked, this,
            [=] { menu->popup(menuButton->mapToGlobal(menuButton->rect().bottomLeft())); });
}

void CTsTabLayout::RemoveAllTabs()
{
    while (m_tabs->count() > 0)
        m_tabs->removeTab(m_tabs->count() - 1);
}

void CTsTabLayout::InsertTab(int index, const QString& name)
{
    m_tabs->insertTab(index, name);
}

QString CTsTabLayout::GetTabName(int index) const
{
    return m_tabs->tabText(index);
}

void CTsTabLayout::SetCurTab(int index)
{
    m_tabs->setCurrentIndex(index);
}

void CTsTabLayout::EditTabName(int index)
{
    m_tabs->editTab(index);
}
