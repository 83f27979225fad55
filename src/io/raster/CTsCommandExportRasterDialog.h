// How large the picture of the drawing is to be, and whether it shows the extents or the view as it is.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

class CTsCommandExportRasterDialog : public QDialog {
public:
    static constexpr int kZoomExtents = 1;
    static constexpr int kDisplay = 2;

    explicit CTsCommandExportRasterDialog(QWidget* parent = nullptr);

    void setFileName(const QString& path);
    void setPaperText(const QString& text);
    void setSliderPosition(int position);
    int sliderPosition() const;
    int area() const { return m_area; }

    void accept() override;

private:
    void showValue(double pixels);

    QLineEdit* m_fileName;
    QSlider* m_slider;
    QLabel* m_value;
    QLabel* m_paper;
    QRadioButton* m_extents;
    QRadioButton* m_display;
    int m_area = kZoomExtents;
};
