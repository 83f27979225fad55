/*
 * Rows for whole numbers, decimal numbers and colours, which differ from the plain item in their
 * editor, their options or their reading of text. Each parse override narrows or replaces the base
 * one, and an empty result leaves the value unchanged.
 */
#include "toolkit/propertygrid/TypedProperties.h"

#include "toolkit/controls/CTsNumEdit.h"
#include "toolkit/look/Pictures.h"

#include <QColorDialog>
#include <QRegularExpressionValidator>

namespace {
constexpr char kDefaultOption[] = "Default";
constexpr char kOtherOption[] = "Other...";
} // namespace

CTsPropertyGridInteger::CTsPropertyGridInteger(const QString& name, int value, const QString& description,
                                               int maxLength)
    : PropertyGridItem(name, value, description), m_maxLength(maxLength)
{}

QRegularExpression CTsPropertyGridInteger::digits() const
{
    // With a maximum length of 3, "42" matches but "1234" and "-5" do not. Empty text matches, so
    // the box can be cleared, but it converts to no number and is refused on entry.
    return QRegularExpression(QString("^[0-9]{0,%1}$").arg(m_maxLength));
}

QLineEdit* CTsPropertyGridInteger::createEdit(QWidget* parent) const
{
    auto* edit = new QLineEdit(parent);
    edit->setValidator(new QRegularExpressionValidator(digits(), edit));
    return edit;
}

std::optional<QVariant> CTsPropertyGridInteger::parse(const QString& text)
{
    // Checked again because enter can be called without the validated edit box.
    return digits().match(text).hasMatch() ? PropertyGridItem::parse(text) : std::nullopt;
}

CTsPropertyGridNum::CTsPropertyGridNum(const QString& name, double value, const QString& description)
    : PropertyGridItem(name, value, description)
{}

QLineEdit* CTsPropertyGridNum::createEdit(QWidget* parent) const
{
    auto* edit = new CTsNumEdit(parent);
    edit->SetCheckedByOwner(true);
    return edit;
}

RgbColorProperty::RgbColorProperty(const QString& name, const QColor& value, const QString& description,
                                   const QColor& defaultColor)
    : PropertyGridItem(name, value, description), m_default(defaultColor)
{
    AllowEdit(false);
}

QStringList RgbColorProperty::options() const
{
    QStringList options{"#000000", "#212830", "#808080", "#c0c0c0", "#ffffff", "#ff0000",
                        "#ffff00", "#00ff00", "#00ffff", "#0000ff", "#ff00ff"};
    // The current colour must be listed for the editor to select it: #123456 goes ahead of the
    // fixed colours, and "Default" ahead of that.
    if (!options.contains(valueText()))
        options.prepend(valueText());
    if (m_default.isValid())
        options.prepend(kDefaultOption);
    return options << kOtherOption;
}

QColor RgbColorProperty::colorOf(const QString& option) const
{
    // "Other..." names no colour and so gives an invalid one, which optionIcon shows as the
    // palette icon.
    return option == kDefaultOption ? m_default : QColor::fromString(option);
}

QIcon RgbColorProperty::optionIcon(const QString& option) const
{
    const QColor color = colorOf(option);
    return color.isValid() ? colorSwatch(color) : namedIcon("color-palette");
}

std::optional<QVariant> RgbColorProperty::parse(const QString& text)
{
    // Cancelling the dialog returns an invalid colour, so nothing changes. "Default" stores the
    // default colour itself, and the row then shows its code.
    const QColor color =
        text == kOtherOption ? QColorDialog::getColor(GetValue().value<QColor>(), treeWidget()) : colorOf(text);
    return color.isValid() ? std::optional<QVariant>(color) : std::nullopt;
}
