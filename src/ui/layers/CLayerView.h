// The layers pane: a toolbar, the drawing's layer filters, and the list of the layers that the current filter accepts.
// Its edits, apart from deleting, set no undo mark of their own.
#pragma once

#include "drawing/database/tables/OdLyLayerFilter.h"

#include <QDockWidget>
#include <QPointer>

#include <functional>

class CListLayerCtrl;
class CTessarIVView;
class QComboBox;
class QToolBar;

class CLayerView : public QDockWidget {
public:
    explicit CLayerView(QWidget* parent = nullptr);
    ~CLayerView() override;

    CListLayerCtrl& list() const { return *m_list; }

    /// Null empties the pane.
    void LoadLayers(OdDbDatabase* database, CTessarIVView* view, bool refreshFilters);

    /// Returns the row at which it was inserted; -1 when the layer has a row already, or is not of this drawing.
    int AddLayerRow(const QString& name, bool sort, bool insertAfterSelection);

private:
    QToolBar* createToolBar();
    OdDbDatabase* database() const;
    void followView(CTessarIVView* view);
    void FillFilterBox();
    void AddFilterEntry(const OdLyLayerFilter& filter, OdDbObjectId currentId, const QString& prefix);
    void showMenu(const QPoint& position);

    /// Makes a change, reports its failure, and has the list and the drawing painted again.
    void edit(const std::function<void()>& change);

    void OnFilterChange(int entry);
    void OnFreezeSelected();
    void OnSwitchOffSelected();
    void OnThawAll();
    void OnFreezeAllButCurrent();
    void OnNewLayer();
    void OnReload();
    void OnDelete();
    void OnSelectEntities();

    CListLayerCtrl* m_list;
    QComboBox* m_filterBox;
    /// In the order of the box.
    std::vector<OdLyLayerFilter> m_filters;
    QPointer<CTessarIVView> m_view;
    std::uint64_t m_listedRevision = 0;
};
