// Finds the font files that drawings name and opens each once. Faces live as long as the program.
#pragma once

#include <QString>

class FontFace;
class OdDbDatabase;

/// A name without an extension is that of an SHX file. Empty when the user does not have it.
QString findFontFile(const QString& name, const OdDbDatabase* database);
/// Null when the file cannot be read as a font.
const FontFace* openFontFile(const QString& path, int faceIndex = 0);

bool namesOutlineFont(const QString& fileName);
/// In lower case, without folder and extension.
QString fontBaseName(const QString& fileName);
