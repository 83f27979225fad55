// Watches the commands of one command line: it notes the recent command, makes each command one undo step, takes back
// one that is cancelled or fails, and answers for names that no module offers.
#pragma once

#include "drawing/database/OdDbDatabase.h"
#include "drawing/editor/commands/OdEdCommandStack.h"

class CTessarIVDoc;

class CmdReactor : public OdEdCommandStackReactor {
public:
    /// A line that starts while another waits for input takes over from that one's reactor until it ends.
    explicit CmdReactor(CTessarIVDoc& document);
    ~CmdReactor() override;
    CmdReactor(const CmdReactor&) = delete;

    void execute(const QString& name);

    void commandWillStart(const OdEdCommand& command, OdEdCommandContext& context) override;
    void commandEnded(const OdEdCommand& command, OdEdCommandContext& context) override;
    void commandCancelled(const OdEdCommand& command, OdEdCommandContext& context) override;
    void commandFailed(const OdEdCommand& command, OdEdCommandContext& context) override;
    const OdEdCommand* unknownCommand(const QString& name, OdEdCommandContext& context) override;

private:
    OdDbUndoMark takeMark();

    CTessarIVDoc& m_document;
    CmdReactor* m_outer;
    QString m_lastInput;
    /// One for each command under way: a command may run another by name.
    std::vector<OdDbUndoMark> m_marks;
};
