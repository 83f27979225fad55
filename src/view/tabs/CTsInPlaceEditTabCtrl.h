// The box in which a tab is renamed. It lies over the tab, grows with its text, and goes away when it loses the focus.
#pragma once

#include <QLineEdit>

class CTsInPlaceEditTabCtrl : public QLineEdit {
    Q_OBJECT

public:
    CTsInPlaceEditTabCtrl(QWidget& tabs, const QRect& place, const QString& name);

    /// Ends the edit as Enter does.
    void finish();

signals:
    /// Not after Escape, nor for a blank or unchanged name.
    void nameAccepted(const QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void fitToText();

    QString m_initialName;
    bool m_hasFinished = false;
};
