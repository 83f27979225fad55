/*
 * Both dialogs stand over frontWindow and run until the user accepts or cancels. For saving, the
 * typed name first gets its extension, then mayWrite asks about the file of that final name; a No
 * brings the dialog back.
 */
#include "toolkit/dialogs/FileDialogs.h"

#include "toolkit/dialogs/MessageBox.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString completedName(const QString& path, const QString& filter, const QString& defaultExtension)
{
    // Takes the extension of the first pattern: "Drawings (*.dwg *.dxf)" gives ".dwg", while "*.*"
    // gives none and the path stays as typed.
    static const QRegularExpression firstPattern(R"(\*(\.\w+))");
    const QString extension = defaultExtension.isEmpty() ? firstPattern.match(filter).captured(1) : defaultExtension;

    // "Plan 1.25 north" has no extension: only a dot among the last four characters counts.
    constexpr int kExtensionLength = 4;
    // The second test covers longer extensions: the last four characters of "plan.json" hold no
    // dot, but the name ends in the wanted ".json".
    const bool hasExtension = QFileInfo(path).fileName().right(kExtensionLength).contains('.') ||
                              path.endsWith(extension, Qt::CaseInsensitive);
    return hasExtension ? path : path + extension;
}

bool mayWrite(const QString& path, const QString& title)
{
    const QFileInfo file(path);
    return !file.exists() ||
           AskMessageBox(file.fileName() + " existe déjà.\nVoulez-vous le remplacer ?",
                         QMessageBox::Yes | QMessageBox::No, title, QMessageBox::Warning) == QMessageBox::Yes;
}

} // namespace

QString ShowOpenFileDialog(const QStringList& filters, const QString& title, const QString& startPath)
{
    QFileDialog dialog(frontWindow(), title, startPath);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

std::optional<ChosenFile> ShowSaveFileDialog(const QStringList& filters, const QString& title,
                                             const ChosenFile& proposal, const QString& forcedExtension,
                                             const QString& defaultExtension)
{
    QFileDialog dialog(frontWindow(), title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt would ask about the name as typed, "plan", before it has become "plan.dwg".
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(filters);
    // The dialog tidies the blanks of the filters, so they are compared in its own form.
    const QStringList shownFilters = dialog.nameFilters();
    dialog.selectNameFilter(shownFilters.value(proposal.filterIndex));
    dialog.selectFile(proposal.path);

    while (dialog.exec() == QDialog::Accepted) {
        const QString filter = dialog.selectedNameFilter();
        const QString typed = dialog.selectedFiles().value(0);
        const QString path = forcedExtension.isEmpty() ? completedName(typed, filter, defaultExtension)
                                                       : withExtension(typed, forcedExtension);
        if (mayWrite(path, title))
            return ChosenFile{path, std::max<int>(0, shownFilters.indexOf(filter))};
    }
    return std::nullopt;
}

QString withExtension(const QString& path, const QString& extension)
{
    // A dot in a folder's name does not count: "/v1.2/plan" has its last dot at 3 and its last
    // slash at 5, so ".pdf" is appended, whereas "/v1.2/plan.dwg" becomes "/v1.2/plan.pdf".
    const qsizetype dot = path.lastIndexOf('.');
    return (dot > path.lastIndexOf('/') ? path.left(dot) : path) + extension;
}
