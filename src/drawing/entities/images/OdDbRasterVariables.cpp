/*
 * Keeps one settings object for images and one for wipeouts, each under a fixed key among the
 * drawing's named objects. Reading falls back to defaults and adds nothing to the drawing, while
 * opening for write creates the object when needed. The wipeout frame mode is split between the
 * object's flag and a dictionary variable, so the two must be read and written together.
 */
#include "drawing/entities/images/OdDbRasterVariables.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/objects/OdDbDictionaryVar.h"

ODRX_DEFINE(OdDbRasterVariables, OdDbObject,
            {.name = "AcDbRasterVariables", .dxfName = "RASTERVARIABLES", .appName = "ISM", .since = OdDb::kR13})
ODRX_DEFINE(OdDbWipeoutVariables, OdDbObject,
            {.name = "AcDbWipeoutVariables", .dxfName = "WIPEOUTVARIABLES", .appName = "WipeOut", .since = OdDb::kR13})

namespace {

const QString kImageKey = QStringLiteral("ACAD_IMAGE_VARS");
const QString kWipeoutKey = QStringLiteral("ACAD_WIPEOUT_VARS");
/// Older programs know only shown and hidden, so the third mode is kept in this variable.
const QString kFrameVariable = QStringLiteral("WIPEOUTFRAME");

template <class T>
OdSmartPtr<T> findOrAddNamedObject(OdDbDatabase& database, const QString& key)
{
    // A new object is stored only if no entry opens as T. The second lookup then serves old and
    // new objects alike.
    if (!database.namedObject(key).open<T>())
        database.getNamedObjectsDictionaryId().safeOpenForWrite<OdDbDictionary>()->setAt(key, T::createObject());
    return database.namedObject(key).safeOpenForWrite<T>();
}

} // namespace

OdDbRasterVariables::Data OdDbRasterVariables::of(const OdDbDatabase& database)
{
    const auto variables = database.namedObject(kImageKey).open<OdDbRasterVariables>();
    return variables ? variables->data() : Data();
}

OdSmartPtr<OdDbRasterVariables> OdDbRasterVariables::openForWrite(OdDbDatabase& database)
{
    return findOrAddNamedObject<OdDbRasterVariables>(database, kImageKey);
}

void OdDbRasterVariables::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file.constant(0);
    file(m_data.imageFrame, m_data.imageQuality, m_data.userScale);
}

void OdDbRasterVariables::fileDxf(OdDbDxfFiler& file)
{
    OdDbObject::fileDxf(file);
    file.subclass("AcDbRasterVariables");
    file.constant(90, 0);
    file(70, m_data.imageFrame);
    file(71, m_data.imageQuality);
    file(72, m_data.userScale);
}

int OdDbWipeoutVariables::frameMode(const OdDbDatabase& database)
{
    const auto variables = database.namedObject(kWipeoutKey).open<OdDbWipeoutVariables>();
    // A hidden flag overrules the variable: flag 0 with variable 2 gives 0.
    if (variables && !variables->m_showsFrame)
        return 0;
    const int mode = dictionaryVariable(database, kFrameVariable, 1);
    // A flag that says shown raises a variable of 0 to 1, so the object wins here too. Without the
    // object the variable alone decides, and it defaults to 1.
    return variables ? std::max(mode, 1) : mode;
}

void OdDbWipeoutVariables::setFrameMode(OdDbDatabase& database, int mode)
{
    // Checked before anything is written, so a rejected mode leaves both stores as they were.
    if (mode < 0 || mode > 2)
        throw OdError(eInvalidInput);
    // Modes 1 and 2 both set the flag to 1 and differ only in the variable. Mode 2 is read back as
    // max(2, 1) = 2.
    findOrAddNamedObject<OdDbWipeoutVariables>(database, kWipeoutKey)->m_showsFrame = mode != 0;
    setDictionaryVariable(database, kFrameVariable, QString::number(mode));
}

void OdDbWipeoutVariables::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file(m_showsFrame);
}

void OdDbWipeoutVariables::fileDxf(OdDbDxfFiler& file)
{
    OdDbObject::fileDxf(file);
    file.subclass("AcDbWipeoutVariables");
    file(70, m_showsFrame);
}
