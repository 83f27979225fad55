// The application: it starts and ends the program, and holds what all drawings share (the edition, the settings, the
// dictionary, the main window, the open documents). There is one at a time, which `theApp()` gives.
#pragma once

#include "app/settings/AppSettings.h"
#include "app/settings/Edition.h"
#include "app/text/CTsTranslate.h"
#include "app/text/FormatText.h"
#include "ui/CommandMap.h"

#include <QPointer>
#include <QStringList>

#include <chrono>
#include <memory>
#include <vector>

class AppHostServices;
class CCommandPrompt;
class CMainFrame;
class CTessarIVDoc;
class EscapeWatch;
class HeldKey;
class OdError;
class QTranslator;
class RecentFiles;
class ShellExtensions;

class CTessarIVApp : public CommandTarget {
public:
    struct StartOptions {
        /// Opened once the main window is up. With none, the program starts on a new drawing.
        QStringList files;
        std::chrono::milliseconds splashTime{3500};
    };

    /// Reads the settings. Until `InitInstance` there is no window, and what would show in one is dropped.
    explicit CTessarIVApp(const Edition& edition = {});
    ~CTessarIVApp() override;

    /// Loads the modules, which must have been registered, and shows the main window. False ends the program.
    bool InitInstance(const StartOptions& options);
    /// Drops the open drawings without asking, closes the main window and unloads the modules.
    void ExitInstance();

    const Edition& edition() const { return m_edition; }
    AppSettings& settings() { return m_settings; }
    RecentFiles& recentFiles() { return *m_recentFiles; }
    ShellExtensions& extensions() { return *m_extensions; }

    CTsTranslate& translator() { return m_translator; }
    /// A French text in the user's language.
    static QString Translate(const QString& text);

    /// Null before start-up and after shut-down.
    CMainFrame* mainFrame() const { return m_mainFrame.get(); }
    CCommandPrompt* commandPrompt() const { return m_commandPrompt; }

    /// The drawing whose window is in front; null when none is open.
    CTessarIVDoc* activeDocument() const;
    std::vector<CTessarIVDoc*> documents() const;
    CTessarIVDoc* OnFileNew();
    void OnFileOpen(bool recover = false);
    /// Null when the file cannot be opened, which the user has then been told. A file that is open comes to the front.
    CTessarIVDoc* OpenDocumentFile(const QString& path, bool recover = false);

    /// The status line, or the console's prompt line while that is visible.
    void SetStatusText(const QString& text);
    /// An empty text ends the progress display.
    void BeginProgress(const QString& text, int lower, int upper);
    void SetProgressPos(int position);
    /// Whether Escape was pressed since the progress began. Lets the windows repaint meanwhile; call it between steps
    /// of work that can stop there.
    bool IsProgressCancelled();
    /// On orange.
    void ShowMessageBarText(const QString& text);
    void ClearMessageBar();
    void ReportError(const QString& caption, const OdError& error);

    void SetRecentCmd(const QString& name);
    QString GetRecentGS() const { return m_settings.recentGs; }
    void SetRecentGS(const QString& name) { m_settings.recentGs.set(name); }

    /// Whether the running command lets ortho mode bend the points that the user picks.
    bool orthoConstraint() const { return m_orthoConstraint; }
    void setOrthoConstraint(bool isOn) { m_orthoConstraint = isOn; }
    bool isHelpKeyDown() const;
    bool isUcsIconShown() const { return m_isUcsIconShown; }
    void setUcsIconShown(bool isShown) { m_isUcsIconShown = isShown; }

private:
    void installLanguage();
    void LoadModules();
    void createMainFrame();
    void createPanes();
    void registerCommands();
    void onDrawingWindowActivated();
    CTessarIVDoc* showDocument(std::unique_ptr<CTessarIVDoc> document);

    const Edition m_edition;
    AppSettings m_settings;
    CTsTranslate m_translator;
    std::unique_ptr<RecentFiles> m_recentFiles;
    std::unique_ptr<ShellExtensions> m_extensions;
    std::unique_ptr<AppHostServices> m_hostServices;
    std::unique_ptr<HeldKey> m_helpKey;
    std::unique_ptr<EscapeWatch> m_progressEscape;
    std::unique_ptr<QTranslator> m_qtTranslator;
    std::unique_ptr<CMainFrame> m_mainFrame;
    QPointer<CTessarIVDoc> m_lastActivated;
    CCommandPrompt* m_commandPrompt = nullptr;
    int m_newDrawingCount = 0;
    bool m_orthoConstraint = false;
    bool m_isUcsIconShown = false;
};

CTessarIVApp& theApp();
/// The application, or null where there is none: before it is made, after it is gone, and in the tools that only read
/// and draw drawings.
CTessarIVApp* runningApp();
