// What the console pane shows: the history of every drawing's commands, and a prompt line. It edits no text itself:
// what is typed in the prompt line goes to the active drawing view.
#pragma once

#include <QWidget>

class CTsEdit;
class QPlainTextEdit;

class CCommandPrompt : public QWidget {
    Q_OBJECT

public:
    explicit CCommandPrompt(QWidget* parent = nullptr);

    /// Adds a line to the history and shows it as the status text.
    void AppendText(const QString& text);
    void SetPromptText(const QString& text);

    QSize sizeHint() const override;

signals:
    void textAppended(const QString& text);
    /// Backspace, Enter and Escape come as the characters 8, 13 and 27.
    void characterTyped(QChar character);

private:
    QPlainTextEdit* m_history;
    CTsEdit* m_promptLine;
};
