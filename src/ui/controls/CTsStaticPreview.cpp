#include "ui/controls/CTsStaticPreview.h"

#include "drawing/database/runtime/OdError.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/display/OdGsModel.h"
#include "toolkit/dialogs/MessageBox.h"

#include <QPainter>

#include <utility>

CTsStaticPreview::CTsStaticPreview(QWidget* parent) : QFrame(parent)
{
    setFrameShape(StyledPanel);
}

CTsStaticPreview::~CTsStaticPreview() = default;

void CTsStaticPreview::SetDatabase(const OdDbDatabase& database)
{
    m_device.reset();
    try {
        m_device = std::make_unique<OdGsLayoutHelper>(database);
        m_device->setBackgroundColor(QColor(Qt::white).rgb());
        m_needsZoom = true;
    } catch (const OdError&) {
        ShowErrorBox("Requested device couldn't be created.", "Graphic System Initialization Error");
    }
    update();
}

void CTsStaticPreview::Refresh()
{
    if (!m_device)
        return;
    m_device->gsModel().invalidate();
    m_device->invalidate();
    update();
}

void CTsStaticPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    try {
        if (m_device) {
            m_device->onSize(size(), devicePixelRatio());
            if (std::exchange(m_needsZoom, false))
                m_device->activeView().zoomExtents();
            m_device->paint(painter);
        }
    } catch (const OdError& error) {
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, error.description());
    }
    drawFrame(&painter);
}
