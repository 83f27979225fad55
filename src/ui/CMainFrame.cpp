/*
 * Builds the main window and sends commands to whoever handles them. A command from the ribbon
 * goes to RouteCommand(), which searches a chain made of the current drawing window's targets, the
 * frame and the targets added later. The same chain decides which ribbon buttons are enabled, each
 * time the event loop is about to wait. The frame also docks the panes, lists recent files, passes
 * on dropped files, and keeps its geometry and pane layout in the settings between runs.
 */
#include "ui/CMainFrame.h"

#include "app/CTessarIVApp.h"
#include "app/settings/RecentFiles.h"
#include "app/text/NumberText.h"
#include "drawing/database/runtime/OdError.h"
#include "toolkit/controls/CTsCaptionBar.h"
#include "toolkit/dialogs/MessageBox.h"
#include "toolkit/dialogs/WaitCursor.h"
#include "toolkit/look/LookColors.h"
#include "toolkit/look/Pictures.h"
#include "toolkit/ribbon/RibbonBar.h"
#include "toolkit/settings/SettingsSection.h"
#include "ui/frame/FrameStatusBar.h"
#include "ui/frame/RibbonTable.h"
#include "ui/frame/WindowsDialog.h"
#include "ui/layers/CLayerView.h"
#include "ui/properties/CTsProprieteView.h"
#include "view/CTessarIVView.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QDockWidget>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr char kTitle[] = "TessarIV";
constexpr QSize kFirstSize{1600, 1000};
constexpr int kPaneWidth = 332;

struct PaneDescription {
    const char* objectName;
    const char* caption;
    const char* icon;
};

// DockPane() looks its pane up with at(), which throws for a missing id, so a new PaneId needs an
// entry here. The object names are the keys under which Qt saves the places of the panes; changing
// one loses the saved place.
const std::map<PaneId, PaneDescription> kPanes{
    {PaneId::Properties, {"propertiesPane", "Propriétés", "properties"}},
    {PaneId::Layers, {"layersPane", "Affichage des Calques", "layers"}},
    {PaneId::Console, {"consolePane", "Console", "console"}},
    {PaneId::ProjectTree, {"projectTreePane", "Explorateur BRENVIK", "project-tree"}},
    {PaneId::SolarSettings, {"solarSettingsPane", "Paramètres SUNPLOTLT", "solar-settings"}},
};

SettingsSection profile()
{
    return SettingsSection(kSettingsSection);
}

// The first target that knows the command wins, even if its entry is disabled; later targets are
// then not asked.
const CommandMap::Entry* findHandler(const std::vector<CommandTarget*>& chain, CommandId id)
{
    for (CommandTarget* target : chain) {
        if (const CommandMap::Entry* entry = target->commands().find(id))
            return entry;
    }
    return nullptr;
}

} // namespace

// Must be read before the constructor body stores 1 under the same name. On the first start it is
// false, and DockPane() keeps the panes hidden.
CMainFrame::CMainFrame() : m_hasStartedBefore(profile().ReadInt("isDockSave") != 0)
{
    // The look comes first, since it may change the font by which the ribbon is measured.
    applyLook(ApplicationLook::Tessar);
    setWindowTitle(kTitle);
    setWindowIcon(namedIcon("tessar"));
    setAcceptDrops(true);
    setDockOptions(AllowNestedDocks | AllowTabbedDocks);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Fails when nothing has been saved yet, and the window then takes its first size, cut down to
    // what the screen offers.
    if (!restoreGeometry(profile().ReadBytes("WindowPlacement")))
        resize(kFirstSize.boundedTo(screen()->availableSize()));

    createRibbon();
    createDrawingArea();
    m_statusBar = new FrameStatusBar(*m_ribbon, this);
    setStatusBar(m_statusBar);
    // The panes do not exist yet. Qt remembers the places of docks that it cannot find, and
    // restoreDockWidget() in DockPane() claims them, so this must come before the panes are
    // created.
    restoreState(profile().ReadBytes("PanePlacement"));
    CreateDockingWindows();
    registerCommands();

    m_statusBar->followLook();
    profile().WriteInt("ApplicationLook", int(currentLook().look));
    SetupRibbon();
    profile().WriteInt("isDockSave", 1);
    // Runs whenever the events at hand are done, so handlers need not announce that their state
    // has changed.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &CMainFrame::UpdateCommandStates);
}

