/*
 * Finds shapes by number or name in shape files; each is drawn at most once, and the result, a
 * missing shape included, is kept for the life of the program.
 */
#include "drawing/text/Shapes.h"

#include "drawing/text/fonts/FontFiles.h"
#include "drawing/text/fonts/ShxFace.h"
#include "drawing/text/fonts/StandIns.h"

namespace {

// Null for an outline font too, as the cast fails for it.
const ShxFace* openShapes(const QString& fileName, const OdDbDatabase* database)
{
    return dynamic_cast<const ShxFace*>(openFontFile(findFontFile(fileName, database)));
}

} // namespace

const Glyph* findShape(const QString& fileName, int number, const OdDbDatabase* database)
{
    // Entries of a map stay put as it grows, so the pointers returned below remain valid.
    static std::map<std::pair<const ShxFace*, int>, std::optional<Glyph>> shapes;
    const ShxFace* face = openShapes(fileName, database);
    if (!face && fontBaseName(fileName) != u"ltypeshp")
        return nullptr;
    const auto [entry, isNew] = shapes.try_emplace({face, number});
    if (isNew)
        entry->second = face ? face->loadShape(number) : standInLinetypeShape(number);
    return entry->second ? &*entry->second : nullptr;
}

int shapeNumber(const QString& fileName, const QString& shapeName, const OdDbDatabase* database)
{
    const ShxFace* face = openShapes(fileName, database);
    return face ? face->numberOf(shapeName) : 0;
}

QString shapeName(const QString& fileName, int number, const OdDbDatabase* database)
{
    const ShxFace* face = openShapes(fileName, database);
    return face ? face->nameOf(number) : QString();
}
