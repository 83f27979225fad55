// A tab of the ribbon, or the application button that stands before the tabs.
#pragma once

#include <QAbstractButton>

class RibbonTab : public QAbstractButton {
public:
    /// A tab that is not checkable is painted as the application button.
    explicit RibbonTab(QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont boldFont() const;
};
