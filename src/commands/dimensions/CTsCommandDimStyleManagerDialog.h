// The dimension styles of a drawing: the one picked becomes current, and its sizes can be edited beside a preview.
// It changes the drawing at once; taking that back on Cancel is its command's business.
#pragma once

#include "drawing/database/OdDbDatabase.h"

#include <QDialog>

class CTsStaticPreview;
class PropertyGrid;
class PropertyGridItem;
class QLabel;
class QTreeWidget;
struct OdDbDimVars;

class CTsCommandDimStyleManagerDialog : public QDialog {
public:
    CTsCommandDimStyleManagerDialog(OdDbDatabase& database, QWidget* parent);

private:
    void layOut();
    void fillTree(const OdDbObjectIdArray& styles);
    void showCurrentStyle();
    void nameCurrentStyle();
    void changeVariable(double OdDbDimVars::*variable, PropertyGridItem& row);
    OdDbObjectId currentStyle() const;
    /// Its counterpart in the preview's drawing.
    OdDbObjectId sampleStyle() const;

    OdDbDatabase& m_database;
    OdDbDatabasePtr m_sample;
    QLabel* m_currentName;
    QTreeWidget* m_tree;
    PropertyGrid* m_grid;
    CTsStaticPreview* m_preview;
};
