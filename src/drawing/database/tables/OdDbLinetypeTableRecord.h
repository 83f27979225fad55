// A linetype: a repeated run of dashes, gaps and dots, any of which may carry a text or a shape.
#pragma once

#include "drawing/database/tables/OdDbSymbolTableRecord.h"

struct OdDbLinetypeDash {
    enum Flag : std::int16_t { kAbsoluteRotation = 1, kText = 2, kShape = 4, kUpright = 8 };

    /// A dash when positive, a gap when negative, else a dot.
    double length = 0;
    std::int16_t flags = 0;
    // The text or shape, placed from the end of the dash.
    QString text;
    std::int16_t shapeNumber = 0;
    /// The text style, or the record of the shape file.
    OdDbObjectId style;
    OdGeVector2d offset;
    double scale = 1;
    /// Radians.
    double rotation = 0;

    bool operator==(const OdDbLinetypeDash&) const = default;
};

class OdDbLinetypeTableRecord : public OdDbSymbolTableRecord {
    ODRX_DECLARE(OdDbLinetypeTableRecord)

    struct Data {
        QString description;
        /// Empty for an unbroken line.
        std::vector<OdDbLinetypeDash> dashes;
        bool isScaledToFit = false;
    };

    const Data& data() const { return m_data; }
    Data& edit()
    {
        assertWriteEnabled();
        return m_data;
    }
    double patternLength() const;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

private:
    Data m_data;
};
