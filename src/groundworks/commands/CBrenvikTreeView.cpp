/*
 * Builds the project tree from the model space of the drawing in front and keeps it in step with
 * that drawing. FillTree reads everything anew each time; it runs on activation, on request, and
 * through refillIfStale after a Listener has heard of a change that concernsTree accepts. Each
 * drawing shown has one Listener in m_listeners, whose object reactor hangs on the listed entities
 * and must come off them before the Listener goes. The ids and kinds stored in the items are what
 * the context menu and the properties pane work from: startOn writes them to the project settings
 * before it runs a command.
 */
#include "groundworks/commands/CBrenvikTreeView.h"

#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "app/ShellExtensions.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/solids/OdDb3dSolid.h"
#include "groundworks/entities/CAureoleEntity.h"
#include "groundworks/entities/CAxePileEntity.h"
#include "groundworks/entities/CForageEntity.h"
#include "groundworks/entities/CPileMachineEntity.h"
#include "groundworks/entities/CRIGEntity.h"
#include "groundworks/entities/CReseauAureolesEntity.h"
#include "groundworks/entities/piles/CPileDoubleEntity.h"
#include "groundworks/entities/piles/CPileEntity.h"
#include "groundworks/model/CCutViewPolylineEntity.h"
#include "groundworks/model/CProjetDatas.h"
#include "groundworks/model/CutLinkDatas.h"
#include "groundworks/model/ElementKinds.h"
#include "groundworks/model/GroundworksClass.h"
#include "groundworks/model/SolidBody.h"
#include "toolkit/look/Pictures.h"
#include "ui/CMainFrame.h"
#include "ui/controls/CTsViewTree.h"
#include "ui/properties/CTsProprieteView.h"

#include <QCursor>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

/// An entity whose cut link names the element under which it is listed.
struct CutPart {
    OdDbObjectId id;
    // Compared with the handles of the items already listed, to find the one that this part goes
    // under.
    OdDbHandle source;
    QString name;
};

/// The keys under which an entity that a cut produced keeps its link.
constexpr const char* kCutLinkKeys[] = {CEltCoupeDatas::kKey, CEltCoupeAureoleDatas::kKey, CEltCoupeReseauDatas::kKey};

/// The first cut link of the entity; none when it has none, or only one that cannot be read.
std::optional<CutPart> cutPartOf(const OdDbEntity& entity)
{
    // The order of the keys decides which link counts if an entity has several. A link that cannot
    // be opened is passed over, and the next key is tried.
    for (const char* key : kCutLinkKeys) {
        if (const auto link = entity.extensionEntry(key).open<CutLinkDatas>())
            return CutPart{entity.objectId(), link->GetSourceId(), link->GetName()};
    }
    return std::nullopt;
}

/// An entity class that the tree lists under the item of the object that it names as its parent, or in a folder.
struct ListedClass {
    // Kept as a function, and called when an entity is compared with the class.
    const OdRxClass* (*desc)();
    CBrenvikTreeView::ItemKind kind;
    /// Where it goes when its parent is not listed.
    const char* folder;
    QString (*name)(const OdDbEntity&);
    // Gives a null handle for a class without a parent, which sends its entities to the folder.
    OdDbHandle (*parent)(const OdDbEntity&);
};

// Turns the member functions given as template arguments into lambdas without captures, which fit
// the plain function pointers of ListedClass. Their casts are unchecked, so name and parent may
// only be called on an entity for which isKindOf has confirmed the class.
template <class Entity, auto Name, auto Parent = nullptr>
ListedClass listed(CBrenvikTreeView::ItemKind kind, const char* folder)
{
    return {&Entity::desc, kind, folder,
            [](const OdDbEntity& entity) { return (static_cast<const Entity&>(entity).*Name)(); },
            [](const OdDbEntity& entity) {
                if constexpr (Parent == nullptr)
                    return OdDbHandle();
                else
                    return (static_cast<const Entity&>(entity).*Parent)();
            }};
}

