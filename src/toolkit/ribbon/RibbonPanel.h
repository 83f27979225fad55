// A titled group of ribbon elements. A large button fills a column; the others stack in columns of three. When the
// window is narrow the panel is asked to be more compact.
#pragma once

#include "toolkit/ribbon/RibbonAction.h"
#include "toolkit/ribbon/RibbonButton.h"

#include <QWidget>

class RibbonPanel : public QWidget {
public:
    enum class Compactness { AsDescribed, SmallIconsOnly, AllIconsOnly };

    struct Entry {
        RibbonAction* action;
        QWidget* widget; ///< null for a separator
    };

    RibbonPanel(const RibbonPanelLayout& layout, QWidget* parent);

    static int heightFor(const QFontMetrics& metrics);

    /// In the source language.
    const QString& name() const { return m_name; }
    /// As shown.
    const QString& title() const { return m_title; }
    const std::vector<Entry>& entries() const { return m_entries; }

    void translate(const Translator& translator) { m_title = translator(m_name); }

    /// Places the elements, and takes the size that they need.
    void arrange(Compactness compactness);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    using Column = std::vector<QWidget*>;
    std::vector<Column> fillColumns(Compactness compactness);

    QString m_name;
    QString m_title;
    std::vector<Entry> m_entries;
    std::vector<int> m_separatorPositions;
};
