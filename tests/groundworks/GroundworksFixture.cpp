#include "GroundworksFixture.h"

#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "groundworks/model/QRTCustObjsBrenvikModule.h"

void GroundworksDrawing::SetUpTestSuite()
{
    for (const OdRxClass* rxClass : groundworksClasses()) {
        if (!rxClass->isRegistered())
            odrxRegisterClass(rxClass);
    }
}

// So that a program started later loads its module as it would on its own.
void GroundworksDrawing::TearDownTestSuite()
{
    for (const OdRxClass* rxClass : groundworksClasses()) {
        if (rxClass->isRegistered())
            odrxUnregisterClass(rxClass);
    }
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
