// The parallel lines of a multiline, its fill and its ends. It lies in the dictionary "ACAD_MLINESTYLE".
#pragma once

#include "drawing/database/OdDbObject.h"

class OdDbMlineStyle : public OdDbObject {
    ODRX_DECLARE(OdDbMlineStyle)

    struct Element {
        double offset = 0;
        OdCmColor color;
        /// Null is by layer.
        OdDbObjectId linetype;
    };

    struct Cap {
        bool hasLine = false;
        bool hasOuterArc = false;
        bool hasInnerArcs = false;
        double angle = kHalfPi;
    };

    struct Data {
        QString name;
        QString description;
        bool isFilled = false;
        OdCmColor fillColor;
        bool showsMiters = false;
        Cap start;
        Cap end;
        /// From the greatest offset to the least.
        std::vector<Element> elements;
    };

    const Data& data() const { return m_data; }
    Data& edit()
    {
        assertWriteEnabled();
        return m_data;
    }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    void afterLoad() override;

private:
    Data m_data;
    /// Until the 2018 format DWG gives each element's linetype by its place in the table. Empty once resolved.
    std::vector<std::int16_t> m_loadedLinetypes;
};
