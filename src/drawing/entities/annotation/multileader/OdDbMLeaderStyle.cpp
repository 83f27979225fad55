/*
 * Files a multileader style to DWG and DXF, reading and writing through the same calls. Both
 * formats fill one data object, which extends the settings shared with the multileader, and the
 * shared helpers take care of the text look, the packed colours and the fields tied to a format
 * version. The DWG fields carry no codes, so their sequence is the layout; the DXF record is split
 * into a leader half and a content half.
 */
#include "drawing/entities/annotation/multileader/OdDbMLeaderStyle.h"

ODRX_DEFINE(OdDbMLeaderStyle, OdDbObject,
            {.name = "AcDbMLeaderStyle",
             .dxfName = "MLEADERSTYLE",
             .appName = "ACDB_MLEADERSTYLE_CLASS",
             .proxyFlags = 4095,
             .since = OdDb::kR13})

using namespace MLeader;

void OdDbMLeaderStyle::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    Data& style = m_data;
    // The record version is present from the 2010 format on. Since a DWG reader goes by position,
    // this test has to match on reading and writing, or the fields after it would shift.
    if (file.since(OdDb::kR2010))
        file.constant(kRecordVersion);
    file(style.contentType, style.contentOrder, style.leaderOrder, style.mostPoints, style.firstSegmentAngle,
         style.secondSegmentAngle);
    // This covers type, colour, linetype and weight. The arrow block and its size belong to the
    // same look but stand further on in the record.
    style.line.fileLine(file);
    file(style.hasLanding, style.landingGap, style.hasDogleg, style.doglegLength, style.description);
    file.hardPointer(style.line.arrowBlock);
    file(style.line.arrowSize, style.defaultText);
    style.fileTextLook(file);
    file(style.textHeight, style.hasTextFrame, style.isTextAlwaysLeft, style.alignSpace);
    file.hardPointer(style.block);
    file(style.blockColor, style.blockScale, style.usesBlockScale, style.blockRotation, style.usesBlockRotation,
         style.blockConnection, style.scale, style.isAnnotative, style.hasChangedProperties, style.breakSize);
    style.fileVerticalAttachment(file);
    if (file.since(OdDb::kR2013))
        file(style.extendsToText);
}

void OdDbMLeaderStyle::fileDxf(OdDbDxfFiler& file)
{
    OdDbObject::fileDxf(file);
    file.subclass("AcDbMLeaderStyle");
    // The version has code 179 here, whereas the multileader files it under 270.
    if (file.since(OdDb::kR2010))
        file.constant(179, kRecordVersion);
    fileDxfLeader(file);
    fileDxfContent(file);
    file(142, m_data.scale);
    file(295, m_data.hasChangedProperties);
    file(296, m_data.isAnnotative);
    file(143, m_data.breakSize);
    m_data.fileVerticalAttachment(file);
    if (file.since(OdDb::kR2013))
        file(298, m_data.extendsToText);
}

// The first half of the record: how the leader is drawn, up to the arrow size. An arrow block that
// is null is not written.
void OdDbMLeaderStyle::fileDxfLeader(OdDbDxfFiler& file)
{
    Data& style = m_data;
    file(170, style.contentType);
    file(171, style.contentOrder);
    file(172, style.leaderOrder);
    file(90, style.mostPoints);
    file(40, style.firstSegmentAngle);
    file(41, style.secondSegmentAngle);
    file(173, style.line.type);
    filePackedColor(file, 91, style.line.color);
    file(340, style.line.linetype);
    file(92, style.line.weight);
    file(290, style.hasLanding);
    file(42, style.landingGap);
    file(291, style.hasDogleg);
    file(43, style.doglegLength);
    file(3, style.description);
    fileOptionalId(file, 341, style.line.arrowBlock);
    file(44, style.line.arrowSize);
}

void OdDbMLeaderStyle::fileDxfContent(OdDbDxfFiler& file)
{
    Data& style = m_data;
    file(300, style.defaultText);
    file(342, style.textStyle);
    file(174, style.leftAttachment);
    file(178, style.rightAttachment);
    file(175, style.textAngleType);
    file(176, style.textAlignment);
    filePackedColor(file, 93, style.textColor);
    file(45, style.textHeight);
    file(292, style.hasTextFrame);
    file(297, style.isTextAlwaysLeft);
    file(46, style.alignSpace);
    fileOptionalId(file, 343, style.block);
    filePackedColor(file, 94, style.blockColor);
    // The three factors are filed as separate numbers, each with its own code, where the
    // multileader files them as one vector under 10.
    file(47, style.blockScale.x);
    file(49, style.blockScale.y);
    file(140, style.blockScale.z);
    file(293, style.usesBlockScale);
    file(141, style.blockRotation);
    file(294, style.usesBlockRotation);
    file(177, style.blockConnection);
}
