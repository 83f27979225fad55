// A reader that serves a record of any data version without a file: the version first, then a value for every field
// that the object asks for, unlike the defaults. It counts what was asked, so a test sees which positions a version
// reads.
#pragma once

#include "drawing/database/filing/OdDbDwgFiler.h"

class SentinelFiler final : public OdDbDwgFiler {
public:
    /// Booleans read as `bits`: pick the opposite of the defaults that a test looks at.
    explicit SentinelFiler(std::int32_t version, bool bits = false)
        : OdDbDwgFiler(true, kFile, OdDb::kR2018, nullptr), m_version(version), m_bits(bits)
    {}

    /// Every value read after the version.
    int reads() const { return m_reads; }

    static constexpr double kReal = 7.5;
    static constexpr std::int64_t kInteger = 7;
    static inline const QString kText = QStringLiteral("lu");
    static constexpr OdDbHandle kHandle{0x77};

    void rawDouble(double& value) override { real(value); }
    void bitDouble(double& value) override { real(value); }
    void defaultDouble(double& value, double) override { real(value); }
    void text(QString& value) override { ++m_reads, value = kText; }
    void color(OdCmColor&) override { ++m_reads; }
    void bytes(QByteArray&, std::size_t) override { ++m_reads; }
    void handle(OdDbHandle& value) override { ++m_reads, value = kHandle; }
    void reference(OdDbObjectId&, OdDb::ReferenceType) override { ++m_reads; }
    void ownedEntities(OdDbObjectIdArray&) override { ++m_reads; }
    void remainder(OdDbRawRecord&) override {}
    std::uint64_t remainingBits() const override { return 1 << 20; }

protected:
    void fileInteger(IntegerEncoding encoding, std::int64_t& value) override
    {
        if (!m_hasVersion) {
            m_hasVersion = true;
            value = m_version;
            return;
        }
        ++m_reads;
        value = encoding == kBit ? m_bits : kInteger;
    }

private:
    void real(double& value) { ++m_reads, value = kReal; }

    std::int32_t m_version;
    bool m_bits;
    bool m_hasVersion = false;
    int m_reads = 0;
};
