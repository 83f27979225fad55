// Shows an image file whole and undistorted, in the middle of a white ground.
#pragma once

#include "toolkit/controls/CPictureCtrl.h"

class CImagePreviewStatic : public CPictureCtrl {
public:
    explicit CImagePreviewStatic(QWidget* parent = nullptr) : CPictureCtrl(parent)
    {
        SetDisplayMode(DisplayMode::FitInside);
        SetAlignment(Qt::AlignCenter);
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(true);
    }

    /// A file that cannot be read leaves the ground empty.
    void SetImageFile(const QString& path) { LoadFromFile(path); }
};
