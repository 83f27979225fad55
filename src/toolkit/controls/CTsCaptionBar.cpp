#include "toolkit/controls/CTsCaptionBar.h"

#include "toolkit/look/Pictures.h"

#include <QLabel>
#include <QPainter>

namespace {
constexpr int kIconSize = 16;
constexpr int kMargin = 8;
} // namespace

CTsCaptionBar::CTsCaptionBar(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* picture = new QLabel(this);
    picture->setPixmap(namedIcon("information").pixmap(kIconSize));
    picture->setToolTip("<b>Important</b><br>Message d'information pour l'utilisateur.");
    picture->setGeometry(kMargin, 0, kIconSize, CTsCaptionBar::sizeHint().height());
}

void CTsCaptionBar::SetText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    repaint();
}

void CTsCaptionBar::SetHighlightColor(const QColor& color)
{
    m_highlight = color;
    update();
}

bool CTsCaptionBar::isIdle() const
{
    return m_text.isEmpty() || m_text == kIdleText;
}

QColor CTsCaptionBar::backgroundColor() const
{
    return isIdle() ? QColor(Qt::white) : m_highlight;
}

QSize CTsCaptionBar::sizeHint() const
{
    return {0, std::max(kIconSize, fontMetrics().height()) + kMargin};
}

void CTsCaptionBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColor());
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());

    const QRect textArea = rect().adjusted(kIconSize + 2 * kMargin, 0, -kMargin, 0);
    painter.setPen(isIdle() ? Qt::black : Qt::white);
    painter.drawText(textArea, Qt::AlignVCenter,
                     fontMetrics().elidedText(m_text.simplified(), Qt::ElideRight, textArea.width()));
}
