#include "groundworks/model/QRTCustObjsBrenvikModule.h"

#include "groundworks/model/CCutViewPolylineEntity.h"
#include "groundworks/model/CProjetDatas.h"
#include "groundworks/model/CTessarLayoutDatas.h"
#include "groundworks/model/CutLinkDatas.h"
#include "groundworks/model/ElementDatas.h"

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
    registration<CProjetDatas>(),
    registration<CTessarLayoutDatas>(),
    registration<CCutViewPolylineEntity>(),
    registration<CEltCoupeDatas>(),
    registration<CEltCoupeAureoleDatas>(),
    registration<CEltCoupeReseauDatas>(),
    registration<COtherDatas>(),
    registration<CSolideCibleInjectionDatas>(),
    registration<CObstacleDatas>(),
    registration<CGeologieDatas>(),
    registration<CEnvironnementDatas>(),
    registration<CEmpriseDatas>(),
    registration<CZoneDatas>(),
    registration<CManchetteDatas>(),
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
