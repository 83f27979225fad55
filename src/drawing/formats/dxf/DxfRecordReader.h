// Cuts a DXF file into records, and decides what becomes of damage: an error that names the place or, when
// recovering, a finding.
#pragma once

#include "drawing/formats/DrawingFile.h"
#include "drawing/formats/dxf/DxfRecord.h"
#include "drawing/formats/dxf/DxfTagReader.h"

class DxfRecordReader {
public:
    DxfRecordReader(QByteArrayView bytes, bool isRecovering);

    bool isRecovering() const { return m_isRecovering; }

    /// Nothing after the end mark. A section's record holds its name and, for the header, all the variables.
    std::optional<DxfRecord> next();

    /// As far as the header has been read; R12 for a file that doesn't say.
    OdDbFileFormat format() const { return {m_tags.isBinary() ? OdDb::kDxb : OdDb::kDxf, m_version}; }

    /// Throws, unless recovering.
    void reportDamage(std::size_t place, const QString& cause, const QString& remedy);
    /// For damage that is never a reason to refuse the file.
    void addFinding(std::size_t place, const QString& cause, const QString& remedy);
    std::vector<OdDbAuditFinding> takeFindings() { return std::move(m_findings); }

private:
    std::optional<OdResBuf> nextTag();
    void noteVariable(const QString& name, const OdResBuf& value);

    DxfTagReader m_tags;
    bool m_isRecovering;
    bool m_hasStarted = false;
    std::optional<OdResBuf> m_nextType;
    OdDb::DwgVersion m_version = OdDb::kR12;
    std::vector<OdDbAuditFinding> m_findings;
};
