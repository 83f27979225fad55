// Answers the windows that a call opens and waits in, such as a message box, as a user would.
#pragma once

#include <functional>

class QWidget;

/// Runs `answer` on the next modal window, once it is up.
void onNextModal(std::function<void(QWidget&)> answer);
