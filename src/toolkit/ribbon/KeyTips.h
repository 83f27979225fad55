// Works a window from the keyboard. Alt pressed and released alone, or F10, puts a badge with one character on each
// target; typing it runs that target, which may offer further ones. Escape goes back, and a click ends it all.
#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QKeyEvent;
class QLabel;
class QWidget;

struct KeyTip;
using KeyTipList = std::vector<KeyTip>;

struct KeyTip {
    QWidget* widget;
    QString label;

    /// When it is null, a free character is taken, from the label if possible.
    QChar key;

    /// Returns the next tips, or none when the work is done.
    std::function<KeyTipList()> run;
};

class KeyTips : public QObject {
public:
    /// Listens while the window of `owner` is active.
    KeyTips(QWidget& owner, std::function<KeyTipList()> firstTips);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(const QKeyEvent& event);
    void toggle();
    void enter(KeyTipList tips);
    void showBadges();

    QWidget& m_owner;
    std::function<KeyTipList()> m_firstTips;
    std::vector<KeyTipList> m_levels;
    std::vector<QLabel*> m_badges;
    bool m_isAltAlone = false;
};
