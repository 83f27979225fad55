/*
 * Turns a slider position into the long side of a picture in pixels, and lets the user choose
 * between the extents and the present view. The size is a linear function of the slider, and the
 * label is written anew from it whenever the slider moves or the scale is set. The caller fills in
 * the file name, paper text and scale through the setters and reads size() and area() back. The
 * chosen area is stored in the settings on acceptance, so cancelling leaves the stored choice as
 * it was.
 */
#include "io/raster/CTsCommandExportRasterDialog.h"

#include "toolkit/dialogs/DialogButtons.h"
#include "toolkit/settings/CRegistryHelper.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

CTsCommandExportRasterDialog::CTsCommandExportRasterDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Export Raster");
    auto* layout = new QVBoxLayout(this);
    auto* name = new QGroupBox("Nom du fichier");
    auto* nameLayout = new QVBoxLayout(name);
    m_fileName = new QLineEdit;
    m_fileName->setObjectName("fileName");
    m_fileName->setEnabled(false);
    nameLayout->addWidget(m_fileName);
    layout->addWidget(name);

    auto* quality = new QGridLayout;
    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setObjectName("quality");
    m_slider->setRange(0, kSteps);
    m_value = new QLabel("???");
    m_value->setObjectName("pixels");
    m_value->setAlignment(Qt::AlignCenter);
    quality->addWidget(m_slider, 0, 0, 1, 3);
    quality->addWidget(new QLabel("Qualité moins"), 1, 0);
    quality->addWidget(m_value, 1, 1);
    auto* best = new QLabel("Meilleur qualité");
    best->setAlignment(Qt::AlignRight);
    quality->addWidget(best, 1, 2);
    layout->addLayout(quality);

    auto* paper = new QHBoxLayout;
    paper->addWidget(new QLabel("Format :"));
    m_paper = new QLabel;
    m_paper->setObjectName("paper");
    paper->addWidget(m_paper, 1);
    layout->addLayout(paper);

    auto* area = new QGroupBox("Zone à tracer");
    auto* areaLayout = new QHBoxLayout(area);
    m_extents = new QRadioButton("Zoom Etendu");
    m_display = new QRadioButton("Affichage");
    areaLayout->addWidget(m_extents);
    areaLayout->addWidget(m_display);
    layout->addWidget(area);

    auto* buttons = okCancelButtons(*this);
    layout->addWidget(buttons);

    connect(m_slider, &QSlider::valueChanged, this, &CTsCommandExportRasterDialog::showSize);
    // The slider is still at 0 and has sent no signal, so the label is filled by hand; with the
    // default scale it shows 700.
    showSize();
    // Any stored number other than kDisplay selects the extents.
    const CRegistryHelper settings(CRegistryHelper::kCommandsKey);
    (settings.ReadInt("RasterZoom", kZoomExtents) == kDisplay ? m_display : m_extents)->setChecked(true);
}

void CTsCommandExportRasterDialog::showSize()
{
    m_value->setText(QString::number(size()));
}

int CTsCommandExportRasterDialog::size() const
{
    // By default the step is (8000 - 700) / 100 = 73, so position 50 gives 73 * 50 + 700 = 4350
    // and position 100 gives 8000.
    return m_step * m_slider->value() + m_smallest;
}

void CTsCommandExportRasterDialog::setSizes(int smallest, int step)
{
    m_smallest = smallest;
    m_step = step;
    // A new scale changes the size without moving the slider, so no signal would update the label.
    showSize();
}

void CTsCommandExportRasterDialog::setFileName(const QString& path)
{
    m_fileName->setText(path);
}

void CTsCommandExportRasterDialog::setPaperText(const QString& text)
{
    m_paper->setText(text);
}

void CTsCommandExportRasterDialog::setSliderPosition(int position)
{
    m_slider->setValue(position);
    showSize();
}

int CTsCommandExportRasterDialog::sliderPosition() const
{
    return m_slider->value();
}

void CTsCommandExportRasterDialog::accept()
{
    // The radio buttons are read here and nowhere else: until acceptance area() gives
    // kZoomExtents, even if the constructor checked the other button.
    m_area = m_display->isChecked() ? kDisplay : kZoomExtents;
    CRegistryHelper(CRegistryHelper::kCommandsKey).WriteInt("RasterZoom", m_area);
    QDialog::accept();
}
