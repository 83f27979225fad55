/*
 * Ties one drawing database to its console, its command context and its file. A command line goes
 * through ExecuteCommand to runLine, which feeds its tokens to the commands as a macro;
 * ExecuteCommand then reports what went wrong and updates the views whatever the outcome. Both
 * ways of saving end in OnSaveDocument, which takes over the new path and type only once the write
 * has succeeded. Undo and redo share stepThroughHistory, which hands the step to the view when
 * there is one.
 */
#include "app/CTessarIVDoc.h"

#include "app/CTessarIVApp.h"
#include "app/ShellExtensions.h"
#include "app/document/CmdReactor.h"
#include "app/document/DocumentIO.h"
#include "app/files/OpenFile.h"
#include "app/files/SaveFormats.h"
#include "app/settings/RecentFiles.h"
#include "drawing/database/NewDrawing.h"
#include "drawing/database/runtime/OdError.h"
#include "drawing/database/undo/OdDbTransaction.h"
#include "drawing/editor/commands/OdEdCommandContext.h"
#include "drawing/entities/solids/OdDbModelerGeometry.h"
#include "toolkit/dialogs/FileDialogs.h"
#include "toolkit/dialogs/MessageBox.h"
#include "toolkit/dialogs/WaitCursor.h"
#include "ui/CMainFrame.h"
#include "view/CTessarIVView.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

