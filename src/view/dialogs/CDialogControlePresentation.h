// Lets the user pick one of the paper layouts of a template drawing.
#pragma once

#include <QDialog>

class OdDbDatabase;
class QListWidget;

class CDialogControlePresentation : public QDialog {
public:
    CDialogControlePresentation(const OdDbDatabase& database, const QString& path, QWidget* parent);

    /// OK is refused while there is none.
    QString chosenName() const;

private:
    void FillLayouts(const OdDbDatabase& database);

    QListWidget* m_list;
};
