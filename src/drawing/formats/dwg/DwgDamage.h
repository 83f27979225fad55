// Collects what is found wrong with a file while it is read, and decides whether reading goes on.
#pragma once

#include "drawing/formats/DrawingFile.h"

#include <vector>

struct DwgNeedsRecovery : OdError {
    DwgNeedsRecovery(const QString& subject, const QString& fault)
        : OdError(eDamagedFile, QString("Le dessin doit être réparé. %1 : %2").arg(subject, fault))
    {}
};

class DwgDamage {
public:
    explicit DwgDamage(bool isRecovering = false) : m_isRecovering(isRecovering) {}

    int wrongSumCount() const { return m_wrongSumCount; }
    bool isRecovering() const { return m_isRecovering; }
    const std::vector<OdDbAuditFinding>& findings() const { return m_findings; }

    /// A fault that reading can always go past.
    void note(const QString& subject, const QString& fault, const QString& remedy)
    {
        m_findings.push_back({subject, fault, "Non valide", remedy});
    }
    void checkSum(const QString& subject, bool matches)
    {
        if (matches)
            return;
        ++m_wrongSumCount;
        note(subject, "Somme de contrôle fausse", "Lu tel quel");
    }
    /// A fault that only a recovery goes past, because part of the drawing may be missing afterwards.
    void noteLoss(const QString& subject, const QString& fault, const QString& remedy)
    {
        if (!m_isRecovering)
            throw DwgNeedsRecovery(subject, fault);
        note(subject, fault, remedy);
    }

private:
    bool m_isRecovering;
    int m_wrongSumCount = 0;
    std::vector<OdDbAuditFinding> m_findings;
};