/// Parents before their children.
const std::vector<ListedClass>& listedClasses()
{
    using Tree = CBrenvikTreeView;
    // FillTree takes the first entry that fits an entity and lists the classes in this order. A
    // fan placed before its array was listed would not find it, and would land in the folder
    // instead. Entries that name the same folder share one item.
    static const std::vector<ListedClass> classes = {
        listed<CReseauAureolesEntity, &CReseauAureolesEntity::getShortName, &CReseauAureolesEntity::getZoneHandle>(
            Tree::kFanArray, "Réseau d'Auréoles"),
        listed<CAureoleEntity, &CAureoleEntity::getShortName, &CAureoleEntity::getFanArrayHandle>(Tree::kFan,
                                                                                                  "Réseau d'Auréoles"),
        listed<CRIGEntity, &CRIGEntity::getName, &CRIGEntity::getParentHandle>(Tree::kRig, "Réseau d'Auréoles"),
        listed<CForageEntity, &CForageEntity::getShortName, &CForageEntity::getParentHandle>(Tree::kBorehole,
                                                                                             "Réseau d'Auréoles"),
        listed<CPileEntity, &CPileEntity::getName, &CPileEntity::getParentHandle>(Tree::kPile, "Pieux"),
        listed<CPileDoubleEntity, &CPileDoubleEntity::getName, &CPileDoubleEntity::getParentHandle>(Tree::kPile,
                                                                                                    "Pieux"),
        listed<CAxePileEntity, &CAxePileEntity::getName>(Tree::kPileAxis, "Axe CutView Pieux"),
        listed<CPileMachineEntity, &CPileMachineEntity::getName>(Tree::kPileMachine, "Machine Pieux"),
    };
    return classes;
}

/// Whether the tree lists the object or names an item after it, so that a change to it may change the tree. It looks
/// at that object only.
bool concernsTree(const OdDbObject& object)
{
    // Element data and cut links are objects of their own, so an edit to them may be told without
    // the entity that carries them.
    if (dynamic_cast<const CElementDatas*>(&object) || dynamic_cast<const CutLinkDatas*>(&object) ||
        dynamic_cast<const CCutViewPolylineEntity*>(&object))
        return true;
    if (std::ranges::any_of(listedClasses(), [&](const ListedClass& listed) { return object.isKindOf(listed.desc()); }))
        return true;
    // An element that is erased or brought back keeps its data, which does not change meanwhile.
    if (!object.extensionDictionary())
        return false;
    // Looks only whether there is an entry and does not open it, so a record that cannot be read
    // counts as well.
    const auto holds = [&](const char* key) { return !object.extensionEntry(key).isNull(); };
    return std::ranges::any_of(elementKinds(), [&](const ElementKind& kind) { return holds(kind.key); }) ||
           std::ranges::any_of(kCutLinkKeys, holds);
}

// The item has no parent yet; the caller has to add it to the tree or to another item, which then
// owns it.
QTreeWidgetItem* newItem(const QString& label)
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, label);
    return item;
}

} // namespace

CBrenvikTreeView::Listener::Listener(CBrenvikTreeView& pane, OdDbDatabase& database)
    : m_pane(pane), m_database(&database)
{
    database.addReactor(this);
}

CBrenvikTreeView::Listener::~Listener()
{
    // goodbye clears the pointer, so a database that has gone before its listener is not touched
    // here.
    if (m_database)
        m_database->removeReactor(this);
}

void CBrenvikTreeView::Listener::objectsChanged(std::span<const OdDbChange> changes)
{
    // The tree is filled again anyway when its drawing comes back to the front.
    if (isStale || !m_pane.m_document || &m_pane.m_document->database() != m_database)
        return;
    const auto concerns = [](const OdDbChange& change) {
        // An erased element has to leave the tree, so erased objects are examined too.
        const auto object = change.id.openEvenErased();
        return object && concernsTree(*object);
    };
    if (!std::ranges::any_of(changes, concerns))
        return;
    // Further changes find the flag set and return at once, so a command that touches a thousand
    // elements causes one refill.
    isStale = true;
    // The changes are told while the drawing settles them, and a command may still be at work: the tree reads the
    // drawing once they are all told.
    QTimer::singleShot(0, &m_pane, [pane = &m_pane, database = m_database] { pane->refillIfStale(database); });
}

