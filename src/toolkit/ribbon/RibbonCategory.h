// The row of panels under one tab of the ribbon. It makes its panels more compact until they fit its width.
#pragma once

#include "toolkit/ribbon/RibbonAction.h"

#include <QWidget>

class RibbonPanel;

class RibbonCategory : public QWidget {
public:
    RibbonCategory(const RibbonCategoryLayout& layout, QWidget* parent);

    /// In the source language.
    const QString& name() const { return m_name; }
    const std::vector<RibbonPanel*>& panels() const { return m_panels; }

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void arrange();
    int placePanels();

    QString m_name;
    std::vector<RibbonPanel*> m_panels;
};
