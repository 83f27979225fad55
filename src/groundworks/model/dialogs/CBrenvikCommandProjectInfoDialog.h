// The project dialog: the project's information and configuration, a page at a time, chosen in the tree on the left.
// It edits a working copy; OK writes it into the drawing and the profile, Cancel drops it.
#pragma once

#include "groundworks/model/dialogs/ProjectInfoWorkingCopy.h"

#include <QDialog>

class PropertyGrid;
class QTreeWidget;

class CBrenvikCommandProjectInfoDialog : public QDialog {
public:
    CBrenvikCommandProjectInfoDialog(OdDbDatabase& database, QWidget* parent = nullptr);
    ~CBrenvikCommandProjectInfoDialog() override;

    const ProjectInfoWorkingCopy& workingCopy() const { return m_copy; }

    void accept() override;

private:
    /// The page of the tree's current item; none leaves the grid as it is.
    void FillPropertyGrid();
    void OnLayersDefault();

    OdDbDatabase& m_database;
    ProjectInfoWorkingCopy m_copy;
    QTreeWidget* m_pages;
    PropertyGrid* m_grid;
};
