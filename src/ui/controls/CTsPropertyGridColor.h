// A row of a property grid for an index colour, chosen from a list of named swatches or in the index-colour dialog.
#pragma once

#include "toolkit/propertygrid/PropertyGridItem.h"

#include <set>

class CTsPropertyGridColor : public PropertyGridItem {
public:
    /// Shown for objects whose colours differ. The user's choice never becomes it.
    static constexpr int kVaried = 257;

    /// 0 is by block and 256 by layer.
    CTsPropertyGridColor(const QString& name, int index, const QString& description = {});

    int GetColorIndex() const { return GetValue().toInt(); }
    static QString colorName(int index);

    QString valueText() const override { return colorName(GetColorIndex()); }
    QStringList options() const override;
    QIcon optionIcon(const QString& option) const override;

protected:
    std::optional<QVariant> parse(const QString& text) override;

private:
    std::set<int> m_numberedColors;
};
