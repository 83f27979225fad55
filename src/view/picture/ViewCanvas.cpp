/*
 * Joins Qt's events to the view. event() offers each one to the mouse first and leaves the rest to
 * QWidget, which calls the paint, size and key handlers below, so these run inside RunGuarded()
 * too. Keys with a meaning of their own become commands or fixed characters, and other text goes
 * to the prompts character by character. A failed paint shows a report in place of the drawing.
 */
#include "view/picture/ViewCanvas.h"

#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "drawing/database/runtime/OdError.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/editor/OdExEditorObject.h"
#include "ui/CMainFrame.h"
#include "view/CTessarIVView.h"
#include "view/input/ViewInput.h"
#include "view/input/ViewMouse.h"
#include "view/picture/CSnapIco.h"
#include "view/picture/ViewDevice.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

ViewCanvas::ViewCanvas(CTessarIVView& view) : QWidget(&view), m_view(view)
{
    setObjectName("drawingCanvas");
    // Qt then clears nothing before a paint, so the paint has to cover the whole window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    // Without it Qt sends moves only while a button is down, and hovering and point tracking would
    // stand still.
    setMouseTracking(true);
    // The right button also orbits, so the menu waits for its release.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void ViewCanvas::fitDevice()
{
    if (!size().isEmpty())
        m_view.device().layout().onSize(size(), devicePixelRatioF());
}

bool ViewCanvas::event(QEvent* event)
{
    // Stands when the guarded call ends before it assigns, so the event then counts as handled.
    bool isHandled = true;
    m_view.RunGuarded([&] { isHandled = m_view.mouse().handle(*event) || QWidget::event(event); });
    return isHandled;
}

void ViewCanvas::resizeEvent(QResizeEvent*)
{
    fitDevice();
}

void ViewCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Caught here, while the painter is still open to draw the report. A full paint clears
    // m_failure, so the same failure is reported again if it comes back later.
    try {
        paintDrawing(painter);
        m_failure.clear();
    } catch (const std::exception& error) {
        paintFailure(painter, error);
    }
}

void ViewCanvas::paintDrawing(QPainter& painter)
{
    m_view.device().layout().paint(painter);
    if (theApp().isUcsIconShown())
        CSnapIco(m_view.GetActiveGsView(), workingUcs(m_view.database())).paint(painter, m_view.IsPaperSpaceActive());
    m_view.editor().Paint(painter);
}

/// The drawing stays open, so that it can be undone or saved.
void ViewCanvas::paintFailure(QPainter& painter, const std::exception& error)
{
    const QString report = "Le dessin n'a pas pu être affiché : " + failureText(error);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().windowText().color());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, report);
    // Stores this report and compares it with the last: a repaint draws the text again, but does
    // not log or send it again.
    if (std::exchange(m_failure, report) == report)
        return;
    m_view.device().logger().error(QString::fromUtf8(error.what()));
    // Put off until the paint event has returned; with the canvas as its context, the call is
    // dropped if the canvas goes first.
    QTimer::singleShot(0, this, [this, report] { m_view.document().putString(report); });
}

void ViewCanvas::keyPressEvent(QKeyEvent* event)
{
    const bool hasControl = event->modifiers() & Qt::ControlModifier;
    const int key = event->key();
    if (key == Qt::Key_Escape)
        m_view.input().type(ViewInput::kEscape);
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        m_view.input().type(u'\r');
    else if (key == Qt::Key_Backspace)
        m_view.input().type(u'\b');
    else if (key == Qt::Key_Delete)
        m_view.AfterCommandsEnd([this] { m_view.SendCommandLine("_ERASE "); });
    else if (key == Qt::Key_Z && hasControl)
        m_view.document().OnEditUndo();
    else if (key == Qt::Key_Y && hasControl)
        m_view.document().OnEditRedo();
    else if (key == Qt::Key_F5)
        m_view.Redraw();
    else if (key == Qt::Key_F8)
        theApp().mainFrame()->RouteCommand(ID_STATUS_ORTHO);
    else if (!hasControl && !event->text().isEmpty())
        typeText(event->text());
    else
        event->ignore();
}

/// Letters made with a dead key come this way.
void ViewCanvas::inputMethodEvent(QInputMethodEvent* event)
{
    typeText(event->commitString());
}

void ViewCanvas::typeText(const QString& text)
{
    // An answer may end in the middle of the text; ViewInput queues the characters after it.
    for (const QChar character : text)
        m_view.input().type(character);
}
