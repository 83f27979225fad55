// What a multileader and its style both hold, and the ways in which their records differ from all others.
#pragma once

#include "drawing/database/OdDbObject.h"

namespace MLeader {

inline constexpr std::int16_t kRecordVersion = 2;

enum LineType : std::int16_t { kInvisible, kStraight, kSpline };
enum ContentType : std::int16_t { kNoContent, kBlockContent, kMTextContent, kToleranceContent };
enum AttachmentDirection : std::int16_t { kHorizontal, kVertical };

/// Where a leader meets the text.
enum Attachment : std::int16_t {
    kTopOfTop,
    kMiddleOfTop,
    kMiddle,
    kMiddleOfBottom,
    kBottomOfBottom,
    kUnderlineBottom,
    kUnderlineTop,
    kBottomOfTop,
    kUnderlineAll,
    kCentre,
    kLinedCentre,
};

struct LineLook {
    LineType type = kStraight;
    OdCmColor color = OdCmColor::byBlock();
    OdDbObjectId linetype;
    std::int32_t weight = OdDb::kLnWtByBlock;
    /// Null is the closed filled arrow.
    OdDbObjectId arrowBlock;
    double arrowSize = 0.18;

    /// The type, colour, linetype and weight, which always stand together.
    void fileLine(OdDbDwgFiler& file);
};

/// The settings that a multileader takes from its style, and may override.
struct Settings {
    LineLook line;
    bool hasLanding = true;
    bool hasDogleg = true;
    double doglegLength = 0.36;
    ContentType contentType = kMTextContent;

    OdDbObjectId textStyle;
    Attachment leftAttachment = kMiddleOfTop;
    Attachment rightAttachment = kMiddleOfTop;
    std::int16_t textAngleType = 1;
    std::int16_t textAlignment = 0;
    OdCmColor textColor = OdCmColor::byBlock();
    bool hasTextFrame = false;

    OdDbObjectId block;
    OdCmColor blockColor = OdCmColor::byBlock();
    OdGeVector3d blockScale{1, 1, 1};
    double blockRotation = 0;
    std::int16_t blockConnection = 0;

    bool isAnnotative = false;
    double scale = 1;
    AttachmentDirection attachmentDirection = kHorizontal;
    Attachment bottomAttachment = kCentre;
    Attachment topAttachment = kCentre;

    void fileTextLook(OdDbDwgFiler& file);
    /// These came with the 2010 format.
    void fileVerticalAttachment(OdDbDwgFiler& file);
    void fileVerticalAttachment(OdDbDxfFiler& file);
};

/// As one number, with the method in its high byte.
void filePackedColor(OdDbDxfFiler& file, int code, OdCmColor& color);
/// Left out when there is no such object.
void fileOptionalId(OdDbDxfFiler& file, int code, OdDbObjectId& id);

} // namespace MLeader
