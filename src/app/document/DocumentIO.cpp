/*
 * Routes a prompt to the first source that can answer it. Tokens left in the macro win over the
 * view, and the console is asked when there is neither. Output goes to the view, if there is one,
 * and to the console as well.
 */
#include "app/document/DocumentIO.h"

#include "app/CTessarIVDoc.h"
#include "view/CTessarIVView.h"

#include <QGuiApplication>

QString DocumentIO::getString(const QString& prompt, OdEdOptions options, OdEdStringTracker* tracker)
{
    CTessarIVView* view = m_document.view();
    const bool isFromMacro = !m_macro.isEof();
    if (!isFromMacro && !view)
        return m_console.getString(prompt, options, tracker);

    const QString answer = isFromMacro ? m_macro.getString() : view->getString(prompt, options, tracker);
    // An answer typed at an empty prompt is not echoed; a macro token always is.
    if (isFromMacro || !prompt.isEmpty())
        putString(prompt + ' ' + answer);
    return answer;
}

void DocumentIO::putString(const QString& text)
{
    if (CTessarIVView* view = m_document.view())
        view->putString(text);
    m_console.putString(text);
}

OdGePoint3d DocumentIO::getPoint(const QString& prompt, OdEdOptions options, OdEdPointTracker* tracker)
{
    if (!m_macro.isEof() || !m_document.view()) {
        // Text cannot be returned as a point, so it is thrown for the caller to interpret.
        const QString text = getString(prompt, options, nullptr);
        if (text.isEmpty())
            throw OdEdEmptyInput();
        throw OdEdOtherInput(text);
    }
    m_console.putString(prompt);
    return m_document.view()->getPoint(prompt, options, tracker);
}

unsigned DocumentIO::getKeyState()
{
    const Qt::KeyboardModifiers held = QGuiApplication::keyboardModifiers();
    return (held & Qt::ControlModifier ? kControlIsDown : 0u) | (held & Qt::ShiftModifier ? kShiftIsDown : 0u);
}
