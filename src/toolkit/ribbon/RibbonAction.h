// One element of a ribbon while the program runs: its texts in the user's language, its state, its menu and the item
// last chosen there. Widgets only show it.
#pragma once

#include "toolkit/ribbon/RibbonLayout.h"

#include <QAction>

#include <functional>
#include <memory>

class QMenu;

using Translator = std::function<QString(const QString&)>;

class RibbonAction : public QAction {
    Q_OBJECT

public:
    RibbonAction(RibbonElement element, QObject* parent);
    ~RibbonAction() override;

    const RibbonElement& element() const { return m_element; }
    const std::vector<RibbonAction*>& items() const { return m_items; }

    /// The command that it sends: for an item of a gallery, the gallery's.
    int commandId() const;

    /// Null without items.
    QMenu* popup() const { return m_popup.get(); }

    int choice() const { return m_choice; }
    void setChoice(int index);

    /// Replaces the label by a text that is not translated.
    void setLabel(const QString& label);

    void translate(const Translator& translator);
    void setState(bool enabled, bool checked);

    /// Itself or one of its items, by a label in the source language. Null when there is none.
    RibbonAction* findByLabel(const QString& label);

private:
    RibbonAction* owner() const { return qobject_cast<RibbonAction*>(parent()); }
    void createPopup();
    void addToPopup(RibbonAction& item);
    void refresh();

    RibbonElement m_element;
    std::vector<RibbonAction*> m_items;
    std::unique_ptr<QMenu> m_popup;
    Translator m_translate = [](const QString& text) { return text; };
    QString m_fixedLabel;
    int m_choice = 0;
};
