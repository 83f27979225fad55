// The program's message boxes. They stand over the window in front, bear the program's name unless they have a title
// of their own, and show their text as plain text, whatever a drawing or the user has put into it.
#pragma once

#include <QMessageBox>

void ShowMessageBox(const QString& text, const QString& title = {}, QMessageBox::Icon icon = QMessageBox::Information);
void ShowErrorBox(const QString& text, const QString& title = {});

/// Escape answers Cancel, or No where there is no Cancel.
QMessageBox::StandardButton AskMessageBox(const QString& text,
                                          QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                          const QString& title = {}, QMessageBox::Icon icon = QMessageBox::Question);

/// The parent for a dialog that has none of its own: the modal dialog on top, or else the main window. May be null.
QWidget* frontWindow();
