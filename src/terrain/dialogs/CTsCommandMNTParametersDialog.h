// The terrain's layers and iso-line settings. A change holds at once, whatever closes the dialog; OK also stores it.
#pragma once

#include <QDialog>

#include <functional>
#include <vector>

class PropertyGridItem;
template <class T>
class Setting;

class CTsCommandMNTParametersDialog : public QDialog {
public:
    explicit CTsCommandMNTParametersDialog(QWidget* parent);

    void accept() override;

private:
    template <class T>
    PropertyGridItem& bind(PropertyGridItem& group, const QString& name, const QString& description,
                           Setting<T>& setting);

    std::vector<std::function<void()>> m_storers;
};
