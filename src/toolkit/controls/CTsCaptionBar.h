// The message bar under the ribbon: one line of plain text, which stands out in a colour while there is something to
// say. The user cannot close it.
#pragma once

#include <QColor>
#include <QWidget>

class CTsCaptionBar : public QWidget {
    Q_OBJECT

public:
    static constexpr QColor kOrange{211, 116, 51};
    static constexpr char kIdleText[] = "...";

    explicit CTsCaptionBar(QWidget* parent = nullptr);

    /// Paints at once, since a long computation often follows.
    void SetText(const QString& text);
    const QString& text() const { return m_text; }

    void SetHighlightColor(const QColor& color);

    /// The highlight colour, unless the text is empty or the idle text.
    QColor backgroundColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool isIdle() const;

    QString m_text = kIdleText;
    QColor m_highlight = kOrange;
};
