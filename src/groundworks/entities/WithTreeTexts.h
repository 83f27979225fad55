// The three texts that a pile axis or a pile-machine label carries beside its own geometry, the first being its name
// in the project tree. Each class files them in its own record, after its version.
#pragma once

#include "drawing/database/filing/OdDbDwgFiler.h"

#include <QString>

template <class Base>
class WithTreeTexts : public Base {
public:
    QString getName() const { return m_name; }
    QString getText2() const { return m_text2; }
    QString getText3() const { return m_text3; }
    void setName(const QString& name) { this->change(m_name, name); }
    void setText2(const QString& text) { this->change(m_text2, text); }
    void setText3(const QString& text) { this->change(m_text3, text); }

protected:
    void fileTreeTexts(OdDbDwgFiler& file) { file(m_name, m_text2, m_text3); }

private:
    QString m_name;
    QString m_text2;
    QString m_text3;
};
