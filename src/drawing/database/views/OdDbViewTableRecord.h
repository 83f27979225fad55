// A named view of model space or of paper space.
#pragma once

#include "drawing/database/tables/OdDbSymbolTableRecord.h"
#include "drawing/database/views/OdDbViewSettings.h"

class OdDbViewTableRecord : public OdDbSymbolTableRecord, public OdDbViewHolder {
    ODRX_DECLARE(OdDbViewTableRecord)

    bool isPaperspaceView() const { return m_isPaperSpace; }
    void setIsPaperspaceView(bool isPaperSpace);

    // Returns a copy, so changing the result does not change the record; editView gives access to
    // the stored settings.
    OdDbViewSettings view() const override { return m_view; }
    OdDbViewSettings& editView() override;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

private:
    OdDbViewSettings m_view;
    bool m_isPaperSpace = false;
    // Like the live section, this is filed from the 2007 format on; reading an older file leaves
    // both as they were.
    bool m_isCameraPlottable = false;
    OdDbObjectId m_liveSection;
};
