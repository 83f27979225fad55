/*
 * Lays out the icon, the version text and an OK button in a fixed grid; the version comes from the
 * update check's own reading of it.
 */
#include "app/dialogs/CAboutDlg.h"

#include "app/network/UpdateCheck.h"
#include "toolkit/look/Pictures.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    constexpr int kIconSize = 64;
    constexpr int kSpacing = 16;
    setWindowTitle("À propos de TessarIV");

    auto* icon = new QLabel;
    icon->setPixmap(namedIcon("tessar").pixmap(kIconSize));
    // Every dot becomes a comma and a blank, so "4.2.1" reads "4, 2, 1".
    auto* version = new QLabel("TessarIV, Version " + GetOwnVersionText().replace(".", ", "));
    version->setObjectName("version");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    // Ties the dialog to its layout's size, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(kSpacing);
    layout->addWidget(icon, 0, 0);
    layout->addWidget(version, 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);
}
