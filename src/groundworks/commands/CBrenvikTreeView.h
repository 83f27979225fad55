// The project tree: the elements of the ground-works project of the drawing in front, by kind, the fan arrays under
// their zones, the fans under their arrays, what a cut produced under what it was made of, and the cut views.
// It is filled when a drawing comes to the front, when the user asks, after the project's commands and after an edit
// in the properties pane; it reads the drawing only then. Ticking an item shows its element in the properties pane; the
// context menu starts the commands that work on the chosen zone or fan array.
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "groundworks/model/CTsObjectReactor.h"

#include <QWidget>

#include <map>
#include <memory>

class CTessarIVDoc;
class CTsViewTree;
class QTreeWidgetItem;

class CBrenvikTreeView : public QWidget {
    Q_OBJECT

public:
    enum ItemKind {
        kFolder = 1,
        kElement,
        kZone,
        kFanArray,
        kFan,
        kBorehole,
        kRig,
        kPile,
        kPileAxis,
        kPileMachine,
        kCutView,
        kCutPart,
    };

    CBrenvikTreeView();
    ~CBrenvikTreeView() override;

    /// Rebuilds the whole tree of that drawing, and hangs the drawing's listener on every entity listed.
    void FillTree(OdDbDatabase& database);
    /// Takes the listener off every entity of the drawing that had it.
    void DetachReactors(OdDbDatabase& database);
    CTsViewTree& tree() const { return *m_tree; }

    /// After a command that changed the project: the tree shows it at once if it shows that drawing.
    static void refreshFor(OdDbDatabase& database);

private:
    struct Listener {
        CTsObjectReactor reactor;
        OdDbObjectIdArray attached;
    };

    void attach(Listener& listener, OdDbObjectId id);
    void refresh();
    void showMenu(const QPoint& position);
    /// Hands the chosen zone or fan array and the project's grout target solids to the command through the project
    /// settings, then starts it. A cut view takes them for a later start too.
    void startOn(QTreeWidgetItem* context, const QString& commandLine, bool isCutView);
    void showCheckedItem();

    CTsViewTree* m_tree;
    CTessarIVDoc* m_document = nullptr;
    /// The folder of the grout target solids.
    QTreeWidgetItem* m_solids = nullptr;
    std::map<const OdDbDatabase*, std::unique_ptr<Listener>> m_listeners;
};
