/*
 * Edits two passwords and a set of permission bits that belong to the caller. The constructor
 * copies them into the controls, and accept writes them back only after both passwords have passed
 * the length check, so Cancel or a refused OK changes nothing outside. The dialog keeps
 * references, so the caller's three variables must outlive it.
 */
#include "io/pdf/CPDFSecurityOptionsDialog.h"

#include "drawing/plot/pdf/PdfExportParams.h"
#include "toolkit/dialogs/MessageBox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// One bit for each label and check box: seven boxes, bits 0 to 6. Mask, labels and the size of
// m_boxes must change together.
constexpr std::uint32_t kShownBits = 0x7F;
constexpr const char* kLabels[] = {
    "Autorise la copie/extraction de texte et de graphiques",
    "Autorise l'assemblage du document",
    "Allow add/modify annotations,  fill in form fields",
    "Autorise l'ajout/la modification des annotations, le remplissage des champs de formulaire",
    "Autorise la modification du document",
    "Autorise l'impression complète",
    "Autorise l'impression en basse qualité",
};

} // namespace

CPDFSecurityOptionsDialog::CPDFSecurityOptionsDialog(QString& userPassword, QString& ownerPassword,
                                                     std::uint32_t& permissions, QWidget* parent)
    : QDialog(parent), m_userPassword(userPassword), m_ownerPassword(ownerPassword), m_permissions(permissions)
{
    setWindowTitle("Options de sécurité d'exportation PDF");
    auto* layout = new QVBoxLayout(this);
    auto* passwords = new QFormLayout;
    m_user = new QLineEdit(userPassword);
    m_owner = new QLineEdit(ownerPassword);
    for (QLineEdit* edit : {m_user, m_owner})
        edit->setEchoMode(QLineEdit::Password);
    m_user->setObjectName("userPassword");
    m_owner->setObjectName("ownerPassword");
    passwords->addRow("Mot de passe utilisateur:", m_user);
    passwords->addRow("Mot de passe propriétaire:", m_owner);
    layout->addLayout(passwords);

    auto* group = new QGroupBox("autorisations d'accès");
    auto* boxes = new QVBoxLayout(group);
    for (size_t bit = 0; bit < m_boxes.size(); ++bit) {
        m_boxes[bit] = new QCheckBox(kLabels[bit]);
        // The index of a box is its bit, so the order of the labels is part of the stored value.
        // With 41, which is 32 + 8 + 1, bits 0, 3 and 5 tick the first, fourth and sixth boxes.
        m_boxes[bit]->setChecked(permissions & (1u << bit));
        boxes->addWidget(m_boxes[bit]);
    }
    layout->addWidget(group);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void CPDFSecurityOptionsDialog::accept()
{
    // Refused here, where it can be mended, rather than cut short: the user would not know the password that opens.
    for (QLineEdit* edit : {m_user, m_owner}) {
        if (isPdfPasswordTooLong(edit->text())) {
            ShowErrorBox(pdfExportErrorText(kPdfPasswordTooLong), windowTitle());
            edit->setFocus();
            edit->selectAll();
            return;
        }
    }
    m_userPassword = m_user->text();
    m_ownerPassword = m_owner->text();
    // Starts from the bits that have no box, then adds the ticked ones. From 297, which is 256 +
    // 41, this keeps 256; with only the first box ticked the result is 257.
    std::uint32_t bits = m_permissions & ~kShownBits;
    for (size_t bit = 0; bit < m_boxes.size(); ++bit) {
        if (m_boxes[bit]->isChecked())
            bits |= 1u << bit;
    }
    m_permissions = bits;
    QDialog::accept();
}
