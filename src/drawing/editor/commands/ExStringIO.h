// The rest of a command line, handed out as the answers to the prompts that follow. White space ends a token, except
// between double quotes; a second blank in a row is an empty answer, as a second Enter would be.
#pragma once

#include <QString>

class ExStringIO {
public:
    explicit ExStringIO(QString line = {}) : m_line(std::move(line)) {}

    bool isEof() const { return m_position >= m_line.size(); }

    /// The next token, without its quotes. Throws OdEdCancel for "^C".
    QString getString();

private:
    QString m_line;
    qsizetype m_position = 0;
};
