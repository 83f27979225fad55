/*
 * Finds widgets by the text or object name that a step gives, and works them much as a user would.
 * topWindow() and reachableWindows() decide where to look; reachable() collects the widgets there,
 * visible ones first, so taking the first match prefers one on screen. A name that fits no widget
 * is then tried as a row of a property grid. Where setting a value in code would skip the signals
 * of a user's input, those are sent by hand.
 */
#include "drive/Widgets.h"

#include "drive/StepError.h"
#include "toolkit/dialogs/MessageBox.h"
#include "toolkit/propertygrid/PropertyGrid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaProperty>
#include <QPointer>
#include <QTabBar>
#include <QTest>

namespace {

// Drops the shortcut after a tab and the marks for mnemonics: "&Save\tCtrl+S" becomes "Save".
// pressByText() sends the wanted text through here too, so both sides compare alike.
QString plainText(QString label)
{
    return label.section('\t', 0, 0).remove('&').simplified();
}

/// Those that are shown come first; the others are on another tab, or in a closed pane.
template <class Widget>
QList<Widget*> reachable(const QString& name = {})
{
    QList<Widget*> widgets;
    for (const QWidget* window : reachableWindows())
        widgets += name.isEmpty() ? window->findChildren<Widget*>() : window->findChildren<Widget*>(name);
    // The partition is stable, so among the visible widgets those of windows earlier in the list
    // stay first.
    std::stable_partition(widgets.begin(), widgets.end(), [](const Widget* widget) { return widget->isVisible(); });
    return widgets;
}

void requireEnabled(bool isEnabled, const QString& name)
{
    if (!isEnabled)
        throw StepError{name + " is disabled"};
}

bool pressMenuItem(const QString& text)
{
    auto* menu = qobject_cast<QMenu*>(&topWindow());
    for (QAction* item : menu ? menu->actions() : QList<QAction*>()) {
        if (plainText(item->text()) == text) {
            requireEnabled(item->isEnabled(), text);
            // Return on the active item also closes the menu, which triggering the action directly
            // would not do.
            menu->setActiveAction(item);
            QTest::keyPress(menu, Qt::Key_Return);
            return true;
        }
    }
    return false;
}

bool pressButton(const QString& text)
{
    for (QAbstractButton* button : reachable<QAbstractButton>()) {
        // The object name serves buttons that show no text, such as those with just an icon.
        if (button->isVisible() && (plainText(button->text()) == text || button->objectName() == text)) {
            requireEnabled(button->isEnabled(), text);
            button->click();
            return true;
        }
    }
    return false;
}

bool pressTab(const QString& text)
{
    for (QTabBar* tabs : reachable<QTabBar>()) {
        for (int i = 0; tabs->isVisible() && i < tabs->count(); ++i) {
            if (plainText(tabs->tabText(i)) == text) {
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
                return true;
            }
        }
    }
    return false;
}

PropertyGridItem* findGridRow(const QString& name)
{
    for (const PropertyGrid* grid : reachable<PropertyGrid>()) {
        if (PropertyGridItem* item = grid->FindItem(name))
            return item;
    }
    return nullptr;
}

// Sends the text key by key, so that validators and textEdited signals work as for a user;
// setText() would pass them by. As with Return in a line edit, editingFinished comes just when the
// text is acceptable.
void typeInto(QLineEdit& edit, const QString& value)
{
    edit.selectAll();
    edit.del();
    for (const QChar character : value) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
        QApplication::sendEvent(&edit, &press);
    }
    if (edit.hasAcceptableInput())
        emit edit.editingFinished();
}

bool choose(QComboBox& combo, const QString& value)
{
    const int index = combo.findText(value);
    if (index >= 0) {
        combo.setCurrentIndex(index);
        // setCurrentIndex() does not emit the signals for a user's choice, so code that listens
        // for them would miss the change.
        emit combo.activated(index);
        emit combo.textActivated(value);
    } else if (combo.isEditable()) {
        typeInto(*combo.lineEdit(), value);
    }
    return index >= 0 || combo.isEditable();
}

// Searches column by column, children included, so a match in the first column wins over one
// higher up in the second.
QModelIndex findCell(const QAbstractItemModel& model, const QString& value)
{
    for (int column = 0; column < model.columnCount(); ++column) {
        const QModelIndexList rows =
            model.match(model.index(0, column), Qt::DisplayRole, value, 1, Qt::MatchExactly | Qt::MatchRecursive);
        if (!rows.isEmpty())
            return rows.front();
    }
    return {};
}

bool click(QAbstractItemView& list, const QModelIndex& cell, const QString& gesture = {})
{
    if (!cell.isValid())
        return false;
    // A cell outside the visible part has no usable rectangle until the list is scrolled to it.
    list.scrollTo(cell);
    const QPoint position = list.visualRect(cell).center();
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ControlModifier, gesture == "Ctrl");
    modifiers.setFlag(Qt::ShiftModifier, gesture == "Shift");
    if (gesture == "Right") {
        QTest::mousePress(list.viewport(), Qt::RightButton, {}, position);
        // A press sent to the widget by QTest does not bring a context menu event with it, so the
        // request is sent separately.
        QContextMenuEvent request(QContextMenuEvent::Mouse, position, list.viewport()->mapToGlobal(position));
        QApplication::sendEvent(list.viewport(), &request);
        return true;
    }
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, position);
    if (gesture == "Double")
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, position);
    return true;
}

