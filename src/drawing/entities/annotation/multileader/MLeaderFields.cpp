/*
 * Files the settings that a multileader and its style store in the same sequence, with one call
 * serving both reading and writing.
 */
#include "drawing/entities/annotation/multileader/MLeaderFields.h"

namespace MLeader {

void LineLook::fileLine(OdDbDwgFiler& file)
{
    file(type, color, weight);
    file.hardPointer(linetype);
}

void Settings::fileTextLook(OdDbDwgFiler& file)
{
    file.hardPointer(textStyle);
    file(leftAttachment, rightAttachment, textAngleType, textAlignment, textColor);
}

void Settings::fileVerticalAttachment(OdDbDwgFiler& file)
{
    if (file.since(OdDb::kR2010))
        file(attachmentDirection, bottomAttachment, topAttachment);
}

void Settings::fileVerticalAttachment(OdDbDxfFiler& file)
{
    if (!file.since(OdDb::kR2010))
        return;
    file(271, attachmentDirection);
    file(272, bottomAttachment);
    file(273, topAttachment);
}

void filePackedColor(OdDbDxfFiler& file, int code, OdCmColor& color)
{
    // The present colour is packed first, so there is a value to write; on reading, it is replaced
    // only when the filer returns true for the code.
    auto packed = std::int32_t(color.packed());
    if (file(code, packed) && file.isReading())
        color = OdCmColor::fromPacked(packed);
}

void fileOptionalId(OdDbDxfFiler& file, int code, OdDbObjectId& id)
{
    // On reading, the id may still be null, so the code has to be asked for all the same.
    if (file.isReading() || id.isValid())
        file(code, id);
}

} // namespace MLeader
