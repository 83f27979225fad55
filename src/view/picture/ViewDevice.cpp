/*
 * Builds the graphics device for a drawing and swaps it in. create() makes and colours the new
 * layout while the old one still exists, then moves the editor from one to the other. It has to
 * run before layout(), which follows the stored pointer without a test.
 */
#include "view/picture/ViewDevice.h"

#include "app/CTessarIVApp.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/editor/OdExEditorObject.h"

namespace {

struct GraphicDriver {
    const char* moduleName;
    OdGsDevice::Driver driver;
};

/// By the value of the setting.
constexpr GraphicDriver kDrivers[] = {
    {"WinOpenGL.txv", OdGsDevice::Driver::OpenGL},
    {"WinDirectX.txv", OdGsDevice::Driver::OpenGL},
    {"WinGLES2.txv", OdGsDevice::Driver::OpenGL},
    {"WinGDI.txv", OdGsDevice::Driver::Painter},
};

const GraphicDriver& chosenDriver()
{
    const int setting = theApp().settings().graphicDriver;
    // A setting outside 0 to 3, such as -1 or 4, falls back to kDriverOpenGLes2.
    return kDrivers[setting >= 0 && setting < std::ssize(kDrivers) ? setting : kDriverOpenGLes2];
}

} // namespace

ViewDevice::ViewDevice() = default;
// Defined here, where OdGsLayoutHelper is a complete type, as unique_ptr needs that to delete it.
ViewDevice::~ViewDevice() = default;

void ViewDevice::create(const OdDbDatabase& database, OdExEditorObject& editor)
{
    const GraphicDriver& chosen = chosenDriver();
    // The old device lives until the new one has taken over the cached geometry that they share.
    auto layout = std::make_unique<OdGsLayoutHelper>(database, chosen.driver);
    const AppSettings& settings = theApp().settings();
    layout->setBackgroundColor(
        (layout->isPaperLayout() ? settings.paperBackground : settings.modelBackground).get().rgb());

    theApp().SetRecentGS(chosen.moduleName);
    m_logger.open();
    m_logger.message(QString("Device ") + chosen.moduleName);
    if (layout->driver() != chosen.driver)
        m_logger.warning("OpenGL is not available; drawing without it");

    // The editor lets go before the move below destroys the old layout, and is bound again once
    // m_layout holds the new one.
    editor.Uninitialize();
    m_layout = std::move(layout);
    editor.Initialize(*m_layout);
}

bool ViewDevice::showsCurrentLayoutOf(const OdDbDatabase& database) const
{
    // False before the first create(), when there is no layout to compare.
    return m_layout && m_layout->layoutBlockId() == database.getActiveLayoutBTRId() &&
           m_layout->layoutId() == currentLayoutId(database);
}

OdGsLayoutHelper& ViewDevice::layout() const
{
    m_layout->synchronise();
    return *m_layout;
}
