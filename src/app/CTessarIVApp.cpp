/*
 * Runs the program from start to end and connects its windows with its drawings. Start-up
 * registers the drawing classes, loads the modules the edition wants, builds the main window with
 * its panes and commands, then opens the files. Each drawing belongs to its child window, so the
 * list of open documents and the active one are read from the MDI area, not stored. Shut-down goes
 * the other way: windows first, then what the extensions hold, then the modules.
 */
#include "app/CTessarIVApp.h"

#include "app/AppHostServices.h"
#include "app/CTessarIVDoc.h"
#include "app/ShellExtensions.h"
#include "app/console/CConsoleDock.h"
#include "app/dialogs/CAboutDlg.h"
#include "app/dialogs/CSplash.h"
#include "app/document/CChildFrame.h"
#include "app/files/OpenFile.h"
#include "app/network/UpdateCheck.h"
#include "app/settings/RecentFiles.h"
#include "drawing/database/runtime/OdRxModule.h"
#include "drawing/entities/StandardClasses.h"
#include "toolkit/controls/CTsCaptionBar.h"
#include "toolkit/controls/EscapeWatch.h"
#include "toolkit/controls/HeldKey.h"
#include "toolkit/dialogs/FileDialogs.h"
#include "toolkit/dialogs/MessageBox.h"
#include "toolkit/look/Pictures.h"
#include "ui/CMainFrame.h"
#include "view/CTessarIVView.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMdiArea>
#include <QTranslator>

#include <clocale>

namespace {

constexpr const char* kProgramName = "TessarIV";

// Set in the constructor's body and cleared last in the destructor. `theApp()` dereferences it
// unchecked, so code that may run outside that span must use `runningApp()`.
CTessarIVApp* currentApp = nullptr;

bool startDrawingLayer()
{
    try {
        registerStandardClasses();
        return true;
    } catch (const OdError& error) {
        ShowErrorBox(FormatText("Teigha Initialization error : \n %s", error.description()));
    } catch (...) {
        ShowErrorBox("Teigha Initialization error");
    }
    return false;
}

/// Without those that have been closed, and only wait to be deleted.
std::vector<CChildFrame*> drawingWindows(const CMainFrame* frame)
{
    std::vector<CChildFrame*> windows;
    // A missing main window gives an empty list, so callers need no check before start-up or after
    // shut-down.
    for (QMdiSubWindow* window : frame ? frame->mdiArea().subWindowList() : QList<QMdiSubWindow*>()) {
        if (auto* child = qobject_cast<CChildFrame*>(window); child && !child->isHidden())
            windows.push_back(child);
    }
    return windows;
}

CChildFrame* frontDrawingWindow(const CMainFrame* frame)
{
    // The current window, unlike the active one, stays the same while another program has the
    // focus.
    return frame ? qobject_cast<CChildFrame*>(frame->mdiArea().currentSubWindow()) : nullptr;
}

} // namespace

CTessarIVApp& theApp()
{
    return *currentApp;
}

CTessarIVApp* runningApp()
{
    return currentApp;
}

CTessarIVApp::CTessarIVApp(const Edition& edition)
    : m_edition(edition),
      m_recentFiles(std::make_unique<RecentFiles>()),
      m_extensions(std::make_unique<ShellExtensions>()),
      m_hostServices(std::make_unique<AppHostServices>()),
      m_helpKey(std::make_unique<HeldKey>(Qt::Key_F1))
{
    // The members are built by now, so their constructors still get null from `runningApp()`.
    currentApp = this;
    m_translator.Fill();
    m_translator.setLanguage(m_settings.language);
}

CTessarIVApp::~CTessarIVApp()
{
    // Runs while `currentApp` is still set, because drawings and windows may ask for the
    // application as they go. If the program has already called it, the main window is gone and
    // its drawings are not dropped twice.
    ExitInstance();
    currentApp = nullptr;
}

