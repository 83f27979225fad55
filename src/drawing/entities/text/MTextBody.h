// A multi-line text as a value: all of an mtext entity, and a part of multi-line attributes and multileaders.
#pragma once

#include "drawing/database/OdDbEntity.h"

struct MTextFormat;
struct MTextLayout;

namespace OdDb {

enum AttachmentPoint : unsigned {
    kTopLeft = 1,
    kTopCenter,
    kTopRight,
    kMiddleLeft,
    kMiddleCenter,
    kMiddleRight,
    kBottomLeft,
    kBottomCenter,
    kBottomRight,
};

enum LineSpacingStyle : int { kAtLeast = 1, kExactly };

} // namespace OdDb

struct MTextBody {
    struct Background {
        enum Flag { kFilled = 1, kInWindowColor = 2, kFramed = 16 };

        int flags = 0;
        /// The margin is this, less one, times the text height.
        double scale = 1.5;
        OdCmColor color;
        std::uint32_t transparency = 0;
    };

    struct Columns {
        enum Type : int { kNone, kStatic, kDynamic };

        Type type = kNone;
        int count = 0;
        double width = 0;
        double gutter = 0;
        bool hasAutoHeight = false;
        bool isFlowReversed = false;
        /// Of dynamic columns without automatic height.
        std::vector<double> heights;
    };

    QString contents;
    /// In world coordinates, like the direction.
    OdGePoint3d location;
    OdGeVector3d normal = OdGeVector3d::kZAxis;
    OdGeVector3d direction = OdGeVector3d::kXAxis;
    double textHeight = 2.5;
    /// Zero: lines are not wrapped.
    double width = 0;
    double definedHeight = 0;
    OdDb::AttachmentPoint attachment = OdDb::kTopLeft;
    std::int16_t flowDirection = 1;
    OdDbObjectId style;
    OdDb::LineSpacingStyle lineSpacingStyle = OdDb::kAtLeast;
    double lineSpacingFactor = 1;
    Background background;
    Columns columns;
    /// As last measured, by us or by the file's author. Only files use it.
    OdGeVector2d storedSize;

    /// From the coordinates of the layout to the world's.
    OdGeMatrix3d placement() const;
    MTextFormat initialFormat(const OdDbDatabase* database) const;
    MTextLayout layOut(const OdDbDatabase* database) const;
    QString plainText() const;
    /// Round its lines, in the coordinates of the layout.
    OdGeExtents2d box(const OdDbDatabase* database) const;

    void draw(OdGiWorldDraw& sink) const;
    /// `staysReadable` says what a mirror does. Returns false, and changes nothing, if the text would be flattened.
    bool transformBy(const OdGeMatrix3d& matrix, bool staysReadable);

    /// Whether a DWG or DXF file of that version lacks a place for some of it.
    bool losesDetailIn(OdDb::DwgVersion version) const;
    void fileDwg(OdDbDwgFiler& file);
    void fileDxf(OdDbDxfFiler& file);
    void fileDxfColumns(OdDbDxfFiler& file);
};

/// Files what follows the mark "Embedded Object", and returns whether there was one. Its codes repeat those of its
/// host, so it is written after them but must be read before.
bool fileEmbeddedObject(OdDbDxfFiler& file, const std::function<void()>& fileFields);
