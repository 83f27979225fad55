// A TrueType or OpenType file, read by FreeType. Not safe across threads: `Font` takes care of that.
#pragma once

#include "drawing/text/fonts/FontFace.h"

#include <QString>

#include <memory>

struct FT_FaceRec_;

class OutlineFace : public FontFace {
public:
    /// Null when the file is no scalable font.
    static std::unique_ptr<OutlineFace> open(const QString& path, int faceIndex);
    OutlineFace(const OutlineFace&) = delete;
    ~OutlineFace() override;

    bool isItalic() const;
    std::optional<Glyph> loadGlyph(char32_t character) const override;

private:
    explicit OutlineFace(FT_FaceRec_* face);

    FT_FaceRec_* m_face;
    /// In the file's units.
    double m_capitalHeight;
};
