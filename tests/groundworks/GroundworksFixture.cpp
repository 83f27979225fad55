#include "GroundworksFixture.h"

#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/runtime/OdRxModule.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "modules/ModuleTable.h"

void GroundworksDrawing::SetUpTestSuite()
{
    // Through the linker, as the program does, so that a program started later in the same run finds it loaded.
    registerModuleTable();
    odrxDynamicLinker().loadModule("QRTCustObjsBrenvikModule");
}

OdDbObjectId GroundworksDrawing::append(const OdDbEntityPtr& entity) const
{
    return m_database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(entity);
}

OdDbObjectId GroundworksDrawing::attach(OdDbObjectId owner, const QString& key, const OdDbObjectPtr& data)
{
    return owner.safeOpenForWrite()->createExtensionDictionary()->setAt(key, data);
}

OdDbDatabasePtr GroundworksDrawing::reopened(OdDbDatabase& database, OdDbFileFormat format)
{
    return readDrawing(writeDrawing(database, {format}).bytes).database;
}

ClassStandIn::ClassStandIn(const OdRxClass* standIn) : m_standIn(standIn), m_original(odrxFindClass(standIn->name()))
{
    if (m_original)
        odrxUnregisterClass(m_original);
    odrxRegisterClass(m_standIn);
}

ClassStandIn::~ClassStandIn()
{
    odrxUnregisterClass(m_standIn);
    if (m_original)
        odrxRegisterClass(m_original);
}
