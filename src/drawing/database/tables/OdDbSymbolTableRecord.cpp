/*
 * Keeps a symbol's name and external reference, and files both for the record classes derived from
 * this one. Renaming and unerasing have the owning table check the name, and both tell the
 * database that its symbols changed. Filing packs members into locals, passes them through the
 * filer and unpacks them again, so one body serves reading and writing.
 */
#include "drawing/database/tables/OdDbSymbolTableRecord.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/tables/OdDbSymbolTable.h"

#include <algorithm>

ODRX_DEFINE(OdDbSymbolTableRecord, OdDbObject, {.name = "AcDbSymbolTableRecord"})

void OdDbSymbolTableRecord::setName(const QString& name)
{
    assertWriteEnabled();
    if (name == m_name)
        return;
    if (database()) {
        // Runs before m_name changes, so a name that the table refuses throws and leaves the
        // record as it was.
        if (const auto table = ownerId().open<OdDbSymbolTable>())
            table->checkName(name, *this);
        database()->noteSymbolChange();
    }
    m_name = name;
}

void OdDbSymbolTableRecord::setDependent(OdDbObjectId xrefBlockId)
{
    assertWriteEnabled();
    m_xrefBlock = xrefBlockId;
    m_isDependent = m_isResolved = !xrefBlockId.isNull();
}

void OdDbSymbolTableRecord::subErase(bool erasing)
{
    // Only a record that comes back needs the check: its name may have been taken while it was
    // erased.
    if (const auto table = ownerId().open<OdDbSymbolTable>(); table && !erasing)
        table->checkName(m_name, *this);
    database()->noteSymbolChange();
}

void OdDbSymbolTableRecord::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    if (file.isFile() && file.isWriting())
        file.constant(dwgName());
    else
        file(m_name);

    constexpr std::int16_t kResolved = 1;
    constexpr std::int16_t kDependent = 256;
    if (file.before(OdDb::kR2007)) {
        file.constant(true);
        file.bitShort(m_isResolved);
        file(m_isDependent);
    } else {
        // A record that is both resolved and dependent gives 1 | 256 = 257. When reading, the
        // filer replaces this value and the two lines below take it apart.
        std::int16_t flags = (m_isResolved ? kResolved : 0) | (m_isDependent ? kDependent : 0);
        file(flags);
        m_isResolved = flags & kResolved;
        m_isDependent = flags & kDependent;
    }
    file.hardPointer(m_xrefBlock);
}

void OdDbSymbolTableRecord::fileDxf(OdDbDxfFiler& file)
{
    OdDbObject::fileDxf(file);
    file.subclass("AcDbSymbolTableRecord");
}

int OdDbSymbolTableRecord::fileDxfName(OdDbDxfFiler& file, int ownFlags)
{
    enum { kDependent = 16, kResolved = 32, kReferenced = 64 };
    // Some programs write them under the marker of symbol records in general, or before any marker.
    static constexpr int kCodes[] = {2, 70};
    // An own flag of 4 on a dependent, resolved record goes out as 4 | 16 | 32 = 52; the return
    // strips 16, 32 and 64, so the caller gets its 4 back.
    int flags = ownFlags | (m_isDependent ? kDependent : 0) | (m_isResolved ? kResolved : 0);
    file.outOfPlace(kCodes, [&] {
        file(2, m_name);
        file(70, flags);
    });
    m_isDependent = flags & kDependent;
    m_isResolved = flags & kResolved;
    return flags & ~(kDependent | kResolved | kReferenced);
}

QString symbolName(OdDbObjectId id)
{
    const auto record = id.openEvenErased<OdDbSymbolTableRecord>();
    return record ? record->getName() : QString();
}

bool isValidSymbolName(const QString& name)
{
    constexpr int kLongestName = 255;
    const auto isForbidden = [](QChar character) {
        return character < ' ' || QStringView(u"<>/\\\":;?*,=`").contains(character);
    };
    // startsWith counts as 0 or 1, so one leading * is cut off: "*U1" is judged as "U1", and "*"
    // alone fails as empty. The length limit still counts the star.
    const QStringView body = QStringView(name).mid(name.startsWith('*'));
    return !body.trimmed().isEmpty() && name.size() <= kLongestName && std::ranges::none_of(body, isForbidden);
}
