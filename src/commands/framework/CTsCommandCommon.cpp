/*
 * Connects a command with the user, the application window, the active view and the drawing. Init
 * and End frame the execution, and what runs between them calls the other methods in any order it
 * needs. Many just hand the request on; Select also changes the state of the view and restores it,
 * and GetProjetDatasId may add an object to the drawing. The UCS methods first look whether the
 * current space is model space.
 */
#include "commands/framework/CTsCommandCommon.h"

#include "app/CTessarIVApp.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/editor/ActiveSpace.h"
#include "drawing/editor/input/OdEdInputExceptions.h"
#include "view/ActiveView.h"
#include "view/CTessarIVView.h"

#include <QScopeGuard>

// CTsCommand calls this before its try block, so End follows only an Init that succeeded.
void CTsCommandCommon::Init()
{
    Print({});
    ShowMessage({});
    ShowWarning({});
    database().startUndoRecord();
    SetPointCursor();
}

bool CTsCommandCommon::IsHelpKeyDown() const
{
    return theApp().isHelpKeyDown();
}

// This also runs while an exception of the command is being handled; one thrown from here would
// take its place.
void CTsCommandCommon::End()
{
    ClearWorkingSelectionSet();
    SetPointCursor();
    EnableOrtho(false);
    theApp().BeginProgress({}, 0, 0);
    Print({});
}

void CTsCommandCommon::SetPointCursor()
{
    SetActiveViewNormalCursor();
}

void CTsCommandCommon::SetSelectCursor()
{
    SetActiveViewPickCursor();
}

void CTsCommandCommon::EnableOrtho(bool isOn)
{
    SetOrthoConstraint(isOn);
}

OdDbSelectionSet CTsCommandCommon::Select(const QString& prompt, OdEdOptions options, const OdEdSelectionFilter& filter,
                                          const QString& keywords)
{
    const unsigned snapModes = GetActiveViewSnapModes();
    // The guard stands before the first change, so an exception from any line below still restores
    // the snap. Whether snap was on is captured now, before it is switched off. The cursor becomes
    // the point cursor, whatever it was before.
    const auto restore = qScopeGuard([&, wasSnapOn = IsActiveViewSnapOn()] {
        SetActiveViewSnap(wasSnapOn, snapModes);
        SetPointCursor();
    });
    SetActiveViewSnap(false, snapModes);
    SetSelectCursor();
    return io().select(prompt, options, filter, keywords);
}

bool CTsCommandCommon::usesEnglishPrompts() const
{
    return theApp().translator().language() == CTsTranslate::kEnglish;
}

void CTsCommandCommon::Print(const QString& text)
{
    io().putString(text);
}

void CTsCommandCommon::ShowMessage(const QString& text)
{
    ShowMessageBar(text);
}

void CTsCommandCommon::ShowWarning(const QString& text)
{
    ShowMessageBarHighlighted(text);
    // An empty warning only clears the bar: the console has had its empty line from the start of the command.
    if (!text.isEmpty())
        Print(text);
}

void CTsCommandCommon::StartProgress(const QString& label, int lower, int upper)
{
    theApp().BeginProgress(label, lower, upper);
    Print(label);
}

void CTsCommandCommon::SetProgress(int position)
{
    // The position counts on the scale from lower to upper that StartProgress was given.
    theApp().SetProgressPos(position);
    if (theApp().IsProgressCancelled())
        throw OdEdCancel();
}

OdDbObjectId CTsCommandCommon::GetCurrentSpaceId() const
{
    return currentSpaceId(database());
}

OdSmartPtr<const OdDbBlockTableRecord> CTsCommandCommon::OpenModelSpaceForWrite() const
{
    return database().getModelSpaceId().safeOpen<OdDbBlockTableRecord>();
}

OdDbObjectId CTsCommandCommon::Append(const OdDbEntityPtr& entity) const
{
    return GetCurrentSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(entity);
}

OdDbObjectId CTsCommandCommon::GetProjetDatasId() const
{
    constexpr const char* kKey = "ProjetDatas";
    // The class is looked up by name at run time. This comes before the dictionary is touched, so
    // a failure here leaves the drawing as it was.
    const OdRxClass* projectClass = odrxFindClass("CProjetDatas");
    if (!projectClass)
        throw OdError(eNotInitializedYet, "The ground-works classes are not loaded");

    const OdDbObjectId dictionary = database().findOrAddDictionary("BRENVIK_DICT");
    // Opened for writing only when the entry has to be added, so asking for existing settings does
    // not modify the dictionary.
    const OdDbObjectId existing = dictionary.safeOpen<OdDbDictionary>()->getAt(kKey);
    if (!existing)
        return dictionary.safeOpenForWrite<OdDbDictionary>()->setAt(kKey, createDbObject(*projectClass));
    // An object of another class under this key is refused and not replaced, so its data stay in
    // the drawing.
    if (!existing.safeOpen()->isKindOf(projectClass))
        throw OdError(eNotThatKindOfClass, "The drawing's project settings cannot be read");
    return existing;
}

OdGsView* CTsCommandCommon::GetActiveGsView() const
{
    const CTessarIVView* view = GetActiveDrawingView();
    return view ? &view->GetActiveGsView() : nullptr;
}

OdDbUcs CTsCommandCommon::GetUcs() const
{
    // A floating viewport counts as model space here, so its own UCS is used.
    return isInModelSpace() ? OdAbstractViewPE(database()).ucs() : OdDbUcs();
}

void CTsCommandCommon::SetUcs(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis)
{
    if (isInModelSpace())
        OdAbstractViewPE(database()).setUcs(origin, xAxis, yAxis);
}

bool CTsCommandCommon::ClearWorkingSelectionSet()
{
    // Noted first, because the set is empty by the time the result is returned.
    const bool hadSelection = !GetWorkingSelectionSet().isEmpty();
    // The user may have turned to another drawing while this command waited.
    if (GetActiveDatabase() == &database())
        UnselectActiveView();
    // Cleared even when another drawing is active, since this set comes from the command's own
    // context.
    GetWorkingSelectionSet().clear();
    return hadSelection;
}
