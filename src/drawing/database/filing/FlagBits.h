// Switches that a record packs into one number, listed once for reading and for writing:
//
//     FlagBits flags{{1, m_isFrozen}, {4, m_isLocked}};
//     flags.file(file, 70);
#pragma once

#include "drawing/database/filing/OdDbDwgFiler.h"
#include "drawing/database/filing/OdDbDxfFiler.h"

#include <QVarLengthArray>

class FlagBits {
public:
    struct Bit {
        int mask;
        bool& value;
    };

    FlagBits(std::initializer_list<Bit> bits) : m_bits(bits) {}

    int packed() const
    {
        int flags = 0;
        for (const Bit& bit : m_bits)
            flags |= bit.value ? bit.mask : 0;
        return flags;
    }
    /// Returns the bits that are not listed.
    int unpack(int flags) const
    {
        for (const Bit& bit : m_bits) {
            bit.value = flags & bit.mask;
            flags &= ~bit.mask;
        }
        return flags;
    }

    // These file `others` along with the switches, and return them as they now are.
    template <class Stored>
    int file(OdDbDwgFiler& file, int others = 0) const
    {
        auto flags = Stored(packed() | others);
        file(flags);
        return unpack(flags);
    }
    int file(OdDbDxfFiler& file, int code, int others = 0) const
    {
        int flags = packed() | others;
        file(code, flags);
        return unpack(flags);
    }

private:
    QVarLengthArray<Bit, 16> m_bits;
};
