// Rows of a PropertyGrid with an editor of their own.
#pragma once

#include "toolkit/propertygrid/PropertyGridItem.h"

/// A text, number or yes/no value, which may change its type.
using CTsPropertyGridProperty = PropertyGridItem;

/// A whole number of a limited count of digits.
class CTsPropertyGridInteger : public PropertyGridItem {
public:
    CTsPropertyGridInteger(const QString& name, int value, const QString& description, int maxLength);

    QLineEdit* createEdit(QWidget* parent) const override;

protected:
    std::optional<QVariant> parse(const QString& text) override;

private:
    QRegularExpression digits() const;

    int m_maxLength;
};

/// A decimal number, edited in a CTsNumEdit.
class CTsPropertyGridNum : public PropertyGridItem {
public:
    CTsPropertyGridNum(const QString& name, double value, const QString& description = {});

    QLineEdit* createEdit(QWidget* parent) const override;
};

/// A red-green-blue colour, held as a QColor and shown as "#rrggbb". Its list offers "Default" when there is such a
/// colour, a few common ones, and "Other...", which opens the colour dialog.
class RgbColorProperty : public PropertyGridItem {
public:
    RgbColorProperty(const QString& name, const QColor& value, const QString& description = {},
                     const QColor& defaultColor = {});

    QStringList options() const override;
    QIcon optionIcon(const QString& option) const override;

protected:
    std::optional<QVariant> parse(const QString& text) override;

private:
    QColor colorOf(const QString& option) const;

    QColor m_default;
};
