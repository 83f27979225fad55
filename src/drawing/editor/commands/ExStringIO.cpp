/*
 * Cuts one token off the line per call. Quotes switch the keeping of blanks on and off, and an
 * unclosed one runs to the end.
 */
#include "drawing/editor/commands/ExStringIO.h"

#include "drawing/editor/input/OdEdInputExceptions.h"

QString ExStringIO::getString()
{
    QString token;
    bool isQuoted = false;
    while (!isEof()) {
        const QChar character = m_line[m_position++];
        if (character == u'"') {
            isQuoted = !isQuoted;
        } else if (isQuoted || !character.isSpace()) {
            token += character;
        } else {
            // CR LF is one blank, or the LF would give an empty answer.
            if (character == u'\r' && !isEof() && m_line[m_position] == u'\n')
                ++m_position;
            break;
        }
    }
    if (token == u"^C")
        throw OdEdCancel();
    return token;
}
