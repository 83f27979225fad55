// The program's application object. What an event handler lets escape ends that handler, not the program: the user is
// told in a sentence, and the event loop goes on.
#pragma once

#include <QApplication>

class GuardedApplication final : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    /// To be called first thing, before any thread starts. The program draws on one thread, but the libraries it uses
    /// start dozens (the OpenGL rasterizer's, the web view's), and the allocator would give each an arena of its own:
    /// 64 MB of address space apiece, which under a cap on the address space leaves the drawing itself little room.
    static void shareAllocatorArenas();

    bool notify(QObject* receiver, QEvent* event) override;

private:
    /// A failure met while the box of an earlier one is up goes to the log alone.
    bool m_isTelling = false;
};