CBrenvikTreeView::CBrenvikTreeView() : m_tree(new CTsViewTree(this))
{
    setObjectName("projectTree");
    m_tree->setObjectName("projectTreeItems");
    m_tree->setHeaderHidden(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);

    auto* tools = new QToolBar(this);
    tools->setIconSize({16, 16});
    QAction* refresh = tools->addAction(namedIcon("regen"), CTessarIVApp::Translate("Regen"));
    refresh->setToolTip("Relit le projet du dessin");
    connect(refresh, &QAction::triggered, this, &CBrenvikTreeView::refresh);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(2);
    column->addWidget(tools);
    column->addWidget(m_tree);

    connect(m_tree, &QWidget::customContextMenuRequested, this, &CBrenvikTreeView::showMenu);
    connect(m_tree, &CTsViewTree::checkChanged, this, &CBrenvikTreeView::showCheckedItem);
    // Activation fills the tree without looking at isStale, which is why objectsChanged can ignore
    // drawings that are not in front.
    connect(&theApp().extensions(), &ShellExtensions::documentActivated, this, [this](CTessarIVDoc& document) {
        m_document = &document;
        FillTree(document.database());
    });
    // The order matters: the entities hold the address of the reactor inside the listener, so it
    // is taken off them before erase destroys it.
    connect(&theApp().extensions(), &ShellExtensions::documentClosing, this, [this](CTessarIVDoc& document) {
        DetachReactors(document.database());
        m_listeners.erase(&document.database());
        if (m_document == &document) {
            m_document = nullptr;
            m_tree->DeleteAllItems();
        }
    });
}

// m_listeners is destroyed after this body, and the reactors with it, so the entities of the
// drawings still open have to let go of them first.
CBrenvikTreeView::~CBrenvikTreeView()
{
    for (CTessarIVDoc* document : theApp().documents())
        DetachReactors(document->database());
}

// By the time the timer fires, the drawing may have been closed, sent behind another or already
// filled again. The pointer therefore serves only as a key and for comparison; the database itself
// is reached through m_document.
void CBrenvikTreeView::refillIfStale(const OdDbDatabase* database)
{
    const auto found = m_listeners.find(database);
    if (found != m_listeners.end() && found->second->isStale && m_document && &m_document->database() == database)
        FillTree(m_document->database());
}

void CBrenvikTreeView::refresh()
{
    if (m_document)
        FillTree(m_document->database());
}

void CBrenvikTreeView::attach(Listener& listener, OdDbObjectId id)
{
    const auto object = id.open();
    // Taking the reactor off first keeps it from being hung twice on an object that has it
    // already.
    object->removeReactor(&listener.reactor);
    object->addReactor(&listener.reactor);
    listener.attached.push_back(id);
}

