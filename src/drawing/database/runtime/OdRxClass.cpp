/*
 * Keeps the registry of run-time classes twice over, as a list in order of registration and as an
 * index by name. Registering and unregistering change both together, and lookups go through the
 * index. It holds plain pointers, so a class must outlive its registration.
 */
#include "drawing/database/runtime/OdRxClass.h"

#include "drawing/database/runtime/OdError.h"
#include "drawing/database/runtime/OdRxObject.h"

#include <QHash>

namespace {

struct Registry {
    std::vector<const OdRxClass*> classes;
    QHash<QString, const OdRxClass*> byName;
};

Registry& registry()
{
    // Made on first use, so classes can be registered while other static objects are still being
    // set up.
    static Registry instance;
    return instance;
}

} // namespace

const OdRxClass* OdRxObject::desc()
{
    // The root: its null parent ends every walk in isDerivedFrom().
    static const OdRxClass description({.name = "AcRxObject"}, nullptr, {});
    return &description;
}

OdRxClass::OdRxClass(OdRxClassInfo info, const OdRxClass* parent, Factory factory)
    : m_info(std::move(info)), m_parent(parent), m_factory(factory)
{}

bool OdRxClass::isDerivedFrom(const OdRxClass* other) const
{
    return this == other || (m_parent && m_parent->isDerivedFrom(other));
}

bool OdRxClass::isRegistered() const
{
    // Compares the object, since another class may be registered under the same name.
    return odrxFindClass(name()) == this;
}

void odrxRegisterClass(const OdRxClass* rxClass)
{
    if (odrxFindClass(rxClass->name()))
        throw OdError(eExtendedError, QString("La classe %1 est déjà enregistrée").arg(rxClass->name()));
    registry().classes.push_back(rxClass);
    registry().byName.insert(rxClass->name(), rxClass);
}

void odrxUnregisterClass(const OdRxClass* rxClass)
{
    if (!rxClass->isRegistered())
        throw OdError(eNotInitializedYet);
    std::erase(registry().classes, rxClass);
    registry().byName.remove(rxClass->name());
}

const OdRxClass* odrxFindClass(const QString& name)
{
    return registry().byName.value(name);
}

const std::vector<const OdRxClass*>& odrxClasses()
{
    return registry().classes;
}
