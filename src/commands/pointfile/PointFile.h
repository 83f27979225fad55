// A delimited text file of surveyed points, and how it is to be read. The terrain and the point import share it.
#pragma once

#include "commands/pointfile/CsvTable.h"
#include "drawing/geometry/OdGePoint.h"

#include <array>
#include <functional>
#include <optional>

struct PointFileSettings {
    enum Separator { kTab, kSpace, kSemicolon, kComma };

    /// Those of X, Y and Z, counted from 1.
    std::array<int, 3> columns = {1, 2, 3};
    Separator separator = kSemicolon;
    bool hasColumnNames = false;
    /// X is a latitude and Y a longitude, in degrees.
    bool isWgs84 = false;
    double zScale = 1;
    double zOffset = 0;

    static PointFileSettings load();
    void store() const;
};

/// Lines of a point file that gave no point, for one reason.
struct LeftOutLines {
    int count = 0;
    /// The first of them, as it stands in the file.
    int firstLine = 0;
    QString firstText;
};

/// What a reading of a point file gave.
struct PointFileReading {
    OdGePoint3dArray points;
    /// The lines that did not give the numbers that the columns ask for.
    LeftOutLines withoutNumbers;
    /// With WGS84, the lines whose numbers are no latitude and longitude in degrees.
    LeftOutLines outsideDegrees;

    int leftOut() const { return withoutNumbers.count + outsideDegrees.count; }
    /// For each reason, how many lines were left out and which came first; empty when every line gave a point.
    QString leftOutMessage() const;
};

class PointFile {
public:
    /// Starts from `settings`, and corrects the separator and the column names by the first two lines.
    PointFile(QByteArray contents, const PointFileSettings& settings);

    const PointFileSettings& settings() const { return m_settings; }
    void setSettings(const PointFileSettings& settings);
    const CsvTable& table() const { return m_table; }

    /// A row gives a point when the cells of its columns each hold a number, and nothing else but one separator of
    /// another kind ("1.0, 2.0, 3.0" cut at its blanks); with WGS84, a latitude and a longitude. A blank Z is 0 only in
    /// a plan survey, where no row has one.
    PointFileReading read(const std::function<void(int row)>& onRow = {}) const;

private:
    std::optional<OdGePoint3d> pointOf(double x, double y, double z, int& zone) const;
    void noteFirstLine(LeftOutLines& lines, std::optional<int> firstRow) const;
    void detectSeparator();
    void detectColumnNames();

    CsvTable m_table;
    PointFileSettings m_settings;
};
