// Smooths the edges of letters: works out how much of each pixel an outline covers, and packs the results in one
// texture, so that a screenful of text is a single batch. An atlas that outlives a picture remembers the shapes that
// it holds, and a letter drawn again where it was, or at the same place within its pixels, costs a look-up.
#pragma once

#include "drawing/display/canvas/Canvas.h"

#include <QImage>

#include <array>
#include <optional>
#include <unordered_map>

class CoverageAtlas {
public:
    static constexpr int kLargestSide = 128;
    /// A place that is always wholly covered, for what is blended without a shape of its own.
    static constexpr QPointF kSolid{0.5, 0.5};

    CoverageAtlas();

    /// Where the coverage of `pixels`, which hold the loops, was put; nothing when there is no room left.
    std::optional<QPoint> add(const Loops& loops, const QRect& pixels);

    /// A letter's coverage: where it lies in the atlas, the pixels that it covers, and the depth of its nearest point.
    struct Letter {
        QPoint place;
        QRect pixels;
        double depth = 0;
    };
    /// What was kept of that letter at that place, if it was.
    std::optional<Letter> findLetter(const PlacedLetter& letter);
    /// Keeps it for a letter that has just been added.
    void keepLetter(const PlacedLetter& letter, const Letter& coverage);
    /// The rows in use. It stays valid, with the same cache key, until the next change.
    const QImage& texture() const;
    void clear();

private:
    struct KeyHash {
        size_t operator()(const std::vector<int32_t>& key) const noexcept;
    };
    /// A letter, by its shape, its axes, and where its origin lies within its pixel.
    struct LetterKey {
        const void* shape;
        std::array<double, 7> axes;
        std::array<int32_t, 2> fraction;

        bool operator==(const LetterKey&) const = default;
    };
    struct LetterHash {
        size_t operator()(const LetterKey& key) const noexcept;
    };
    /// With the pixel of the letter's origin.
    static std::pair<LetterKey, QPoint> keyOf(const PlacedLetter& letter);

    void makeKey(const Loops& loops, const QRect& pixels);
    std::optional<QPoint> placeFor(const QSize& size);
    void accumulate(OdGePoint2d from, OdGePoint2d to, int stride);

    std::vector<uchar> m_texels;
    QPoint m_next;
    int m_shelfHeight = 0;
    /// For each pixel, how much more is covered than of the pixel to its left.
    std::vector<float> m_changes;
    /// A shape, relative to its pixels and rounded to a small fraction of one, and where its coverage lies.
    std::unordered_map<std::vector<int32_t>, QPoint, KeyHash> m_places;
    std::vector<int32_t> m_key;
    /// The same for letters, each relative to the pixel of its origin.
    std::unordered_map<LetterKey, Letter, LetterHash> m_letters;
    mutable QImage m_texture;
    mutable bool m_isTextureStale = true;
};
