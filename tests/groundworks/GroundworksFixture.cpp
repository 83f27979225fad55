/*
 * Sets up what ground-works tests share: class registration around a suite, a class swapped for
 * another of its name, and small object graphs in a drawing. Registration is global to the
 * process, so whatever is put in place here is taken out again, by the suite's teardown or by a
 * destructor.
 */
#include "GroundworksFixture.h"

#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "groundworks/entities/CReseauAureolesEntity.h"
#include "groundworks/model/ElementDatas.h"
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

OdDbObjectId appendFanArrayInZone(const std::function<OdDbObjectId(const OdDbEntityPtr&)>& append, const QString& zone,
                                  const QString& fanArray)
{
    // The line is appended before the fan array is made, since the array refers to its zone by the
    // handle that the line has in the drawing.
    const OdDbObjectId zoneId = append(OdDbLine::createObject());
    auto zoneDatas = CZoneDatas::createObject();
    zoneDatas->SetShortName(zone);
    zoneId.safeOpenForWrite()->createExtensionDictionary()->setAt(CZoneDatas::kKey, zoneDatas);
    auto fans = CReseauAureolesEntity::createObject();
    fans->setShortName(fanArray);
    fans->setZoneHandle(zoneId.handle());
    return append(fans);
}
