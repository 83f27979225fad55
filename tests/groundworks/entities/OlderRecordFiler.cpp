/*
 * Builds a record in memory in place of one read from a file. The constructor lets a plain parent
 * object write its fields into a recorder and keeps them in a queue; reading hands these back
 * first, then the version, then fixed values.
 */
#include "OlderRecordFiler.h"

namespace {

class PartRecorder final : public OdDbDwgFiler {
public:
    PartRecorder() : OdDbDwgFiler(false, kFile, OdDb::kR2018, nullptr) {}

    // In the order written. Each value keeps its type, since replaying it as another type throws.
    std::deque<OlderRecordFiler::Value> values;

    void rawDouble(double& value) override { values.emplace_back(value); }
    void bitDouble(double& value) override { values.emplace_back(value); }
    void defaultDouble(double& value, double) override { values.emplace_back(value); }
    void text(QString& value) override { values.emplace_back(value); }
    void color(OdCmColor& value) override { values.emplace_back(value); }
    void bytes(QByteArray& value, std::size_t) override { values.emplace_back(value); }
    void handle(OdDbHandle& value) override { values.emplace_back(value); }
    void reference(OdDbObjectId& id, OdDb::ReferenceType) override { values.emplace_back(id); }
    void ownedEntities(OdDbObjectIdArray& ids) override { values.emplace_back(ids); }
    void remainder(OdDbRawRecord& record) override { values.emplace_back(record); }
    std::uint64_t remainingBits() const override { return 0; }

protected:
    void fileInteger(IntegerEncoding, std::int64_t& value) override { values.emplace_back(value); }
};

} // namespace

OlderRecordFiler::OlderRecordFiler(const OdDbObject& parentPart, std::int32_t version)
    : OdDbDwgFiler(true, kFile, OdDb::kR2018, nullptr), m_version(version)
{
    PartRecorder recorder;
    // Needs the object only during construction; the values are copied out of it.
    parentPart.dwgOutFields(recorder);
    m_parentPart = std::move(recorder.values);
}

void OlderRecordFiler::text(QString& value)
{
    if (!replayed(value))
        ++m_reads, value = kText;
}

void OlderRecordFiler::handle(OdDbHandle& value)
{
    if (!replayed(value))
        ++m_reads, value = kHandle;
}

void OlderRecordFiler::real(double& value)
{
    if (!replayed(value))
        ++m_reads, value = kReal;
}

void OlderRecordFiler::fileInteger(IntegerEncoding encoding, std::int64_t& value)
{
    if (replayed(value))
        return;
    // The first integer after the parent part is taken as the version. It is not counted, so
    // reads() starts with the field that follows.
    if (!m_hasVersion) {
        m_hasVersion = true;
        value = m_version;
        return;
    }
    ++m_reads;
    // Bits read as 0, so flags come out false; other integers read as 1, which gives a list one
    // item.
    value = encoding == kBit ? 0 : kInteger;
}
