// The geometry of a multileader at one scale: its leaders, and its text or block. In world coordinates, with every
// size as it is drawn.
#pragma once

#include "drawing/entities/annotation/multileader/MLeaderFields.h"
#include "drawing/entities/text/MTextBody.h"

namespace MLeader {

/// A stretch that is left out where the leader crosses something.
struct Gap {
    OdGePoint3d start;
    OdGePoint3d end;
};

struct Line {
    enum Override { kType = 1, kColor = 2, kLinetype = 4, kWeight = 8, kArrowSize = 16, kArrowBlock = 32 };

    struct SegmentGaps {
        std::int32_t segment = 0;
        std::vector<Gap> gaps;
    };

    /// From the arrow on, without the point where it joins its root.
    OdGePoint3dArray points;
    std::vector<SegmentGaps> breaks;
    std::int32_t index = 0;
    LineLook look{.arrowSize = 0};
    std::int32_t overrides = 0;

    LineLook lookOver(LineLook common) const;
    void fileDwg(OdDbDwgFiler& file);
    void fileDxf(OdDbDxfFiler& file);
};

/// The lines that reach the content from one side, and their common dogleg.
struct Root {
    bool hasJoint = true;
    bool hasDirection = true;
    OdGePoint3d joint;
    OdGeVector3d direction;
    std::vector<Gap> gaps;
    std::int32_t index = 0;
    double doglegLength = 0;
    std::vector<Line> lines;
    AttachmentDirection attachmentDirection = kHorizontal;

    void fileDwg(OdDbDwgFiler& file);
    void fileDxf(OdDbDxfFiler& file);
};

struct Text {
    /// Its height is the context's, and its background's flags are the two below.
    MTextBody body;
    double rotation = 0;
    OdCmColor color;
    // Stored in this order. The colour flag alone fills nothing: the program that wrote such a leader drew no mask.
    bool usesWindowColor = false;
    bool hasBackground = false;
    bool breaksWords = false;

    void fileDwg(OdDbDwgFiler& file);
    void fileDxf(OdDbDxfFiler& file);
};

struct Block {
    OdDbObjectId id;
    OdGeVector3d normal = OdGeVector3d::kZAxis;
    OdGePoint3d position;
    OdGeVector3d scale{1, 1, 1};
    double rotation = 0;
    OdCmColor color;
    /// Repeats the placement.
    OdGeMatrix3d matrix;

    void fileDwg(OdDbDwgFiler& file);
    void fileDxf(OdDbDxfFiler& file);
};

struct Context {
    std::vector<Root> roots;
    double scale = 1;
    OdGePoint3d contentBase;
    double textHeight = 0.18;
    double arrowSize = 0.18;
    double landingGap = 0.09;
    Attachment leftAttachment = kMiddleOfTop;
    Attachment rightAttachment = kMiddleOfTop;
    Attachment topAttachment = kCentre;
    Attachment bottomAttachment = kCentre;
    std::int16_t textAlignment = 0;
    std::int16_t blockConnection = 0;
    std::optional<Text> text;
    std::optional<Block> block;
    OdGePoint3d planeOrigin;
    OdGeVector3d planeXAxis = OdGeVector3d::kXAxis;
    OdGeVector3d planeYAxis = OdGeVector3d::kYAxis;
    bool isNormalReversed = false;

    OdGeVector3d normal() const;
    void fileDwg(OdDbDwgFiler& file);
    void fileDxf(OdDbDxfFiler& file);
};

} // namespace MLeader
