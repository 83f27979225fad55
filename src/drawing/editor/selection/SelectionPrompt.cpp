/*
 * Builds a selection pass by pass. In run(), askPass turns a click or keyword into ids, or into no
 * value if there is nothing to apply; apply() then filters the ids, adds or removes them, and
 * updates the highlight. A list of earlier selections serves Undo. finish() must come last,
 * because it moves the selection out, and the destructor then sets the highlight that remains.
 */
#include "drawing/editor/selection/SelectionPrompt.h"

#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/objects/OdDbGroup.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/display/OdGsModel.h"
#include "drawing/editor/ActiveSpace.h"
#include "drawing/editor/input/Keywords.h"
#include "drawing/editor/trackers/OdEdInputTracker.h"

namespace {

constexpr auto kKeywords =
    "Window Last Crossing BOX ALL Fence WPolygon CPolygon Group Add Remove Multiple Previous Undo AUto SIngle";
// Positions in kKeywords: runKeyword casts the index of the matched word to this type, so both
// lists must change together. "Fence" is the sixth word, and kFence is 5.
enum Keyword {
    kWindow,
    kLast,
    kCrossing,
    kBox,
    kAll,
    kFence,
    kWindowPolygon,
    kCrossingPolygon,
    kGroup,
    kAdd,
    kRemove,
    kMultiple,
    kPrevious,
    kUndo,
    kAuto,
    kSingle,
};

/// The polygon or the fence so far, with the cursor as its last point.
class OutlineTracker : public OdEdPointTracker {
public:
    OutlineTracker(const OdGePoint3dArray& points, bool isClosed) : m_points(points), m_isClosed(isClosed) {}

    void setValue(const OdGePoint3d& cursor) override { m_cursor = cursor; }

private:
    bool subWorldDraw(OdGiWorldDraw& sink) const override
    {
        // A copy, so that the cursor joins the drawn outline but not the points already given.
        OdGePoint3dArray outline = m_points;
        outline.push_back(m_cursor);
        sink.traits().color = OdCmEntityColor::fromIndex(7);
        sink.polyline(outline, m_isClosed);
        return true;
    }

    // The caller's own array, which must outlive the tracker; points added or undone there show at
    // the next drawing.
    const OdGePoint3dArray& m_points;
    bool m_isClosed;
    OdGePoint3d m_cursor;
};

} // namespace

SelectionPrompt::SelectionPrompt(OdDbUserIO& io, OdEdOptions options, OdEdSelectionFilter filter)
    : m_io(io), m_options(options), m_filter(std::move(filter)), m_spaceId(currentSpaceId(io.database()))
{
    // What was highlighted before the prompt, to be put back at the end unless finish() replaces
    // it.
    if (io.device())
        m_highlightAfterwards = io.device()->highlighted();
}

SelectionPrompt::~SelectionPrompt()
{
    // Reached by Escape and by command keywords too, as both leave run() as exceptions.
    highlight(m_highlightAfterwards);
}

bool SelectionPrompt::takePickfirst(const OdDbSelectionSet& pickfirst)
{
    for (OdDbObjectId id : pickfirst)
        if (accepts(id))
            m_selection.append(id);
    // False when no entity is accepted, even if the pick-first set had members.
    return !m_selection.isEmpty();
}

void SelectionPrompt::run(const QString& prompt, const QString& commandKeywords)
{
    for (;;) {
        Found found;
        try {
            found = askPass(m_isRemoving ? QString("Remove objects:") : prompt, commandKeywords);
        } catch (const OdEdEmptyInput&) {
            return;
        }
        // No value means that a keyword only changed the state, or that the text was not
        // understood. An empty list is a value: it reports 0 found and can end a single pass.
        if (!found)
            continue;
        // Counts the accepted ids, also those selected already: picking the same circle twice
        // reports "1 found, 1 total" both times.
        const int count = apply(std::move(*found));
        m_io.putString(QString("%1 found, %2 total").arg(count).arg(m_selection.numEntities()));
        // Tested after each pass, since the SIngle, Multiple and AUto keywords change it midway.
        if (m_options & kSelectSinglePass)
            return;
    }
}

void SelectionPrompt::runFrom(const OdGePoint3d& point)
{
    // A click that hits nothing goes on to ask for an opposite corner, so this too may wait for
    // the user and throw.
    m_selection = OdDbSelectionSet(click(point));
}

