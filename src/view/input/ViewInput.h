// The prompts that wait in a view, and the keyboard that answers them. A prompt runs an event loop of its own until it
// is answered, leaves it, and only then returns or throws. Prompts nest when a second command starts while the first
// waits; an answer goes to the innermost alone. Text typed while none waits is a command line.
#pragma once

#include "drawing/editor/OdExEditorObject.h"
#include "view/input/TypedInput.h"

#include <QTimer>

#include <variant>

class CTessarIVView;

class ViewInput : private QObject {
public:
    static constexpr QChar kEscape{27};

    explicit ViewInput(CTessarIVView& view);

    OdGePoint3d getPoint(const QString& prompt, OdEdOptions options, OdEdPointTracker* tracker);
    QString getString(const QString& prompt, OdEdOptions options, OdEdStringTracker* tracker);

    /// True until the prompt has returned, though it may have its answer.
    bool isWaiting() const { return m_request; }
    bool isWaitingForPoint() const;
    OdEdOptions options() const;

    void answer(const OdGePoint3d& point) { respond(point); }
    void type(QChar character);
    /// Also drops the typed text.
    void cancel();
    /// See CTessarIVView::AfterCommandsEnd.
    void afterCommandsEnd(std::function<void()> action);

    /// Shows the last line of the text.
    void showStatus(const QString& text) const;
    /// Shows what is being typed, or else the waiting prompt, or else nothing.
    void showPrompt() const;

private:
    struct Cancel {};
    using Response = std::variant<Cancel, OdGePoint3d, QString>;
    struct Request;

    Response wait(Request& request, OdExEditorObject::Tracking tracking);
    void respond(Response response);
    bool isAnswered() const;
    void take(QChar character);
    void submit(const QString& text);
    void escape();
    void showTypedText(bool isCaretShown);
    void resume();
    void resumeLater();

    CTessarIVView& m_view;
    /// The innermost.
    Request* m_request = nullptr;
    TypedInput m_typed;
    /// What came between an answer and the return of its prompt.
    QString m_typeAhead;
    QTimer m_caretTimer;
    bool m_isCaretShown = false;

    std::vector<std::function<void()>> m_deferred;
    int m_cancelsLeft = 0;
};
