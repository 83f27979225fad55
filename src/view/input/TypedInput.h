// The text being typed into the view. A blank ends it as Enter does, except between quotes, between brackets, or
// where the prompt takes blanks as part of its answer.
#pragma once

#include <QString>

#include <optional>

class TypedInput {
public:
    /// Takes one character, which may be Backspace. Gives the answer when that character ended it.
    std::optional<QString> type(QChar character, bool keepsSpaces);

    /// What Enter would answer now.
    QString result() const;
    const QString& text() const { return m_text; }
    /// "^C" has been typed.
    bool isCancel() const { return m_text.startsWith(u"^C"); }

    void clear() { m_text.clear(); }

private:
    bool isInQuotes() const { return m_text.count(u'"') % 2 != 0; }
    bool isInBrackets() const;
    bool endsText(QChar character, bool keepsSpaces) const;

    QString m_text;
};