// The signals are cut first, because deleting windows changes the current one and would call
// showDocumentTitle(). Left to the base class, the children would go only after the members of
// this class.
CMainFrame::~CMainFrame()
{
    // The drawing windows and the panes call back while they go, so they must go while the frame is whole.
    m_mdiArea->disconnect(this);
    qDeleteAll(m_mdiArea->subWindowList());
    for (const auto& [id, pane] : m_panes)
        delete pane;
}

void CMainFrame::createRibbon()
{
    auto* top = new QWidget(this);
    m_ribbon = new RibbonBar(ribbonLayout(theApp().edition()), top);
    m_messageBar = new CTsCaptionBar(top);
    auto* column = new QVBoxLayout(top);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(m_ribbon);
    column->addWidget(m_messageBar);
    setMenuWidget(top);
    connect(m_ribbon, &RibbonBar::commandRequested, this, [this](int id) { RouteCommand(CommandId(id)); });

    QMenu& fileMenu = m_ribbon->applicationMenu();
    m_recentMenu = new QMenu("Documents &récents", &fileMenu);
    m_recentMenu->setIcon(namedIcon("file-recent"));
    // Goes in front of the save entry; if the menu has none, Qt puts it at the end.
    fileMenu.insertMenu(m_ribbon->findAction(ID_FILE_SAVE), m_recentMenu);
    connect(&fileMenu, &QMenu::aboutToShow, this, &CMainFrame::listRecentFiles);
}

void CMainFrame::listRecentFiles()
{
    m_recentMenu->clear();
    int number = 0;
    for (const QString& path : theApp().recentFiles().paths()) {
        // The number serves as the access key, and an ampersand in the path is doubled so that it
        // is shown: "A&B" as third file becomes "&3 A&&B".
        const QAction* entry =
            m_recentMenu->addAction('&' + QString::number(++number) + ' ' + QString(path).replace("&", "&&"));
        // Queued, so that the menu has finished with the click before the document opens. The path
        // is copied, since the entry is gone after the next clear().
        connect(
            entry, &QAction::triggered, this, [path] { theApp().OpenDocumentFile(path); }, Qt::QueuedConnection);
    }
    m_recentMenu->setEnabled(number > 0);
}

void CMainFrame::createDrawingArea()
{
    constexpr QRgb kEmptyArea = 0xe4e7eb;
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setBackground(QColor(kEmptyArea));
    // Creates the tab bar that findChild() looks for below, so it must come first.
    m_mdiArea->setViewMode(QMdiArea::TabbedView);
    m_mdiArea->setDocumentMode(true);
    m_mdiArea->setTabsClosable(true);
    m_mdiArea->setTabsMovable(true);
    m_mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    m_mdiArea->findChild<QTabBar*>()->setExpanding(false);
    m_mdiArea->findChild<QTabBar*>()->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(m_mdiArea);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        // A window is activated many times; the unique connection keeps its title from being
        // followed more than once. The window is null when none is active any more.
        if (window)
            connect(window, &QWidget::windowTitleChanged, this, &CMainFrame::showDocumentTitle, Qt::UniqueConnection);
        showDocumentTitle();
    });
}

// Other panes of the table enter through DockPane() when they are wanted, so until then Pane()
// answers null for them.
void CMainFrame::CreateDockingWindows()
{
    m_layersPane = new CLayerView;
    m_propertiesPane = new CTsProprieteView;
    DockPane(PaneId::Layers, m_layersPane);
    DockPane(PaneId::Properties, m_propertiesPane);
}

void CMainFrame::showDocumentTitle()
{
    const QMdiSubWindow* window = m_mdiArea->currentSubWindow();
    // Qt uses "[*]" as the place of its modified mark. A window titled "plan[*]" gives "plan -
    // TessarIV".
    setWindowTitle(window ? window->windowTitle().remove("[*]") + " - " + kTitle : kTitle);
}

