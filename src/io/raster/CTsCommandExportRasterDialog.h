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
    /// The long side, in pixels, at the slider's left end, and by default at its right end, reached in so many steps.
    static constexpr int kSmallest = 700;
    static constexpr int kLargest = 8000;
    static constexpr int kSteps = 100;

    explicit CTsCommandExportRasterDialog(QWidget* parent = nullptr);

    void setFileName(const QString& path);
    void setPaperText(const QString& text);
    /// Pixels of the long side at the slider's left end, and how many more each step of the slider adds.
    void setSizes(int smallest, int step);
    /// Out of the slider's range, the position shows and gives its nearest end.
    void setSliderPosition(int position);
    int sliderPosition() const;
    /// The long side of the picture, in pixels, as the label shows it.
    int size() const;
    int area() const { return m_area; }

    void accept() override;

private:
    void showSize();

    QLineEdit* m_fileName;
    QSlider* m_slider;
    QLabel* m_value;
    QLabel* m_paper;
    QRadioButton* m_extents;
    QRadioButton* m_display;
    int m_area = kZoomExtents;
    int m_smallest = kSmallest;
    int m_step = (kLargest - kSmallest) / kSteps;
};
