/*
 * Holds a row's value and turns it into text and back. What the user enters goes through enter,
 * then the virtual parse, then SetValue, and only a real change reaches onChanged and after it the
 * grid's signal. A value set by the program goes straight to SetValue and leaves the modified mark
 * as it is.
 */
#include "toolkit/propertygrid/PropertyGridItem.h"

#include "toolkit/controls/CTsNumEdit.h"
#include "toolkit/dialogs/MessageBox.h"
#include "toolkit/propertygrid/PropertyGrid.h"

#include <QLineEdit>

namespace {
constexpr char kYes[] = "True";
constexpr char kNo[] = "False";
} // namespace

PropertyGridItem::PropertyGridItem(const QString& name, const QVariant& value, const QString& description)
    : m_name(name), m_value(value), m_description(description)
{
    // Read-only rows are editable to Qt too, or the view would open no editor to copy from.
    setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
}

void PropertyGridItem::SetValue(const QVariant& value)
{
    m_value = value;
    emitDataChanged();
}

QStringList PropertyGridItem::options() const
{
    return m_value.typeId() == QMetaType::Bool ? QStringList{kYes, kNo} : m_options;
}

bool PropertyGridItem::enter(const QString& text)
{
    if (isGroup() || isDisabled() || (!allowsEdit() && options().isEmpty()))
        return false;
    // Keeps the full precision of an untouched number: 0.12345678 shows as 0.123457, and reading
    // that back would alter it.
    if (text == valueText())
        return true;
    const std::optional<QVariant> value = parse(text);
    if (!value)
        return false;
    // Another spelling of the same value, such as 007 for a whole number 7, is no change.
    if (*value == m_value)
        return true;
    m_isModified = true;
    SetValue(*value);

    // The handler may delete this item.
    auto* grid = treeWidget() ? qobject_cast<PropertyGrid*>(treeWidget()->parentWidget()) : nullptr;
    const QPersistentModelIndex row = grid ? treeWidget()->indexFromItem(this) : QModelIndex();
    // Runs a copy, since deleting the item destroys onChanged too. Afterwards no member may be
    // touched unless the row is still valid.
    if (const auto handler = onChanged)
        handler(*value);
    if (row.isValid())
        emit grid->propertyChanged(*this);
    return true;
}

std::optional<QVariant> PropertyGridItem::parse(const QString& text)
{
    if (!allowsEdit() && !options().contains(text))
        return std::nullopt;
    switch (m_value.typeId()) {
    case QMetaType::Bool:
        return text == kYes;
    case QMetaType::Double:
        if (const std::optional<double> number = CTsNumEdit::readNumber(text))
            return *number;
        // Letters in a number would otherwise vanish without a word.
        ShowErrorBox(notANumberText(m_name, text));
        return std::nullopt;
    case QMetaType::QString:
        return text;
    // The text must convert to the type the value already has: for a whole number " 12 " gives 12,
    // while "abc" is refused.
    default:
        QVariant value = text.trimmed();
        return value.convert(m_value.metaType()) ? std::optional(value) : std::nullopt;
    }
}

QString PropertyGridItem::notANumberText(const QString& name, const QString& text)
{
    return QString("%1 : « %2 » n'est pas un nombre").arg(name, text);
}

QString PropertyGridItem::valueText() const
{
    switch (m_value.typeId()) {
    case QMetaType::Bool:
        return m_value.toBool() ? kYes : kNo;
    case QMetaType::Double:
        return QString::number(m_value.toDouble(), 'f');
    default:
        return m_value.toString();
    }
}

QLineEdit* PropertyGridItem::createEdit(QWidget* parent) const
{
    return new QLineEdit(parent);
}

QVariant PropertyGridItem::data(int column, int role) const
{
    const bool isValue = column == PropertyGrid::kValueColumn;
    if (role == Qt::DisplayRole)
        return isValue ? valueText() : m_name;
    if (role == Qt::DecorationRole && isValue) {
        if (const QIcon icon = optionIcon(valueText()); !icon.isNull())
            return icon;
    }
    return QTreeWidgetItem::data(column, role);
}
