// Run-time classes: how a class is named in files, how its objects are made, and the registry in which readers find it.
// A class that is not registered can still be used; its objects just come back from a file as proxies.
#pragma once

#include "drawing/database/filing/OdDbFileFormat.h"

#include <QString>

#include <vector>

class OdDbDxfFiler;
class OdRxObject;

struct OdRxClassInfo {
    /// As in the class section of a drawing: "AcDbLine". Unique.
    QString name;
    /// Not unique. Empty for a class that is never filed itself.
    QString dxfName;
    /// The fixed type number of a DWG record; 0 for a class that the class section numbers.
    int dwgType = 0;
    QString appName = "ObjectDBX Classes";
    /// What may be done to its objects as proxies, in a program that lacks the class: OdDb::ProxyFlags.
    int proxyFlags = 0;
    /// The first format that has the class.
    OdDb::DwgVersion since = OdDb::kR9;
    int maintenanceRelease = 0;
    /// A class of this program's own: other programs see it as a proxy, and DXF holds none of its own fields.
    bool isCustom = false;
    /// Tells apart the standard classes that share a DXF name (POLYLINE, DIMENSION), by peeking at a record.
    bool (*matchesDxf)(const OdDbDxfFiler&) = nullptr;
};

class OdRxClass {
public:
    struct Factory {
        OdRxObject* (*create)() = nullptr;
        OdRxObject* (*copy)(const OdRxObject&) = nullptr;
        void (*assign)(OdRxObject&, OdRxObject&&) = nullptr;
    };

    OdRxClass(OdRxClassInfo info, const OdRxClass* parent, Factory factory);
    OdRxClass(const OdRxClass&) = delete;

    const OdRxClassInfo& info() const { return m_info; }
    const QString& name() const { return m_info.name; }
    const QString& dxfName() const { return m_info.dxfName; }
    const OdRxClass* parent() const { return m_parent; }
    /// Empty for an abstract class.
    const Factory& factory() const { return m_factory; }
    /// True for the class itself too.
    bool isDerivedFrom(const OdRxClass* other) const;
    bool isRegistered() const;

private:
    OdRxClassInfo m_info;
    const OdRxClass* m_parent;
    Factory m_factory;
};

/// Throws eExtendedError for a class that is registered already.
void odrxRegisterClass(const OdRxClass* rxClass);
/// Throws eNotInitializedYet for a class that is not registered.
void odrxUnregisterClass(const OdRxClass* rxClass);
/// By class name; null when none is registered.
const OdRxClass* odrxFindClass(const QString& name);
/// In the order of registration.
const std::vector<const OdRxClass*>& odrxClasses();
