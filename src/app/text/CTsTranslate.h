// The dictionary of the user interface. Texts are written in French in the code and pass through
// `CTessarIVApp::Translate` when they are built; a text that is not in the dictionary, to the letter, stays as it is.
#pragma once

#include <QHash>
#include <QString>

class CTsTranslate {
public:
    static constexpr int kFrench = 0;
    static constexpr int kEnglish = 1;

    void Fill();
    QString Translate(const QString& text) const;

    int language() const { return m_language; }
    void setLanguage(int language) { m_language = language; }

private:
    QHash<QString, QString> m_english;
    int m_language = kFrench;
};