void CBrenvikTreeView::FillTree(OdDbDatabase& database)
{
    std::unique_ptr<Listener>& listener = m_listeners[&database];
    if (!listener)
        listener = std::make_unique<Listener>(*this, database);
    // Cleared before the drawing is read, so that a later change can ask for a refill of its own.
    listener->isStale = false;
    // Has to come before the first call of attach: it empties the list of attached ids, which is
    // then built up again for the new items.
    DetachReactors(database);

    m_tree->setUpdatesEnabled(false);
    m_tree->DeleteAllItems();
    // The folder it pointed to belonged to the old tree; it is set again once the new folders
    // exist.
    m_solids = nullptr;
    auto* root = newItem(CTessarIVApp::Translate("Eléments Projet"));
    // Folders carry a null id. showCheckedItem and startOn recognise by it that there is no entity
    // behind an item.
    m_tree->SetItemObjectId(root, {}, kFolder);
    std::map<const ElementKind*, QTreeWidgetItem*> folders;
    // Each element kind gets its folder even when it stays empty, whereas the folders of listed
    // classes are made when an entity first needs one.
    for (const ElementKind& kind : elementKinds()) {
        auto* folder = newItem(CTessarIVApp::Translate(kind.folder));
        m_tree->SetItemObjectId(folder, {}, kFolder);
        root->addChild(folder);
        folders[&kind] = folder;
    }
    m_solids = folders[&elementKind(CSolideCibleInjectionDatas::kKey)];
    auto* cutViews = newItem("CutView");
    m_tree->SetItemObjectId(cutViews, {}, kFolder);
    root->addChild(cutViews);

    // Parents and cut sources are named by handle, so each listed entity is entered here for those
    // that follow.
    std::map<OdDbHandle, QTreeWidgetItem*> itemsByHandle;
    const auto list = [&](QTreeWidgetItem* parent, const OdDbEntity& entity, const QString& label, ItemKind kind) {
        auto* item = newItem(label);
        m_tree->SetItemObjectId(item, entity.objectId(), kind);
        CTsViewTree::SetCheckState(item, CTsViewTree::CheckState::Unchecked);
        parent->addChild(item);
        itemsByHandle[entity.handle()] = item;
        attach(*listener, entity.objectId());
        return item;
    };

    std::vector<CutPart> cutParts;
    // One list for each entry of listedClasses, at the same index. Model space may hold a child
    // before its parent, so these entities are only collected now and listed after the loop, when
    // the zones are all in place.
    std::vector<std::vector<OdSmartPtr<const OdDbEntity>>> byClass(listedClasses().size());
    for (const auto& entity : database.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities()) {
        const auto isOf = [&](const ListedClass& listed) { return entity->isKindOf(listed.desc()); };
        if (const auto found = std::find_if(listedClasses().begin(), listedClasses().end(), isOf);
            found != listedClasses().end()) {
            byClass[found - listedClasses().begin()].push_back(entity);
            continue;
        }
        if (const auto polyline =
                OdSmartPtr<const CCutViewPolylineEntity>(dynamic_cast<const CCutViewPolylineEntity*>(entity.get()))) {
            list(cutViews, *entity, polyline->GetName(), kCutView);
            continue;
        }
        // Both element data and cut links are kept in the extension dictionary, so without one
        // there is nothing to look for.
        if (!entity->extensionDictionary())
            continue;
        const ElementKind* kind = nullptr;
        OdSmartPtr<const CElementDatas> datas;
        try {
            datas = elementDatasOf(*entity, &kind);
        } catch (const OdError&) {
            // A record of a newer release: the element is not ours to show.
            continue;
        }
        if (datas) {
            // Zones get a kind of their own because showMenu offers the creation of a fan array
            // under them.
            list(folders[kind], *entity, datas->GetShortName(), kind->key == CZoneDatas::kKey ? kZone : kElement);
            if (const auto* solid = dynamic_cast<const OdDb3dSolid*>(entity.get()); solid && kind->cachesSolid)
                solidBodyOf(*solid, *datas);
        } else if (auto part = cutPartOf(*entity)) {
            cutParts.push_back(std::move(*part));
        }
    }
    std::map<QString, QTreeWidgetItem*> classFolders;
    for (std::size_t i = 0; i < byClass.size(); ++i) {
        const ListedClass& listed = listedClasses()[i];
        for (const auto& entity : byClass[i]) {
            QTreeWidgetItem* parent = nullptr;
            // A fan whose array is listed goes under that array; if the array was erased, the
            // lookup fails and the fan goes into the folder of its class.
            if (const auto found = itemsByHandle.find(listed.parent(*entity)); found != itemsByHandle.end())
                parent = found->second;
            else if (!(parent = classFolders[listed.folder])) {
                parent = classFolders[listed.folder] = newItem(CTessarIVApp::Translate(listed.folder));
                m_tree->SetItemObjectId(parent, {}, kFolder);
                root->addChild(parent);
            }
            list(parent, *entity, listed.name(*entity), listed.kind);
        }
    }
    // Cut parts come last because their source may be an element or an entity of a listed class. A
    // part whose source is not in the tree goes directly under the root.
    for (const CutPart& part : cutParts) {
        const auto found = itemsByHandle.find(part.source);
        const auto entity = part.id.open<OdDbEntity>();
        list(found != itemsByHandle.end() ? found->second : root, *entity, part.name, kCutPart);
    }

    // An item can only be expanded once it is in a tree, so the root is added before the calls
    // below.
    m_tree->addTopLevelItem(root);
    root->setExpanded(true);
    for (int i = 0; i < root->childCount(); ++i)
        root->child(i)->setExpanded(true);
    m_tree->setUpdatesEnabled(true);
}

void CBrenvikTreeView::DetachReactors(OdDbDatabase& database)
{
    const auto found = m_listeners.find(&database);
    if (found == m_listeners.end())
        return;
    Listener& listener = *found->second;
    for (const OdDbObjectId id : listener.attached) {
        // An erased entity may come back through an undo, so the reactor is taken off it too.
        if (const auto object = id.openEvenErased())
            object->removeReactor(&listener.reactor);
    }
    listener.attached.clear();
}

