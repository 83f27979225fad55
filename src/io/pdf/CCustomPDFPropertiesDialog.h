// The less common settings of a PDF export: resolutions, pictures, PDF/A, line merging, shaded viewports, bookmarks,
// measuring, and the stamps laid over the pages.
#pragma once

#include "drawing/plot/pdf/PdfExportParams.h"

#include <QDialog>

#include <map>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

/// What the dialog edits, kept by the export dialog.
struct PdfCustomProperties {
    int hatchDpi = 150;
    int vectorDpi = 600;
    int colourImageDpi = 400;
    int monochromeImageDpi = 400;
    bool cropsImages = true;
    bool compressesImages = true;
    int imageQuality = 50;
    bool upscalesImages = false;
    bool measuring = false;
    bool geometricMeasures = false;
    bool forcesDeviceOff = false;
    bool transparentShadedBackground = false;
    bool searchableShadedText = false;
    bool usesCache = false;
    bool multiThreaded = false;
    bool blocksAsPdfBlocks = false;
    bool xrefsAsPdfBlocks = false;
    bool bookmarks = false;
    int lineMerge = 0;
    int pdfA = 0;
    int shadedViewports = 0;

    /// The settings that only the cache serves go with it.
    void followCache();
};

class CCustomPDFPropertiesDialog : public QDialog {
public:
    CCustomPDFPropertiesDialog(PdfCustomProperties& properties, int pageCount, std::vector<PdfWatermark>& watermarks,
                               QWidget* parent = nullptr);

    void accept() override;

private:
    void updateStates();
    void showCount(const QString& format);

    PdfCustomProperties& m_properties;
    int m_pageCount;
    std::vector<PdfWatermark>& m_watermarks;
    std::map<QString, QLineEdit*> m_resolutions;
    std::map<QString, QCheckBox*> m_checks;
    /// Each box and the switch that it sets.
    std::vector<std::pair<QCheckBox*, bool PdfCustomProperties::*>> m_switches;
    QSlider* m_quality;
    QLabel* m_qualityLabel;
    QComboBox* m_merge;
    QComboBox* m_pdfA;
    QComboBox* m_shaded;
    QPushButton* m_clear;
    QLabel* m_count;
};
