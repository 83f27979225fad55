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
    CTessarIVView* view = GetActiveDrawingView();
    return view ? std::invoke(use, *view) : std::invoke_result_t<Use, CTessarIVView&>();
}

} // namespace

CTessarIVView* GetActiveDrawingView()
{
    const CTessarIVDoc* document = theApp().activeDocument();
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
    theApp().setOrthoConstraint(isOn);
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
        view.setFocus();
    });
}

void RegenActiveView()
{
    withView([](CTessarIVView& view) {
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
    withView([&](CTessarIVView& view) { view.SwitchLayout(name); });
}

void RefreshLayerPane()
{
    withView([](CTessarIVView& view) { view.document().RefreshLayerPane(); });
}

void ShowMessageBar(const QString& text)
{
    if (const CMainFrame* frame = theApp().mainFrame()) {
        frame->messageBar().SetHighlightColor(Qt::black);
        frame->messageBar().SetText(text);
    }
}

void ShowMessageBarHighlighted(const QString& text)
{
    theApp().ShowMessageBarText(text);
}
