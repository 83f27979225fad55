/*
 * Hands each event to Qt and stops any exception there, so that none unwinds through the event
 * loop; a failure is logged, then shown.
 */
#include "app/GuardedApplication.h"

#include "drawing/database/runtime/OdError.h"
#include "drawing/editor/input/OdEdInputExceptions.h"
#include "toolkit/dialogs/MessageBox.h"

#include <QScopedValueRollback>

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    QString cause;
    try {
        return QApplication::notify(receiver, event);
    } catch (const OdEdException&) {
        // A prompt outside any command was given up.
        return true;
    } catch (const std::exception& error) {
        cause = failureText(error);
    } catch (...) {
        cause = QStringLiteral("La cause de l'échec est inconnue.");
    }
    qWarning("An event handler failed: %s", qPrintable(cause));
    // The box runs an event loop of its own, so another handler can fail and re-enter here; the
    // flag keeps boxes from piling up.
    if (!m_isTelling) {
        const QScopedValueRollback telling(m_isTelling, true);
        ShowErrorBox("L'opération a été abandonnée.\n" + cause);
    }
    return true;
}
