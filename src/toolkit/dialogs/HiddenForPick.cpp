/*
 * The constructor walks from the dialog up through its parents, hides each visible dialog and
 * activates the other windows it meets; the destructor shows the dialogs again in reverse, so the
 * one on top comes last and ends up active.
 */
#include "toolkit/dialogs/HiddenForPick.h"

#include <QDialog>

HiddenForPick::HiddenForPick(QDialog& dialog)
{
    for (QWidget* widget = &dialog; widget; widget = widget->parentWidget()) {
        auto* shown = qobject_cast<QDialog*>(widget);
        if (shown && shown->isVisible()) {
            m_hidden.push_back({shown, shown->saveGeometry()});
            // QDialog's own setVisible would end the dialog's event loop.
            shown->QWidget::setVisible(false);
        } else if (widget->isWindow()) {
            widget->activateWindow();
        }
    }
}

HiddenForPick::~HiddenForPick()
{
    for (auto hidden = m_hidden.rbegin(); hidden != m_hidden.rend(); ++hidden) {
        // The QPointer is null if the dialog was deleted in the meantime.
        if (!hidden->dialog)
            continue;
        hidden->dialog->restoreGeometry(hidden->geometry);
        hidden->dialog->QWidget::setVisible(true);
        hidden->dialog->activateWindow();
    }
}
