// One open drawing: its database, its file, and the context in which commands run on it. Every command, wherever it
// comes from, goes through `ExecuteCommand`. A document always has a database; its window (`CChildFrame`) owns it.
#pragma once

#include "drawing/database/filing/OdDbFileFormat.h"
#include "drawing/database/runtime/OdSmartPtr.h"
#include "ui/CommandMap.h"

#include <QObject>
#include <QString>

#include <memory>

class CTessarIVView;
class DocumentIO;
class OdDbDatabase;
class OdDbSelectionSet;
class OdEdCommandContext;

class CTessarIVDoc : public QObject, public CommandTarget {
    Q_OBJECT

public:
    /// An empty metric drawing.
    static std::unique_ptr<CTessarIVDoc> OnNewDocument(const QString& title);
    /// Reads, recovers or imports a file. Null when that fails, which the user has then been told.
    static std::unique_ptr<CTessarIVDoc> OnOpenDocument(const QString& path, bool recover = false);
    ~CTessarIVDoc() override;

    OdDbDatabase& database() const { return *m_database; }
    /// Null until the window is made, and once it has gone.
    CTessarIVView* view() const { return m_view; }
    void setView(CTessarIVView* view) { m_view = view; }

    /// Empty for a drawing that has never been saved.
    const QString& GetPathName() const { return m_path; }
    const QString& GetTitle() const { return m_title; }
    bool IsModified() const;
    /// What an export proposes: the drawing's file with another extension, such as ".pdf".
    QString proposedExportPath(const QString& extension) const;

    /// Each answers whether the drawing was saved; the user has been told of a failure.
    bool OnFileSave();
    bool OnFileSaveAs();
    /// Cancels a waiting command, which refuses the close this once; otherwise offers to save what has changed.
    bool CanCloseFrame();

    /// Runs a command's name, followed by any answers to its prompts, all separated by blanks, and returns when it has
    /// ended. A command that is cancelled or fails is undone. Nothing is thrown.
    void ExecuteCommand(const QString& line, bool echo = true);
    bool isCommandRunning() const;
    OdEdCommandContext& GetCommandContext() const { return *m_context; }
    OdDbSelectionSet& GetWorkingSelectionSet() const;
    /// Writes to the console and to the status line.
    void putString(const QString& text);

    void OnEditUndo();
    void OnEditRedo();
    void OnXrefManager();
    void OnPageSetup();

    void RefreshLayerPane();
    /// Repaints the view and emits `changed`.
    void UpdateAllViews();

signals:
    /// After each command line, undo, redo and save.
    void changed();

private:
    CTessarIVDoc(OdSmartPtr<OdDbDatabase> database, const QString& title);

    void registerCommands();
    void setPath(const QString& path);
    bool OnSaveDocument(const QString& path, OdDbFileFormat format);
    void runLine(const QString& line, bool echo);
    void stepThroughHistory(void (OdDbDatabase::*step)());

    OdSmartPtr<OdDbDatabase> m_database;
    std::unique_ptr<DocumentIO> m_io;
    std::unique_ptr<OdEdCommandContext> m_context;
    CTessarIVView* m_view = nullptr;
    QString m_path;
    QString m_title;
    OdDb::SaveType m_saveType = OdDb::kDwg;
};
