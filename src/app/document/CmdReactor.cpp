/*
 * Turns a typed name into a command run and brackets that run with undo marks. `execute` hands the
 * name to the command stack, which calls back here: a mark is pushed at the start and popped at
 * the end, when the changes since then are merged or rolled back. Reactors nest through `m_outer`
 * with one registered at a time, so they must be destroyed in the reverse order of their
 * construction.
 */
#include "app/document/CmdReactor.h"

#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "drawing/editor/commands/OdEdCommandContext.h"
#include "toolkit/dialogs/MessageBox.h"
#include "view/CTessarIVView.h"

namespace {

constexpr const char* kRollbackFailed = "Can't repair database";

CmdReactor* attachedReactor = nullptr;

/// Returns the one that it replaces. Either may be null.
CmdReactor* attach(CmdReactor* reactor)
{
    if (attachedReactor)
        odedRegCmds().removeReactor(attachedReactor);
    if (reactor)
        odedRegCmds().addReactor(reactor);
    return std::exchange(attachedReactor, reactor);
}

} // namespace

CmdReactor::CmdReactor(CTessarIVDoc& document) : m_document(document), m_outer(attach(this)) {}

CmdReactor::~CmdReactor()
{
    attach(m_outer);
}

void CmdReactor::execute(const QString& name)
{
    m_lastInput = name.toUpper();
    odedRegCmds().executeCommand(m_lastInput, m_document.GetCommandContext());
}

void CmdReactor::commandWillStart(const OdEdCommand& command, OdEdCommandContext& context)
{
    if (!(command.flags & OdEdCommand::kNoHistory))
        theApp().SetRecentCmd(m_lastInput);
    OdDbDatabase& database = context.database();
    // A command without an undo marker still gets a checkpoint, so that its end finds a mark of
    // its own to pop.
    m_marks.push_back(command.flags & OdEdCommand::kNoUndoMarker ? database.undoCheckpoint()
                                                                 : database.startUndoRecord());
}

void CmdReactor::commandEnded(const OdEdCommand&, OdEdCommandContext& context)
{
    // A zoom in the middle of a command must not split that command's step.
    context.database().mergeUndoSince(takeMark());
}

void CmdReactor::commandCancelled(const OdEdCommand&, OdEdCommandContext& context)
{
    try {
        // The mark leaves the stack before the rollback runs, so a rollback that throws does not
        // disturb the marks of the outer commands.
        context.database().rollback(takeMark());
    } catch (const OdError& error) {
        theApp().ReportError(kRollbackFailed, error);
    } catch (...) {
        ShowErrorBox("Unknown error occurred...", kRollbackFailed);
    }
}

void CmdReactor::commandFailed(const OdEdCommand& command, OdEdCommandContext& context)
{
    commandCancelled(command, context);
}

const OdEdCommand* CmdReactor::unknownCommand(const QString& name, OdEdCommandContext& context)
{
    // The view may know the name; without a view or a match it is reported and null returned.
    if (const OdEdCommand* command = m_document.view() ? m_document.view()->FindEditorCommand(name) : nullptr)
        return command;
    context.userIO().putString(FormatText("Unknown command \"%s\".", name));
    return nullptr;
}

OdDbUndoMark CmdReactor::takeMark()
{
    // Needs a command under way, as `back` on an empty vector is undefined.
    const OdDbUndoMark mark = m_marks.back();
    m_marks.pop_back();
    return mark;
}
