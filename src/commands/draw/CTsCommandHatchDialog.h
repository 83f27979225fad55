// The choices of a hatch: pattern, angle, scale and colour beside a preview, and where it goes: a point inside the
// area, or the entities that bound it. For either it hides while the user picks in the drawing. It keeps its choices
// in the profile for the next time.
#pragma once

#include "drawing/database/OdDbDatabase.h"

#include <QDialog>

class CTsCommandCommon;
class CTsComboBoxBold;
class CTsStaticPreview;
class QComboBox;
class QLabel;
class QLineEdit;

class CTsCommandHatchDialog : public QDialog {
public:
    /// Stands for the drawing's current colour among the colour codes; the others are index colours.
    static constexpr int kCurrentColor = 998;

    CTsCommandHatchDialog(CTsCommandCommon& command, QWidget* parent);

    QString patternName() const;
    /// Degrees.
    int angle() const;
    double scale() const;
    /// An index colour, kCurrentColor, 0 by block or 256 by layer.
    int colorCode() const { return m_colorCode; }
    /// Whether the area is given by a point inside it, else by the entities that bound it.
    bool isPointPicked() const { return m_isPointPicked; }
    const OdGePoint3d& internalPoint() const { return m_internalPoint; }
    const OdDbObjectIdArray& contours() const { return m_contours; }

    void accept() override;

private:
    void layOut();
    void fillColors();
    /// Adds an item for a code that has none.
    void selectColor(int code);
    void chooseColor(int index);
    void showPattern();
    void showAngle();
    void pickPoint();
    void selectContours();
    int currentColorIndex() const;

    CTsCommandCommon& m_command;
    OdDbDatabasePtr m_sample;
    OdDbObjectId m_sampleHatch;
    QComboBox* m_patterns;
    QComboBox* m_angles;
    QComboBox* m_scales;
    CTsComboBoxBold* m_colors;
    CTsStaticPreview* m_preview;
    std::array<QLineEdit*, 3> m_coordinates;
    QLabel* m_contourCount;

    int m_colorCode = 0;
    bool m_isPointPicked = false;
    OdGePoint3d m_internalPoint;
    OdDbObjectIdArray m_contours;
};
