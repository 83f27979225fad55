// Smooths the edges of letters: works out how much of each pixel an outline covers, and packs the results in one
// texture, so that a screenful of text is a single batch.
#pragma once

#include "drawing/display/canvas/Loops.h"

#include <QImage>

#include <optional>

class CoverageAtlas {
public:
    static constexpr int kLargestSide = 128;
    /// A place that is always wholly covered, for what is blended without a shape of its own.
    static constexpr QPointF kSolid{0.5, 0.5};

    CoverageAtlas();

    /// Where the coverage of `pixels`, which hold the loops, was put; nothing when there is no room left.
    std::optional<QPoint> add(const Loops& loops, const QRect& pixels);
    /// The rows in use, valid until the next change.
    QImage texture() const;
    void clear();

private:
    void accumulate(OdGePoint2d from, OdGePoint2d to, int stride);

    std::vector<uchar> m_texels;
    QPoint m_next;
    int m_shelfHeight = 0;
    /// For each pixel, how much more is covered than of the pixel to its left.
    std::vector<float> m_changes;
};
