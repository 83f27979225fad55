// The two text formats of point clouds. Values are separated by any run of white space.
#pragma once

#include "drawing/formats/cloud/OdPointCloudDataSource.h"

#include <QString>

/// The number of points, then a line for each: X Y Z, perhaps an intensity, and perhaps red, green and blue.
class OdPointCloudPtsDataSource : public OdPointCloudDataSource {
public:
    explicit OdPointCloudPtsDataSource(QString path) : m_path(std::move(path)) {}
    void forEachPoint(const Visitor& visit) override;

private:
    QString m_path;
};

/// An elevation grid: its size, its lower left corner, its cell size and perhaps the value that means "no data", each
/// after its name, then the heights row by row from the north.
class OdPointCloudAscDataSource : public OdPointCloudDataSource {
public:
    explicit OdPointCloudAscDataSource(QString path) : m_path(std::move(path)) {}
    void forEachPoint(const Visitor& visit) override;

private:
    QString m_path;
};
