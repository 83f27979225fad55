/*
 * Turns an object's fields into bytes and back by running the object's own fileDwg against a filer
 * that either writes or reads. The methods serve both directions, and nothing in the image marks
 * where a field begins or what it is, so reading must repeat the calls of writing in the same
 * order. References pass through an optional hook on the way.
 */
#include "drawing/database/filing/OdDbMemoryFiler.h"

#include "drawing/database/OdDbObject.h"

OdDbMemoryFiler::OdDbMemoryFiler(bool isReading, QByteArrayView image, OdDbDatabase* database, Purpose purpose,
                                 ReferenceHook hook)
    : OdDbDwgFiler(isReading, purpose, OdDb::kLatest, database), m_image(image), m_hook(std::move(hook))
{
    constexpr int kUsualImageSize = 200;
    if (!isReading)
        m_written.reserve(kUsualImageSize);
}

void OdDbMemoryFiler::read(const QByteArray& image, OdDbObject& blank, OdDbDatabase* database, Purpose purpose,
                           ReferenceHook hook)
{
    OdDbMemoryFiler filer(true, image, database, purpose, std::move(hook));
    blank.fileDwg(filer);
}

void OdDbMemoryFiler::fileInteger(IntegerEncoding, std::int64_t& value)
{
    // Most are small: one byte, with one value set aside to announce eight more.
    constexpr std::int8_t kWide = INT8_MIN;
    // From -127 to 127 a value takes one byte; -128 or 128 takes nine. When reading, plain
    // overwrites this first guess with the stored byte, so the value passed in does not matter.
    auto narrow = value > kWide && value <= INT8_MAX ? std::int8_t(value) : kWide;
    plain(narrow);
    if (narrow == kWide)
        plain(value);
    else
        value = narrow;
}

void OdDbMemoryFiler::text(QString& value)
{
    std::int64_t length = value.size();
    bitLongLong(length);
    if (isWriting()) {
        // The length counts UTF-16 units, each of two bytes.
        m_written.append(reinterpret_cast<const char*>(value.constData()), length * 2);
    } else if (value.clear(); length > 0) {
        const QByteArrayView characters = m_image.bytes(length * 2);
        value.resize(length);
        std::memcpy(static_cast<void*>(value.data()), characters.data(), characters.size());
    }
}

void OdDbMemoryFiler::color(OdCmColor& value)
{
    std::uint32_t packed = value.packed();
    QString colorName = value.colorName();
    QString bookName = value.bookName();
    plain(packed);
    (*this)(colorName, bookName);
    if (isReading()) {
        // The colour is built anew here, so the names can only be set afterwards.
        value = OdCmColor::fromPacked(packed);
        value.setNames(colorName, bookName);
    }
}

void OdDbMemoryFiler::bytes(QByteArray& value, std::size_t count)
{
    // The reader takes exactly count bytes, so the writer pads or cuts to that: 3 bytes filed with
    // count 5 gain two zeros, with count 2 they lose the last.
    if (isReading())
        value = m_image.bytes(count).toByteArray();
    else if (count > 0)
        m_written += value.leftJustified(qsizetype(count), '\0', true);
}

void OdDbMemoryFiler::reference(OdDbObjectId& id, OdDb::ReferenceType type)
{
    bool isSet = !id.isNull();
    bit(isSet);
    if (!isSet) {
        id = {};
        return;
    }
    plain(id);
    // When writing, the hook only looks on: its result is dropped and the image keeps the original
    // id. When reading, its result replaces the id.
    if (m_hook) {
        const OdDbObjectId translated = m_hook(id, type);
        if (isReading())
            id = translated;
    }
}

void OdDbMemoryFiler::remainder(OdDbRawRecord& record)
{
    (*this)(record.version, record.maintenanceRelease, record.dataBits, record.stringBits, record.isFromDxf);
    sizedBytes(record.solidPayload);
    sizedBytes(record.data);
    sizedBytes(record.strings);
    list(record.references, [this](OdDbRawRecord::Reference& item) {
        (*this)(item.type);
        // The type is filed before the id, because the hook needs it when reading too.
        reference(item.id, item.type);
    });
}

std::uint64_t OdDbMemoryFiler::remainingBits() const
{
    // An image is our own, and may be denser than a file: no count in it is to be refused.
    return UINT64_MAX;
}

namespace {

// Turns a run-time index into an alternative of the variant by trying 0, 1, 2 and so on. An index
// past the last leaves the value as it was.
template <std::size_t Index = 0>
void chooseAlternative(decltype(OdResBuf::value)& value, std::size_t index)
{
    if constexpr (Index < std::variant_size_v<decltype(OdResBuf::value)>) {
        if (index == Index)
            value.emplace<Index>();
        else
            chooseAlternative<Index + 1>(value, index);
    }
}

} // namespace

void fileItemsInMemory(OdDbDwgFiler& file, OdResBufList& items)
{
    file.list(items, [&](OdResBuf& item) {
        std::size_t index = item.value.index();
        // The index is stored beside the code, so the type need not be the one the code implies.
        // When reading, the variant is switched before the visit, which fills whichever
        // alternative it finds.
        file(item.code, index);
        if (file.isReading())
            chooseAlternative(item.value, index);
        std::visit(
            [&]<class T>(T& value) {
                if constexpr (std::is_same_v<T, QByteArray>)
                    file.sizedBytes(value);
                else if constexpr (std::is_same_v<T, OdDbObjectId>)
                    file.reference(value, odDxfReferenceType(item.code));
                else
                    file(value);
            },
            item.value);
    });
}
