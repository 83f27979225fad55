/*
 * Builds the parts of a drawing's view and passes each call on to the part that does the work. The
 * camera changes in the device and reaches the drawing through SyncViewportFromView(), so code
 * that replaces the device or leaves a layout has to sync first. Redraw() catches up with changes
 * in the drawing and calls createDevice() when the current layout is no longer the one shown.
 * Layout switches go through AfterCommandsEnd(), so that they do not run under a waiting command.
 */
#include "view/CTessarIVView.h"

#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/runtime/OdError.h"
#include "drawing/database/undo/OdDbTransaction.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/database/views/OdDbVisualStyle.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/display/OdGsModel.h"
#include "drawing/editor/OdExEditorObject.h"
#include "drawing/editor/navigation/NavigationCommands.h"
#include "toolkit/dialogs/MessageBox.h"
#include "toolkit/look/Pictures.h"
#include "ui/CMainFrame.h"
#include "view/commands/SettingCommands.h"
#include "view/commands/ViewCommands.h"
#include "view/input/ViewInput.h"
#include "view/input/ViewMouse.h"
#include "view/picture/ViewCanvas.h"
#include "view/picture/ViewDevice.h"
#include "view/tabs/LayoutTabs.h"

#include <QVBoxLayout>

// The parts are built in the order in which the header declares them. Some receive the view while
// it is still under construction, so their constructors must not use parts declared after them.
CTessarIVView::CTessarIVView(CTessarIVDoc& document, QWidget* parent)
    : QWidget(parent),
      m_document(document),
      m_device(std::make_unique<ViewDevice>()),
      m_editor(std::make_unique<OdExEditorObject>(document.GetCommandContext())),
      m_input(std::make_unique<ViewInput>(*this)),
      m_mouse(std::make_unique<ViewMouse>(*this)),
      m_canvas(new ViewCanvas(*this)),
      m_layoutTabs(std::make_unique<LayoutTabs>(*this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(&m_layoutTabs->strip());
    column->addWidget(m_canvas, 1);
    setFocusProxy(m_canvas);

    m_editor->selectionChanged = [this] {
        m_canvas->update();
        emit selectionChanged();
    };
    // Needs the editor and the canvas. It runs before setView(), so announceLayout() returns early
    // and neither the panes nor the listeners are told of a half-built view.
    createDevice();
    restoreSnapSettings(*m_editor);
    addViewCommands(*this);
    document.setView(this);
}

// The order matters: the document lets go of the view first, so GetActiveDrawingView() no longer
// finds it, and the canvas goes while the other parts still exist. A deleted child leaves its
// parent's list, so QWidget does not delete it again.
CTessarIVView::~CTessarIVView()
{
    m_document.setView(nullptr);
    m_editor->Uninitialize();
    // Hiding a window sends it events, which need the parts that are about to go.
    delete m_canvas;
}

OdDbDatabase& CTessarIVView::database() const
{
    return m_document.database();
}

QWidget& CTessarIVView::canvas() const
{
    return *m_canvas;
}

CommandTarget* CTessarIVView::nextCommandTarget()
{
    return &m_document;
}

OdGsView& CTessarIVView::GetActiveGsView() const
{
    return m_device->layout().activeView();
}

bool CTessarIVView::IsPaperSpaceActive() const
{
    const OdGsLayoutHelper& layout = m_device->layout();
    return layout.overallView() == &layout.activeView();
}

QPointF CTessarIVView::toCanvas(const OdGePoint3d& point) const
{
    return GetActiveGsView().worldToDevice(point);
}

void CTessarIVView::createDevice()
{
    // Must come before create(), which replaces the views that hold the cameras. After a layout
    // change those cameras belong to the layout that was left, and are not stored here.
    if (m_device->showsCurrentLayoutOf(database()))
        SyncViewportFromView();
    m_device->create(database(), *m_editor);
    m_canvas->fitDevice();
    // Set again because the cursor picture depends on the background colour, which can differ in
    // the new layout.
    SetViewCursor(m_cursor);
    FillLayoutTabs();
    announceLayout();
}

void CTessarIVView::ActivateView(OdGsView& view)
{
    // Must come before the switch, after which GetActiveGsView() gives the new view and the old
    // one would keep its highlight.
    GetActiveGsView().setHovered({});
    {
        // The guard lasts to the end of this block, so only the switch itself goes unrecorded.
        const OdDbWithoutUndo unrecorded(database());
        m_device->layout().makeViewActive(view);
    }
    m_editor->RefreshSelection();
    announceLayout();
}

void CTessarIVView::announceLayout()
{
    m_canvas->update();
    // True while the constructor runs: the repaint is then all that is needed.
    if (m_document.view() != this)
        return;
    m_document.RefreshLayerPane();
    theApp().mainFrame()->UpdateVisualStyleButton();
    emit layoutChanged();
}

void CTessarIVView::Redraw()
{
    if (!m_device->showsCurrentLayoutOf(database()))
        createDevice();
    // A running command may be walking the working set.
    if (!m_document.isCommandRunning())
        m_editor->RefreshSelection();
    FillLayoutTabs();
    m_canvas->update();
}

void CTessarIVView::RedrawNow()
{
    Redraw();
    // repaint() paints before it returns, while the update() in Redraw() waits for the event loop.
    m_canvas->repaint();
}

void CTessarIVView::Regen()
{
    m_device->layout().gsModel().invalidate();
    m_device->layout().invalidate();
    Redraw();
}

// Stores the cameras of all the layout's views, not just the active one; `force` is passed on for
// the active view alone. It does nothing when the drawing has moved to another layout than the one
// the device shows.
void CTessarIVView::SyncViewportFromView(bool force)
{
    if (!m_device->showsCurrentLayoutOf(database()))
        return;
    OdGsLayoutHelper& layout = m_device->layout();
    const OdDbWithoutUndo unrecorded(database());
    for (int index = 0; index < layout.numViews(); ++index)
        layout.storeView(layout.viewAt(index), force && &layout.viewAt(index) == &layout.activeView());
}

void CTessarIVView::ZoomToWindow(const OdGePoint3d& corner, const OdGePoint3d& oppositeCorner)
{
    if (!GetActiveGsView().zoomWindow(corner, oppositeCorner))
        return;
    SyncViewportFromView();
    m_canvas->update();
}

void CTessarIVView::SetVisualStyle(const QString& name)
{
    if (const OdDbObjectId styleId = findVisualStyle(database(), name)) {
        GetActiveGsView().setVisualStyle(styleId);
        SyncViewportFromView();
        m_canvas->update();
    }
    // Reached for an unknown name too, so the button is brought in line with the style that stays
    // in force.
    theApp().mainFrame()->UpdateVisualStyleButton();
}

QString CTessarIVView::visualStyleName() const
{
    const auto styles = database().namedObject("ACAD_VISUALSTYLE").open<OdDbDictionary>();
    return styles ? styles->nameAt(GetActiveGsView().visualStyle()) : QString();
}

void CTessarIVView::SetViewCursor(ViewCursor cursor)
{
    // Kept so that createDevice() can set the same cursor again.
    m_cursor = cursor;
    if (cursor == ViewCursor::Text)
        m_canvas->setCursor(Qt::IBeamCursor);
    else
        m_canvas->setCursor(
            namedCursor(cursor == ViewCursor::Pick ? "pick" : "crosshair", m_device->layout().backgroundColor()));
}

bool CTessarIVView::IsInTransientNavigation() const
{
    return m_mouse->isWheelZooming() || isNavigatingInteractively(m_document.GetCommandContext());
}

void CTessarIVView::FillLayoutTabs()
{
    m_layoutTabs->fill();
}

void CTessarIVView::SwitchLayout(const QString& name)
{
    // The name is copied, as the action may run after this call has returned.
    AfterCommandsEnd([this, name] {
        // The camera of the layout being left has to be stored while that layout is still the
        // current one.
        SyncViewportFromView();
        database().startUndoRecord();
        try {
            setCurrentLayout(database(), name);
        } catch (const OdError& error) {
            // A refused name is reported as text, and the views are updated all the same.
            m_document.putString(error.description());
        }
        m_document.UpdateAllViews();
    });
}

QString CTessarIVView::getString(const QString& prompt, OdEdOptions options, OdEdStringTracker* tracker)
{
    return m_input->getString(prompt, options, tracker);
}

OdGePoint3d CTessarIVView::getPoint(const QString& prompt, OdEdOptions options, OdEdPointTracker* tracker)
{
    return m_input->getPoint(prompt, options, tracker);
}

void CTessarIVView::putString(const QString& text)
{
    m_input->showStatus(text);
}

void CTessarIVView::TypeCharacter(QChar character)
{
    RunGuarded([&] { m_input->type(character); });
}

bool CTessarIVView::isWaitingForInput() const
{
    return m_input->isWaiting();
}

void CTessarIVView::OnEscape()
{
    // Read before cancel() ends the waiting. Escape at a prompt for text keeps the selection; at a
    // prompt for a point, or with no prompt, it drops it.
    const bool keepsSelection = m_input->isWaiting() && !m_input->isWaitingForPoint();
    m_mouse->endNavigation();
    m_input->cancel();
    if (!keepsSelection)
        m_editor->Unselect();
}

void CTessarIVView::AfterCommandsEnd(std::function<void()> action)
{
    m_input->afterCommandsEnd(std::move(action));
}

bool CTessarIVView::CanCloseView()
{
    if (!m_input->isWaiting())
        return true;
    ShowMessageBox(CTessarIVApp::Translate("Impossible de quitter tant qu'une commande est active."), {},
                   QMessageBox::Warning);
    return false;
}

const OdEdCommand* CTessarIVView::FindEditorCommand(const QString& name) const
{
    return OdExEditorObject::FindCommand(name);
}

void CTessarIVView::SendCommandLine(const QString& line)
{
    m_document.ExecuteCommand(line);
    SyncViewportFromView(true);
    m_input->showPrompt();
}

// Exceptions must not pass through Qt's event loop, so handlers that Qt calls end here. A prompt
// that was given up stays silent, and other standard exceptions are shown in a box.
void CTessarIVView::RunGuarded(const std::function<void()>& action)
{
    try {
        action();
    } catch (const OdEdException&) {
        // A prompt outside any command was given up.
    } catch (const std::exception& error) {
        ShowErrorBox("L'opération a été abandonnée.\n" + failureText(error));
    }
}
