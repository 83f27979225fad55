#include "drawing/formats/dwg/r12/R12Header.h"

#include "drawing/formats/dwg/r12/R12Layout.h"

#include "drawing/database/files/ByteCursor.h"

#include <QtMath>

#include <cstring>

namespace R12 {

namespace {

enum class Kind : std::uint8_t { Real, Angle, Point2, Point3, Word, LayerIndex };

struct Variable {
    const char* name;
    std::size_t place;
    Kind kind;
};

using enum Kind;

constexpr Variable kVariables[] = {
    {"$INSBASE", 0x60, Point3},     {"$EXTMIN", 0x78, Point3},     {"$EXTMAX", 0x90, Point3},
    {"$LIMMIN", 0xA8, Point2},      {"$LIMMAX", 0xB8, Point2},     {"$SNAPMODE", 0xE8, Word},
    {"$SNAPUNIT", 0xEA, Point2},    {"$SNAPBASE", 0xFA, Point2},   {"$SNAPANG", 0x10A, Angle},
    {"$SNAPSTYLE", 0x112, Word},    {"$SNAPISOPAIR", 0x114, Word}, {"$GRIDMODE", 0x116, Word},
    {"$GRIDUNIT", 0x118, Point2},   {"$ORTHOMODE", 0x128, Word},   {"$REGENMODE", 0x12A, Word},
    {"$FILLMODE", 0x12C, Word},     {"$QTEXTMODE", 0x12E, Word},   {"$DRAGMODE", 0x130, Word},
    {"$LTSCALE", 0x132, Real},      {"$TEXTSIZE", 0x13A, Real},    {"$TRACEWID", 0x142, Real},
    {"$CLAYER", 0x14A, LayerIndex}, {"$DIMSCALE", 0x1A3, Real},    {"$DIMASZ", 0x1AB, Real},
    {"$DIMEXO", 0x1B3, Real},       {"$DIMDLI", 0x1BB, Real},      {"$DIMEXE", 0x1C3, Real},
    {"$DIMTP", 0x1CB, Real},        {"$DIMTM", 0x1D3, Real},       {"$DIMTXT", 0x1DB, Real},
    {"$DIMCEN", 0x1E3, Real},       {"$DIMTSZ", 0x1EB, Real},
};

/// The DXF code of the value, or of a point's X.
int codeOf(Kind kind)
{
    switch (kind) {
    case Real:
        return 40;
    case Angle:
        return 50;
    case Point2:
    case Point3:
        return 10;
    case Word:
        return 70;
    case LayerIndex:
        return 8;
    }
    return 0;
}

template <class T>
T valueAt(QByteArrayView header, std::size_t place)
{
    ByteCursor in(header);
    in.seek(place);
    return in.read<T>();
}

} // namespace

OdResBufList decodeVariables(QByteArrayView header, const SymbolNames& names)
{
    OdResBufList tags;
    for (const Variable& variable : kVariables) {
        tags.push_back({9, QString(variable.name)});
        const int code = codeOf(variable.kind);
        const std::size_t at = variable.place;
        switch (variable.kind) {
        case Real:
            tags.push_back({code, valueAt<double>(header, at)});
            break;
        case Angle:
            tags.push_back({code, qRadiansToDegrees(valueAt<double>(header, at))});
            break;
        case Point3:
            tags.push_back({code, valueAt<double>(header, at)});
            tags.push_back({code + 10, valueAt<double>(header, at + 8)});
            tags.push_back({code + 20, valueAt<double>(header, at + 16)});
            break;
        case Point2:
            tags.push_back({code, valueAt<double>(header, at)});
            tags.push_back({code + 10, valueAt<double>(header, at + 8)});
            break;
        case Word:
            tags.push_back({code, std::int64_t(valueAt<std::int16_t>(header, at))});
            break;
        case LayerIndex: {
            const QString layer = nameAt(names.layers, valueAt<std::int16_t>(header, at));
            tags.push_back({code, layer.isEmpty() ? QString("0") : layer});
            break;
        }
        }
    }
    return tags;
}

void encodeVariables(QByteArray& header, const OdResBufList& tags, const SymbolNames& names)
{
    for (const Variable& variable : kVariables) {
        const auto start = std::ranges::find_if(
            tags, [&](const OdResBuf& tag) { return tag.code == 9 && tag.text() == QLatin1String(variable.name); });
        if (start == tags.end())
            continue;
        const int code = codeOf(variable.kind);
        const auto valueOf = [&](int wanted) -> const OdResBuf* {
            for (auto tag = start + 1; tag != tags.end() && tag->code != 9; ++tag) {
                if (tag->code == wanted)
                    return &*tag;
            }
            return nullptr;
        };
        const auto real = [&](int wanted) { return valueOf(wanted) ? valueOf(wanted)->real() : 0.0; };
        const std::size_t at = variable.place;
        switch (variable.kind) {
        case Real:
            putAt(header, at, real(code));
            break;
        case Angle:
            putAt(header, at, qDegreesToRadians(real(code)));
            break;
        case Point3:
            putAt(header, at + 16, real(code + 20));
            [[fallthrough]];
        case Point2:
            putAt(header, at, real(code));
            putAt(header, at + 8, real(code + 10));
            break;
        case Word:
            putAt(header, at, std::int16_t(valueOf(code) ? valueOf(code)->integer() : 0));
            break;
        case LayerIndex:
            putAt(header, at,
                  std::int16_t(indexOf(names.layers, valueOf(code) ? valueOf(code)->text() : "0").value_or(0)));
            break;
        }
    }
}

} // namespace R12
