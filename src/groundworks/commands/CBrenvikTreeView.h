// The project tree: the elements of the ground-works project of the drawing in front, by kind, the fan arrays under
// their zones, the fans under their arrays, what a cut produced under what it was made of, and the cut views.
// It is filled when a drawing comes to the front, when the user asks, and once the changes of a command, an undo, a
// redo or an edit in the properties pane have touched an element of the project or its data; it reads the drawing only
// then. Ticking an item shows its element in the properties pane; the context menu starts the commands that work on
// the chosen zone or fan array.
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "drawing/database/OdDbReactors.h"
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

private:
    /// What the tree keeps of a drawing that it has shown. It hears of every change to the drawing, and has the tree
    /// filled again after those that touch the project.
    class Listener final : public OdDbDatabaseReactor {
    public:
        Listener(CBrenvikTreeView& pane, OdDbDatabase& database);
        ~Listener() override;

        CTsObjectReactor reactor;
        OdDbObjectIdArray attached;
        /// A refill is on its way.
        bool isStale = false;

    private:
        void objectsChanged(std::span<const OdDbChange> changes) override;
        void goodbye(const OdDbDatabase&) override { m_database = nullptr; }

        CBrenvikTreeView& m_pane;
        OdDbDatabase* m_database;
    };

    void attach(Listener& listener, OdDbObjectId id);
    void refresh();
    /// Fills the tree again if it still shows that drawing and the drawing's project has changed since.
    void refillIfStale(const OdDbDatabase* database);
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
