// The properties pane: the type, colour, layer and transparency of the selected entities, which can be edited, and what
// their class has to show when they are all of one class. While it is hidden it only remembers what to show.
#pragma once

#include "drawing/editor/selection/OdDbSelectionSet.h"
#include "ui/properties/PropertyMerger.h"

#include <QDockWidget>

#include <functional>

class CTessarIVDoc;
class OdDbEntity;
class PropertyGrid;
class PropertyGridItem;

class CTsProprieteView : public QDockWidget {
public:
    explicit CTsProprieteView(QWidget* parent = nullptr);

    PropertyGrid& grid() const { return *m_grid; }

    void ShowSelection(const OdDbSelectionSet& selection);

    /// Adds an entity to those shown. An id that is not valid empties the pane.
    void AddEntityProperties(OdDbObjectId id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    using Entities = std::vector<OdSmartPtr<const OdDbEntity>>;

    void follow(CTessarIVDoc& document);
    void release(const CTessarIVDoc& document);
    void refresh();
    void fillGrid();
    void addPlaceholder();
    void addGeneralGroup(const Entities& entities);
    void addClassGroups(const Entities& entities);
    void addRow(PropertyGridItem& group, const PropertyMerger::Row& row);
    void writeRow(const PropertyMerger::Row& row, const QVariant& entered);
    void changeEntities(const std::function<void(OdDbEntity&)>& change);

    /// Whether the grid is filled again from the drawing once the change is made. It always is after a failure,
    /// which leaves the drawing as it was.
    enum Rereading { kShowsAsEntered, kRereads };
    /// As one step of the drawing's history, all or nothing, once no command waits.
    void edit(std::function<void()> change, Rereading rereading);

    PropertyGrid* m_grid;
    CTessarIVDoc* m_document = nullptr;
    OdDbSelectionSet m_shown;
    std::uint64_t m_shownRevision = 0;
    bool m_isSameClass = true;
    bool m_showsPlaceholder = true;
    bool m_isStale = true;
};
