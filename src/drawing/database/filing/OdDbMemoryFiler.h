// An object's fields as bytes in memory: its image, for undo and for cloning. References are held as ids, so an image
// is good only while their database lives.
#pragma once

#include "drawing/database/files/ByteCursor.h"
#include "drawing/database/filing/OdDbDwgFiler.h"

class OdDbMemoryFiler final : public OdDbDwgFiler {
public:
    /// Sees every reference that is not null, and says what it becomes when read.
    using ReferenceHook = std::function<OdDbObjectId(OdDbObjectId, OdDb::ReferenceType)>;

    /// Anything that has a `fileDwg`.
    template <class Filed>
    static QByteArray imageOf(const Filed& filed, OdDbDatabase* database, Purpose purpose, ReferenceHook hook = {})
    {
        OdDbMemoryFiler filer(false, {}, database, purpose, std::move(hook));
        const_cast<Filed&>(filed).fileDwg(filer);
        return std::move(filer.m_written);
    }

    static void read(const QByteArray& image, OdDbObject& blank, OdDbDatabase* database, Purpose purpose,
                     ReferenceHook hook = {});

    void rawDouble(double& value) override { plain(value); }
    void bitDouble(double& value) override { plain(value); }
    void defaultDouble(double& value, double) override { plain(value); }
    void text(QString& value) override;
    void color(OdCmColor& value) override;
    void bytes(QByteArray& value, std::size_t count) override;
    void handle(OdDbHandle& value) override { plain(value); }
    void reference(OdDbObjectId& id, OdDb::ReferenceType type) override;
    void ownedEntities(OdDbObjectIdArray& ids) override { references(ids, OdDb::kHardOwner); }
    void remainder(OdDbRawRecord& record) override;
    std::uint64_t remainingBits() const override;

private:
    OdDbMemoryFiler(bool isReading, QByteArrayView image, OdDbDatabase* database, Purpose purpose, ReferenceHook hook);

    void fileInteger(IntegerEncoding encoding, std::int64_t& value) override;
    template <class T>
    void plain(T& value)
    {
        if (isReading())
            value = m_image.read<T>();
        else
            appendBytes(m_written, value);
    }

    ByteCursor m_image;
    QByteArray m_written;
    ReferenceHook m_hook;
};

/// Items of any kind, for a filer that is not a file's.
void fileItemsInMemory(OdDbDwgFiler& file, OdResBufList& items);
