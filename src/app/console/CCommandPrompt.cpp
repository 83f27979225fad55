/*
 * Stacks a read-only history above a prompt line and passes text on by signal: typed characters go
 * out through characterTyped, and each appended text through textAppended.
 */
#include "app/console/CCommandPrompt.h"

#include "app/CTessarIVApp.h"
#include "toolkit/controls/CTsEdit.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QScrollBar>

CCommandPrompt::CCommandPrompt(QWidget* parent)
    : QWidget(parent), m_history(new QPlainTextEdit), m_promptLine(new CTsEdit)
{
    m_history->setObjectName("consoleHistory");
    m_history->setReadOnly(true);
    m_history->setUndoRedoEnabled(false);
    m_promptLine->setObjectName("consolePrompt");
    // Giving the pane the focus puts it in the prompt line, so typing works at once.
    setFocusProxy(m_promptLine);
    connect(m_promptLine, &CTsEdit::characterTyped, this, &CCommandPrompt::characterTyped);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_history);
    layout->addWidget(m_promptLine);
}

void CCommandPrompt::AppendText(const QString& text)
{
    m_history->appendPlainText(text);
    m_history->verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
    // The status line has room for one line, so "A\nB" shows only "B" there.
    theApp().SetStatusText(text.section('\n', -1));
    emit textAppended(text);
}

void CCommandPrompt::SetPromptText(const QString& text)
{
    m_promptLine->setText(text.section('\n', -1));
}

QSize CCommandPrompt::sizeHint() const
{
    return {332, 140};
}
