// The program's application object. What an event handler lets escape ends that handler, not the program: the user is
// told in a sentence, and the event loop goes on.
#pragma once

#include <QApplication>

class GuardedApplication final : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;

private:
    /// A failure met while the box of an earlier one is up goes to the log alone.
    bool m_isTelling = false;
};
