// The payloads of solids, regions and surfaces, in either encoding: read, meshed and written again for each kind of
// file.
#include "drawing/modeler/SolidShape.h"
#include "drawing/modeler/payload/Payload.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const Payload payload = readPayload(bytes);
        for (const PayloadEncoding encoding : {PayloadEncoding::kText, PayloadEncoding::kBinary})
            readPayload(writePayload(payload, encoding));
    } catch (const std::exception&) {
    }
    try {
        const SolidShape shape(bytes);
        shape.brep();
        shape.mesh();
        for (const OdDb::SaveType type : {OdDb::kDwg, OdDb::kDxf})
            shape.payloadFor({.type = type, .version = OdDb::kR2000}, OdGeMatrix3d::kIdentity);
    } catch (const std::exception&) {
    }
    return 0;
}
