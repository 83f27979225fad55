/*
 * Files the base dictionary first, then the default as one more reference. The id is stored as
 * given: setting it adds no entry and does not check that the dictionary holds the object.
 */
#include "drawing/database/objects/OdDbDictionaryWithDefault.h"

ODRX_DEFINE(OdDbDictionaryWithDefault, OdDbDictionary,
            {.name = "AcDbDictionaryWithDefault", .dxfName = "ACDBDICTIONARYWDFLT", .since = OdDb::kR13})

void OdDbDictionaryWithDefault::setDefaultId(OdDbObjectId id)
{
    assertWriteEnabled();
    m_default = id;
}

void OdDbDictionaryWithDefault::fileDwg(OdDbDwgFiler& file)
{
    OdDbDictionary::fileDwg(file);
    file.hardPointer(m_default);
}

void OdDbDictionaryWithDefault::fileDxf(OdDbDxfFiler& file)
{
    OdDbDictionary::fileDxf(file);
    file.subclass("AcDbDictionaryWithDefault");
    file(340, m_default);
}
