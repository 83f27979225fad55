// Lets the user mix a colour on a red, a green and a blue track, or take it from the full colour dialog. It opens on
// black.
#pragma once

#include <QDialog>

#include <array>

class CColorGradientTrack;
class CTsColorStatic;

class CColorPickerDlg : public QDialog {
public:
    explicit CColorPickerDlg(QWidget* parent = nullptr);

    QColor GetColor() const;

private:
    void readTracks();
    void chooseColor();

    std::array<CColorGradientTrack*, 3> m_tracks;
    CTsColorStatic* m_preview;
};
