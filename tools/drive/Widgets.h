// Finding and working the widgets that a step names. Each throws StepError when a person could not do it.
#pragma once

#include <QList>
#include <QString>

class QWidget;

/// The open menu, or else the dialog on top, or else the main window.
QWidget& topWindow();
/// That window and, while it is the main window, the dialogs that are open beside it, which come first.
QList<QWidget*> reachableWindows();

/// A button, tab or menu item of the window on top, by its text without "&".
void pressByText(const QString& text);

/// A field of the window on top or of a pane: by its object name, or a row of a property grid by its name.
void setField(const QString& name, const QString& value);
QString fieldValue(const QString& name);

/// A cell of a list that is named as a field: in the row that has a cell with that text, under that column title.
struct ListCell {
    QString list;
    QString row;
    QString column;
};

/// The gesture is empty, "Ctrl", "Shift", "Double" or "Right".
void clickCell(const ListCell& cell, const QString& gesture);

/// Returns when the dialog has taken the name. `filterIndex` counts from 0; without one the filter stays.
void answerFileDialog(const QString& path, int filterIndex = -1);
