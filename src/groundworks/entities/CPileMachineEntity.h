// The label of a pile machine: a single-line text that carries three texts, the first being its name in the project
// tree. Everything else is the text's. Its DXF name is that of the tunnels, so readers tell the two apart by class.
#pragma once

#include "drawing/entities/text/OdDbText.h"

class CPileMachineEntity : public OdDbText {
    ODRX_DECLARE(CPileMachineEntity)

    static constexpr std::int32_t kVersion = 1;

    QString getName() const { return m_name; }
    QString getText2() const { return m_text2; }
    QString getText3() const { return m_text3; }
    void setName(const QString& name) { change(m_name, name); }
    void setText2(const QString& text) { change(m_text2, text); }
    void setText3(const QString& text) { change(m_text3, text); }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

private:
    QString m_name;
    QString m_text2;
    QString m_text3;
};
