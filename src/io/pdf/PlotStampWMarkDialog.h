// Fills one stamp of a PDF export: a text in a font, size, colour and opacity, or a picture, at one of eleven places,
// on every page or on one.
#pragma once

#include "drawing/plot/pdf/PdfExportParams.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class PlotStampWMarkDialog : public QDialog {
public:
    PlotStampWMarkDialog(PdfWatermark& entry, int pageCount, QWidget* parent = nullptr);

    void accept() override;

private:
    void fillPositions();
    void updateStates();
    void toggleImage();

    PdfWatermark& m_entry;
    int m_pageCount;
    bool m_isImage = false;
    QLineEdit* m_text;
    QComboBox* m_font;
    QComboBox* m_colour;
    QComboBox* m_position;
    QCheckBox* m_fits;
    QComboBox* m_orientation;
    QCheckBox* m_upsideDown;
    QComboBox* m_page;
    QLabel* m_pageLabel;
    QPushButton* m_imageButton;
    QLabel* m_imagePath;
    std::map<QString, QLineEdit*> m_numbers;
};
