// One run of OdDbUserIO::select: the dialogue in which the user adds entities to a selection and takes them out, by
// clicks, rectangles and keywords. What is selected so far is highlighted.
#pragma once

#include "drawing/display/selection/Selection.h"
#include "drawing/editor/input/OdDbUserIO.h"

class SelectionPrompt {
public:
    /// Pixels, each way from the cursor, within which a click meets an entity.
    static constexpr double kPickAperture = 5;

    SelectionPrompt(OdDbUserIO& io, OdEdOptions options, OdEdSelectionFilter filter);
    SelectionPrompt(const SelectionPrompt&) = delete;
    /// Puts the earlier highlight back, unless the selection ended well and was to stay lit.
    ~SelectionPrompt();

    /// Whether any of it may be selected.
    bool takePickfirst(const OdDbSelectionSet& pickfirst);
    /// Until Enter. The command's own keywords are thrown.
    void run(const QString& prompt, const QString& commandKeywords);
    /// One pass that begins with this click.
    void runFrom(const OdGePoint3d& click);
    OdDbSelectionSet finish();

private:
    /// Nothing when the answer only changed how the selection goes on.
    using Found = std::optional<OdDbObjectIdArray>;

    Found askPass(const QString& prompt, const QString& commandKeywords);
    Found runKeyword(int keyword);
    OdDbObjectIdArray click(const OdGePoint3d& point);
    OdDbObjectIdArray askRectangle(std::optional<SelectionMode> mode);
    OdDbObjectIdArray askOppositeCorner(const OdGePoint3d& corner, std::optional<SelectionMode> mode);
    OdDbObjectIdArray askPolygon(SelectionMode mode);
    OdDbObjectIdArray askGroup();
    OdDbObjectIdArray allEntities() const;
    OdDbObjectIdArray entitiesIn(const OdGePoint3dArray& points, SelectionMode mode) const;

    bool accepts(OdDbObjectId id) const;
    int apply(OdDbObjectIdArray ids);
    void undo();
    void highlight(const OdDbObjectIdArray& ids) const;

    OdDbUserIO& m_io;
    OdEdOptions m_options;
    OdEdSelectionFilter m_filter;
    OdDbObjectId m_spaceId;
    OdDbSelectionSet m_selection;
    /// The selection before each pass.
    std::vector<OdDbObjectIdArray> m_history;
    OdDbObjectIdArray m_highlightAfterwards;
    bool m_isRemoving = false;
    /// Shift turns one click or rectangle into a removal.
    bool m_wasShiftClick = false;
};
