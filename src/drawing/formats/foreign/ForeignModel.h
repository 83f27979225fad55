// What a reader module finds in a file of another format: plain shapes, in groups. It crosses from the reader's
// process to the program as bytes, so the readers know nothing of drawings.
#pragma once

#include <QDataStream>
#include <QList>
#include <QStringList>

struct ForeignShape {
    enum Kind { kMesh, kLine, kArc, kOutline, kArea, kText };

    Kind kind = kLine;
    /// X, Y and Z of each point. An arc's are evenly spaced along it.
    QList<double> coordinates;
    /// A mesh's faces, each as its number of corners and their indexes; the number of points in each loop of an area.
    QList<int> counts;
    /// 0xAARRGGBB; 0 for none of its own.
    quint32 color = 0;
    QString layer;
    /// Hundredths of a millimetre; negative for none of its own.
    int lineWeight = -1;
    QString text;
    double textHeight = 0;
    /// Radians.
    double textAngle = 0;

    template <class Self>
    static auto fields(Self& s)
    {
        return std::tie(s.kind, s.coordinates, s.counts, s.color, s.layer, s.lineWeight, s.text, s.textHeight,
                        s.textAngle);
    }
};

struct ForeignGroup {
    /// With a name it becomes a block and a reference to it; without, its shapes lie loose.
    QString name;
    QList<ForeignShape> shapes;
    /// From the shapes' coordinates to the world's: three rows of four.
    QList<double> placement = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    QString objectType;
    QString definitions;

    template <class Self>
    static auto fields(Self& s)
    {
        return std::tie(s.name, s.shapes, s.placement, s.objectType, s.definitions);
    }
};

struct ForeignModel {
    QList<ForeignGroup> groups;
    QStringList warnings;
    /// Why the file is no good; empty when it was read.
    QString failure;

    template <class Self>
    static auto fields(Self& s)
    {
        return std::tie(s.groups, s.warnings, s.failure);
    }
};

template <class T, class = decltype(T::fields(std::declval<T&>()))>
QDataStream& operator<<(QDataStream& stream, const T& value)
{
    return std::apply([&](const auto&... field) -> QDataStream& { return (stream << ... << field); }, T::fields(value));
}

template <class T, class = decltype(T::fields(std::declval<T&>()))>
QDataStream& operator>>(QDataStream& stream, T& value)
{
    return std::apply([&](auto&... field) -> QDataStream& { return (stream >> ... >> field); }, T::fields(value));
}

/// The one export of a reader module.
extern "C" void tessarReadForeignModel(const QString& path, const QByteArray& contents, ForeignModel& model);
