// Lets the user pick one of a drawing's visual styles by name.
#pragma once

#include <QDialog>

class QListWidget;

class CVisualStyleDialog : public QDialog {
    Q_OBJECT

public:
    CVisualStyleDialog(const QStringList& styleNames, const QString& currentName, QWidget* parent);

    /// Empty when none is selected.
    QString chosenName() const;

private:
    QListWidget* m_list;
};
