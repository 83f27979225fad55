// The drop-shadow dialog: the obstacle's outline and height, the plan's orientation, the site and a day with a range
// of hours. OK draws the shadows and keeps the values for the next time.
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "solarsite/shadows/SunPosition.h"

#include <QDialog>

class CTsCommandCommon;
class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CTsSolarShadowDialog : public QDialog {
public:
    explicit CTsSolarShadowDialog(CTsCommandCommon& command);

    /// The site, day and hours as the controls show them. A list without a choice gives hour 0, or no step.
    SunDay sunDay() const;
    double planAngle() const;
    double height() const;
    OdDbObjectId contour() const { return m_contour; }

    void accept() override;

private:
    void readSettings();
    void storeSettings() const;
    void OnPickContour();

    CTsCommandCommon& m_command;
    OdDbObjectId m_contour;
    QLabel* m_status;
    QLineEdit* m_latitude;
    QLineEdit* m_longitude;
    QLineEdit* m_angle;
    QLineEdit* m_height;
    QComboBox* m_startHour;
    QComboBox* m_endHour;
    QComboBox* m_step;
    QCalendarWidget* m_calendar;
    QPushButton* m_ok;
};
