// A page of a PDF file, or a sheet of a DWF or DGN file, that underlays show.
#pragma once

#include "drawing/database/OdDbObject.h"

class OdDbUnderlayDefinition : public OdDbObject {
    ODRX_DECLARE(OdDbUnderlayDefinition)

    struct Data {
        QString sourceFileName;
        /// The page's number, or the sheet's name.
        QString itemName;
    };

    const Data& data() const { return m_data; }
    Data& edit()
    {
        assertWriteEnabled();
        return m_data;
    }
    /// In the underlay's own units; nothing when it is not known.
    virtual std::optional<OdGeVector2d> pageSize() const { return std::nullopt; }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

private:
    Data m_data;
};

class OdDbPdfDefinition : public OdDbUnderlayDefinition {
    ODRX_DECLARE(OdDbPdfDefinition)

    /// In inches. Known when the file is found and states its page sizes uncompressed.
    std::optional<OdGeVector2d> pageSize() const override;

private:
    mutable QString m_measuredFile;
    mutable std::optional<OdGeVector2d> m_pageSize;
};

class OdDbDwfDefinition : public OdDbUnderlayDefinition {
    ODRX_DECLARE(OdDbDwfDefinition)
};

class OdDbDgnDefinition : public OdDbUnderlayDefinition {
    ODRX_DECLARE(OdDbDgnDefinition)
};
