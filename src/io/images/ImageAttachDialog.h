// The placement of a picture to attach: its path, how the path is stored, and where, how large and how turned it is
// to lie, each either typed here or shown in the drawing later. The choices are remembered between runs.
#pragma once

#include "drawing/geometry/OdGePoint.h"

#include <QDialog>

class CImagePreviewStatic;
class CTsNumEdit;
class QCheckBox;
class QLineEdit;
class QRadioButton;

struct ImagePlacement {
    QString path;
    bool isRelative = true;
    bool picksPoint = true;
    bool asksScale = false;
    bool asksAngle = false;
    bool isClipped = false;
    /// In the coordinates of the UCS.
    OdGePoint3d point;
    double scale = 1000;
    double angleDegrees = 0;

    /// The point, as typed, is not remembered.
    static ImagePlacement load();
    void store() const;
};

class CTSCommandImageAttachDialog : public QDialog {
public:
    CTSCommandImageAttachDialog(const ImagePlacement& placement, QWidget* parent);

    ImagePlacement placement() const;
    void accept() override;

private:
    QWidget* createPathGroup();
    QWidget* createPointGroup();
    QWidget* createScaleGroup();
    QWidget* createAngleGroup();
    void enableEdits();

    ImagePlacement m_start;
    QLineEdit* m_path = nullptr;
    CImagePreviewStatic* m_preview = nullptr;
    QRadioButton* m_relative = nullptr;
    QCheckBox* m_picksPoint = nullptr;
    QCheckBox* m_asksScale = nullptr;
    QCheckBox* m_asksAngle = nullptr;
    QCheckBox* m_isClipped = nullptr;
    std::array<CTsNumEdit*, 3> m_point{};
    CTsNumEdit* m_scale = nullptr;
    CTsNumEdit* m_angle = nullptr;
};

/// The patterns of the picture files that can be attached.
QStringList imageFileFilters();
