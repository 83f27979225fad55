// The graphics device of a view, as the settings ask for it, and its log.
#pragma once

#include "view/picture/CTessarIVViewLogger.h"

#include <memory>

class OdDbDatabase;
class OdExEditorObject;
class OdGsLayoutHelper;

class ViewDevice {
public:
    ViewDevice();
    ~ViewDevice();

    /// Replaces the device by one for the drawing's current layout, and binds the editor to it: there is no way to do
    /// one without the other. When it throws, the old device stays.
    void create(const OdDbDatabase& database, OdExEditorObject& editor);
    bool showsCurrentLayoutOf(const OdDbDatabase& database) const;

    /// With its views up to date. Keep neither it nor them: they go when the layout or its viewports change.
    OdGsLayoutHelper& layout() const;
    CTessarIVViewLogger& logger() { return m_logger; }

private:
    std::unique_ptr<OdGsLayoutHelper> m_layout;
    CTessarIVViewLogger m_logger;
};