namespace {

constexpr const char* kPageSetupCommand = "PageSetup";

/// Its changes have been undone already, by the command's reactor.
QString commandFailureText(const std::exception* error)
{
    return "La commande a échoué et a été annulée ; le dessin est resté tel qu'il était.\n" +
           (error ? failureText(*error) : QStringLiteral("La cause de l'échec est inconnue."));
}

bool hasDwgName(const QString& path)
{
    // An empty path fails the test too, so a drawing never saved goes to Save As; "PLAN.DWG"
    // passes and "plan.dxf" does not.
    return QStringList{"dwg", "tig", "dsf"}.contains(path.right(3), Qt::CaseInsensitive);
}

QImage thumbnailOf(const CTessarIVView& view)
{
    constexpr QSize kLargest(256, 192);
    // Fits within the limit with its proportions kept: a canvas of 1024 by 512 becomes 256 by 128.
    return view.canvas().grab().toImage().scaled(kLargest, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QString firstToken(const QString& line)
{
    static const QRegularExpression separator("[ \t\r\n]");
    // Without a separator indexOf gives -1, and left(-1) returns the whole line; runLine relies on
    // this to recognise a line of one token.
    return line.left(line.indexOf(separator));
}

} // namespace

std::unique_ptr<CTessarIVDoc> CTessarIVDoc::OnNewDocument(const QString& title)
{
    return std::unique_ptr<CTessarIVDoc>(new CTessarIVDoc(createDrawing(), title));
}

std::unique_ptr<CTessarIVDoc> CTessarIVDoc::OnOpenDocument(const QString& path, bool recover)
{
    const DrawingReadResult opened = OpenFile(path, recover);
    if (!opened.database)
        return nullptr;
    // Warnings are gathered first because the console that shows them comes with the document,
    // which is built last.
    QStringList warnings = opened.warnings + undrawnShapesOf(*opened.database);
    for (const auto& complete : theApp().extensions().drawingOpened)
        warnings += complete(*opened.database);

    // Built after the extensions have run: the constructor clears the undo history and marks the
    // drawing saved, so their changes can neither be undone nor prompt for a save.
    std::unique_ptr<CTessarIVDoc> document(new CTessarIVDoc(opened.database, {}));
    document->setPath(path);
    for (const QString& warning : warnings)
        document->putString(warning);
    return document;
}

// The context is given the console and the database, so both are built before it and, as members
// are destroyed in reverse order, outlive it.
CTessarIVDoc::CTessarIVDoc(OdDbDatabasePtr database, const QString& title)
    : m_database(std::move(database)),
      m_io(std::make_unique<DocumentIO>(*this)),
      m_context(std::make_unique<OdEdCommandContext>(*m_io, *m_database)),
      m_title(title)
{
    m_database->clearUndoHistory();
    m_database->markSaved();
    registerCommands();
}

CTessarIVDoc::~CTessarIVDoc() = default;

void CTessarIVDoc::registerCommands()
{
    commands().on(ID_FILE_SAVE, [this] { OnFileSave(); });
    commands().on(ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
    commands().on(ID_EDIT_UNDO, [this] { OnEditUndo(); });
    commands().on(ID_EDIT_REDO, [this] { OnEditRedo(); });
    commands().on(ID_XREF_MANAGER, [this] { OnXrefManager(); });
    commands().on(ID_FILE_EXPORT_PDF, [] { ShowMessageBox("TD_PdfExport.tx est manquant", {}, QMessageBox::NoIcon); });
    for (const auto& [id, handler] : theApp().extensions().commandHandlers)
        commands().on(id, [this, run = handler] { run(*this); });
}

void CTessarIVDoc::setPath(const QString& path)
{
    m_path = path;
    m_title = QFileInfo(path).fileName();
    theApp().recentFiles().add(path);
}

bool CTessarIVDoc::IsModified() const
{
    return m_database->isModified();
}

QString CTessarIVDoc::proposedExportPath(const QString& extension) const
{
    return withExtension(m_path.isEmpty() ? m_title : m_path, extension);
}

bool CTessarIVDoc::OnFileSave()
{
    if (!hasDwgName(m_path))
        return OnFileSaveAs();
    return OnSaveDocument(m_path, {m_saveType, m_database->currentFormat().version});
}

bool CTessarIVDoc::OnFileSaveAs()
{
    const std::optional<SaveTarget> target = PromptSaveFileName(*m_database, m_path.isEmpty() ? m_title : m_path);
    return target && OnSaveDocument(target->path, target->format);
}

bool CTessarIVDoc::OnSaveDocument(const QString& path, OdDbFileFormat format)
{
    QStringList losses;
    try {
        const WaitCursor waitCursor;
        DrawingWriteOptions options{.format = format};
        if (m_view)
            m_view->SyncViewportFromView(false);
        if (m_view && format.type == OdDb::kDwg && theApp().settings().savePreview)
            options.preview = thumbnailOf(*m_view);
        losses = saveDrawingFile(*m_database, path, options);
    } catch (const std::exception& error) {
        ShowErrorBox("Error while writing DB.\n" + failureText(error));
        return false;
    }

    // Reached only after a successful write; a failed one leaves path, title and type alone, so
    // the next save still aims at the old file.
    m_saveType = format.type;
    setPath(path);
    for (const QString& loss : losses)
        putString(loss);
    UpdateAllViews();
    return true;
}

bool CTessarIVDoc::CanCloseFrame()
{
    if (m_view) {
        m_view->OnEscape();
        if (!m_view->CanCloseView())
            return false;
    }
    // A command's own frames are still on the stack, and use this document.
    if (isCommandRunning())
        return false;
    if (!IsModified())
        return true;

    const auto answer = AskMessageBox(FormatText("Enregistrer les modifications apportées à %s ?", m_title),
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Yes closes only if the save succeeds, so a failed write or a dismissed file prompt keeps the
    // window open, as Cancel does.
    return answer == QMessageBox::No || (answer == QMessageBox::Yes && OnFileSave());
}

void CTessarIVDoc::ExecuteCommand(const QString& line, bool echo)
{
    // A cancel is silent, an OdError becomes a line on the console, and anything else opens a box.
    // Handlers are tried in order, so the general ones stay last.
    try {
        runLine(line, echo);
        if (m_view)
            m_view->SyncViewportFromView(false);
    } catch (const OdEdException&) {
        // Cancelled, and already undone.
    } catch (const OdError& error) {
        putString(error.description());
    } catch (const std::exception& error) {
        ShowErrorBox(commandFailureText(&error));
    } catch (...) {
        ShowErrorBox(commandFailureText(nullptr));
    }
    UpdateAllViews();
}

void CTessarIVDoc::runLine(const QString& line, bool echo)
{
    if (line.isEmpty() || line.startsWith('('))
        return;

    CmdReactor reactor(*this);
    m_context->setArbitraryData("DynamicSubEntHlt", theApp().settings().dynamicSubEntHighlight.get());
    m_context->setPickfirst(GetWorkingSelectionSet());

    // The tokens of a line answer only its own commands, however it ends.
    const bool isOneToken = firstToken(line) == line;
    // A line of one token runs with an empty macro, so an outer command's line does not answer its
    // prompts. The outer macro comes back on return or throw, which lets a running command call
    // ExecuteCommand itself.
    const ExStringIO outerMacro = std::exchange(m_io->macro(), ExStringIO(isOneToken ? QString() : line));
    const auto restoreMacro = qScopeGuard([&] { m_io->macro() = outerMacro; });

    if (isOneToken) {
        if (echo)
            putString("Command: " + line);
        reactor.execute(line);
    }
    while (!m_io->macro().isEof()) {
        const QString name = m_io->getString("Command:", 0, nullptr);
        // An empty answer falls back on the stored command, by name only: "ZOOM E" gives ZOOM.
        const QString nameOrRecent = name.isEmpty() ? firstToken(theApp().settings().recentCommand) : name;
        if (!nameOrRecent.isEmpty())
            reactor.execute(nameOrRecent);
    }
}

bool CTessarIVDoc::isCommandRunning() const
{
    return m_context->isCommandRunning();
}

OdDbSelectionSet& CTessarIVDoc::GetWorkingSelectionSet() const
{
    return m_context->workingSelectionSet();
}

void CTessarIVDoc::putString(const QString& text)
{
    m_io->putString(text);
}

void CTessarIVDoc::OnEditUndo()
{
    stepThroughHistory(&OdDbDatabase::undo);
}

void CTessarIVDoc::OnEditRedo()
{
    stepThroughHistory(&OdDbDatabase::redo);
}

void CTessarIVDoc::stepThroughHistory(void (OdDbDatabase::*step)())
{
    // Captures by value, since the view may run it after this function has returned.
    const auto takeStep = [this, step] {
        try {
            (database().*step)();
        } catch (const OdError& error) {
            putString(error.description());
        }
        RefreshLayerPane();
        UpdateAllViews();
    };
    if (m_view)
        m_view->AfterCommandsEnd(takeStep);
    else
        takeStep();
}

void CTessarIVDoc::OnXrefManager()
{
    ExecuteCommand("_XREFMAN ");
}

void CTessarIVDoc::OnPageSetup()
{
    const auto& showDialog = theApp().extensions().pageSetupDialog;
    if (!showDialog || odedRegCmds().lookupCmd(kPageSetupCommand))
        return;
    if (m_view)
        m_view->SyncViewportFromView(true);

    // Registered for this one call, so the references it captures stay valid as long as it can
    // run. The transaction is committed only if the dialog was accepted.
    odedRegCmds().addCommand({kPageSetupCommand, kPageSetupCommand, kPageSetupCommand, [&](OdEdCommandContext&) {
                                  OdDbTransaction transaction(*m_database);
                                  if (showDialog(*this))
                                      transaction.commit();
                              }});
    // The trailing blank makes this more than one token, so runLine reads the name from the macro
    // and skips its own echo.
    ExecuteCommand(kPageSetupCommand + QString(' '));
    // If the command stayed registered, the lookup above would turn away every later call.
    // ExecuteCommand reports command failures itself, so this line is reached after one too.
    odedRegCmds().removeGroup(kPageSetupCommand);
}

void CTessarIVDoc::RefreshLayerPane()
{
    if (theApp().activeDocument() == this)
        theApp().mainFrame()->LoadLayerPane(m_database.get(), m_view, true);
}

void CTessarIVDoc::UpdateAllViews()
{
    m_database->flushChanges();
    if (m_view)
        m_view->Redraw();
    emit changed();
}
