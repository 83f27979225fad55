// Points to be converted into a cloud file. A source is read more than once, and need not fit in memory.
#pragma once

#include "drawing/geometry/OdGePoint.h"

#include <QRgb>

#include <functional>

struct OdSourcePoint {
    /// Metres.
    OdGePoint3d position;
    /// Black where the source has no colours.
    QRgb color = qRgb(0, 0, 0);
    float intensity = 0;
};

class OdPointCloudDataSource {
public:
    using Visitor = std::function<void(const OdSourcePoint&)>;

    virtual ~OdPointCloudDataSource() = default;
    /// Gives every point, from the first. A file that cannot be read to its end throws OdError with the cause.
    virtual void forEachPoint(const Visitor& visit) = 0;
};