void CMainFrame::registerCommands()
{
    // Goes through closeEvent(), so a drawing that refuses to close also stops this command.
    commands().on(ID_APP_EXIT, [this] { close(); });
    commands().on(ID_VIEW_PROPERTIES, [this] { TogglePane(PaneId::Properties); });
    commands().checkWhen(ID_VIEW_PROPERTIES, [this] { return IsPaneVisible(PaneId::Properties); });
    commands().on(ID_WINDOW_MANAGER, [this] { WindowsDialog(*this).exec(); });
    // The looks take consecutive ids in the order of allLooks(), so the ids must be declared in
    // that order. The handlers hold references to the entries, which must therefore outlive the
    // frame.
    int id = ID_FIRST_LOOK;
    for (const LookColors& colors : allLooks()) {
        commands().on(CommandId(id), [this, &colors] { OnApplicationLook(colors.look); });
        // The id moves on only here, after both calls for this look have used it.
        commands().checkWhen(CommandId(id++), [&colors] { return currentLook().look == colors.look; });
    }
}

void CMainFrame::AddCommandTarget(CommandTarget& target)
{
    // Only the pointer is kept, so the target must live as long as commands are routed.
    m_lastTargets.push_back(&target);
}

std::vector<CommandTarget*> CMainFrame::commandChain()
{
    std::vector<CommandTarget*> chain;
    const QMdiSubWindow* window = m_mdiArea->currentSubWindow();
    // A hidden window, or a widget that is no CommandTarget, adds nothing, and the chain starts
    // with the frame.
    auto* target = window && !window->isHidden() ? dynamic_cast<CommandTarget*>(window->widget()) : nullptr;
    for (; target; target = target->nextCommandTarget())
        chain.push_back(target);
    chain.push_back(this);
    chain.insert(chain.end(), m_lastTargets.begin(), m_lastTargets.end());
    return chain;
}

bool CMainFrame::RouteCommand(CommandId id)
{
    const CommandMap::Entry* entry = findHandler(commandChain(), id);
    // The state is asked afresh, since the ribbon shows that of the last idle moment. False means
    // that nothing ran; a handler that fails still counts as run.
    if (!entry || !entry->state().enabled)
        return false;

    // A copy, because closing a drawing destroys its handlers.
    const CommandMap::Handler run = entry->run;
    // An exception must not travel on through Qt's event loop, so it ends here as a message.
    try {
        run();
    } catch (const std::exception& error) {
        ShowErrorBox("L'opération a échoué.\n" + failureText(error));
    }
    return true;
}

void CMainFrame::UpdateCommandStates()
{
    // One chain serves all buttons in this pass. A command without a handler is greyed out.
    const std::vector<CommandTarget*> chain = commandChain();
    for (RibbonAction* action : m_ribbon->commandActions()) {
        const CommandMap::Entry* entry = findHandler(chain, CommandId(action->commandId()));
        const CommandState state = entry ? entry->state() : CommandState{.enabled = false};
        action->setState(state.enabled, state.checked);
    }
}

void CMainFrame::DockPane(PaneId id, QDockWidget* pane)
{
    const PaneDescription& description = kPanes.at(id);
    // Needed before restoreDockWidget(), which finds the saved place by this name.
    pane->setObjectName(description.objectName);
    pane->setWindowTitle(CTessarIVApp::Translate(description.caption));
    pane->setWindowIcon(namedIcon(description.icon));
    m_panes[id] = pane;
    pane->setParent(this);
    if (!restoreDockWidget(pane)) {
        addDockWidget(Qt::LeftDockWidgetArea, pane);
        resizeDocks({pane}, {kPaneWidth}, Qt::Horizontal);
    }

    const bool startsHidden =
        id == PaneId::Console || (id == PaneId::Properties && theApp().edition().offersPhotovoltaic());
    // Overrides the visibility that came with the saved layout: only the place is restored. The
    // console starts hidden in each run, as do the properties in an edition with photovoltaics.
    pane->setVisible(m_hasStartedBefore && !startsHidden);
}

QDockWidget* CMainFrame::Pane(PaneId id) const
{
    const auto pane = m_panes.find(id);
    return pane == m_panes.end() ? nullptr : pane->second;
}

bool CMainFrame::IsPaneVisible(PaneId id) const
{
    // Asks whether the pane itself was hidden; isVisible() would also be false while the frame is
    // not shown yet.
    return Pane(id) && !Pane(id)->isHidden();
}

void CMainFrame::ShowPane(PaneId id, bool show)
{
    if (QDockWidget* pane = Pane(id)) {
        pane->setVisible(show);
        // A pane that shares its place with others as tabs would otherwise stay behind them.
        if (show)
            pane->raise();
    }
}

void CMainFrame::TogglePane(PaneId id)
{
    ShowPane(id, !IsPaneVisible(id));
}

