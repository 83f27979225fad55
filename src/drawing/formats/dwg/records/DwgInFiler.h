// The filer that reads one record of a DWG file.
#pragma once

#include "drawing/database/filing/OdDbDwgFiler.h"
#include "drawing/database/filing/OdDbDwgLookahead.h"
#include "drawing/formats/dwg/records/DwgFormat.h"
#include "drawing/formats/dwg/records/DwgStreams.h"

/// Before 2004 an owner names only the ends of its list, and each entity names the next.
struct DwgEntityChain {
    OdDbObjectIdArray* ids = nullptr;
    OdDbObjectId first;
    OdDbObjectId last;
};

class DwgInFiler final : public OdDbDwgFiler, public OdDbDwgLookahead {
public:
    /// `streams` must outlive the filer. Without an own handle, and before 2007, references lie among the values.
    DwgInFiler(const DwgFormat& format, OdDbDatabase* database, DwgInStreams& streams, std::uint64_t ownHandle = 0);

    /// The program's own classes hold texts of any length and whole 64-bit integers.
    void setCustom(bool isCustom) { m_isCustom = isCustom; }
    /// For the record of a proxy that came through a DXF file.
    void setFromDxf(bool isFromDxf) { m_isFromDxf = isFromDxf; }
    void setSolidPayload(const QByteArray& payload) { m_solidPayload = payload; }
    /// The list that the record owns, if it is filed as a chain.
    const DwgEntityChain& chain() const { return m_chain; }

    void rawDouble(double& value) override { value = m_values.rawDouble(); }
    void bitDouble(double& value) override { value = m_values.bitDouble(); }
    void defaultDouble(double& value, double base) override { value = m_values.defaultDouble(base); }
    void text(QString& value) override;
    void color(OdCmColor& value) override;
    void thickness(double& value) override;
    void extrusion(OdGeVector3d& value) override;
    void bytes(QByteArray& value, std::size_t count) override { value = m_values.bytes(count); }
    void handle(OdDbHandle& value) override { value = {m_values.handle().value}; }
    void reference(OdDbObjectId& id, OdDb::ReferenceType type) override;
    void ownedEntities(OdDbObjectIdArray& ids) override;
    void remainder(OdDbRawRecord& record) override;
    void solidPayload(QByteArray& payload) override { payload = m_solidPayload; }
    std::uint64_t remainingBits() const override;
    bool lookAhead(const std::function<void(OdDbDwgFiler&)>& read) const override;

protected:
    void fileInteger(IntegerEncoding encoding, std::int64_t& value) override;

private:
    OdDbObjectId idOf(DwgHandle handle) const;

    DwgFormat m_format;
    DwgBitReader& m_values;
    DwgBitReader& m_texts;
    DwgBitReader& m_references;
    std::uint64_t m_ownHandle;
    bool m_isCustom = false;
    bool m_isFromDxf = false;
    QByteArray m_solidPayload;
    DwgEntityChain m_chain;
};