bool enterValue(QWidget& field, const QString& value)
{
    if (auto* combo = qobject_cast<QComboBox*>(&field))
        return choose(*combo, value);
    if (auto* list = qobject_cast<QAbstractItemView*>(&field))
        return click(*list, findCell(*list->model(), value));

    if (auto* edit = qobject_cast<QLineEdit*>(&field)) {
        requireEnabled(!edit->isReadOnly(), field.objectName());
        typeInto(*edit, value);
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(&field)) {
        spin->findChild<QLineEdit*>()->setText(value);
        // Turns the text just set into the spin box's value, within its range and step rules,
        // before editingFinished tells others to read it.
        spin->interpretText();
        emit spin->editingFinished();
    } else if (auto* button = qobject_cast<QAbstractButton*>(&field)) {
        // A click toggles, so it is sent only if the state differs. An empty text, "0" and "false"
        // mean off, anything else on.
        if (button->isChecked() != QVariant(value).toBool())
            button->click();
    } else {
        // Sliders, text areas and the like name the property that their user changes.
        return field.metaObject()->userProperty().write(&field, value);
    }
    return true;
}

// Cells are joined by "|", rows by "; ", and the children of a row follow in braces: "a|b {c|d};
// e|f". Children are looked up under the first column.
QString describeRows(const QAbstractItemModel& model, const QModelIndex& parent = {})
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(parent); ++column)
            cells += model.index(row, column, parent).data().toString();
        const QString children = describeRows(model, model.index(row, 0, parent));
        rows += cells.join('|') + (children.isEmpty() ? QString() : " {" + children + '}');
    }
    return rows.join("; ");
}

} // namespace

QWidget& topWindow()
{
    QWidget* window = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : frontWindow();
    if (!window)
        throw StepError{"no window is open"};
    return *window;
}

QList<QWidget*> reachableWindows()
{
    QWidget* top = &topWindow();
    QList<QWidget*> windows{top};
    // A popup or a modal dialog keeps input from the other windows, so it is searched alone.
    // Otherwise visible modeless dialogs go before the main window and are searched first.
    if (!QApplication::activePopupWidget() && !QApplication::activeModalWidget()) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && qobject_cast<QDialog*>(window))
                windows.prepend(window);
        }
    }
    return windows;
}

void pressByText(const QString& text)
{
    const QString plain = plainText(text);
    // The first kind that has the text wins: an item of an open menu, then a button, then a tab.
    if (!pressMenuItem(plain) && !pressButton(plain) && !pressTab(plain))
        throw StepError{"no button " + text};
}

void setField(const QString& name, const QString& value)
{
    bool isTaken = false;
    // value(0) gives null for an empty list, which leads on to the property grids.
    if (QWidget* field = reachable<QWidget>(name).value(0)) {
        requireEnabled(field->isEnabled(), name);
        isTaken = enterValue(*field, value);
    } else if (PropertyGridItem* row = findGridRow(name)) {
        requireEnabled(!row->isDisabled(), name);
        isTaken = row->enter(value);
    } else {
        throw StepError{"no field " + name};
    }
    if (!isTaken)
        throw StepError{name + " does not take " + value};
}

QString fieldValue(const QString& name)
{
    const QWidget* field = reachable<QWidget>(name).value(0);
    if (const auto* list = qobject_cast<const QAbstractItemView*>(field))
        return describeRows(*list->model());
    if (const auto* label = qobject_cast<const QLabel*>(field))
        return label->text();
    if (field)
        return field->metaObject()->userProperty().read(field).toString();
    if (const PropertyGridItem* row = findGridRow(name))
        return row->valueText();
    throw StepError{"no field " + name};
}

void clickCell(const ListCell& cell, const QString& gesture)
{
    QAbstractItemView* list = reachable<QAbstractItemView>(cell.list).value(0);
    if (!list || !list->isVisible())
        throw StepError{"no list " + cell.list};
    const QAbstractItemModel& model = *list->model();
    int column = 0;
    // If no header matches, column ends up at columnCount(). The sibling is then invalid, as it is
    // for a row that was not found, and click() answers false.
    while (column < model.columnCount() && model.headerData(column, Qt::Horizontal) != cell.column)
        ++column;
    if (!click(*list, findCell(model, cell.row).siblingAtColumn(column), gesture))
        throw StepError{"no cell " + cell.row + " > " + cell.column};
}

void answerFileDialog(const QString& path, int filterIndex)
{
    // A QPointer, because the dialog may be deleted while accept() runs; it is then null in the
    // check below.
    const QPointer dialog = qobject_cast<QFileDialog*>(&topWindow());
    if (!dialog)
        throw StepError{"no file dialog is open"};
    if (filterIndex >= dialog->nameFilters().size())
        throw StepError{"the file dialog has no such format"};
    // A negative index leaves the filter that the dialog came up with.
    if (filterIndex >= 0)
        dialog->selectNameFilter(dialog->nameFilters().at(filterIndex));

    // The field's name is that of Qt's own dialog, which is there because native ones are turned
    // off. An absolute path does not depend on the folder that the dialog shows.
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QFileInfo(path).absoluteFilePath());
    // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the file
    // dialog's own checks still run.
    static_cast<QDialog*>(dialog.get())->accept();
    if (dialog && dialog->isVisible())
        throw StepError{"the file dialog does not take " + path};
}