bool CTessarIVApp::InitInstance(const StartOptions& options)
{
    QApplication::setApplicationName(kProgramName);
    QApplication::setDesktopFileName(kProgramName);
    QApplication::setWindowIcon(namedIcon("tessar"));
    installLanguage();

    CSplash splash(namedPicture("splash"), FormatText("File Version : %s", GetOwnVersionText()));
    const bool showsSplash = options.splashTime.count() > 0;
    if (showsSplash)
        splash.ShowSplash();
    m_recentFiles->prune();
    // Without the standard classes there is nothing to go on with: the user has seen the error,
    // and start-up ends before a main window exists.
    if (!startDrawingLayer())
        return false;
    LoadModules();
    if (showsSplash)
        splash.keepShowing(options.splashTime);
    splash.hide();

    // Comes after the modules, since the pane factories in the extensions are read just once,
    // while the window is built. A factory set later would get no pane.
    createMainFrame();
    m_mainFrame->show();
    if (options.files.isEmpty())
        OnFileNew();
    for (const QString& path : options.files)
        OpenDocumentFile(path);
    // False when not one drawing is open, for instance when the only file named could not be read.
    return activeDocument() != nullptr;
}

void CTessarIVApp::ExitInstance()
{
    if (m_mainFrame) {
        // Deleting the windows one by one would make Qt activate the next each time, and each
        // would be handled as a switch of drawing.
        m_mainFrame->mdiArea().blockSignals(true);
        // Deleted, not closed, so no window gets a close event in which it could ask about unsaved
        // changes.
        qDeleteAll(m_mainFrame->mdiArea().subWindowList());
    }
    // The prompt belongs to the console pane and dies with the main window.
    m_commandPrompt = nullptr;
    m_mainFrame.reset();
    // An empty set takes the place of the old one before the modules go, as the factories in it
    // may be code of those modules.
    m_extensions = std::make_unique<ShellExtensions>();
    odrxDynamicLinker().unloadAll();
    // The colours in force at the end are those that the next start reads, stored or not.
    m_settings.modelBackground.store();
    m_settings.paperBackground.store();
}

