// What the workbenches hand to the shell, which includes none of their headers. A module fills in its share when it
// loads, through `theApp().extensions()`; that is before the main frame is built. What no module gave stays empty.
#pragma once

#include "ui/CommandId.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

class CTessarIVDoc;
class OdDbDatabase;
class OdDbEntity;
class QWidget;
struct PropertyItem;

class ShellExtensions : public QObject {
    Q_OBJECT

public:
    /// Makes what a pane shows. The main frame gives it its dock and its title.
    using PaneFactory = std::function<QWidget*()>;
    PaneFactory projectTreePane;
    PaneFactory solarSettingsPane;

    /// Ribbon and menu commands that open a workbench's dialog without being a named command: PDF export, printing,
    /// the project and terrain dialogs. They need a drawing.
    std::map<CommandId, std::function<void(CTessarIVDoc&)>> commandHandlers;

    /// Shows the page setup of the active layout and answers whether the user accepted it.
    std::function<bool(CTessarIVDoc&)> pageSetupDialog;

    /// Each completes a drawing just read, before its window opens: the external references are loaded so. What
    /// each returns is said on the drawing's console.
    std::vector<std::function<QStringList(OdDbDatabase&)>> drawingOpened;
    /// Each appends what it has to show of an entity, if anything, to the properties pane's items.
    std::vector<std::function<void(const OdDbEntity&, std::vector<PropertyItem>&)>> propertyBuilders;

signals:
    /// The drawing's window has come to the front.
    void documentActivated(CTessarIVDoc& document);
    /// The drawing is about to go; its view and its database still exist.
    void documentClosing(CTessarIVDoc& document);
};
