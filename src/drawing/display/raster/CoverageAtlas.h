// Smooths the edges of letters: works out how much of each pixel an outline covers, and packs the results in one
// texture, so that a screenful of text is a single batch. An atlas that outlives a picture remembers the shapes that
// it holds, and a letter drawn again where it was, or at the same place within its pixels, costs a look-up.
#pragma once

#include "drawing/display/canvas/Loops.h"

#include <QImage>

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
    /// The rows in use. It stays valid, with the same cache key, until the next change.
    const QImage& texture() const;
    void clear();

private:
    struct KeyHash {
        size_t operator()(const std::vector<int32_t>& key) const noexcept;
    };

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
    mutable QImage m_texture;
    mutable bool m_isTextureStale = true;
};
