// The view of one drawing: the layout tabs, and under them the picture. It answers the document's prompts and is the
// first to be offered a command id. The work is done by its parts, which reach each other through it:
//
//   ViewDevice   the graphics device, the UCS icon, the log     ViewInput   waiting prompts and typed text
//   ViewCanvas   the window that shows the picture              ViewMouse   clicks, dragging and the wheel
//   LayoutTabs   the tabs and their menu                        commands/   the handlers of the command ids
#pragma once

#include "drawing/editor/input/OdEdBaseIO.h"
#include "ui/CommandMap.h"

#include <QWidget>

#include <memory>

class CTessarIVDoc;
class LayoutTabs;
class OdDbDatabase;
class OdExEditorObject;
class OdGsView;
class ViewCanvas;
class ViewDevice;
class ViewInput;
class ViewMouse;
struct OdEdCommand;

enum class ViewCursor { Point, Pick, Text };

class CTessarIVView : public QWidget, public CommandTarget, public OdEdBaseIO {
    Q_OBJECT

public:
    /// Makes itself the document's view. The document must outlive it.
    explicit CTessarIVView(CTessarIVDoc& document, QWidget* parent = nullptr);
    ~CTessarIVView() override;

    CTessarIVDoc& document() const { return m_document; }
    OdDbDatabase& database() const;
    /// Selection, snaps and grips.
    OdExEditorObject& editor() const { return *m_editor; }
    ViewDevice& device() const { return *m_device; }
    ViewInput& input() const { return *m_input; }
    ViewMouse& mouse() const { return *m_mouse; }
    LayoutTabs& layoutTabs() const { return *m_layoutTabs; }
    /// The window of the picture, which takes the mouse and the keys.
    QWidget& canvas() const;
    CommandTarget* nextCommandTarget() override;

    // The picture
    OdGsView& GetActiveGsView() const;
    /// Whether the sheet of a paper layout is active, rather than model space or a floating viewport.
    bool IsPaperSpaceActive() const;
    /// Where the active viewport shows that point, in the canvas.
    QPointF toCanvas(const OdGePoint3d& point) const;
    /// Shows the current layout afresh, with the current settings.
    void createDevice();
    /// One of the device's views; it becomes the drawing's active viewport too.
    void ActivateView(OdGsView& view);
    /// Asks for a repaint; many requests make one. Follows a change of layout or of viewports, such as an undo makes.
    void Redraw();
    void RedrawNow();
    /// Drops what is cached of the drawing.
    void Regen();
    /// Stores the camera in the drawing. That is neither an undo step nor a modification.
    void SyncViewportFromView(bool force = false);
    void ZoomToWindow(const OdGePoint3d& corner, const OdGePoint3d& oppositeCorner);
    /// An unknown name changes nothing.
    void SetVisualStyle(const QString& name);
    /// Of the active viewport; empty when it has none.
    QString visualStyleName() const;
    void SetViewCursor(ViewCursor cursor);
    ViewCursor viewCursor() const { return m_cursor; }
    bool IsInTransientNavigation() const;

    // Layouts
    void FillLayoutTabs();
    /// A waiting command is cancelled first.
    void SwitchLayout(const QString& name);

    // Prompts and commands
    QString getString(const QString& prompt, OdEdOptions options, OdEdStringTracker* tracker) override;
    OdGePoint3d getPoint(const QString& prompt, OdEdOptions options, OdEdPointTracker* tracker) override;
    void putString(const QString& text) override;
    /// As if typed into the view; also Backspace (8), Enter (13) and Escape (27).
    void TypeCharacter(QChar character);
    bool isWaitingForInput() const;
    /// Cancels the waiting prompt and drops the selection.
    void OnEscape();
    /// For what must not change the drawing under a waiting command: runs `action` at once when none waits, and
    /// otherwise cancels them all and runs it once they have unwound.
    void AfterCommandsEnd(std::function<void()> action);
    /// Refuses, with a message, while a prompt waits.
    bool CanCloseView();
    const OdEdCommand* FindEditorCommand(const QString& name) const;
    /// Has the document run the line, then stores the camera and clears the status line.
    void SendCommandLine(const QString& line);
    /// For whatever Qt calls: an error of the action is reported instead of thrown.
    void RunGuarded(const std::function<void()>& action);

signals:
    /// The working selection set has been picked, set or emptied.
    void selectionChanged();
    /// Another layout or viewport has become the active one.
    void layoutChanged();

private:
    void announceLayout();

    CTessarIVDoc& m_document;
    std::unique_ptr<ViewDevice> m_device;
    std::unique_ptr<OdExEditorObject> m_editor;
    std::unique_ptr<ViewInput> m_input;
    std::unique_ptr<ViewMouse> m_mouse;
    ViewCanvas* m_canvas;
    std::unique_ptr<LayoutTabs> m_layoutTabs;
    ViewCursor m_cursor = ViewCursor::Point;
};
