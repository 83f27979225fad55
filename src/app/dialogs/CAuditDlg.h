// The report of a recovery: a summary, and a row for each error with what was done about it.
#pragma once

#include <QDialog>

class QTreeWidget;
struct DrawingReadResult;

class CAuditDlg : public QDialog {
public:
    /// The report stays open beside the main window until the user closes it.
    static void showReport(const QString& path, const DrawingReadResult& recovery);

private:
    explicit CAuditDlg(QWidget* parent);
    void PrintReport(const DrawingReadResult& recovery);

    QTreeWidget* m_summary;
    QTreeWidget* m_errors;
};
