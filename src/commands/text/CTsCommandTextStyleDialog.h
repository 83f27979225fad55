// The text styles of a drawing, one to a row. Styles are added and deleted at once; edited cells are written on OK.
#pragma once

#include "drawing/database/tables/OdDbTextStyleTableRecord.h"

#include <QDialog>

class CTsGridListCtrlGroups;
class QLineEdit;
class QPushButton;

class CTsCommandTextStyleDialog : public QDialog {
public:
    CTsCommandTextStyleDialog(OdDbDatabase& database, QWidget* parent);

    /// Stays open, and writes nothing, while a row holds what no style can have.
    void accept() override;

private:
    void createGrid();
    QLayout* createButtons();
    void appendRow(OdDbObjectId styleId);
    void showNameEntry(bool isShown);
    void addStyle();
    void deleteStyle();
    bool isInUse(OdDbObjectId styleId) const;
    OdDbTextStyleTableRecord::Data editedData(int row) const;
    /// Empty when the row will do.
    QString complaintAbout(int row) const;

    OdDbDatabase& m_database;
    /// By row.
    OdDbObjectIdArray m_styles;
    CTsGridListCtrlGroups* m_grid = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_ok = nullptr;
    QWidget* m_nameEntry = nullptr;
    QLineEdit* m_name = nullptr;
};
