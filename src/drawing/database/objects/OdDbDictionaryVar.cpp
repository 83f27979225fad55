/*
 * Stores each setting as one text in an object of the dictionary "AcDbVariableDictionary". The
 * free functions find or add that object by the setting's name, so callers need not handle the
 * dictionary.
 */
#include "drawing/database/objects/OdDbDictionaryVar.h"

#include "drawing/database/objects/NamedEntries.h"

ODRX_DEFINE(OdDbDictionaryVar, OdDbObject,
            {.name = "AcDbDictionaryVar", .dxfName = "DICTIONARYVAR", .since = OdDb::kR13})

namespace {
const QString kDictionary = QStringLiteral("AcDbVariableDictionary");
}

void OdDbDictionaryVar::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file.constant<std::uint8_t>(0);
    file(m_data);
}

void OdDbDictionaryVar::fileDxf(OdDbDxfFiler& file)
{
    OdDbObject::fileDxf(file);
    file.subclass("DictionaryVariables");
    file.constant(280, 0);
    file(1, m_data);
}

std::optional<QString> dictionaryVariable(const OdDbDatabase& database, const QString& name)
{
    const auto variable = findNamedEntry(database, kDictionary, name).open<OdDbDictionaryVar>();
    return variable ? std::optional(variable->data()) : std::nullopt;
}

// The fallback applies only when the variable is absent. A text that is no number gives 0, as
// QString::toInt does.
int dictionaryVariable(const OdDbDatabase& database, const QString& name, int otherwise)
{
    const std::optional<QString> value = dictionaryVariable(database, name);
    return value ? value->toInt() : otherwise;
}

void setDictionaryVariable(OdDbDatabase& database, const QString& name, const QString& value)
{
    // An existing variable is overwritten in place and keeps its object.
    findOrAddNamedEntry<OdDbDictionaryVar>(database, kDictionary, name)->edit() = value;
}
