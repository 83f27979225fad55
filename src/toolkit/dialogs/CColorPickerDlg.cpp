/*
 * The preview holds the dialog's answer: moving a track mixes it anew from all three tracks, and
 * the full colour dialog sets the tracks and the preview together. GetColor just reads it, after a
 * cancel too, so the caller has to go by the result of exec.
 */
#include "toolkit/dialogs/CColorPickerDlg.h"

#include "toolkit/controls/CColorGradientTrack.h"
#include "toolkit/controls/CTsColorStatic.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kFull = 255;
// The order is also that of m_tracks, and readTracks and chooseColor count on it: 0 is red, 1
// green, 2 blue.
constexpr std::pair<const char*, Qt::GlobalColor> kChannels[] = {
    {"Red:", Qt::red}, {"Green:", Qt::green}, {"Blue:", Qt::blue}};
} // namespace

CColorPickerDlg::CColorPickerDlg(QWidget* parent) : QDialog(parent), m_preview(new CColorPreview(this))
{
    setWindowTitle("Select Background Color");
    auto* column = new QVBoxLayout(this);
    // Holds the dialog at the size its layout asks for, so the user cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    for (std::size_t i = 0; i < m_tracks.size(); ++i) {
        m_tracks[i] = new CColorGradientTrack(kChannels[i].second, this);
        column->addWidget(new QLabel(kChannels[i].first, this));
        column->addWidget(m_tracks[i]);
        connect(m_tracks[i], &CColorGradientTrack::moved, this, &CColorPickerDlg::readTracks);
    }
    m_preview->SetColor(Qt::black);

    auto* choose = new QPushButton("Choo&se Color . . .", this);
    auto* ok = new QPushButton("O&K", this);
    auto* cancel = new QPushButton("&Cancel", this);
    ok->setDefault(true);
    connect(choose, &QPushButton::clicked, this, &CColorPickerDlg::chooseColor);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* foot = new QGridLayout;
    foot->addWidget(new QLabel("Selected color:", this), 0, 0, 2, 1);
    foot->addWidget(m_preview, 0, 1, 2, 1);
    foot->addWidget(choose, 0, 2, 1, 2);
    foot->addWidget(ok, 1, 2);
    foot->addWidget(cancel, 1, 3);
    foot->setColumnStretch(1, 1);
    column->addLayout(foot);
}

QColor CColorPickerDlg::GetColor() const
{
    return m_preview->color();
}

void CColorPickerDlg::readTracks()
{
    // Each track is read on the scale from 0 to 255 that QColor takes for a channel.
    m_preview->SetColor(
        {m_tracks[0]->GetValue(0, kFull), m_tracks[1]->GetValue(0, kFull), m_tracks[2]->GetValue(0, kFull)});
}

void CColorPickerDlg::chooseColor()
{
    const QColor color = QColorDialog::getColor(GetColor(), this);
    // QColorDialog returns an invalid colour when the user cancels; the tracks and the preview
    // then stay as they are.
    if (!color.isValid())
        return;
    m_tracks[0]->SetValue(color.red(), 0, kFull, false);
    m_tracks[1]->SetValue(color.green(), 0, kFull, false);
    m_tracks[2]->SetValue(color.blue(), 0, kFull, false);
    m_preview->SetColor(color);
}
