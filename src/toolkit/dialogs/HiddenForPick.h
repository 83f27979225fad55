// Takes a modal dialog off the screen for as long as it lives, so that the user can work in the window behind it.
// The dialog's `exec` goes on, which it would not after a plain `hide`.
#pragma once

#include <QByteArray>
#include <QPointer>

#include <vector>

class QDialog;

class HiddenForPick {
public:
    /// The modal dialogs from which this one was opened go too.
    explicit HiddenForPick(QDialog& dialog);
    ~HiddenForPick();
    HiddenForPick(const HiddenForPick&) = delete;
    HiddenForPick& operator=(const HiddenForPick&) = delete;

private:
    struct Hidden {
        QPointer<QDialog> dialog;
        QByteArray geometry;
    };

    /// The one on top first.
    std::vector<Hidden> m_hidden;
};
