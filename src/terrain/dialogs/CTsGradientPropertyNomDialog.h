// Asks under which name a gradient is to be saved.
#pragma once

#include <QDialog>

class QLineEdit;

class CTsGradientPropertyNomDialog : public QDialog {
public:
    explicit CTsGradientPropertyNomDialog(QWidget* parent);

    QString name() const;

private:
    QLineEdit* m_name;
};
