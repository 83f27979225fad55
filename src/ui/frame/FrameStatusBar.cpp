/*
 * Shows the running command, a row of buttons and the progress of long work, painting bar and
 * background itself in the colours of the current look. The constructor builds the widgets once;
 * the buttons come from statusBarLayout() and act through the ribbon. A progress display is opened
 * by setProgress(), moved by setProgressPosition() and ended by setProgress() with no text, in
 * that order, since the position is clamped to the range set first.
 */
#include "ui/frame/FrameStatusBar.h"

#include "app/CTessarIVApp.h"
#include "toolkit/look/LookColors.h"
#include "toolkit/ribbon/RibbonAction.h"
#include "toolkit/ribbon/RibbonBar.h"
#include "toolkit/ribbon/RibbonButton.h"
#include "ui/CommandId.h"
#include "ui/frame/RibbonTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>

#include <algorithm>

namespace {

constexpr QSize kProgressSize{250, 18};
constexpr int kCommandStretch = 4;

class FlatProgressBar : public QProgressBar {
public:
    using QProgressBar::QProgressBar;

    // QProgressBar's own text() replaces marks such as %p; here a percent sign in the caller's
    // text must stay as it is.
    QString text() const override { return format(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const double range = double(maximum()) - minimum();
        const double share = range > 0 ? (double(value()) - minimum()) / range : 0;
        // After a reset() the value lies one below the minimum, so the share can be negative; 0
        // keeps the chunk from getting a negative width.
        const QRect chunk(0, 0, qRound(std::max(share, 0.0) * width()), height());
        const QString label = fontMetrics().elidedText(text(), Qt::ElideRight, width());
        QPainter painter(this);
        painter.fillRect(rect(), currentLook().frame);
        painter.setPen(Qt::black);
        painter.drawText(rect(), Qt::AlignCenter, label);
        // The label is drawn twice: black everywhere, then white over the filled chunk only, so a
        // letter on the edge changes colour exactly there.
        painter.setClipRect(chunk);
        painter.fillRect(chunk, currentLook().progress);
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, label);
    }
};

} // namespace

FrameStatusBar::FrameStatusBar(RibbonBar& ribbon, QWidget* parent)
    : QStatusBar(parent),
      m_command(createLabel("commandPane")),
      m_progressLabel(createLabel("progressLabel")),
      m_progress(new FlatProgressBar(this))
{
    setSizeGripEnabled(false);
    setContentsMargins(0, 0, 6, 0);
    m_command->setText("> ...");
    m_command->setToolTip("Command:");
    m_progress->setObjectName("progressBar");
    m_progress->setFixedSize(kProgressSize);
    addPermanentWidget(m_command, kCommandStretch);
    addPermanentWidget(createButtons(ribbon));
    addPermanentWidget(m_progressLabel, 1);
    addPermanentWidget(m_progress);
    // A new QProgressBar has a format that is not empty, so this call passes the early return in
    // setProgress() and clears it.
    setProgress({}, 0, 0);
}

QLabel* FrameStatusBar::createLabel(const QString& objectName)
{
    auto* label = new QLabel(this);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setIndent(4);
    // The width hint is ignored, so a long text cannot force the window wider; the stretch factors
    // share out the room.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return label;
}

QWidget* FrameStatusBar::createButtons(RibbonBar& ribbon)
{
    auto* group = new QWidget(this);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins({});
    row->setSpacing(2);
    for (const RibbonElement& element : statusBarLayout()) {
        if (element.kind == RibbonElement::Kind::Separator) {
            auto* line = new QFrame(group);
            line->setFrameStyle(QFrame::VLine | QFrame::Plain);
            line->setForegroundRole(QPalette::Mid);
            row->addWidget(line);
            continue;
        }
        const auto size = element.id == ID_STATUS_SPACE ? RibbonButton::Size::Small : RibbonButton::Size::IconOnly;
        RibbonAction& action = ribbon.createAction(element);
        action.translate(&CTessarIVApp::Translate);
        auto* button = new RibbonButton(action, size, group);
        button->setOnBar();
        row->addWidget(button);
    }
    return group;
}

void FrameStatusBar::setCommandText(const QString& text)
{
    m_command->setText(QString(text).replace('\n', ' '));
}

void FrameStatusBar::setProgress(const QString& text, int lower, int upper)
{
    if (text.isEmpty() && m_progress->format().isEmpty())
        return;
    // Qt takes a range of 0 to 0 as its busy state, so the idle bar gets 0 to 1.
    if (text.isEmpty())
        m_progress->setRange(0, 1);
    else
        m_progress->setRange(lower, upper);
    m_progress->setValue(m_progress->minimum());
    m_shownPixel = 0;
    m_progress->setFormat(text.simplified());
    m_progressLabel->setText(text.simplified());
    // Paints at once, without waiting for the event loop.
    repaint();
}

void FrameStatusBar::setProgressPosition(int position)
{
    // The bar paints itself at once for every new value, so a command that reports each of a million rows would
    // spend its time painting; only a value that moves the bar by a pixel is shown.
    const int value = std::clamp(position, m_progress->minimum(), m_progress->maximum());
    // With a range of 0 to 1000000 and 250 pixels, a pixel stands for 4000 steps.
    const double range = double(m_progress->maximum()) - m_progress->minimum();
    const int pixel = range > 0 ? qRound((value - m_progress->minimum()) / range * m_progress->width()) : 0;
    // Both ends pass even on an unchanged pixel: 999000 already rounds to 250, yet 1000000 must
    // still be set.
    if (pixel == m_shownPixel && value != m_progress->maximum() && value != m_progress->minimum())
        return;
    m_shownPixel = pixel;
    m_progress->setValue(value);
}

void FrameStatusBar::followLook()
{
    QPalette colors;
    // The labels keep this colour, so followLook() has to run again after a change of look.
    colors.setColor(QPalette::WindowText, currentLook().barText);
    m_command->setPalette(colors);
    m_progressLabel->setPalette(colors);
}

void FrameStatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), currentLook().bar);
    painter.fillRect(0, 0, width(), 1, currentLook().frame);
}
