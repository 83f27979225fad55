// The printer dialog of printing: the printer, what the system says of it, and the copies, beside a picture.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QSpinBox;

class CTsPrintDialog : public QDialog {
public:
    /// Starts from the printer's settings, and gives them back on OK.
    explicit CTsPrintDialog(QPrinter& printer, QWidget* parent = nullptr);

    void accept() override;

private:
    void showPrinter();

    QPrinter& m_printer;
    QComboBox* m_name;
    QLabel* m_status;
    QLabel* m_type;
    QLabel* m_location;
    QLabel* m_comment;
    QSpinBox* m_copies;
    QCheckBox* m_collate;
};
