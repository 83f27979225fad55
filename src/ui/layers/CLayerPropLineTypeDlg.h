// Lets the user pick one of a drawing's linetypes for a layer, load more from a file, or save them all to one.
#pragma once

#include "drawing/database/OdDbObjectId.h"

#include <QDialog>

#include <optional>

class QTreeWidget;

class CLayerPropLineTypeDlg : public QDialog {
public:
    CLayerPropLineTypeDlg(OdDbDatabase& database, OdDbObjectId present, QWidget* parent);

    /// Nothing while no row is selected.
    std::optional<OdDbObjectId> chosen() const;

private:
    void FillList(OdDbObjectId selected);
    void OnLoad();
    void OnSave();

    OdDbDatabase& m_database;
    QTreeWidget* m_list;
    OdDbObjectIdArray m_linetypes;
};
