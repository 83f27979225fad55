// The strip of layout tabs above a drawing, with its buttons. It changes nothing itself: it tells the view what the
// user asked for, and the view fills it again from the drawing.
#pragma once

#include <QWidget>

class CTsTabCtrl;

class CTsTabLayout : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 22;

    explicit CTsTabLayout(QWidget* parent = nullptr);

    void RemoveAllTabs();
    void InsertTab(int index, const QString& name);
    /// Empty where there is no tab.
    QString GetTabName(int index) const;
    void SetCurTab(int index);
    void EditTabName(int index);

    /// Its signals are those of the strip.
    CTsTabCtrl& tabs() const { return *m_tabs; }

private:
    CTsTabCtrl* m_tabs;
};
