// A named command, as a module lists it in its table and adds it to the command stack.
#pragma once

#include <QString>

#include <functional>

class OdEdCommandContext;

struct OdEdCommand {
    enum Flag : unsigned {
        kModal = 0,
        /// Does not become the recent command.
        kNoHistory = 0x00800000,
        /// Opens no undo step of its own.
        kNoUndoMarker = 0x01000000,
    };

    QString groupName;
    /// What the program's own command lines use.
    QString globalName;
    /// What the user types; may be empty.
    QString localName;
    /// Ends by returning, or by throwing OdEdCancel or OdError.
    std::function<void(OdEdCommandContext&)> execute;
    unsigned flags = kModal;
};