// Goes by the item under the mouse pointer, or by the current one if there is none there, as when
// the keyboard is used. The state of the box is not looked at, so clearing a tick shows the
// element as well.
void CBrenvikTreeView::showCheckedItem()
{
    QTreeWidgetItem* item = m_tree->itemAt(m_tree->viewport()->mapFromGlobal(QCursor::pos()));
    if (!item)
        item = m_tree->currentItem();
    const OdDbObjectId id = item ? m_tree->GetItemObjectId(item) : OdDbObjectId();
    if (!id || !theApp().mainFrame())
        return;
    try {
        theApp().mainFrame()->propertiesPane().AddEntityProperties(id);
    } catch (const OdError& error) {
        theApp().ReportError({}, error);
    }
}

void CBrenvikTreeView::showMenu(const QPoint& position)
{
    QTreeWidgetItem* item = m_tree->itemAt(position);
    if (!m_document)
        return;
    // Climbs from the clicked item to the nearest one of the kind. A click on a fan listed under
    // its array and zone therefore offers the commands of both; a click on empty space finds
    // neither and leaves the project entries.
    const auto within = [&](ItemKind kind) {
        for (QTreeWidgetItem* at = item; at; at = at->parent()) {
            if (m_tree->GetItemKind(at) == kind)
                return at;
        }
        return static_cast<QTreeWidgetItem*>(nullptr);
    };
    QMenu menu(this);
    if (QTreeWidgetItem* zone = within(kZone)) {
        menu.addAction("Créer un réseau d'auréoles", [=, this] { startOn(zone, "_BRENVIKFANS ", false); });
    }
    if (QTreeWidgetItem* fans = within(kFanArray)) {
        menu.addAction("Créer une auréole", [=, this] { startOn(fans, "_BRENVIKFAN ", false); });
        menu.addAction("Vue des auréoles", [=, this] { startOn(fans, "_BRENVIKFANSVIEW ", false); });
        // Passing true also stores the array as the cut view's object, beside the general context.
        menu.addAction("Geler les calques", [=, this] { startOn(fans, "_BRENVIKFREEZELAYERS ", true); });
        menu.addAction("Coupe du réseau", [=, this] { startOn(fans, "_BRENVIKFANSCUTVIEW ", true); });
    }
    if (!menu.isEmpty())
        menu.addSeparator();
    menu.addAction("Informations projet", [this] { m_document->ExecuteCommand("_BRENVIKPROJECTINFO "); });
    menu.addAction(CTessarIVApp::Translate("Regen"), this, &CBrenvikTreeView::refresh);
    menu.exec(m_tree->viewport()->mapToGlobal(position));
}

void CBrenvikTreeView::startOn(QTreeWidgetItem* context, const QString& commandLine, bool isCutView)
{
    OdDbDatabase& database = m_document->database();
    OdDbObjectIdArray solids;
    // The solids come from the tree and not from the drawing, so the command gets those listed at
    // the last fill, whether ticked or not.
    for (int i = 0; m_solids && i < m_solids->childCount(); ++i) {
        if (const OdDbObjectId id = m_tree->GetItemObjectId(m_solids->child(i)))
            solids.push_back(id);
    }
    // A drawing without project settings gets them here, for the command to find its context in. They belong to the
    // command's step: one Ctrl+Z takes back both, and they go with a command that is cancelled or changes nothing.
    const OdDbUndoMark before = database.startUndoRecord();
    try {
        const auto settings = CProjetDatas::GetProjetDatasId(database).safeOpen<CProjetDatas>();
        if (isCutView) {
            settings->ContextObjectId = m_tree->GetItemObjectId(context);
            settings->CutViewObjectId = m_tree->GetItemObjectId(context);
            settings->CutViewSolidIds = solids;
        } else {
            settings->ContextObjectId = m_tree->GetItemObjectId(context);
            settings->ContextSolidIds = solids;
        }
    } catch (const OdError& error) {
        // Also takes back settings that were created or half written before the error, and the
        // command is not started.
        database.rollback(before);
        theApp().ReportError({}, error);
        return;
    }
    // Taken after the settings are written, so that hasChangesSince reports what the command
    // changed and not this preparation.
    const OdDbUndoMark prepared = database.undoCheckpoint();
    m_document->ExecuteCommand(commandLine);
    if (database.hasChangesSince(prepared))
        database.mergeUndoSince(before);
    else
        database.rollback(before);
}
