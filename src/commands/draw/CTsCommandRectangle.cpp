/*
 * Draws a closed polyline of four corners along the axes of the UCS. After the first corner, run
 * moves the UCS origin there and lets trackCorner reshape the polyline as the cursor moves. The
 * keyword leaves trackCorner as an exception and leads to askSizes, which shapes the same polyline
 * from two sizes. Either way it is appended only once both sides have a length.
 */
#include "commands/draw/CTsCommandRectangle.h"

#include "app/text/FormatText.h"
#include "app/text/NumberText.h"
#include "commands/draw/PlanePolyline.h"
#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/undo/OdDbTransaction.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/editor/trackers/OdEdInputTracker.h"
#include "toolkit/settings/SettingsSection.h"

namespace {

constexpr auto kSection = "TsCommand";
constexpr auto kLengthSetting = "RectangleLong";
constexpr auto kWidthSetting = "RectangleWidth";
// Text, because it takes the place of a stored string and is parsed like one.
constexpr auto kDefaultSize = "10";

// The %g in the length and width prompts is filled with the size that is offered as default.
struct Prompts {
    const char *firstCorner, *otherCorner, *keyword, *length, *width;
};

constexpr Prompts kEnglish{"Select first corner point", "Other Corner Point or [Dimensions]: ", "Dimensions",
                           "Enter rectangle length <%g>:", "Enter rectangle width <%g>:"};
constexpr Prompts kFrench{"Spécifiez le premier coin", "Spécifiez un autre coin ou [Cotes]: ", "Cotes",
                          "Spécifiez la longueur des rectangles <%g>:", "Spécifiez la largeur des rectangles <%g>:"};

/// Moves the origin of the UCS for as long as it lives. That is no change to the drawing.
class TemporaryOrigin {
public:
    // The settings are read in the initializer list, before the body changes the UCS, so m_before
    // holds the user's own.
    TemporaryOrigin(CTsCommandCommon& command, const OdGePoint3d& origin)
        : m_database(command.database()), m_viewport(m_database), m_before(m_viewport.settings())
    {
        const OdDbWithoutUndo unrecorded(m_database);
        command.SetUcs(origin, command.GetUcsXAxis(), command.GetUcsYAxis());
    }

    ~TemporaryOrigin()
    {
        // This runs on every way out of run, also when a cancel or an error passes through.
        // Without a valid viewport there is nothing to put back.
        if (!m_viewport.objectId().isValid())
            return;
        const OdDbWithoutUndo unrecorded(m_database);
        // The user may have zoomed meanwhile.
        OdDbViewSettings settings = m_viewport.settings();
        settings.ucs = m_before.ucs;
        m_viewport.setSettings(settings);
    }

private:
    OdDbDatabase& m_database;
    OdAbstractViewPE m_viewport;
    OdDbViewSettings m_before;
};

void trackCorner(CTsCommandCommon& command, const Prompts& prompts, const OdSmartPtr<OdDbPolyline>& rectangle,
                 const OdGePoint3d& first)
{
    const OdDbUcs ucs = command.GetUcs();
    OdEdPointPreview preview({rectangle}, [&](const OdGePoint3d& corner) {
        // Splits the diagonal into its parts along the two axes. With world axes, a first corner
        // (2,1) and the cursor at (7,4), length is (5,0) and width (0,3), so the corners are
        // (2,1), (2,4), (7,4) and (7,1).
        const OdGeVector3d length = ucs.xAxis * ucs.xAxis.dotProduct(corner - first);
        const OdGeVector3d width = ucs.yAxis * ucs.yAxis.dotProduct(corner - first);
        setPolygon(*rectangle, {first, first + width, corner, first + length});
    });
    // The returned point is not used: the rectangle takes its shape from the preview, which works
    // on the very polyline that run appends.
    command.io().getPoint(prompts.otherCorner,
                          {.options = kRubberBand, .keywords = prompts.keyword, .tracker = &preview});
}

/// A rectangle without length or without width would be a polyline of no size, or a line gone over twice.
void requireSize(const OdDbPolyline& rectangle)
{
    const OdGePoint3d first = rectangle.getPointAt(0);
    // Corners 1 and 3 are the neighbours of the first one, whichever way round the polygon was
    // built, so these two distances are its side lengths.
    for (const int side : {1, 3}) {
        if (first.distanceTo(rectangle.getPointAt(side)) <= OdGeTol::global.equalPoint)
            throw OdError(eDegenerateGeometry);
    }
}

void askSizes(CTsCommandCommon& command, const Prompts& prompts, OdDbPolyline& rectangle, const OdGePoint3d& first)
{
    const SettingsSection settings(kSection);
    const auto askSize = [&](const char* prompt, const char* setting) {
        // The stored size is both shown in the prompt and given as the default value, so the two
        // agree.
        const double stored = ParseDouble(settings.ReadString(setting, kDefaultSize));
        const double size =
            command.io().getDist(FormatText(prompt, stored), {.options = kFromLastPoint, .defaultValue = stored});
        // The next distance starts from the first corner again, whatever point this answer left
        // behind.
        command.io().setLastPoint(first);
        return size;
    };
    const double length = askSize(prompts.length, kLengthSetting);
    const double width = askSize(prompts.width, kWidthSetting);
    // Length 10 and width 5 from (0,0) in world axes give (0,0), (10,0), (10,5) and (0,5).
    const OdGeVector3d along = command.GetUcsXAxis() * length;
    const OdGeVector3d across = command.GetUcsYAxis() * width;
    setPolygon(rectangle, {first, first + along, first + along + across, first + across});
    requireSize(rectangle); // sizes that make no rectangle are not kept for the next one
    settings.WriteString(kLengthSetting, FormatDouble(length));
    settings.WriteString(kWidthSetting, FormatDouble(width));
}

} // namespace

void TsCmd::CTsCommandRectangle::run(CTsCommandCommon& command)
{
    const Prompts& prompts = command.usesEnglishPrompts() ? kEnglish : kFrench;
    const OdGePoint3d first = command.io().getPoint(prompts.firstCorner);
    const auto rectangle = newPolylineThrough(command, first);
    // It needs a name to live until run ends; an unnamed temporary would put the UCS back at once.
    const TemporaryOrigin origin(command, first);
    try {
        trackCorner(command, prompts, rectangle, first);
    } catch (const OdEdKeyword&) {
        askSizes(command, prompts, *rectangle, first);
    }
    // This check is for the dragged corner; askSizes has already made its own.
    requireSize(*rectangle);
    command.Append(rectangle);
}
