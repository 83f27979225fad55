// The main window: the ribbon, the message bar, the drawing windows, the panes around them and the status bar. It
// carries out few commands itself: it routes each command id to whoever handles it (see CommandMap.h).
#pragma once

#include "toolkit/look/ApplicationLook.h"
#include "ui/CommandMap.h"

#include <QMainWindow>
#include <QPointer>

#include <map>
#include <vector>

class CLayerView;
class CTessarIVView;
class CTsProprieteView;
class CTsCaptionBar;
class FrameStatusBar;
class OdDbDatabase;
class QDockWidget;
class QMdiArea;
class QMenu;
class RibbonBar;

enum class PaneId { Properties, Layers, Console, ProjectTree, SolarSettings };

class CMainFrame : public QMainWindow, public CommandTarget {
    Q_OBJECT

public:
    /// Takes the edition, the language and the terrain values from the application object.
    CMainFrame();
    ~CMainFrame() override;

    /// Holds the drawing windows. The widget of each is the first CommandTarget while that window is the current one.
    QMdiArea& mdiArea() const { return *m_mdiArea; }
    CTsProprieteView& propertiesPane() const { return *m_propertiesPane; }
    CLayerView& layersPane() const { return *m_layersPane; }
    RibbonBar& ribbon() const { return *m_ribbon; }
    CTsCaptionBar& messageBar() const { return *m_messageBar; }

    /// Puts the application or a workbench at the end of the chain. The target must outlive the frame.
    void AddCommandTarget(CommandTarget& target);

    /// Returns when the command has ended; false when it is disabled or nobody handles it.
    bool RouteCommand(CommandId id);

    /// Greys and checks the buttons now. It also happens whenever the program falls idle.
    void UpdateCommandStates();

    /// Takes a pane over and gives it its caption, icon, place and first visibility.
    void DockPane(PaneId id, QDockWidget* pane);

    /// Null for a pane that this edition lacks; the three functions after it then do nothing.
    QDockWidget* Pane(PaneId id) const;
    bool IsPaneVisible(PaneId id) const;
    void ShowPane(PaneId id, bool show);
    void TogglePane(PaneId id);

    /// Brings the terrain edits, the visual style button and the language of the ribbon up to date.
    void SetupRibbon();
    void TranslateRibbon();
    void UpdateVisualStyleButton();

    /// The item last chosen in a gallery, or under "Ortho" or "Isometrique", counted from 0. The button itself takes
    /// the picture of the choice, and a gallery its texts, before the command is routed.
    int RibbonChoice(CommandId id) const;
    void SetRibbonChoice(CommandId id, int index);

    /// An edit box of the ribbon sends its id when the user has finished typing.
    QString RibbonEditText(CommandId id) const;
    void SetRibbonEditText(CommandId id, const QString& text);

    /// Starts the progress display; an empty text ends it. Both functions paint at once.
    void SetProgress(const QString& text, int lower, int upper);
    void SetProgressPos(int position);

    /// Shows "> text" on the status bar, or sends it to the console's prompt line while the console is visible.
    void EchoCommand(const QString& text);

    void LoadLayerPane(OdDbDatabase* database, CTessarIVView* view, bool refreshFilters);
    void NotifyLayerCreated(const QString& name);

    void OnApplicationLook(ApplicationLook look);

signals:
    /// For the console.
    void promptEchoed(const QString& text);

    /// For the application, once for each file dropped on the window.
    void fileDropped(const QString& path);

protected:
    /// Closes the drawing windows one by one; any of them may refuse.
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createRibbon();
    void createDrawingArea();
    void CreateDockingWindows();
    void listRecentFiles();
    void showDocumentTitle();
    void registerCommands();
    std::vector<CommandTarget*> commandChain();

    RibbonBar* m_ribbon = nullptr;
    CTsCaptionBar* m_messageBar = nullptr;
    QMdiArea* m_mdiArea = nullptr;
    FrameStatusBar* m_statusBar = nullptr;
    CTsProprieteView* m_propertiesPane = nullptr;
    CLayerView* m_layersPane = nullptr;
    QMenu* m_recentMenu = nullptr;
    std::map<PaneId, QPointer<QDockWidget>> m_panes;
    std::vector<CommandTarget*> m_lastTargets;
    bool m_hasStartedBefore = false;
};
