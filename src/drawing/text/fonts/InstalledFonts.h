// The outline fonts of this machine, as fontconfig knows them.
#pragma once

#include <QStringList>

#include <optional>

struct InstalledFont {
    QString path;
    int faceIndex = 0;
    QString family;
};

/// The best match for the first of the families that is installed or has a look-alike.
std::optional<InstalledFont> matchInstalledFont(const QStringList& families, bool isBold, bool isItalic);
std::optional<InstalledFont> installedFontWith(char32_t character, bool isBold);
/// By the file's name in any letter case ("ARIAL.TTF"). Empty when it is not installed.
QString installedFontPath(const QString& fileName);
/// The file names, without folders, in alphabetical order.
QStringList installedFontFiles();
