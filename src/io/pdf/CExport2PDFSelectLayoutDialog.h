// Lets the user tick the layouts of a drawing that become pages; all are ticked at first, in the order of their tabs.
#pragma once

#include <QDialog>

class OdDbDatabase;
class QListWidget;

class CExport2PDFSelectLayoutDialog : public QDialog {
public:
    CExport2PDFSelectLayoutDialog(const OdDbDatabase& database, QWidget* parent = nullptr);

    /// The ticked names, after OK.
    const QStringList& selected() const { return m_selected; }
    void accept() override;

private:
    QListWidget* m_list;
    QStringList m_selected;
};
