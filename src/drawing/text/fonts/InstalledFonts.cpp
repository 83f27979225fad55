/*
 * Asks fontconfig for outline fonts in two ways. Matching builds a wish from families, weight,
 * slant and perhaps a character, and takes the nearest font. Lookup by file name uses a table
 * built once from the list of installed fonts. The fontconfig objects made here are held by
 * unique_ptr, so early returns free them as well.
 */
#include "drawing/text/fonts/InstalledFonts.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace {

// Makes a deleter type from a C function, so the pointer need not carry one.
template <auto destroy>
struct Destroyer {
    void operator()(auto* object) const { destroy(object); }
};
using Pattern = std::unique_ptr<FcPattern, Destroyer<FcPatternDestroy>>;

QString stringOf(const FcPattern* pattern, const char* property)
{
    // Stays null, and yields an empty string, when the pattern lacks the property.
    FcChar8* value = nullptr;
    FcPatternGetString(pattern, property, 0, &value);
    return QFile::decodeName(reinterpret_cast<const char*>(value));
}

Pattern scalableFonts()
{
    Pattern pattern(FcPatternCreate());
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    return pattern;
}

Pattern wishFor(const QStringList& families, bool isBold, bool isItalic)
{
    Pattern wish = scalableFonts();
    // The order matters: fontconfig prefers families added earlier.
    for (const QString& family : families)
        FcPatternAddString(wish.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    FcPatternAddInteger(wish.get(), FC_WEIGHT, isBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wish.get(), FC_SLANT, isItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    return wish;
}

std::optional<InstalledFont> bestMatch(const Pattern& wish)
{
    // Both substitutions have to come before FcFontMatch, which relies on the completed pattern.
    FcConfigSubstitute(nullptr, wish.get(), FcMatchPattern);
    FcDefaultSubstitute(wish.get());
    FcResult result;
    const Pattern match(FcFontMatch(nullptr, wish.get(), &result));
    if (!match)
        return std::nullopt;
    InstalledFont font{.path = stringOf(match.get(), FC_FILE), .family = stringOf(match.get(), FC_FAMILY)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &font.faceIndex);
    return font;
}

const QMap<QString, QString>& pathsByLowerCaseName()
{
    // Listed on the first call only; fonts installed later are not seen.
    static const QMap<QString, QString> paths = [] {
        QMap<QString, QString> found;
        const std::unique_ptr<FcObjectSet, Destroyer<FcObjectSetDestroy>> wanted(FcObjectSetBuild(FC_FILE, nullptr));
        const std::unique_ptr<FcFontSet, Destroyer<FcFontSetDestroy>> fonts(
            FcFontList(nullptr, scalableFonts().get(), wanted.get()));
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            const QString path = stringOf(fonts->fonts[i], FC_FILE);
            // Of two files with the same name in different folders, the one listed last stays.
            found.insert(QFileInfo(path).fileName().toLower(), path);
        }
        return found;
    }();
    return paths;
}

} // namespace

std::optional<InstalledFont> matchInstalledFont(const QStringList& families, bool isBold, bool isItalic)
{
    return bestMatch(wishFor(families, isBold, isItalic));
}

std::optional<InstalledFont> installedFontWith(char32_t character, bool isBold)
{
    const Pattern wish = wishFor({"sans-serif"}, isBold, false);
    const std::unique_ptr<FcCharSet, Destroyer<FcCharSetDestroy>> characters(FcCharSetCreate());
    FcCharSetAddChar(characters.get(), character);
    // The pattern keeps its own reference, so the set may be freed on return. The match is the
    // nearest font and may still lack the character.
    FcPatternAddCharSet(wish.get(), FC_CHARSET, characters.get());
    return bestMatch(wish);
}

QString installedFontPath(const QString& fileName)
{
    return pathsByLowerCaseName().value(fileName.toLower());
}

QStringList installedFontFiles()
{
    QStringList names;
    // The map runs in the order of its lower-case keys, hence the alphabetical list.
    for (const QString& path : pathsByLowerCaseName())
        names << QFileInfo(path).fileName();
    return names;
}
