// A value under a DXF group code: one item of extended data or of an xrecord, or one tag of a DXF file.
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "drawing/geometry/OdGePoint.h"

#include <QByteArray>

#include <variant>

/// What a group code holds.
enum class OdDxfType { Text, Real, Bool, Int8, Int16, Int32, Int64, Binary, Handle, Reference, Unknown };

OdDxfType odDxfType(int code);
/// Whether the code is the X of a point, whose Y and Z have the codes 10 and 20 higher.
bool odDxfIsPoint(int code);
/// For the codes of type Reference.
OdDb::ReferenceType odDxfReferenceType(int code);

struct OdResBuf {
    int code = 0;
    /// Integers of every width are held as 64 bits. In extended data and xrecords a point is one item.
    std::variant<std::int64_t, double, QString, OdGePoint3d, QByteArray, OdDbHandle, OdDbObjectId> value;

    bool operator==(const OdResBuf&) const = default;
    template <class T>
    bool holds() const
    {
        return std::holds_alternative<T>(value);
    }

    // A value of another type reads as zero or empty; integers and reals convert.
    std::int64_t integer() const;
    double real() const;
    QString text() const;
    OdGePoint3d point() const;
    QByteArray bytes() const;
    /// Of a handle or an id.
    OdDbHandle handle() const;
    OdDbObjectId id() const;
};

using OdResBufList = std::vector<OdResBuf>;

/// The extended data of one application, without the item 1001 that names it.
struct OdXData {
    QString appName;
    OdResBufList items;

    bool operator==(const OdXData&) const = default;
};