void CTessarIVApp::installLanguage()
{
    // Qt has taken the user's locale, and the libraries would write "1,5" into files.
    std::setlocale(LC_NUMERIC, "C");

    if (m_translator.language() != CTsTranslate::kFrench)
        return;
    // Kept in a member, because the application does not take ownership of a translator, and its
    // texts last only as long as it does.
    m_qtTranslator = std::make_unique<QTranslator>();
    if (m_qtTranslator->load("qtbase_fr", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(m_qtTranslator.get());
}

void CTessarIVApp::LoadModules()
{
    // The flag tells whether the edition wants the module. Without terrain,
    // "CTessarCommandsMNTModule" is left out, while "CTessarCustObjsMNTModule" is still loaded.
    const std::pair<const char*, bool> modules[] = {
        {"CTessarCommandsModule", true},
        {"TsCustObjsModule", true},
        {"QRTCommandsModule", m_edition.offersGroundWorks()},
        {"QRTCustObjsBrenvikModule", m_edition.offersGroundWorks()},
        {"CTessarCommandsMNTModule", m_edition.terrain},
        {"CTessarCustObjsMNTModule", true},
        {"AcDbPointCloudObj", true},
        {"TD_PdfExport", true},
        {"PlotSettingsValidator", true},
    };
    try {
        for (const auto& [name, isWanted] : modules) {
            // A module that was not registered is passed over in silence. One that throws ends the
            // loop, so those after it in the table stay unloaded, yet start-up goes on once the
            // error is shown.
            if (isWanted && odrxDynamicLinker().hasModule(name))
                odrxDynamicLinker().loadModule(name);
        }
    } catch (const OdError& error) {
        ReportError({}, error);
    }
}

void CTessarIVApp::createMainFrame()
{
    m_mainFrame = std::make_unique<CMainFrame>();
    createPanes();
    registerCommands();
    m_mainFrame->AddCommandTarget(*this);

    QObject::connect(&m_mainFrame->mdiArea(), &QMdiArea::subWindowActivated, [this] { onDrawingWindowActivated(); });
    QObject::connect(m_mainFrame.get(), &CMainFrame::fileDropped,
                     [this](const QString& path) { OpenDocumentFile(path); });
}

void CTessarIVApp::createPanes()
{
    auto* console = new CConsoleDock;
    m_commandPrompt = &console->prompt();
    m_mainFrame->DockPane(PaneId::Console, console);
    QObject::connect(m_mainFrame.get(), &CMainFrame::promptEchoed, m_commandPrompt, &CCommandPrompt::SetPromptText);
    // What is typed in the console goes to the view of the front drawing; with none open it is
    // dropped.
    QObject::connect(m_commandPrompt, &CCommandPrompt::characterTyped, [this](QChar character) {
        if (CTessarIVDoc* document = activeDocument())
            document->view()->TypeCharacter(character);
    });

    const auto dock = [this](PaneId id, const ShellExtensions::PaneFactory& create) {
        // An extension that has set no factory gets no pane, not an empty one.
        if (!create)
            return;
        auto* pane = new QDockWidget;
        pane->setWidget(create());
        m_mainFrame->DockPane(id, pane);
    };
    if (m_edition.offersGroundWorks())
        dock(PaneId::ProjectTree, m_extensions->projectTreePane);
    if (m_edition.offersPhotovoltaic()) {
        dock(PaneId::SolarSettings, m_extensions->solarSettingsPane);
        m_mainFrame->ShowPane(PaneId::Layers, false);
    }
}

void CTessarIVApp::registerCommands()
{
    commands().on(ID_FILE_NEW, [this] { OnFileNew(); });
    commands().on(ID_FILE_OPEN, [this] { OnFileOpen(); });
    commands().on(ID_FILE_RECOVER, [this] { OnFileOpen(true); });
    // Takes the front window as given; the condition on the next line is what ties the command to
    // an open drawing.
    commands().on(ID_FILE_CLOSE, [this] { frontDrawingWindow(mainFrame())->close(); });
    commands().enableWhen(ID_FILE_CLOSE, [this] { return activeDocument() != nullptr; });
    commands().on(ID_VIEW_CONSOLE, [this] { m_mainFrame->TogglePane(PaneId::Console); });
    commands().checkWhen(ID_VIEW_CONSOLE, [this] { return m_mainFrame->IsPaneVisible(PaneId::Console); });
    commands().on(ID_APP_ABOUT, [this] { CAboutDlg(mainFrame()).exec(); });
    commands().on(ID_CHECK_UPDATE, OnCheckUpdate);
}

QString CTessarIVApp::Translate(const QString& text)
{
    // Without an application, as in the tools, the French text comes back as it is.
    return currentApp ? currentApp->m_translator.Translate(text) : text;
}

CTessarIVDoc* CTessarIVApp::activeDocument() const
{
    const CChildFrame* window = frontDrawingWindow(mainFrame());
    return window ? &window->document() : nullptr;
}

std::vector<CTessarIVDoc*> CTessarIVApp::documents() const
{
    std::vector<CTessarIVDoc*> documents;
    for (const CChildFrame* window : drawingWindows(mainFrame()))
        documents.push_back(&window->document());
    return documents;
}

CTessarIVDoc* CTessarIVApp::OnFileNew()
{
    // Names run TessarIV1, TessarIV2 and so on. The number only rises, so closing a drawing does
    // not free its name.
    return showDocument(CTessarIVDoc::OnNewDocument(kProgramName + QString::number(++m_newDrawingCount)));
}

void CTessarIVApp::OnFileOpen(bool recover)
{
    const QString path = ShowOpenFileDialog(openFileFilters());
    if (!path.isEmpty())
        OpenDocumentFile(path, recover);
}

CTessarIVDoc* CTessarIVApp::OpenDocumentFile(const QString& path, bool recover)
{
    const QFileInfo file(path);
    for (CChildFrame* window : drawingWindows(mainFrame())) {
        // Comparing file infos, not strings, matches two spellings of the same path. The existence
        // test comes first because the comparison means nothing for files that do not exist, and a
        // new drawing may have no file. For a drawing already open, `recover` has no effect.
        if (file.exists() && QFileInfo(window->document().GetPathName()) == file) {
            window->ActivateFrame();
            return &window->document();
        }
    }

    std::unique_ptr<CTessarIVDoc> document = CTessarIVDoc::OnOpenDocument(file.absoluteFilePath(), recover);
    SetStatusText({});
    return document ? showDocument(std::move(document)) : nullptr;
}

CTessarIVDoc* CTessarIVApp::showDocument(std::unique_ptr<CTessarIVDoc> document)
{
    // The window takes over the document, and the MDI area the window.
    auto* window = new CChildFrame(std::move(document));
    m_mainFrame->mdiArea().addSubWindow(window);
    window->ActivateFrame();
    // Called directly, so that the switch is done on return whether or not Qt has sent its signal.
    // If it has, the second call finds the document already noted and does nothing.
    onDrawingWindowActivated();
    return &window->document();
}

void CTessarIVApp::onDrawingWindowActivated()
{
    // Qt also reports the same window again whenever the program gets the focus back.
    CChildFrame* window = frontDrawingWindow(mainFrame());
    // The pointer turns null by itself when its document is deleted, so closing a drawing leaves
    // nothing stale to compare with or to cancel.
    if (!window || m_lastActivated == &window->document())
        return;
    // A prompt is an event loop, and one that waits in the drawing left behind would lie under any prompt of this
    // one: that drawing would take no answer until this one's had ended. Leaving a drawing cancels its prompt.
    if (m_lastActivated && m_lastActivated->view() && m_lastActivated->view()->isWaitingForInput())
        m_lastActivated->view()->OnEscape();
    // Noted before the window is told, so that a repeated signal for it during that call ends at
    // the test above.
    m_lastActivated = &window->document();
    window->OnMDIActivate();
}

void CTessarIVApp::SetStatusText(const QString& text)
{
    if (m_mainFrame)
        m_mainFrame->EchoCommand(text);
}

void CTessarIVApp::BeginProgress(const QString& text, int lower, int upper)
{
    // Made at the first progress and then kept. The restart forgets an earlier Escape, which would
    // otherwise cancel the new work at once.
    if (!m_progressEscape)
        m_progressEscape = std::make_unique<EscapeWatch>();
    m_progressEscape->restart();
    if (m_mainFrame)
        m_mainFrame->SetProgress(text, lower, upper);
}

void CTessarIVApp::SetProgressPos(int position)
{
    if (m_mainFrame)
        m_mainFrame->SetProgressPos(position);
}

bool CTessarIVApp::IsProgressCancelled()
{
    // False as long as no progress has ever begun.
    return m_progressEscape && m_progressEscape->wasPressed();
}

void CTessarIVApp::ShowMessageBarText(const QString& text)
{
    if (!m_mainFrame)
        return;
    m_mainFrame->messageBar().SetHighlightColor(CTsCaptionBar::kOrange);
    m_mainFrame->messageBar().SetText(text);
}

void CTessarIVApp::ClearMessageBar()
{
    if (m_mainFrame)
        m_mainFrame->messageBar().SetText(CTsCaptionBar::kIdleText);
}

void CTessarIVApp::ReportError(const QString& caption, const OdError& error)
{
    ShowErrorBox(error.description(), caption);
}

void CTessarIVApp::SetRecentCmd(const QString& name)
{
    // An empty name keeps the last command, and an unchanged one is not set again.
    if (!name.isEmpty() && name != m_settings.recentCommand.get())
        m_settings.recentCommand.set(name);
}

bool CTessarIVApp::isHelpKeyDown() const
{
    return m_helpKey->isDown();
}
