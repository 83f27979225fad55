/*
 * Stores output as wrapped lines and copies it to the console pane if there is one. getString
 * writes its prompt the same way, then blocks in a modal dialog until the user answers or gives
 * up, which it turns into OdEdCancel.
 */
#include "app/console/CUserIOConsole.h"

#include "app/CTessarIVApp.h"
#include "app/console/CCommandPrompt.h"
#include "toolkit/dialogs/MessageBox.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <optional>

namespace {

constexpr qsizetype kLongestLine = 128;

std::optional<QString> askInDialog(const QString& transcript)
{
    // Static, so the next dialog opens at the size the user left this one.
    static QSize lastSize(660, 200);

    QDialog dialog(frontWindow());
    dialog.setWindowTitle("Console");
    QFont font("Courier");
    font.setStyleHint(QFont::TypeWriter);
    dialog.setFont(font);

    auto* output = new QPlainTextEdit(transcript);
    output->setReadOnly(true);
    output->moveCursor(QTextCursor::End);
    auto* answer = new QLineEdit;
    answer->setObjectName("answer");
    QObject::connect(answer, &QLineEdit::returnPressed, &dialog, &QDialog::accept);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(output);
    layout->addWidget(answer);
    answer->setFocus();

    dialog.resize(lastSize);
    const bool isAnswered = dialog.exec() == QDialog::Accepted;
    lastSize = dialog.size();
    // An empty answer is still an answer; only a dismissed dialog gives nullopt.
    return isAnswered ? std::optional(answer->text()) : std::nullopt;
}

} // namespace

QString CUserIOConsole::getString(const QString& prompt, OdEdOptions, OdEdStringTracker*)
{
    putString(prompt);
    const std::optional<QString> answer = askInDialog(m_transcript.join('\n'));
    // putString has just added at least one line, so back() exists. The note is made before the
    // throw, so a cancel shows in the transcript too.
    m_transcript.back() += ' ' + answer.value_or("*Cancel*");
    if (!answer)
        throw OdEdCancel();
    return *answer;
}

void CUserIOConsole::putString(const QString& text)
{
    for (const QStringView line : QStringView(text).split('\n'))
        addLine(line);

    if (CCommandPrompt* pane = theApp().commandPrompt()) {
        pane->AppendText(text);
        pane->SetPromptText(text);
    }
}

void CUserIOConsole::addLine(QStringView line)
{
    while (line.size() > kLongestLine) {
        // Breaks at the last blank within the limit and drops that blank: 200 characters with
        // their only blank at index 120 give lines of 120 and 79. Without a blank the cut falls at
        // 128.
        const qsizetype blank = line.first(kLongestLine).lastIndexOf(' ');
        m_transcript += line.first(blank < 0 ? kLongestLine : blank).toString();
        line = line.sliced(blank < 0 ? kLongestLine : blank + 1);
    }
    m_transcript += line.toString();
}
