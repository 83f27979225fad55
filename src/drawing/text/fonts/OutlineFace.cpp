/*
 * Reads glyphs from a font file through FreeType and flattens their curves into polygons. A glyph
 * is loaded unscaled into the face's single slot, FreeType walks its outline and calls the
 * Flattener, and lengths are divided by the height of a capital. Each load overwrites the slot, so
 * outline and metrics have to be read before the next one.
 */
#include "drawing/text/fonts/OutlineFace.h"

#include <QFile>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace {

/// The greatest gap between a curve and its chords, in text heights: half a pixel on a text 200 pixels high.
constexpr double kFlatness = 0.0025;
constexpr int kMostChords = 32;
constexpr double kUsualCapitalShareOfEm = 0.7;
/// Symbol fonts keep their characters in the private area.
constexpr char32_t kSymbolArea = 0xF000;

FT_Library library()
{
    // One library serves all faces and is not released, so it outlives those held by static
    // caches.
    static const FT_Library shared = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return shared;
}

bool loadOutline(FT_Face face, FT_UInt index)
{
    return index != 0 && FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0 &&
           face->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
}

struct Flattener {
    double scale;
    std::vector<OdGePoint2dArray> contours;

    static Flattener& of(void* self) { return *static_cast<Flattener*>(self); }
    OdGePoint2d point(const FT_Vector* v) const { return {v->x * scale, v->y * scale}; }
    OdGePoint2d pen() const { return contours.back().back(); }

    void addCubic(const OdGePoint2d& b, const OdGePoint2d& c, const OdGePoint2d& d)
    {
        const OdGePoint2d a = pen();
        // The chords stray at most 0.75 * bend / n² from the curve, where bend is the larger
        // second difference of the control points. A bend of 0.04 gives the root of 12, about
        // 3.46, and so 4 chords.
        const double bend = std::max(((a - b) + (c - b)).length(), ((b - c) + (d - c)).length());
        const int chords = int(std::clamp(std::ceil(std::sqrt(0.75 * bend / kFlatness)), 1.0, double(kMostChords)));
        for (int i = 1; i < chords; ++i) {
            const double t = double(i) / chords;
            const double u = 1 - t;
            contours.back().push_back(a + (b - a) * (3 * u * u * t) + (c - a) * (3 * u * t * t) +
                                      (d - a) * (t * t * t));
        }
        // The end is added as given, not computed, so that a closed contour meets its first point
        // exactly.
        contours.back().push_back(d);
    }
};

constexpr FT_Outline_Funcs kFlattenerCalls = {
    .move_to =
        [](const FT_Vector* to, void* user) {
            Flattener& self = Flattener::of(user);
            self.contours.push_back({self.point(to)});
            return 0;
        },
    .line_to =
        [](const FT_Vector* to, void* user) {
            Flattener& self = Flattener::of(user);
            self.contours.back().push_back(self.point(to));
            return 0;
        },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
            Flattener& self = Flattener::of(user);
            const OdGePoint2d middle = self.point(control);
            const OdGePoint2d end = self.point(to);
            // A quadratic curve equals the cubic whose controls lie two thirds of the way from
            // each end to its control: ends 0 and 6 with control 3 give 2 and 4.
            self.addCubic(middle + (self.pen() - middle) / 3, middle + (end - middle) / 3, end);
            return 0;
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
            Flattener& self = Flattener::of(user);
            self.addCubic(self.point(first), self.point(second), self.point(to));
            return 0;
        },
};

} // namespace

std::unique_ptr<OutlineFace> OutlineFace::open(const QString& path, int faceIndex)
{
    FT_Face face = nullptr;
    if (FT_New_Face(library(), QFile::encodeName(path).constData(), faceIndex, &face) != 0)
        return nullptr;
    // Owning the face from here on releases it when the check below fails.
    std::unique_ptr<OutlineFace> opened(new OutlineFace(face));
    return FT_IS_SCALABLE(face) && opened->m_capitalHeight > 0 ? std::move(opened) : nullptr;
}

OutlineFace::OutlineFace(FT_Face face) : m_face(face), m_capitalHeight(face->units_per_EM * kUsualCapitalShareOfEm)
{
    // FreeType selects a Unicode map on opening if there is one; without it a symbol map is tried.
    if (!face->charmap)
        FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL);
    // The height of H replaces the estimate, which is 700 for an em of 1000 units.
    if (loadOutline(face, FT_Get_Char_Index(face, 'H')) && face->glyph->metrics.horiBearingY > 0)
        m_capitalHeight = face->glyph->metrics.horiBearingY;
}

OutlineFace::~OutlineFace()
{
    FT_Done_Face(m_face);
}

bool OutlineFace::isItalic() const
{
    return m_face->style_flags & FT_STYLE_FLAG_ITALIC;
}

std::optional<Glyph> OutlineFace::loadGlyph(char32_t character) const
{
    FT_UInt index = FT_Get_Char_Index(m_face, character);
    // Symbol fonts may keep A (0x41) at 0xF041.
    if (index == 0 && m_face->charmap && m_face->charmap->encoding == FT_ENCODING_MS_SYMBOL)
        index = FT_Get_Char_Index(m_face, kSymbolArea + character);
    Flattener flattener{1 / m_capitalHeight};
    if (!loadOutline(m_face, index) || FT_Outline_Decompose(&m_face->glyph->outline, &kFlattenerCalls, &flattener) != 0)
        return std::nullopt;

    Glyph glyph{std::move(flattener.contours), true, m_face->glyph->metrics.horiAdvance / m_capitalHeight};
    for (OdGePoint2dArray& contour : glyph.contours) {
        // The closing point must go, as Glyph wants the first one not repeated, and fewer than
        // three points enclose nothing. A blank ends up without contours but keeps its advance.
        contour.erase(std::unique(contour.begin(), contour.end()), contour.end());
        if (contour.back() == contour.front())
            contour.pop_back();
    }
    std::erase_if(glyph.contours, [](const OdGePoint2dArray& contour) { return contour.size() < 3; });
    glyph.measureInk();
    return glyph;
}
