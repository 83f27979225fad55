/*
 * The box functions all end in AskMessageBox, which takes its parent from frontWindow and returns
 * only when the box is closed.
 */
#include "toolkit/dialogs/MessageBox.h"

#include <QApplication>
#include <QMainWindow>

void ShowMessageBox(const QString& text, const QString& title, QMessageBox::Icon icon)
{
    AskMessageBox(text, QMessageBox::Ok, title, icon);
}

void ShowErrorBox(const QString& text, const QString& title)
{
    ShowMessageBox(text, title, QMessageBox::Critical);
}

QMessageBox::StandardButton AskMessageBox(const QString& text, QMessageBox::StandardButtons buttons,
                                          const QString& title, QMessageBox::Icon icon)
{
    QMessageBox box(icon, title.isEmpty() ? QApplication::applicationName() : title, text, buttons, frontWindow());
    // Left to itself, Qt guesses the format and would show text that looks like HTML as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return box.standardButton(box.clickedButton());
}

QWidget* frontWindow()
{
    // A modal dialog blocks the main window, so a box has to stand over the dialog.
    if (QWidget* dialog = QApplication::activeModalWidget())
        return dialog;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QMainWindow*>(window))
            return window;
    }
    return nullptr;
}
