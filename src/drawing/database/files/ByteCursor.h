// The bounds-checked cursor through which every binary file is read, and its counterpart for writing.
// Numbers are little-endian. Reading past the end throws eEndOfFile.
#pragma once

#include "drawing/database/runtime/OdError.h"

#include <QByteArray>
#include <QByteArrayView>

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

static_assert(std::endian::native == std::endian::little);

class ByteCursor {
public:
    /// The bytes must outlive the cursor.
    explicit ByteCursor(QByteArrayView bytes) : m_bytes(bytes) {}

    std::size_t size() const { return m_bytes.size(); }
    std::size_t position() const { return m_position; }
    std::size_t remaining() const { return size() - m_position; }
    bool atEnd() const { return remaining() == 0; }

    void seek(std::uint64_t position)
    {
        if (position > size())
            throw OdError(eEndOfFile);
        m_position = position;
    }
    void skip(std::uint64_t count) { bytes(count); }

    QByteArrayView bytes(std::uint64_t count)
    {
        if (count > remaining())
            throw OdError(eEndOfFile);
        m_position += count;
        return {m_bytes.data() + m_position - count, qsizetype(count)};
    }

    template <class T>
        requires std::is_trivially_copyable_v<T>
    T read()
    {
        T value;
        std::memcpy(&value, bytes(sizeof value).data(), sizeof value);
        return value;
    }

    /// Returns a count from the file once it is known that so many items can follow. Call it before allocating.
    std::size_t checkedCount(std::uint64_t count, std::size_t leastBytesEach) const
    {
        if (count > remaining() / leastBytesEach)
            throw OdError(eEndOfFile);
        return count;
    }

private:
    QByteArrayView m_bytes;
    std::size_t m_position = 0;
};

template <class T>
    requires std::is_trivially_copyable_v<T>
QByteArrayView bytesOf(const T& value)
{
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// Appends each value as it lies in memory.
template <class... Values>
void appendBytes(QByteArray& bytes, const Values&... values)
{
    (bytes.append(bytesOf(values)), ...);
}
