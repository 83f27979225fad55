/*
 * Lets callers act on the view in front, which is looked up afresh at every call, so that no
 * pointer to a closed view is kept here. Most functions hand withView() a small action, which is
 * run at once or not at all. The ortho constraint and the message bar are reached through the
 * application instead, and need no open drawing.
 */
#include "view/ActiveView.h"

#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "drawing/editor/OdExEditorObject.h"
#include "toolkit/controls/CTsCaptionBar.h"
#include "ui/CMainFrame.h"
#include "view/CTessarIVView.h"
#include "view/input/ViewMouse.h"

#include <functional>

namespace {

/// Calls `use` with the active view; without one, gives the zero of its result.
template <class Use>
auto withView(Use use)
{
    // The value-initialised result is null for a pointer, false for a bool and 0 for a number, and
    // it also compiles for void. std::invoke accepts a pointer to a member function as well as a
    // lambda.
    CTessarIVView* view = GetActiveDrawingView();
    return view ? std::invoke(use, *view) : std::invoke_result_t<Use, CTessarIVView&>();
}

} // namespace

CTessarIVView* GetActiveDrawingView()
{
    // Entities ask while they draw, and they are drawn where there is no application too.
    const CTessarIVApp* app = runningApp();
    // A document can be without a view too: the destructor of CTessarIVView calls
    // setView(nullptr).
    const CTessarIVDoc* document = app ? app->activeDocument() : nullptr;
    return document ? document->view() : nullptr;
}

OdDbDatabase* GetActiveDatabase()
{
    return withView([](CTessarIVView& view) { return &view.database(); });
}

void SetActiveViewNormalCursor()
{
    withView([](CTessarIVView& view) { view.SetViewCursor(ViewCursor::Point); });
}

void SetActiveViewPickCursor()
{
    withView([](CTessarIVView& view) { view.SetViewCursor(ViewCursor::Pick); });
}

unsigned GetActiveViewSnapModes()
{
    return withView([](CTessarIVView& view) { return view.editor().GetSnapModes(); });
}

bool IsActiveViewSnapOn()
{
    return withView([](CTessarIVView& view) { return view.editor().IsSnapOn(); });
}

void SetActiveViewSnap(bool isOn, unsigned modes)
{
    withView([=](CTessarIVView& view) { view.editor().SetSnap(isOn, modes); });
}

void SetOrthoConstraint(bool isOn)
{
    if (CTessarIVApp* app = runningApp())
        app->setOrthoConstraint(isOn);
}

bool IsActiveViewNavigating()
{
    return withView(&CTessarIVView::IsInTransientNavigation);
}

void ResetActiveViewMode()
{
    withView([](CTessarIVView& view) { view.mouse().endNavigation(); });
}

void RedrawActiveView()
{
    withView([](CTessarIVView& view) {
        view.RedrawNow();
        // The view passes the focus on to its canvas, which is its focus proxy.
        view.setFocus();
    });
}

void RegenActiveView()
{
    withView([](CTessarIVView& view) {
        // Regen() leaves the painting to the event loop, whereas RedrawNow() paints before it
        // returns.
        view.Regen();
        view.setFocus();
    });
}

void ZoomActiveViewToWindow(const OdGePoint3d& corner, const OdGePoint3d& oppositeCorner)
{
    withView([&](CTessarIVView& view) { view.ZoomToWindow(corner, oppositeCorner); });
}

bool UnselectActiveView()
{
    return withView([](CTessarIVView& view) { return view.editor().Unselect(); });
}

void SwitchActiveViewLayout(const QString& name)
{
    // Capturing `name` by reference is enough, since withView() runs the action before it returns;
    // SwitchLayout() makes its own copy for work that it may put off.
    withView([&](CTessarIVView& view) { view.SwitchLayout(name); });
}

void RefreshLayerPane()
{
    withView([](CTessarIVView& view) { view.document().RefreshLayerPane(); });
}

void ShowMessageBar(const QString& text)
{
    const CTessarIVApp* app = runningApp();
    if (const CMainFrame* frame = app ? app->mainFrame() : nullptr) {
        // Set with each text, so that the look does not depend on the message before.
        frame->messageBar().SetHighlightColor(Qt::black);
        frame->messageBar().SetText(text);
    }
}

void ShowMessageBarHighlighted(const QString& text)
{
    if (CTessarIVApp* app = runningApp())
        app->ShowMessageBarText(text);
}
