// Lists the linetypes of a .lin file, and loads some or all of them into a drawing in place of those of the same name.
#pragma once

#include <QDialog>

class OdDbDatabase;
class QTreeWidget;

class CLoadLineTypes : public QDialog {
public:
    CLoadLineTypes(OdDbDatabase& database, QWidget* parent);

private:
    void OnOpenFile();
    void OnLoadSelection();
    void OnLoadAll();

    /// Tells the user of a failure, under the name `what`.
    bool load(const QString& name, const QString& what);

    OdDbDatabase& m_database;
    QTreeWidget* m_list;
    QString m_path;
};
