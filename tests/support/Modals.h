// Answers the windows that a call opens and waits in, such as a message box, as a user would.
#pragma once

#include <functional>

class QString;
class QWidget;

/// Runs `answer` on the next modal window, once it is up.
void onNextModal(std::function<void(QWidget&)> answer);

/// Closes the next modal window once it is up, and puts into `said` the text of the message box that it is
/// ("another window" when it is none), with its title before it when `withTitle` is set.
void closeNextBox(QString& said, bool withTitle = false);
