// The CLASSES section: which class stands behind a record's type name, and the record that carries a proxy whose data
// is in DWG form.
#pragma once

#include "drawing/database/OdDbProxy.h"
#include "drawing/formats/dxf/DxfRecord.h"

#include <QHash>

class DxfClassReader {
public:
    explicit DxfClassReader(OdDbDatabase& database);

    void addClass(const DxfRecord& record);
    /// A blank object for the record that `file` holds: a proxy if we lack its class.
    OdDbObjectPtr create(const QString& type, bool isEntity, const OdDbDxfFiler& file);
    OdDbObjectPtr createProxy(const QString& type, bool isEntity, const OdDbDxfFiler& file);
    /// Reads the proxy's own part of an ACAD_PROXY_ENTITY or ACAD_PROXY_OBJECT record.
    void readProxyFields(OdDbObject& proxy, OdDbDxfFiler& file);

private:
    const OdDbForeignClass* listedClass(const QString& type, const OdDbDxfFiler& file) const;
    const OdRxClass* registeredClass(const QString& type, const OdDbDxfFiler& file) const;

    OdDbDatabase& m_database;
    std::vector<OdDbForeignClass> m_listed;
    QHash<QString, std::vector<const OdRxClass*>> m_registered;
};

class DxfClassWriter {
public:
    /// Lists the classes of these objects, and those that the drawing's file listed.
    DxfClassWriter(const OdDbDatabase& database, const OdDbObjectIdArray& objects);

    void writeClasses(OdDbDxfFiler& file) const;
    /// The type name of the object's record.
    static QString typeOf(const OdDbObject& object, OdDb::DwgVersion version);
    /// The object's fields, or the record that carries them if they are in DWG form.
    void writeFields(const OdDbObject& object, OdDbDxfFiler& file) const;

private:
    struct Listed {
        OdDbForeignClass description;
        int instances = 0;
    };

    Listed& list(const OdDbForeignClass& description);
    std::size_t indexOf(const OdRxClassInfo& info) const;

    std::vector<Listed> m_listed;
};
