#include "groundworks/model/QRTCustObjsBrenvikModule.h"

#include "app/CTessarIVApp.h"
#include "app/ShellExtensions.h"
#include "groundworks/entities/CAureoleEntity.h"
#include "groundworks/entities/CAxePileEntity.h"
#include "groundworks/entities/CForageEntity.h"
#include "groundworks/entities/CPileMachineEntity.h"
#include "groundworks/entities/CRIGEntity.h"
#include "groundworks/entities/CReseauAureolesEntity.h"
#include "groundworks/entities/piles/CPileDoubleEntity.h"
#include "groundworks/entities/piles/CPileEntity.h"
#include "groundworks/model/CCutViewPolylineEntity.h"
#include "groundworks/model/CProjetDatas.h"
#include "groundworks/model/CTessarLayoutDatas.h"
#include "groundworks/model/CutLinkDatas.h"
#include "groundworks/model/ElementDatas.h"
#include "groundworks/model/ElementPropertyPages.h"

const std::vector<const OdRxClass*>& groundworksClasses()
{
    // Readers must know the project settings first; the rest follows in the order of the stored drawings' class
    // lists.
    static const std::vector<const OdRxClass*> classes = {
        CProjetDatas::desc(),
        CTessarLayoutDatas::desc(),
        CCutViewPolylineEntity::desc(),
        CEltCoupeDatas::desc(),
        CEltCoupeAureoleDatas::desc(),
        CEltCoupeReseauDatas::desc(),
        COtherDatas::desc(),
        CSolideCibleInjectionDatas::desc(),
        CObstacleDatas::desc(),
        CGeologieDatas::desc(),
        CEnvironnementDatas::desc(),
        CEmpriseDatas::desc(),
        CZoneDatas::desc(),
        CManchetteDatas::desc(),
        CPileEntity::desc(),
        CPileDoubleEntity::desc(),
        CAxePileEntity::desc(),
        CPileMachineEntity::desc(),
        CReseauAureolesEntity::desc(),
        CAureoleEntity::desc(),
        CRIGEntity::desc(),
        CForageEntity::desc(),
    };
    return classes;
}

void QRTCustObjsBrenvikModule::initApp()
{
    // One that is registered already, as tests do without the program, stays as it is.
    for (const OdRxClass* rxClass : groundworksClasses()) {
        if (!rxClass->isRegistered())
            odrxRegisterClass(rxClass);
    }
    theApp().extensions().propertyBuilders.push_back(&addGroundworksProperties);
}

void QRTCustObjsBrenvikModule::uninitApp()
{
    for (const OdRxClass* rxClass : groundworksClasses()) {
        if (rxClass->isRegistered())
            odrxUnregisterClass(rxClass);
    }
}
