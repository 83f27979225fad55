/*
 * Shows the result of a recovery in two flat lists, one of summary lines and one of findings.
 * showReport builds the dialog, fills it and returns while it is still open, so the caller is not
 * held up.
 */
#include "app/dialogs/CAuditDlg.h"

#include "app/text/FormatText.h"
#include "drawing/formats/DrawingFile.h"
#include "toolkit/dialogs/MessageBox.h"

#include <QBoxLayout>
#include <QLabel>
#include <QTreeWidget>

#include <algorithm>

namespace {

constexpr int kColumnWidth = 100;

QTreeWidget* createList(const char* name, const QStringList& columns)
{
    auto* list = new QTreeWidget;
    list->setObjectName(name);
    list->setHeaderLabels(columns);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    return list;
}

} // namespace

void CAuditDlg::showReport(const QString& path, const DrawingReadResult& recovery)
{
    auto* dialog = new CAuditDlg(frontWindow());
    // Nothing keeps a pointer to the dialog, so it must delete itself when closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle("Recover info " + path);
    // The report is copied into list rows here, so the caller's result need not outlive the call.
    dialog->PrintReport(recovery);
    dialog->show();
}

CAuditDlg::CAuditDlg(QWidget* parent)
    : QDialog(parent),
      m_summary(createList("auditSummary", {"Name"})),
      m_errors(createList("auditErrors", {"Name", "Value", "Validation", "Default value"}))
{
    setSizeGripEnabled(true);
    resize(680, 420);
    m_summary->setHeaderHidden(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Sommaire:"));
    layout->addWidget(m_summary, 1);
    layout->addWidget(new QLabel("Errors:"));
    layout->addWidget(m_errors, 3);
}

void CAuditDlg::PrintReport(const DrawingReadResult& recovery)
{
    // The list owns each row made with it as parent. The values follow the order of the column
    // titles given in the constructor.
    for (const OdDbAuditFinding& finding : recovery.findings)
        new QTreeWidgetItem(m_errors, {finding.name, finding.value, finding.validation, finding.defaultValue});
    // Wide enough for the titles when the list is empty, and for the longest finding otherwise.
    for (int column = 0; column < m_errors->columnCount(); ++column) {
        m_errors->resizeColumnToContents(column);
        // A column whose content needs 60 pixels still gets 100, and one that needs 240 keeps 240.
        m_errors->setColumnWidth(column, std::max(kColumnWidth, m_errors->columnWidth(column)));
    }

    const int found = static_cast<int>(recovery.findings.size());
    const int fixed = std::count_if(recovery.findings.begin(), recovery.findings.end(),
                                    [](const OdDbAuditFinding& finding) { return finding.isFixed; });
    // The counts come after the reader's warnings; three findings of which two were fixed end the
    // summary with "Errors found: 3, fixed: 2".
    for (const QString& line : recovery.warnings + QStringList{FormatText("Errors found: %d, fixed: %d", found, fixed)})
        new QTreeWidgetItem(m_summary, {line});
}
