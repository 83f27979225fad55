// The model, or a sheet of paper, as one tab of a drawing. Its entities are those of its block.
// To make, copy, rename, delete or switch layouts, see LayoutManager.h.
#pragma once

#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/layouts/OdDbPlotSettings.h"

/// Whether the limits give a sheet; a file means that they are not set by leaving them out, and a sheet of other
/// programs keeps them so, whatever its size.
bool areLimitsSet(const OdDbSpaceVariables& space);

class OdDbLayout : public OdDbPlotSettings {
    ODRX_DECLARE(OdDbLayout)

    struct Data {
        QString name;
        /// The model's is 0.
        std::int32_t tabOrder = 0;
        OdDbObjectId block;
        /// The header's are in force while the layout is current.
        OdDbSpaceVariables space;
        bool psltscale = true;
        OdDbObjectId activeViewport;
    };

    const Data& data() const { return m_data; }
    Data& edit()
    {
        assertWriteEnabled();
        return m_data;
    }
    const QString& getLayoutName() const { return m_data.name; }
    int getTabOrder() const { return m_data.tabOrder; }
    OdDbObjectId getBlockTableRecordId() const { return m_data.block; }
    bool isModelLayout() const;

    /// The limits, extents and UCS of its space: the header holds those of the model and of the current sheet.
    const OdDbSpaceVariables& spaceVariables() const;
    /// A sheet whose set-up gives no paper, as files of other programs leave it, plots on the sheet itself: its
    /// limits where they are set, else the extents of what plots on it, at 1:1 in the drawing's units. A sheet that
    /// was never set up, with nothing on it but the viewports that showing it laid on a new layout's paper, plots on
    /// that paper (`newSheet`), as a new layout does. Nothing of that is stored.
    std::optional<OdDbPlotSettings::Data> plottedSettings() const override;
    /// The extents of what a plot of the sheet shows, in paper space: its floating viewports and entities, but for
    /// those on layers that are off, frozen or do not plot. Invalid for an empty sheet and for the model.
    OdGeExtents3d plottedExtents() const;

    /// The viewport entities of a sheet, its own first; the tiles of the model.
    OdDbObjectIdArray viewportIds() const;
    /// The sheet's own viewport. Null for the model, and for a sheet that has never been shown.
    OdDbObjectId overallVportId() const;
    OdDbObjectId activeViewportId() const;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    void afterLoad() override;

private:
    struct PlottedContent {
        OdGeExtents3d extents;
        bool holdsOnlyViewports = true;
    };
    PlottedContent plottedContent() const;

    Data m_data;
    /// While loading: the viewport that the file names as the sheet's own.
    OdDbObjectId m_loadedOverall;
};
