#include "support/ToolTips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

QString toolTipAt(QAbstractItemView& view, const QPoint& at)
{
    QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &help);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    // A hidden tip fades out, and until then it would answer for the next point.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return "a tip that does not go";
    return text;
}