void CMainFrame::SetupRibbon()
{
    const AppSettings& settings = theApp().settings();
    SetRibbonEditText(ID_EDITGAP, FormatDouble(settings.isoGap));
    SetRibbonEditText(ID_EDITGAPTEXT, FormatDouble(settings.distTextIso));
    SetRibbonEditText(ID_EDITHEIGHTTEXT, FormatDouble(settings.heightTextIso));
    UpdateVisualStyleButton();
    TranslateRibbon();
}

void CMainFrame::TranslateRibbon()
{
    m_ribbon->translate(&CTessarIVApp::Translate);
}

void CMainFrame::UpdateVisualStyleButton()
{
    RibbonAction* button = m_ribbon->findAction(ID_AFFICHAGE_OMBRAGE_LISTE);
    const QMdiSubWindow* window = m_mdiArea->currentSubWindow();
    const auto* view = window ? qobject_cast<CTessarIVView*>(window->widget()) : nullptr;
    // Without a drawing in the current window the button keeps the label it had.
    if (button && view && !theApp().edition().offersPhotovoltaic())
        button->setLabel(view->visualStyleName() + "...");
}

int CMainFrame::RibbonChoice(CommandId id) const
{
    const RibbonAction* button = m_ribbon->findAction(id);
    // The ribbon is built for the edition, so a command may have no button. Reading then gives 0,
    // and the setter below does nothing.
    return button ? button->choice() : 0;
}

void CMainFrame::SetRibbonChoice(CommandId id, int index)
{
    if (RibbonAction* button = m_ribbon->findAction(id))
        button->setChoice(index);
}

QString CMainFrame::RibbonEditText(CommandId id) const
{
    const QLineEdit* edit = m_ribbon->findEdit(id);
    return edit ? edit->text() : QString();
}

void CMainFrame::SetRibbonEditText(CommandId id, const QString& text)
{
    if (QLineEdit* edit = m_ribbon->findEdit(id))
        edit->setText(text);
}

void CMainFrame::SetProgress(const QString& text, int lower, int upper)
{
    m_statusBar->setProgress(text, lower, upper);
}

void CMainFrame::SetProgressPos(int position)
{
    m_statusBar->setProgressPosition(position);
}

void CMainFrame::EchoCommand(const QString& text)
{
    const QString line = "> " + text;
    // The line appears in one place only: in the console while that pane is shown, otherwise in
    // the status bar, whose earlier text is blanked in the first case.
    const bool goesToConsole = IsPaneVisible(PaneId::Console);
    if (goesToConsole)
        emit promptEchoed(line);
    m_statusBar->setCommandText(goesToConsole ? " " : line);
}

void CMainFrame::LoadLayerPane(OdDbDatabase* database, CTessarIVView* view, bool refreshFilters)
{
    m_layersPane->LoadLayers(database, view, refreshFilters);
}

void CMainFrame::NotifyLayerCreated(const QString& name)
{
    m_layersPane->AddLayerRow(name, true, false);
}

void CMainFrame::OnApplicationLook(ApplicationLook look)
{
    const WaitCursor wait;
    applyLook(look);
    m_statusBar->followLook();
    profile().WriteInt("ApplicationLook", int(look));
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    for (QMdiSubWindow* window : m_mdiArea->subWindowList()) {
        // Hidden windows are not asked. The first refusal keeps the frame open, but windows that
        // have already closed stay closed.
        if (!window->isHidden() && !window->close()) {
            event->ignore();
            return;
        }
    }
    // Reached only when no window has refused. The constructor reads both values back under these
    // names.
    profile().WriteBytes("WindowPlacement", saveGeometry());
    profile().WriteBytes("PanePlacement", saveState());
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // One local file is enough to accept the drag; dropEvent() skips the other addresses.
    if (std::ranges::any_of(event->mimeData()->urls(), &QUrl::isLocalFile))
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    // Opening may take long or ask something, and the program that the files came from waits for the drop to end.
    for (const QUrl& url : event->mimeData()->urls()) {
        // Each file gets its own timer and its own copy of the path, because the event and its
        // data are gone by the time it fires.
        if (url.isLocalFile())
            QTimer::singleShot(0, this, [this, path = url.toLocalFile()] { emit fileDropped(path); });
    }
    event->acceptProposedAction();
}
