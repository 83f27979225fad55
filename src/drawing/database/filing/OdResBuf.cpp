/*
 * Classifies DXF group codes by a table built at compile time, and reads an item's value without
 * failing on a type mismatch. The accessors share one helper that falls back to a default value;
 * integer, real and handle convert related types first.
 */
#include "drawing/database/filing/OdResBuf.h"

#include <array>

namespace {

using enum OdDxfType;

struct CodeRange {
    int first;
    int last;
    OdDxfType type;
};

// A later row overrides an earlier one.
constexpr CodeRange kCodeRanges[] = {
    {0, 9, Text},         {5, 5, Handle},     {10, 59, Real},        {60, 79, Int16},     {90, 99, Int32},
    {100, 102, Text},     {105, 105, Handle}, {110, 149, Real},      {160, 169, Int64},   {170, 179, Int16},
    {210, 239, Real},     {270, 279, Int16},  {280, 289, Int8},      {290, 299, Bool},    {300, 309, Text},
    {310, 319, Binary},   {320, 329, Handle}, {330, 369, Reference}, {370, 389, Int16},   {390, 399, Reference},
    {400, 409, Int16},    {410, 419, Text},   {420, 429, Int32},     {430, 439, Text},    {440, 459, Int32},
    {460, 469, Real},     {470, 479, Text},   {480, 481, Reference}, {999, 1009, Text},   {1004, 1004, Binary},
    {1005, 1005, Handle}, {1010, 1059, Real}, {1060, 1070, Int16},   {1071, 1071, Int32},
};

// Holds the codes 0 to 1071, so a row that reaches higher needs a larger array. Code 5 is first
// set to Text, then to Handle; a code in no row, such as 80, stays Unknown.
constexpr auto kTypeOfCode = [] {
    std::array<OdDxfType, 1072> types;
    types.fill(Unknown);
    for (const CodeRange& range : kCodeRanges) {
        for (int code = range.first; code <= range.last; ++code)
            types[code] = range.type;
    }
    return types;
}();

template <class T>
T valueOrEmpty(const OdResBuf& item)
{
    return item.holds<T>() ? std::get<T>(item.value) : T();
}

} // namespace

OdDxfType odDxfType(int code)
{
    // A negative code becomes a huge unsigned number and so gives Unknown as well.
    return std::size_t(code) < kTypeOfCode.size() ? kTypeOfCode[code] : Unknown;
}

bool odDxfIsPoint(int code)
{
    return (code >= 10 && code <= 18) || (code >= 110 && code <= 112) || (code >= 210 && code <= 213) ||
           (code >= 1010 && code <= 1013);
}

OdDb::ReferenceType odDxfReferenceType(int code)
{
    switch (code / 10) {
    case 33:
        return OdDb::kSoftPointer;
    case 35:
        return OdDb::kSoftOwner;
    case 36:
        return OdDb::kHardOwner;
    // Takes in 390 to 399, 480 and 481 besides 340 to 349.
    default:
        return OdDb::kHardPointer;
    }
}

std::int64_t OdResBuf::integer() const
{
    constexpr double kLargest = 9e18;
    // Converting a double beyond 64 bits is undefined, so the limit lies just under 2^63, about
    // 9.22e18. Larger values give 0, and so does NaN, whose comparison is false. The fraction is
    // cut: -2.9 gives -2.
    if (holds<double>())
        return std::abs(real()) < kLargest ? std::int64_t(real()) : 0;
    return valueOrEmpty<std::int64_t>(*this);
}

double OdResBuf::real() const
{
    // This and integer() call each other only for a type that the other reads directly, so the
    // calls cannot go round in circles.
    return holds<std::int64_t>() ? double(integer()) : valueOrEmpty<double>(*this);
}

QString OdResBuf::text() const
{
    return valueOrEmpty<QString>(*this);
}

OdGePoint3d OdResBuf::point() const
{
    return valueOrEmpty<OdGePoint3d>(*this);
}

QByteArray OdResBuf::bytes() const
{
    return valueOrEmpty<QByteArray>(*this);
}

OdDbHandle OdResBuf::handle() const
{
    return holds<OdDbObjectId>() ? id().handle() : valueOrEmpty<OdDbHandle>(*this);
}

OdDbObjectId OdResBuf::id() const
{
    return valueOrEmpty<OdDbObjectId>(*this);
}
