/*
 * Groups tags into records by reading one tag ahead: the code 0 tag that ends a record is kept in
 * m_nextType as the type of the following one. Header variables are noted while their record is
 * still being read, because they set the encoding for the tags after them. Tags come through
 * nextTag, where damage either throws or becomes a finding and reading goes on.
 */
#include "drawing/formats/dxf/DxfRecordReader.h"

DxfRecordReader::DxfRecordReader(QByteArrayView bytes, bool isRecovering) : m_tags(bytes), m_isRecovering(isRecovering)
{}

void DxfRecordReader::reportDamage(std::size_t place, const QString& cause, const QString& remedy)
{
    if (!m_isRecovering)
        throw OdError(eBadDxfSequence, QString("Fichier DXF endommagé, %1 : %2").arg(m_tags.describe(place), cause));
    addFinding(place, cause, remedy);
}

void DxfRecordReader::addFinding(std::size_t place, const QString& cause, const QString& remedy)
{
    m_findings.push_back({"DXF", m_tags.describe(place), cause, remedy});
}

std::optional<OdResBuf> DxfRecordReader::nextTag()
{
    for (;;) {
        try {
            return m_tags.next();
        } catch (const OdError& error) {
            reportDamage(m_tags.place(), error.description(), "Ignoré");
            m_tags.resynchronize();
        }
    }
}

void DxfRecordReader::noteVariable(const QString& name, const OdResBuf& value)
{
    // The two variables may come in either order: from R2007 on, texts end up as UTF-8 whichever
    // is last.
    if (name == "$ACADVER") {
        // An unknown tag lies before R9 or between the known ones.
        m_version = OdDb::versionFromTag(value.text()).value_or(value.text() > "AC1032" ? OdDb::kLatest : OdDb::kR12);
        if (m_version >= OdDb::kR2007)
            m_tags.setEncoding(std::nullopt);
    } else if (name == "$DWGCODEPAGE" && m_version < OdDb::kR2007) {
        m_tags.setEncoding(CodePage::fromDxfName(value.text()));
    }
}

std::optional<DxfRecord> DxfRecordReader::next()
{
    if (!std::exchange(m_hasStarted, true)) {
        do {
            m_nextType = nextTag();
        } while (m_nextType && m_nextType->code != 0);
    }
    if (!m_nextType || m_nextType->text() == QLatin1String("EOF"))
        return std::nullopt;

    constexpr std::size_t kUsualTags = 24;
    DxfRecord record{.type = m_nextType->text(), .place = m_tags.place()};
    record.tags.reserve(kUsualTags);
    while ((m_nextType = nextTag()) && m_nextType->code != 0) {
        // A code 9 tag names a variable, and the tag after it holds the value.
        if (!record.tags.empty() && record.tags.back().code == 9)
            noteVariable(record.tags.back().text(), *m_nextType);
        record.tags.push_back(std::move(*m_nextType));
    }
    // The bytes ended without an end mark; when recovering, the record being read is dropped.
    if (!m_nextType) {
        reportDamage(m_tags.place(), "le fichier est tronqué", "Lu jusque-là");
        return std::nullopt;
    }
    return record;
}