OdDbSelectionSet SelectionPrompt::finish()
{
    // An empty result leaves the former selection for the Previous keyword.
    if (!m_selection.isEmpty())
        m_io.m_previousSelection = m_selection;
    if (m_options & kSelectLeaveHighlighted)
        m_highlightAfterwards = m_selection.objectIdArray();
    // Comes after the copies above, since it empties the member.
    return std::move(m_selection);
}

SelectionPrompt::Found SelectionPrompt::askPass(const QString& prompt, const QString& commandKeywords)
{
    QString typed;
    try {
        // The command's keywords are matched inside this prompt and leave as OdEdKeyword, so they
        // win over a selection keyword of the same spelling.
        const OdGePoint3d point =
            m_io.getPoint(prompt, {.options = kScreenPick | kThrowOther, .keywords = commandKeywords});
        // Read at once, before click() may ask for a second corner; apply() uses it up.
        m_wasShiftClick = m_io.getKeyState() & OdEdBaseIO::kShiftIsDown;
        return click(point);
    } catch (const OdEdOtherInput& other) {
        typed = other.string();
    }
    if (const auto keyword = matchKeyword(typed, kKeywords))
        return runKeyword(keyword->keywordIndex());
    m_io.putString("*Invalid selection* Expects a point or " + QString(kKeywords).replace(u' ', u'/'));
    return std::nullopt;
}

SelectionPrompt::Found SelectionPrompt::runKeyword(int keyword)
{
    switch (Keyword(keyword)) {
    case kWindow:
        return askRectangle(SelectionMode::Window);
    case kCrossing:
        return askRectangle(SelectionMode::Crossing);
    case kBox:
        // Without a mode, the direction of the rectangle decides.
        return askRectangle(std::nullopt);
    case kFence:
        return askPolygon(SelectionMode::Fence);
    case kWindowPolygon:
        return askPolygon(SelectionMode::Window);
    case kCrossingPolygon:
        return askPolygon(SelectionMode::Crossing);
    case kAll:
        return allEntities();
    case kLast: {
        // The last visible entity in the order of the space. The filter comes later, so if it
        // refuses this one, the pass finds 0 and does not try the one before.
        const OdDbObjectIdArray all = allEntities();
        return all.empty() ? all : OdDbObjectIdArray{all.back()};
    }
    case kGroup:
        return askGroup();
    case kPrevious:
        return m_io.m_previousSelection.objectIdArray();
    case kAdd:
    case kRemove:
        // Lasts until the other keyword is given, whereas Shift turns just one pass into a
        // removal.
        m_isRemoving = keyword == kRemove;
        break;
    case kUndo:
        undo();
        break;
    case kSingle:
        m_options |= kSelectSinglePass;
        break;
    case kMultiple:
    case kAuto:
        m_options &= ~kSelectSinglePass;
        break;
    }
    return std::nullopt;
}

OdDbObjectIdArray SelectionPrompt::click(const OdGePoint3d& point)
{
    const OdGsView* view = m_io.activeView();
    const double reach = OdGeTol::global.equalPoint;
    const OdDbObjectIdArray hits =
        view ? view->pick(view->worldToDevice(point), kPickAperture)
             : entitiesIn({point - OdGeVector3d{reach, reach, 0}, point + OdGeVector3d{reach, reach, 0}},
                          SelectionMode::Crossing);
    // Looks at all hits, accepted or not: a click on an entity that the filter refuses finds
    // nothing, but does not start a rectangle.
    if (hits.empty())
        return askOppositeCorner(point, std::nullopt);
    // Takes the first accepted hit, so a refused entity does not hide another one under the same
    // click.
    const auto hit = std::ranges::find_if(hits, [this](OdDbObjectId id) { return accepts(id); });
    return hit == hits.end() ? OdDbObjectIdArray() : OdDbObjectIdArray{*hit};
}

OdDbObjectIdArray SelectionPrompt::askRectangle(std::optional<SelectionMode> mode)
{
    return askOppositeCorner(m_io.getPoint("Specify first corner:", kScreenPick), mode);
}

OdDbObjectIdArray SelectionPrompt::askOppositeCorner(const OdGePoint3d& corner, std::optional<SelectionMode> mode)
{
    const OdGePoint3d opposite = m_io.getPoint("Specify opposite corner:", kScreenPick | kRectFrame);
    const OdGsView* view = m_io.activeView();
    // Judged on the screen, as the view may be turned against the world. From pixel 300 to pixel
    // 100 is leftwards and gives Crossing, unless the caller named a mode.
    const bool isLeftwards =
        view ? view->worldToDevice(opposite).x() < view->worldToDevice(corner).x() : opposite.x < corner.x;
    return entitiesIn({corner, opposite}, mode.value_or(isLeftwards ? SelectionMode::Crossing : SelectionMode::Window));
}

