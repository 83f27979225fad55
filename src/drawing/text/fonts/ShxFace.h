// A compiled shape file (SHX) of any of the three kinds: plain shapes or fonts, Unicode fonts, and the big fonts of
// the Asian scripts. Each shape is a little program for a pen, which `ShxPen` runs.
#pragma once

#include "drawing/database/files/CodePage.h"
#include "drawing/text/fonts/FontFace.h"

#include <map>

class ByteCursor;

class ShxFace : public FontFace {
public:
    enum class Kind { Shapes, Unicode, Big };

    /// Throws `OdError` when the bytes are no shape file. The name tells a big font's encoding.
    ShxFace(const QByteArray& bytes, const QString& fileName);

    Kind kind() const { return m_kind; }
    /// The height of a capital in the shapes' own units.
    double capitalHeight() const { return m_capitalHeight; }
    /// Empty when there is no such shape.
    QByteArray program(int number) const;
    /// Zero when there is no such shape.
    int numberOf(const QString& shapeName) const;
    QString nameOf(int number) const;

    std::optional<Glyph> loadShape(int number, double scale = 1) const;
    std::optional<Glyph> loadGlyph(char32_t character) const override;

private:
    struct Shape {
        QString name;
        QByteArray program;
    };

    void readShapes(ByteCursor& file);
    void readUnicodeFont(ByteCursor& file);
    void readBigFont(ByteCursor& file, const QString& fileName);
    void addShape(int number, QByteArrayView definition);
    int numberOfCharacter(char32_t character) const;

    Kind m_kind = Kind::Shapes;
    std::map<int, Shape> m_shapes;
    double m_capitalHeight = 1;
    CodePage m_codePage;
};
