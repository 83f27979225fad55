// The dialogs that ask for a file. Each filter ends in its patterns: "DWG files (*.dwg)".
#pragma once

#include <QStringList>

#include <optional>

/// An existing file; empty when the user cancels.
QString ShowOpenFileDialog(const QStringList& filters, const QString& title = {}, const QString& startPath = {});

struct ChosenFile {
    QString path;
    /// Counted from 0.
    int filterIndex = 0;
};

/// A name without an extension gets that of the chosen filter, or the default extension when one is given, and only
/// then is the user asked about overwriting. A forced extension also replaces any that the user has typed.
std::optional<ChosenFile> ShowSaveFileDialog(const QStringList& filters, const QString& title,
                                             const ChosenFile& proposal, const QString& forcedExtension = {},
                                             const QString& defaultExtension = {});

/// The path with another extension, such as ".pdf", in place of its last one.
QString withExtension(const QString& path, const QString& extension);
