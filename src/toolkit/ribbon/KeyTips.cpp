#include "toolkit/ribbon/KeyTips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <utility>

namespace {

void assignKeys(KeyTipList& tips)
{
    QString free = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    for (const KeyTip& tip : tips)
        free.remove(tip.key);
    for (KeyTip& tip : tips) {
        for (const QChar candidate : tip.label.toUpper() + free) {
            if (tip.key.isNull() && free.contains(candidate)) {
                tip.key = candidate;
                free.remove(candidate);
            }
        }
    }
}

QLabel* createBadge(const KeyTip& tip, QWidget* window)
{
    auto* badge = new QLabel(tip.key, window);
    badge->setObjectName("keyTip");
    badge->setAlignment(Qt::AlignCenter);
    badge->setAutoFillBackground(true);
    badge->setPalette(QPalette(tip.widget->isEnabled() ? QColor(0x37424e) : QColor(Qt::lightGray)));
    const int side = badge->fontMetrics().height() + 2;
    const QPoint foot(std::min(tip.widget->width(), 2 * tip.widget->height()) / 2, tip.widget->height());
    badge->setGeometry({tip.widget->mapTo(window, foot) - QPoint(side / 2, side / 2), QSize(side, side)});
    badge->show();
    return badge;
}

} // namespace

KeyTips::KeyTips(QWidget& owner, std::function<KeyTipList()> firstTips)
    : QObject(&owner), m_owner(owner), m_firstTips(std::move(firstTips))
{
    qApp->installEventFilter(this);
}

bool KeyTips::eventFilter(QObject* watched, QEvent* event)
{
    const auto isOurs = [&] {
        return watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == m_owner.window();
    };
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        m_isAltAlone = false;
        if (m_levels.empty())
            return false;
        event->accept();
        return true;
    case QEvent::KeyPress:
        return isOurs() && keyPressed(*static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        if (isOurs() && std::exchange(m_isAltAlone, false))
            toggle();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::WindowDeactivate:
        m_isAltAlone = false;
        if (!m_levels.empty())
            enter({});
        return false;
    default:
        return false;
    }
}

bool KeyTips::keyPressed(const QKeyEvent& event)
{
    m_isAltAlone = event.key() == Qt::Key_Alt;
    if (event.key() == Qt::Key_F10 && event.modifiers() == Qt::NoModifier) {
        toggle();
        return true;
    }
    if (m_levels.empty())
        return false;

    if (event.key() == Qt::Key_Escape) {
        m_levels.pop_back();
        showBadges();
        return true;
    }
    for (const KeyTip& tip : m_levels.back()) {
        if (event.text().toUpper() == tip.key && tip.widget->isEnabled()) {
            const auto run = tip.run;
            enter(run());
            break;
        }
    }
    return true;
}

void KeyTips::toggle()
{
    enter(m_levels.empty() ? m_firstTips() : KeyTipList());
}

void KeyTips::enter(KeyTipList tips)
{
    assignKeys(tips);
    if (tips.empty())
        m_levels.clear();
    else
        m_levels.push_back(std::move(tips));
    showBadges();
}

void KeyTips::showBadges()
{
    qDeleteAll(std::exchange(m_badges, {}));
    if (m_levels.empty())
        return;
    for (const KeyTip& tip : m_levels.back())
        m_badges.push_back(createBadge(tip, m_owner.window()));
}
