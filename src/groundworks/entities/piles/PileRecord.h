// What a pile records: positions along the pile, each with a record number and a row of attribute texts, the choice
// of the attribute to show, a colour gradient and how to draw. From it come the display path (the pile's axis points,
// offsets from the base point) with one value per point, and one colour per point.
//
// Piles and double piles share the record; each has its own way to rebuild the path.
#pragma once

#include "drawing/database/filing/OdDbDwgFiler.h"
#include "drawing/database/traits/OdCmColor.h"

#include <limits>
#include <map>

struct PileRecord {
    enum DrawMode : std::int8_t { kAxis = 0, kDiscs = 1 }; // any other value: the faceted solid
    static constexpr std::int16_t kDefaultFacetCount = 32;

    QString name;
    OdGePoint3d basePoint;
    /// Kept and filed; nothing reads it.
    double reservedReal = 20.0;
    double diameter = 1.0;
    std::int16_t facetCount = kDefaultFacetCount;
    /// The colour range is that of the values, or `rangeMin` to `rangeMax`.
    bool autoRange = true;
    double rangeMin = 0;
    double rangeMax = 0;
    /// Decimal colours (red in the low byte) and positions from 0 to 1 of the gradient's pegs, each list cut by ";".
    QString gradientColours;
    QString gradientPositions;
    std::int8_t interpolationMethod = 4;
    /// In the discs and the solid, every point stands above the base point.
    bool vertical = false;
    std::int8_t drawMode = kDiscs;
    /// Of the displayed attribute, in each row.
    std::int32_t attributeIndex = 0;
    /// Only the lowest z counts: where an upward pile starts.
    OdGePoint3d extentsMin{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::max()};
    OdGePoint3d extentsMax{-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                           -std::numeric_limits<double>::max()};
    /// 0 follows the pile downwards, anything else upwards.
    std::uint8_t travelDirection = 0;
    /// Emitted values, and downwards also positions, are the means of the records since the last point.
    bool averaging = false;
    /// Qualifying records per emitted point.
    std::int8_t stepCount = 1;
    double xyScale = 1.0;
    double zScale = 1.0;

    /// Parallel; as filed, then as rebuilt.
    std::vector<OdGePoint3d> path;
    std::vector<double> values;
    std::map<QString, std::int32_t> columns;
    std::map<std::int32_t, std::vector<QString>> rows;
    std::map<std::int32_t, OdGePoint3d> positions;
    /// One per path point once coloured; no file holds them.
    std::vector<OdCmEntityColor> colours;

    /// The fields before the parent handle.
    void fileSettings(OdDbDwgFiler& file);
    /// The path and the three maps. The first of repeated keys wins.
    void fileRecords(OdDbDwgFiler& file);

    /// Where a path point is drawn; with `upright`, above the base point when the pile is vertical.
    OdGePoint3d placed(const OdGePoint3d& offset, bool upright) const;
    /// The offset scaled, and upright when vertical, but not moved by the base point.
    OdGeVector3d scaledOffset(const OdGePoint3d& offset) const;
    /// The facets of the solid; a stored count below 3 takes the default.
    int facets() const { return facetCount >= 3 ? facetCount : kDefaultFacetCount; }
};

/// The path and values that the records give. Throws eInvalidIndex for a row too short for the attribute, or one
/// missing, before anything is changed.
struct PilePath {
    std::vector<OdGePoint3d> points;
    std::vector<double> values;
};
PilePath singlePilePath(const PileRecord& pile);
/// Records at one level first merge: the last position, the value of largest magnitude.
PilePath doublePilePath(const PileRecord& pile);

/// Replaces the path unless there are no records, whose piles keep the path they were filed with, and colours it.
/// A failure leaves the pile as it was, or coloured as far as it got.
void rebuild(PileRecord& pile, PilePath (*walk)(const PileRecord&));

/// One colour per path point, from the gradient and the range. Throws for fewer colours than positions, or fewer
/// values than points; the colours found before a failure stay.
void computeColours(PileRecord& pile);

/// Takes the column of that attribute name, when there is one.
bool selectColumn(PileRecord& pile, const QString& attribute);
