// A reader that serves an entity a record of any data version without a file: first the part of its parent class, as
// a plain object of that class files it, then the version, then a value for every field that the entity asks for.
// It counts what was asked after the version, so a test sees which positions a version reads.
#pragma once

#include "drawing/database/OdDbObject.h"

#include <deque>
#include <variant>

class OlderRecordFiler final : public OdDbDwgFiler {
public:
    OlderRecordFiler(const OdDbObject& parentPart, std::int32_t version);

    int reads() const { return m_reads; }

    static constexpr double kReal = 7.5;
    /// Counts of one item each.
    static constexpr std::int64_t kInteger = 1;
    static inline const QString kText = QStringLiteral("lu");
    static constexpr OdDbHandle kHandle{0x77};

    using Value = std::variant<std::int64_t, double, QString, OdCmColor, QByteArray, OdDbHandle, OdDbObjectId,
                               OdDbObjectIdArray, OdDbRawRecord>;

    void rawDouble(double& value) override { real(value); }
    void bitDouble(double& value) override { real(value); }
    void defaultDouble(double& value, double) override { real(value); }
    void text(QString& value) override;
    void color(OdCmColor& value) override { replayed(value); }
    void bytes(QByteArray& value, std::size_t) override { replayed(value); }
    void handle(OdDbHandle& value) override;
    void reference(OdDbObjectId& id, OdDb::ReferenceType) override { replayed(id); }
    void ownedEntities(OdDbObjectIdArray& ids) override { replayed(ids); }
    void remainder(OdDbRawRecord& record) override { replayed(record); }
    std::uint64_t remainingBits() const override { return 1 << 20; }

protected:
    void fileInteger(IntegerEncoding encoding, std::int64_t& value) override;

private:
    template <class T>
    bool replayed(T& value)
    {
        if (m_parentPart.empty())
            return false;
        value = std::get<T>(m_parentPart.front());
        m_parentPart.pop_front();
        return true;
    }
    void real(double& value);

    std::deque<Value> m_parentPart;
    std::int32_t m_version;
    bool m_hasVersion = false;
    int m_reads = 0;
};
