// Lists the open drawings, so that the user can bring one to the front, or save or close several.
#pragma once

#include <QDialog>
#include <QPointer>

class CMainFrame;
class QListWidget;
class QMdiSubWindow;

class WindowsDialog : public QDialog {
public:
    explicit WindowsDialog(CMainFrame& frame);

private:
    void fill();
    QList<QPointer<QMdiSubWindow>> selectedWindows() const;
    void activateSelected();
    void saveSelected();
    void closeSelected();

    CMainFrame& m_frame;
    QListWidget* m_list;
    QList<QPointer<QMdiSubWindow>> m_windows;
};
