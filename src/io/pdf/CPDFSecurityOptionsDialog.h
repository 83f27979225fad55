// The passwords of an exported PDF and what its reader may do without the owner's password.
#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QLineEdit;

class CPDFSecurityOptionsDialog : public QDialog {
public:
    /// Edits the three in place, on OK. Bits above the seven shown stay as they were.
    CPDFSecurityOptionsDialog(QString& userPassword, QString& ownerPassword, std::uint32_t& permissions,
                              QWidget* parent = nullptr);

    void accept() override;

private:
    QString& m_userPassword;
    QString& m_ownerPassword;
    std::uint32_t& m_permissions;
    QLineEdit* m_user;
    QLineEdit* m_owner;
    std::array<QCheckBox*, 7> m_boxes{};
};
