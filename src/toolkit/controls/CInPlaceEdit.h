// An edit box laid over a cell or a tab for one new name. It lives only while it has the focus: Enter, Escape or a
// click elsewhere ends it, and it then reports once and deletes itself.
#pragma once

#include <QLineEdit>

#include <optional>

class CInPlaceEdit : public QLineEdit {
    Q_OBJECT

public:
    /// Shows itself over `area` of its parent with the whole text selected, and takes the focus.
    CInPlaceEdit(QWidget* parent, const QRect& area, const QString& text);

    /// Ends the edit as a click elsewhere would.
    void finish() { end(text()); }

signals:
    /// Without a text when the user pressed Escape.
    void ended(const std::optional<QString>& text);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void end(const std::optional<QString>& text);
    void widenToText();

    bool m_hasEnded = false;
};
