// The device that shows one layout of a drawing: the tiles of the model layout, or a sheet with its floating viewports.
// Its views follow the viewports of the drawing as these are added, changed, erased or undone. The other way round, a
// camera reaches the drawing only through `storeView`.
#pragma once

#include "drawing/display/OdGsDevice.h"

#include <unordered_map>

class OdGsLayoutHelper final : public OdGsDevice {
public:
    /// Shows the layout that is current now, or the one with that block. It keeps the database alive.
    explicit OdGsLayoutHelper(const OdDbDatabase& database, Driver driver = Driver::Painter,
                              OdDbObjectId layoutBlockId = {});

    OdDbObjectId layoutId() const { return m_layoutId; }
    OdDbObjectId layoutBlockId() const { return m_blockId; }
    bool isPaperLayout() const { return m_sheet.has_value(); }
    /// The view of the sheet; null in the model layout.
    OdGsView* overallView() const { return isPaperLayout() ? &viewAt(0) : nullptr; }
    /// The view of a viewport record or entity; null when it is not shown.
    OdGsView* viewOf(OdDbObjectId viewportId) const;
    /// The tile or floating view under that pixel, and otherwise the first view.
    OdGsView& viewUnder(const QPointF& pixel) const;

    /// Also makes its viewport the drawing's active one.
    void makeViewActive(OdGsView& view);
    /// Writes the view's camera, render mode and visual style into its viewport. Unless forced, it leaves alone a
    /// viewport that has them already.
    void storeView(const OdGsView& view, bool force = false);

    void synchronise() override;

private:
    /// What a viewport held when it was last read or written. A view takes only what differs from this, so that a
    /// pan that is not yet stored survives a change to something else.
    struct Stored {
        OdGsCamera camera;
        OdGsRenderMode mode = OdGsRenderMode::k2DOptimized;
        OdDbObjectId visualStyle;
        /// What its view had at that time.
        OdGsCamera shown;
        OdGsRenderMode shownMode = OdGsRenderMode::k2DOptimized;
    };

    static Stored storedIn(OdDbObjectId viewportId);
    void readViews();
    void readTiles();
    void readSheet();
    OdGsView& keepView(OdGsView::Setup setup);

    OdDbObjectId m_blockId;
    std::unordered_map<OdDbObjectId, Stored> m_stored;
    /// While the viewports are read: the views not yet met again.
    std::vector<std::unique_ptr<OdGsView>> m_formerViews;
    std::uint64_t m_readRevision = 0;
};
