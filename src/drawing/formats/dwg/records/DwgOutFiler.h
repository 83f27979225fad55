// The filer that writes one record of a DWG file.
#pragma once

#include "drawing/database/filing/OdDbDwgFiler.h"
#include "drawing/formats/dwg/records/DwgFormat.h"
#include "drawing/formats/dwg/records/DwgStreams.h"

#include <unordered_set>

/// The objects that a file holds. References to any other are written as null.
struct DwgFileContents {
    OdDbDatabase* database = nullptr;
    std::unordered_set<OdDbObjectId> objects;
};

class DwgOutFiler final : public OdDbDwgFiler {
public:
    /// The arguments must outlive the filer. Without an own handle, and before 2007, references lie among the values.
    DwgOutFiler(const DwgFormat& format, const DwgFileContents& contents, DwgOutStreams& streams,
                std::uint64_t ownHandle = 0);

    /// The program's own classes hold texts of any length and whole 64-bit integers.
    void setCustom(bool isCustom) { m_isCustom = isCustom; }
    const QByteArray& filedSolidPayload() const { return m_solidPayload; }
    bool hasCutText() const { return m_hasCutText; }
    bool hasLostDetail() const { return m_hasLostDetail; }
    bool hasNewerData() const { return m_hasNewerData; }
    /// Whether a true colour went in as the nearest index, as files before 2004 hold only indexes.
    bool hasIndexedTrueColor() const { return m_hasIndexedTrueColor; }

    void rawDouble(double& value) override { m_values.rawDouble(value); }
    void bitDouble(double& value) override { m_values.bitDouble(value); }
    void defaultDouble(double& value, double base) override { m_values.defaultDouble(value, base); }
    void text(QString& value) override;
    void color(OdCmColor& value) override;
    void thickness(double& value) override;
    void extrusion(OdGeVector3d& value) override;
    void bytes(QByteArray& value, std::size_t count) override
    {
        m_values.bytes(value.leftJustified(count, '\0', true));
    }
    void handle(OdDbHandle& value) override { m_values.handle({0, value.value}); }
    void reference(OdDbObjectId& id, OdDb::ReferenceType type) override;
    void ownedEntities(OdDbObjectIdArray& ids) override;
    void remainder(OdDbRawRecord& record) override;
    void solidPayload(QByteArray& payload) override { m_solidPayload = payload; }
    bool reachesFile(OdDbObjectId id) const override { return id && m_contents.objects.contains(id); }
    std::uint64_t remainingBits() const override { return 0; }
    void loseDetail() override { m_hasLostDetail = true; }
    void keepNewerData() override { m_hasNewerData = true; }

    /// A kept record of any version: the caller sees to it that readers know which.
    void writeRawRecord(const OdDbRawRecord& record);

protected:
    void fileInteger(IntegerEncoding encoding, std::int64_t& value) override;

private:
    DwgFormat m_format;
    const DwgFileContents& m_contents;
    DwgBitWriter& m_values;
    DwgBitWriter& m_texts;
    DwgBitWriter& m_references;
    bool m_isCustom = false;
    bool m_hasCutText = false;
    bool m_hasLostDetail = false;
    bool m_hasNewerData = false;
    bool m_hasIndexedTrueColor = false;
    QByteArray m_solidPayload;
};
