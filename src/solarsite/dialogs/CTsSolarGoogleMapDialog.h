// The site plan: the user picks the site in the page "cartes.html" in a web browser, imports the picture whose address
// the page copied, and chooses the point of the drawing where its centre goes.
#pragma once

#include "drawing/geometry/OdGePoint.h"

#include <QDialog>

#include <optional>

class CPictureCtrl;
class CTsCommandCommon;
class QLabel;
class QLineEdit;

struct SitePlanPicture {
    QString path;
    /// Kilometres on the ground.
    double side = 0;
};

class CTsSolarGoogleMapDialog : public QDialog {
public:
    explicit CTsSolarGoogleMapDialog(CTsCommandCommon& command);

    /// The last picture that was downloaded, with its own extent.
    const std::optional<SitePlanPicture>& picture() const { return m_picture; }
    OdGePoint3d centre() const { return m_centre; }
    /// The page, with the map addresses of the settings.
    static QUrl pageUrl();

    void accept() override;

private:
    void openPage();
    void importPicture();
    void pickCentre();
    void showCentre();

    CTsCommandCommon& m_command;
    std::optional<SitePlanPicture> m_picture;
    OdGePoint3d m_centre;
    QLineEdit* m_latitude;
    QLineEdit* m_longitude;
    QLineEdit* m_x;
    QLineEdit* m_y;
    QLineEdit* m_z;
    CPictureCtrl* m_preview;
    QLabel* m_lowerLeft;
    QLabel* m_upperRight;
    QLabel* m_zoom;
    QLabel* m_diagonal;
    QLabel* m_side;
};
