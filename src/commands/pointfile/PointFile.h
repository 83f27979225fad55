// A delimited text file of surveyed points, and how it is to be read. The terrain and the point import share it.
#pragma once

#include "commands/pointfile/CsvTable.h"
#include "drawing/geometry/OdGePoint.h"

#include <array>
#include <functional>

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

class PointFile {
public:
    /// Starts from `settings`, and corrects the separator and the column names by the first two lines.
    PointFile(QByteArray contents, const PointFileSettings& settings);

    const PointFileSettings& settings() const { return m_settings; }
    void setSettings(const PointFileSettings& settings);
    const CsvTable& table() const { return m_table; }

    /// A row without an X or a Y is skipped; a cell that is no number is 0.
    OdGePoint3dArray points(const std::function<void(int row)>& onRow = {}) const;

private:
    void detectSeparator();
    void detectColumnNames();

    CsvTable m_table;
    PointFileSettings m_settings;
};
