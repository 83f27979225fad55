#include "solarsite/dialogs/CTsSolarGoogleMapDialog.h"

#include "commands/framework/CTsCommandCommon.h"
#include "commands/framework/PickInDrawing.h"
#include "drawing/database/files/FileSearch.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/database/runtime/OdError.h"
#include "solarsite/services/SiteServices.h"
#include "solarsite/site/SitePictures.h"
#include "solarsite/site/SitePlan.h"
#include "toolkit/controls/CPictureCtrl.h"
#include "toolkit/dialogs/DialogButtons.h"
#include "toolkit/dialogs/MessageBox.h"
#include "toolkit/dialogs/WaitCursor.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrlQuery>

namespace {

constexpr const char* kPage = "cartes.html";

QLineEdit* edit(const QString& name)
{
    auto* field = new QLineEdit;
    field->setObjectName(name);
    return field;
}

QLabel* info(const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QPushButton* button(const QString& name, const QString& text)
{
    auto* pressed = new QPushButton(text);
    pressed->setObjectName(name);
    pressed->setAutoDefault(false);
    return pressed;
}

} // namespace

QUrl CTsSolarGoogleMapDialog::pageUrl()
{
    QUrlQuery query;
    query.addQueryItem("map", kAerialTiles.address());
    query.addQueryItem("picture", kPlanPictures.address());
    QUrl url = QUrl::fromLocalFile(findDataFile(kPage));
    url.setQuery(query);
    return url;
}

CTsSolarGoogleMapDialog::CTsSolarGoogleMapDialog(CTsCommandCommon& command)
    : QDialog(frontWindow()),
      m_command(command),
      m_latitude(edit("latitude")),
      m_longitude(edit("longitude")),
      m_x(edit("centreX")),
      m_y(edit("centreY")),
      m_z(edit("centreZ")),
      m_preview(new CPictureCtrl),
      m_lowerLeft(info("lowerLeft")),
      m_upperRight(info("upperRight")),
      m_zoom(info("zoom")),
      m_diagonal(info("diagonal")),
      m_side(info("side"))
{
    setWindowTitle("Géolocalisation");
    m_preview->setObjectName("picture");
    m_preview->setMinimumSize(240, 240);

    QPushButton* page = button("openPage", "Google Map");
    QPushButton* import = button("importPicture", "Import. Map");
    QPushButton* pick = button("pickCentre", "Choisir un point");

    auto* coordinates = new QGroupBox("Coordonnées");
    auto* coordinateForm = new QFormLayout(coordinates);
    coordinateForm->addRow("Latitude :", m_latitude);
    coordinateForm->addRow("Longitude :", m_longitude);

    auto* centre = new QGroupBox("Centre du projet");
    auto* centreForm = new QFormLayout(centre);
    centreForm->addRow(pick);
    centreForm->addRow("X :", m_x);
    centreForm->addRow("Y :", m_y);
    centreForm->addRow("Z :", m_z);

    auto* picture = new QGroupBox("Image");
    auto* pictureLayout = new QGridLayout(picture);
    pictureLayout->addWidget(m_preview, 0, 0, 1, 2);
    const std::pair<const char*, QLabel*> infoRows[] = {{"Coin inférieur gauche:", m_lowerLeft},
                                                        {"Coin supérieur droit:", m_upperRight},
                                                        {"Zoom:", m_zoom},
                                                        {"Longueur Diagonale:", m_diagonal},
                                                        {"Longueur coté:", m_side}};
    int row = 1;
    for (const auto& [label, value] : infoRows) {
        pictureLayout->addWidget(new QLabel(label), row, 0);
        pictureLayout->addWidget(value, row++, 1);
    }

    auto* buttons = okCancelButtons(*this);

    auto* left = new QVBoxLayout;
    left->addWidget(page);
    left->addWidget(import);
    left->addWidget(coordinates);
    left->addWidget(centre);
    left->addStretch();
    auto* layout = new QGridLayout(this);
    layout->addLayout(left, 0, 0);
    layout->addWidget(picture, 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);
    layout->setColumnStretch(1, 1);

    connect(page, &QPushButton::clicked, this, &CTsSolarGoogleMapDialog::openPage);
    connect(import, &QPushButton::clicked, this, &CTsSolarGoogleMapDialog::importPicture);
    connect(pick, &QPushButton::clicked, this, &CTsSolarGoogleMapDialog::pickCentre);
    showCentre();
}

void CTsSolarGoogleMapDialog::openPage()
{
    if (findDataFile(kPage).isEmpty() || !QDesktopServices::openUrl(pageUrl()))
        ShowErrorBox(QString("La page « %1 » n'a pas pu être ouverte dans le navigateur.").arg(kPage));
}

void CTsSolarGoogleMapDialog::importPicture()
{
    const std::optional<SitePlanClipboard> clipboard = readSitePlanClipboard(QGuiApplication::clipboard()->text());
    if (!clipboard) {
        ShowMessageBox("Selectionnez sur la carte apres avoir cliquez le bouton Google Map");
        return;
    }
    // Refused before anything is shown or fetched: what the dialog holds stays that of the last good import.
    const std::optional<int> zoom = sitePlanZoom(clipboard->address);
    if (!zoom) {
        ShowErrorBox(sitePlanZoomRefusal());
        return;
    }
    m_latitude->setText(clipboard->latitude);
    m_longitude->setText(clipboard->longitude);
    const SitePlanExtent extent =
        sitePlanExtent(clipboard->latitude.toDouble(), clipboard->longitude.toDouble(), *zoom);
    m_lowerLeft->setText(extent.lowerLeftText());
    m_upperRight->setText(extent.upperRightText());
    m_zoom->setText(QString::number(extent.zoom));
    m_diagonal->setText(QString::asprintf("%g", extent.diagonal));
    m_side->setText(QString::asprintf("%g", extent.side));

    const QString folder = drawingFolder(m_command.database());
    if (folder.isEmpty()) {
        ShowMessageBox("Vous devez sauver votre dessin pour definir un chemin relatif");
        return;
    }
    const QUrl address(clipboard->address, QUrl::StrictMode);
    const QString path = firstFreePicturePath(folder, "PLAN_DE_MASSE_", ".jpg");
    try {
        // Only the web: what the clipboard holds came from outside.
        if (!address.isValid() || (address.scheme() != "http" && address.scheme() != "https"))
            throw OdError(eInvalidInput, "l'adresse de l'image n'est pas une adresse http ou https");
        const WaitCursor wait;
        writeWholeFile(path, downloadPicture(clipboard->address));
    } catch (const std::exception& error) {
        ShowErrorBox(QString("Le téléchargement a échoué\n%1").arg(failureText(error)));
        return;
    }
    if (!m_preview->LoadFromFile(path)) {
        ShowErrorBox(QString("Le téléchargement a échoué\n%1").arg(m_preview->lastError()));
        return;
    }
    m_picture = SitePlanPicture{path, extent.side};
}

void CTsSolarGoogleMapDialog::pickCentre()
{
    pickInDrawing(*this, [this] {
        m_centre = m_command.io().getPoint("Spécifiez le point de centre du projet: ");
        showCentre();
    });
}

void CTsSolarGoogleMapDialog::showCentre()
{
    m_x->setText(QString::asprintf("%f", m_centre.x));
    m_y->setText(QString::asprintf("%f", m_centre.y));
    m_z->setText(QString::asprintf("%f", m_centre.z));
}

void CTsSolarGoogleMapDialog::accept()
{
    // What was typed wins over what was picked.
    m_centre = {m_x->text().trimmed().toDouble(), m_y->text().trimmed().toDouble(), m_z->text().trimmed().toDouble()};
    QDialog::accept();
}
