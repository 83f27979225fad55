/*
 * Lists the open drawing windows and activates, saves or closes those selected. fill() builds the
 * list and m_windows in step, selectedWindows() turns selected rows back into windows, and saving
 * or closing calls fill() again to show the new state.
 */
#include "ui/frame/WindowsDialog.h"

#include "toolkit/look/Pictures.h"
#include "ui/CMainFrame.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

WindowsDialog::WindowsDialog(CMainFrame& frame) : QDialog(&frame), m_frame(frame), m_list(new QListWidget(this))
{
    setWindowTitle("Fenêtres");
    m_list->setObjectName("windows");
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &WindowsDialog::activateSelected);

    auto* buttons = new QVBoxLayout;
    const auto addButton = [&](const QString& text, auto action) {
        auto* button = new QPushButton(text, this);
        connect(button, &QPushButton::clicked, this, action);
        buttons->addWidget(button);
    };
    addButton("&Activer", &WindowsDialog::activateSelected);
    addButton("&Enregistrer", &WindowsDialog::saveSelected);
    addButton("&Fermer", &WindowsDialog::closeSelected);
    buttons->addStretch();
    addButton("OK", &QDialog::accept);

    auto* row = new QHBoxLayout(this);
    row->addWidget(m_list);
    row->addLayout(buttons);
    fill();
}

void WindowsDialog::fill()
{
    m_list->clear();
    m_windows.clear();
    for (QMdiSubWindow* window : m_frame.mdiArea().subWindowList()) {
        // Skipped before either list grows, so that row i always belongs to m_windows[i].
        if (window->isHidden())
            continue;
        m_windows.append(window);
        // Qt uses "[*]" in a title as the place of the modified mark; as item text it would be
        // shown literally.
        auto* item = new QListWidgetItem(namedIcon("drawing"), window->windowTitle().remove("[*]"), m_list);
        if (window == m_frame.mdiArea().currentSubWindow())
            m_list->setCurrentItem(item);
    }
}

QList<QPointer<QMdiSubWindow>> WindowsDialog::selectedWindows() const
{
    // QPointer turns null when its window is destroyed.
    QList<QPointer<QMdiSubWindow>> windows;
    for (const QListWidgetItem* item : m_list->selectedItems())
        windows.append(m_windows[m_list->row(item)]);
    return windows;
}

void WindowsDialog::activateSelected()
{
    // value(0) gives a null pointer when nothing is selected, and the dialog then stays open.
    if (QMdiSubWindow* window = selectedWindows().value(0)) {
        m_frame.mdiArea().setActiveSubWindow(window);
        accept();
    }
}

void WindowsDialog::saveSelected()
{
    for (QMdiSubWindow* window : selectedWindows()) {
        m_frame.mdiArea().setActiveSubWindow(window);
        m_frame.RouteCommand(ID_FILE_SAVE);
    }
    fill();
}

void WindowsDialog::closeSelected()
{
    for (QMdiSubWindow* window : selectedWindows()) {
        // close() returns false when the window refuses, which leaves the remaining ones open.
        if (window && !window->close())
            break;
    }
    fill();
}
