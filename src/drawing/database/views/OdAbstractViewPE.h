// One way to a view, whether it is a tile of model space, a floating viewport or a named view. Each setter opens the
// object for write, unless nothing would change.
#pragma once

#include "drawing/database/views/OdDbViewSettings.h"

class OdAbstractViewPE {
public:
    /// Throws eNotThatKindOfClass unless the object is a view.
    explicit OdAbstractViewPE(OdDbObjectId viewId);
    /// The drawing's active viewport.
    explicit OdAbstractViewPE(const OdDbDatabase& database);

    OdDbObjectId objectId() const { return m_id; }
    OdDbViewSettings settings() const;
    OdDbCamera camera() const { return settings().camera; }
    OdDbUcs ucs() const { return settings().ucs; }
    OdDbObjectId visualStyle() const { return settings().appearance.visualStyle; }
    OdDbObjectId background() const { return settings().appearance.background; }
    int renderMode() const { return settings().appearance.renderMode; }

    void setSettings(const OdDbViewSettings& settings) const;
    void setCamera(const OdDbCamera& camera) const;
    /// That of the active viewport becomes the drawing's current one too.
    void setUcs(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis) const;
    /// The render mode follows the style.
    void setVisualStyle(OdDbObjectId visualStyleId) const;
    void setBackground(OdDbObjectId backgroundId) const;

private:
    OdDbObjectId m_id;
};

/// The active tile in the model layout; else the active floating viewport, or the sheet's own.
OdDbObjectId activeViewportId(const OdDbDatabase& database);
/// Makes a tile, or a viewport of a layout, the active one there, and its UCS the current one.
void setActiveViewport(OdDbObjectId viewportId);
/// The tiles that share model space's window: the records named "*Active".
OdDbObjectIdArray tiledViewportIds(const OdDbDatabase& database);
/// The tile that the user works in, whichever layout is current.
OdDbObjectId activeTileId(const OdDbDatabase& database);
/// The UCS in which the user works: paper space's on a sheet, otherwise model space's.
OdDbUcs workingUcs(const OdDbDatabase& database);