OdDbObjectIdArray SelectionPrompt::askPolygon(SelectionMode mode)
{
    const bool isFence = mode == SelectionMode::Fence;
    OdGePoint3dArray points{m_io.getPoint(isFence ? "First fence point:" : "First polygon point:", kScreenPick)};
    OutlineTracker outline(points, !isFence);
    for (;;) {
        try {
            // Also moves the tracker back after an undo, so that it does not keep pointing at the
            // removed point.
            outline.setValue(points.back());
            points.push_back(m_io.getPoint("Specify endpoint of line or [Undo]:",
                                           {.options = kScreenPick, .keywords = "Undo", .tracker = &outline}));
        } catch (const OdEdKeyword&) {
            // The first point stays, as the outline needs a start.
            if (points.size() > 1)
                points.pop_back();
        } catch (const OdEdEmptyInput&) {
            // A fence needs two points and a polygon three; Enter before that finds nothing.
            return points.size() < (isFence ? 2 : 3) ? OdDbObjectIdArray() : entitiesIn(points, mode);
        }
    }
}

OdDbObjectIdArray SelectionPrompt::askGroup()
{
    const QString name = m_io.getString("Enter group name:");
    const auto groups = m_io.database().namedObject("ACAD_GROUP").open<OdDbDictionary>();
    // A missing dictionary, an unknown name and an object of another class all end in the message
    // below. The empty list then still counts as a pass.
    if (const auto group = groups ? groups->getAt(name).open<OdDbGroup>() : nullptr)
        return group->allEntityIds();
    m_io.putString("Invalid group name.");
    return {};
}

OdDbObjectIdArray SelectionPrompt::allEntities() const
{
    // The sheet's own viewport is an entity of its space, but none that the user has drawn.
    const OdGsView* sheet = m_io.device() ? m_io.device()->overallView() : nullptr;
    OdDbObjectIdArray ids;
    // Locked layers are not left out here; accepts() decides on them by the options.
    for (const auto& entity : m_spaceId.safeOpen<OdDbBlockTableRecord>()->entities())
        if (entity->isVisible() && !isOnFrozenLayer(*entity) &&
            !(sheet && sheet->viewportObjectId() == entity->objectId()))
            ids.push_back(entity->objectId());
    return ids;
}

OdDbObjectIdArray SelectionPrompt::entitiesIn(const OdGePoint3dArray& points, SelectionMode mode) const
{
    const OdGsView* view = m_io.activeView();
    // Without a view the points are compared in the plane of the space; with one, as pixels, so
    // that what counts is what the user sees.
    if (!view)
        return selectInPlane(m_spaceId, points, mode);
    QPolygonF pixels;
    for (const OdGePoint3d& point : points)
        pixels.append(view->worldToDevice(point));
    return view->select(pixels, mode);
}

bool SelectionPrompt::accepts(OdDbObjectId id) const
{
    const auto entity = id.open<OdDbEntity>();
    // The filter comes last, so it is asked only about entities that open, belong to the current
    // space and pass the layer test.
    return entity && entity->ownerId() == m_spaceId && ((m_options & kSelectLocked) || !isOnLockedLayer(*entity)) &&
           (!m_filter || m_filter(id));
}

int SelectionPrompt::apply(OdDbObjectIdArray ids)
{
    std::erase_if(ids, [this](OdDbObjectId id) { return !accepts(id); });
    // Saved before the change and even if nothing was found, so each Undo takes back exactly one
    // pass.
    m_history.push_back(m_selection.objectIdArray());
    // The exchange must stay on the left: behind m_isRemoving it would be skipped in remove mode,
    // and an old Shift would turn a later pass into a removal.
    if (std::exchange(m_wasShiftClick, false) || m_isRemoving) {
        m_selection.remove(ids);
    } else {
        for (OdDbObjectId id : ids)
            m_selection.append(id);
    }
    highlight(m_selection.objectIdArray());
    return int(ids.size());
}

void SelectionPrompt::undo()
{
    if (m_history.empty())
        return;
    // Restores the whole earlier list with its order, but not the add or remove mode.
    m_selection = OdDbSelectionSet(m_history.back());
    m_history.pop_back();
    highlight(m_selection.objectIdArray());
}

void SelectionPrompt::highlight(const OdDbObjectIdArray& ids) const
{
    if (m_io.device())
        m_io.device()->setHighlighted(validIds(ids));
}
