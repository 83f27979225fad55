#include "groundworks/model/QRTCustObjsBrenvikModule.h"

#include "groundworks/model/CCutViewPolylineEntity.h"
#include "groundworks/model/CTessarLayoutDatas.h"

namespace {

struct ClassRegistration {
    void (*init)();
    void (*uninit)();
};

template <class T>
constexpr ClassRegistration registration()
{
    return {&T::rxInit, &T::rxUninit};
}

// Readers must know the project settings first; the rest follows in the order of the stored drawings' class lists.
constexpr ClassRegistration kClasses[] = {
    registration<CTessarLayoutDatas>(),
    registration<CCutViewPolylineEntity>(),
};

} // namespace

void QRTCustObjsBrenvikModule::initApp()
{
    for (const ClassRegistration& entry : kClasses)
        entry.init();
}

void QRTCustObjsBrenvikModule::uninitApp()
{
    for (const ClassRegistration& entry : kClasses)
        entry.uninit();
}
