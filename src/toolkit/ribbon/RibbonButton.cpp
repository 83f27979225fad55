#include "toolkit/ribbon/RibbonButton.h"

#include "toolkit/look/CTsVisualStyle.h"
#include "toolkit/look/LookColors.h"
#include "toolkit/ribbon/RibbonAction.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int kLargeIcon = 32;
constexpr int kSmallIcon = 20;
constexpr int kPadding = 4;
constexpr int kArrowWidth = 12;
constexpr int kTextFlags = Qt::TextHideMnemonic | Qt::AlignVCenter;
constexpr QRgb kGlyphGrey = 0x646464;

int textWidth(const QFontMetrics& metrics, const QString& text)
{
    return metrics.size(Qt::TextShowMnemonic, text).width();
}
} // namespace

RibbonButton::RibbonButton(RibbonAction& action, Size size, QWidget* parent)
    : QAbstractButton(parent), m_action(action), m_size(size)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const auto follow = [this] {
        setEnabled(m_action.isEnabled());
        setToolTip(m_action.toolTip());
        setAccessibleName(m_action.iconText());
        update();
    };
    follow();
    connect(&action, &QAction::changed, this, follow);
    connect(this, &QAbstractButton::clicked, &action, &QAction::trigger);
}

int RibbonButton::rowHeight(const QFontMetrics& metrics)
{
    const int large = kLargeIcon + 2 * metrics.height() + 3 * kPadding;
    return std::max(kSmallIcon + kPadding, (large + 2) / 3);
}

void RibbonButton::setSize(Size size)
{
    m_size = size;
    update();
}

int RibbonButton::arrowWidth() const
{
    return m_action.popup() ? kArrowWidth : 0;
}

QSize RibbonButton::sizeAt(Size size) const
{
    const QFontMetrics metrics = fontMetrics();
    if (size == Size::Large) {
        const QStringList lines = largeLines();
        const int content = std::max(
            {kLargeIcon + kPadding, textWidth(metrics, lines[0]), textWidth(metrics, lines[1]) + arrowWidth()});
        return {content + 2 * kPadding, 3 * rowHeight(metrics)};
    }
    if (m_action.icon().isNull())
        return {arrowWidth() + 2, rowHeight(metrics)};
    const int label = size == Size::Small ? textWidth(metrics, m_action.text()) + kPadding : 0;
    return {kSmallIcon + 2 * kPadding + label + arrowWidth(), rowHeight(metrics)};
}

/// The label in two lines, broken at the blank that makes the button narrowest.
QStringList RibbonButton::largeLines() const
{
    const QString label = m_action.text();
    QStringList best{label, ""};
    int bestWidth = textWidth(fontMetrics(), label);
    for (auto blank = label.indexOf(' '); blank >= 0; blank = label.indexOf(' ', blank + 1)) {
        const QStringList lines{label.left(blank), label.mid(blank + 1)};
        const int width =
            std::max(textWidth(fontMetrics(), lines[0]), textWidth(fontMetrics(), lines[1]) + arrowWidth());
        if (width < bestWidth) {
            best = lines;
            bestWidth = width;
        }
    }
    return best;
}

QRect RibbonButton::popupArea() const
{
    if (!m_action.popup())
        return {};
    if (m_action.commandId() == 0)
        return rect();
    if (m_size == Size::Large)
        return rect().adjusted(0, kLargeIcon + kPadding + 2, 0, 0);
    return rect().adjusted(width() - kArrowWidth - 1, 0, 0, 0);
}

void RibbonButton::showPopup()
{
    m_action.popup()->popup(mapToGlobal(QPoint(0, height())));
}

void RibbonButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && popupArea().contains(event->pos()))
        showPopup();
    else
        QAbstractButton::mousePressEvent(event);
}

void RibbonButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool isPressed = isEnabled() && (isDown() || m_action.isChecked());
    const bool isHovered = isEnabled() && underMouse();
    if (isPressed || isHovered)
        CTsVisualStyle::drawHighlight(painter, rect(), isPressed);
    else if (m_isOnBar && QColor(currentLook().barText) == Qt::white)
        painter.fillRect(rect().adjusted(1, 1, -1, -1), currentLook().ribbonTop); // the icons are drawn in dark ink
    if (isHovered && m_action.popup())
        CTsVisualStyle::drawHighlight(painter, popupArea(), isPressed);

    painter.setPen(palette().color(QPalette::ButtonText));
    if (m_size == Size::Large)
        paintLarge(painter);
    else
        paintSmall(painter);
}

void RibbonButton::paintIcon(QPainter& painter, const QRect& area) const
{
    m_action.icon().paint(&painter, area, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

void RibbonButton::paintLarge(QPainter& painter) const
{
    paintIcon(painter, {(width() - kLargeIcon) / 2, kPadding, kLargeIcon, kLargeIcon});
    const QStringList lines = largeLines();
    QRect line(0, kLargeIcon + 2 * kPadding, width(), fontMetrics().height());
    painter.drawText(line, kTextFlags | Qt::AlignHCenter, lines[0]);
    line.translate(0, line.height());
    painter.drawText(line.adjusted(0, 0, -arrowWidth(), 0), kTextFlags | Qt::AlignHCenter, lines[1]);
    if (m_action.popup()) {
        const double x = (width() + textWidth(fontMetrics(), lines[1])) / 2.0;
        CTsVisualStyle::drawDropArrow(painter, {x, line.center().y() + 1.0}, kGlyphGrey);
    }
}

void RibbonButton::paintSmall(QPainter& painter) const
{
    paintIcon(painter, {kPadding, (height() - kSmallIcon) / 2, kSmallIcon, kSmallIcon});
    if (m_size == Size::Small)
        painter.drawText(rect().adjusted(kSmallIcon + 2 * kPadding, 0, 0, 0), kTextFlags, m_action.text());
    if (m_action.popup())
        CTsVisualStyle::drawDropArrow(painter, {width() - kArrowWidth / 2.0 - 1, height() / 2.0}, kGlyphGrey);
}
