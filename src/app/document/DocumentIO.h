// Who answers a document's prompts: the rest of the running command line, or else the view, or else the console
// dialog. Prompts are echoed with their answers, so that the console reads as a transcript.
#pragma once

#include "app/console/CUserIOConsole.h"
#include "drawing/editor/commands/ExStringIO.h"

class CTessarIVDoc;

class DocumentIO : public OdEdBaseIO {
public:
    explicit DocumentIO(CTessarIVDoc& document) : m_document(document) {}

    QString getString(const QString& prompt, OdEdOptions options, OdEdStringTracker* tracker) override;
    void putString(const QString& text) override;
    OdGePoint3d getPoint(const QString& prompt, OdEdOptions options, OdEdPointTracker* tracker) override;
    unsigned getKeyState() override;

    /// The tokens of the running command line that no prompt has taken yet.
    ExStringIO& macro() { return m_macro; }

private:
    CTessarIVDoc& m_document;
    ExStringIO m_macro;
    CUserIOConsole m_console;
};
