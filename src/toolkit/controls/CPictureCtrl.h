// Shows a picture file, stretched over the control. It keeps the picture, so the file may change or disappear.
#pragma once

#include "toolkit/controls/CWndImage.h"

class CPictureCtrl : public CWndImage {
public:
    explicit CPictureCtrl(QWidget* parent = nullptr);

    /// The format is told from the content. On failure the control is left empty.
    bool LoadFromFile(const QString& path);

    /// Why the last load failed.
    const QString& lastError() const { return m_lastError; }

    QSize sizeHint() const override { return {200, 150}; }

private:
    QString m_lastError;
};
