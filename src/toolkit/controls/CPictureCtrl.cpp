#include "toolkit/controls/CPictureCtrl.h"

#include <QImageReader>

CPictureCtrl::CPictureCtrl(QWidget* parent) : CWndImage(parent)
{
    SetDisplayMode(DisplayMode::Stretched);
}

bool CPictureCtrl::LoadFromFile(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    SetBitmap(QPixmap::fromImageReader(&reader));
    m_lastError = bitmap().isNull() ? reader.errorString() : QString();
    return !bitmap().isNull();
}
