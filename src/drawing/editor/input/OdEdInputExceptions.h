// How a prompt ends when it has no value to return. A command that catches only OdEdCancel also ends on an empty or
// unexpected answer, but not on a keyword. None of them is an OdError.
#pragma once

#include <QString>

#include <exception>

class OdEdException : public std::exception {};

/// Escape.
class OdEdCancel : public OdEdException {};

/// Enter alone, at a prompt that has no default or was given kThrowEmpty.
class OdEdEmptyInput : public OdEdCancel {};

/// Text that is neither a value nor a keyword, at a prompt that was given kThrowOther.
class OdEdOtherInput : public OdEdCancel {
public:
    explicit OdEdOtherInput(QString text) : m_text(std::move(text)) {}

    const QString& string() const { return m_text; }

private:
    QString m_text;
};

/// One of the prompt's keywords.
class OdEdKeyword : public OdEdException {
public:
    OdEdKeyword(int index, QString keyword) : m_index(index), m_keyword(std::move(keyword)) {}

    int keywordIndex() const { return m_index; }
    /// As the prompt listed it, however it was typed.
    const QString& keyword() const { return m_keyword; }

private:
    int m_index;
    QString m_keyword;
};
