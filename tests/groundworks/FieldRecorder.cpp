/*
 * Runs an object's own filing code against a filer that keeps text instead of bits, so that
 * objects can be compared as lists of strings. `filedFields` passes the recorder to the object's
 * `fileDwg`, and the overrides append to `fields` in the order in which the object files its
 * values.
 */
#include "FieldRecorder.h"

namespace {

class FieldRecorder final : public OdDbDwgFiler {
public:
    FieldRecorder() : OdDbDwgFiler(false, kFile, OdDb::kR2018, nullptr) {}

    QStringList fields;

    void rawDouble(double& value) override { real(value); }
    void bitDouble(double& value) override { real(value); }
    void defaultDouble(double& value, double) override { real(value); }
    void text(QString& value) override { fields << "text " + value; }
    void color(OdCmColor& value) override { fields << QString("color %1").arg(value.colorIndex()); }
    void bytes(QByteArray& value, std::size_t) override { fields << "bytes " + value.toHex(); }
    void handle(OdDbHandle& value) override { fields << "handle " + value.toString(); }
    void reference(OdDbObjectId& id, OdDb::ReferenceType) override { fields << "reference " + id.handle().toString(); }
    void ownedEntities(OdDbObjectIdArray& ids) override { references(ids, OdDb::kHardOwner); }
    void remainder(OdDbRawRecord& record) override { fields << "remainder " + record.data.toHex(); }
    std::uint64_t remainingBits() const override { return 0; }

protected:
    void fileInteger(IntegerEncoding, std::int64_t& value) override { fields << QString("integer %1").arg(value); }

private:
    // Seventeen significant digits tell any two different finite doubles apart, so a change in the
    // last bit gives another string.
    void real(double value) { fields << QString("real %1").arg(value, 0, 'g', 17); }
};

} // namespace

QStringList filedFields(const OdDbObject& object)
{
    FieldRecorder recorder;
    // `fileDwg` needs a mutable object, though the recorder's overrides assign nothing to the
    // references they get.
    const_cast<OdDbObject&>(object).fileDwg(recorder);
    return recorder.fields;
}
