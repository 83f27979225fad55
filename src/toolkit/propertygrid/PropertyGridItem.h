// A row of a PropertyGrid: a group, or a named value. The type of the value (text, whole number, decimal number or
// yes/no) decides how it is shown and read; derived classes bring other editors.
#pragma once

#include <QTreeWidgetItem>
#include <QVariant>

#include <functional>
#include <optional>

class QLineEdit;

class PropertyGridItem : public QTreeWidgetItem {
public:
    /// Without a value the item is a group.
    explicit PropertyGridItem(const QString& name, const QVariant& value = {}, const QString& description = {});

    /// Makes a sub-item: `group.add<CTsPropertyGridNum>("Rayon", 2.5, "Rayon du forage")`.
    template <class Item = PropertyGridItem, class... Arguments>
    Item& add(Arguments&&... arguments)
    {
        auto* item = new Item(std::forward<Arguments>(arguments)...);
        addChild(item);
        return *item;
    }

    PropertyGridItem& subItem(int index) const { return *static_cast<PropertyGridItem*>(child(index)); }

    const QString& name() const { return m_name; }
    const QString& description() const { return m_description; }
    bool isGroup() const { return !m_value.isValid(); }

    const QVariant& GetValue() const { return m_value; }

    /// The value may change its type. Nobody is told.
    void SetValue(const QVariant& value);
    bool IsModified() const { return m_isModified; }

    /// An item with options is chosen from a list.
    void AddOption(const QString& option) { m_options.append(option); }
    virtual QStringList options() const;

    /// Whether text can be typed. Without it and without options the value can only be read and copied.
    void AllowEdit(bool allow) { m_allowsEdit = allow; }
    bool allowsEdit() const { return m_allowsEdit && m_value.typeId() != QMetaType::Bool; }

    void Enable(bool enable) { setDisabled(!enable); }

    /// Called after the user has changed the value, before the grid's signal. It may empty the grid.
    std::function<void(const QVariant&)> onChanged;

    /// Takes what the user typed or chose. False, with no change, when the item cannot take that text.
    bool enter(const QString& text);

    /// What the grid says of a text typed into a number row that reads as no number.
    static QString notANumberText(const QString& name, const QString& text);

    virtual QString valueText() const;
    virtual QIcon optionIcon(const QString& /*option*/) const { return {}; }
    virtual QLineEdit* createEdit(QWidget* parent) const;

    QVariant data(int column, int role) const override;

protected:
    /// The value that a text stands for. It may ask the user.
    virtual std::optional<QVariant> parse(const QString& text);

private:
    QString m_name;
    QVariant m_value;
    QString m_description;
    QStringList m_options;
    bool m_allowsEdit = true;
    bool m_isModified = false;
};
