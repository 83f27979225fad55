// A drawing with an editor on it, and a scripted user. The view shows 0 to 100 each way, at ten pixels to the unit.
#pragma once

#include "drawing/database/NewDrawing.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/editor/OdExEditorObject.h"
#include "drawing/editor/commands/OdEdCommandContext.h"
#include "drawing/entities/StandardClasses.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/curves/OdDbLine.h"

#include <QScopeGuard>
#include <gmock/gmock.h>

#include <deque>

// Takes whole numbers as well as doubles. The tolerance is an absolute distance, so far from the
// origin it may be finer than a double can hold.
MATCHER_P3(IsAt, x, y, z, "")
{
    *result_listener << "it is at " << arg.x << ',' << arg.y << ',' << arg.z;
    return arg.distanceTo(OdGePoint3d{double(x), double(y), double(z)}) < 1e-7;
}

// Stands in for the user: prompts made through the context come back to the overrides here, which
// answer from the front of the script. Each test sets its answers before it runs a prompt or
// command.
class EditorTest : public testing::Test, public OdEdBaseIO {
protected:
    /// Typed text, or a click where that point shows. When they run out, the user presses Escape.
    using Answer = std::variant<QString, OdGePoint3d>;

    static Answer click(double x, double y) { return OdGePoint3d{x, y, 0}; }

    EditorTest()
    {
        device.onSize({1000, 1000});
        lookAt({50, 50, 0});
        editor.Initialize(device);
    }

    // The eye stands at target + from, so the vector points from the target towards the viewer.
    // The field is reset to 100 by 100 as well.
    void lookAt(const OdGePoint3d& target, const OdGeVector3d& from = OdGeVector3d::kZAxis)
    {
        device.activeView().setView(target + from, target, OdGeVector3d::kYAxis, 100, 100);
    }

    QPointF pixel(double x, double y, double z = 0) { return device.activeView().worldToDevice({x, y, z}); }

    OdDbObjectId add(const OdDbEntityPtr& entity, OdDbObjectId blockId = {})
    {
        return (blockId ? blockId : database->getModelSpaceId())
            .safeOpen<OdDbBlockTableRecord>()
            ->appendOdDbEntity(entity);
    }

    OdDbObjectId addLine(const OdGePoint3d& start, const OdGePoint3d& end, OdDbObjectId blockId = {})
    {
        const auto line = OdDbLine::createObject();
        line->setStartPoint(start);
        line->setEndPoint(end);
        return add(line, blockId);
    }

    OdDbObjectId addCircle(const OdGePoint3d& centre, double radius)
    {
        const auto circle = OdDbCircle::createObject();
        circle->setCenter(centre);
        circle->setRadius(radius);
        return add(circle);
    }

    // A click scripted where text is asked for throws std::bad_variant_access, which shows that
    // script and prompt are out of step.
    QString getString(const QString&, OdEdOptions, OdEdStringTracker*) override { return std::get<QString>(next()); }
    void putString(const QString& text) override { messages += text; }

    OdGePoint3d getPoint(const QString&, OdEdOptions options, OdEdPointTracker* tracker) override
    {
        // Prompts may nest, so the tracking of the outer one is kept and put back, also when this
        // one leaves by an exception.
        const auto outer = editor.SetTracking({.options = options, .pointTracker = tracker, .base = io.lastPoint()});
        const auto restore = qScopeGuard([&] { editor.SetTracking(outer); });
        const Answer answer = next();
        // Typed text leaves as an exception and not as a point, so coordinates, keywords and empty
        // answers are read by the caller.
        if (const auto* text = std::get_if<QString>(&answer))
            throw OdEdOtherInput(*text);
        // The click goes through the pixel under the view of this moment, and so through snapping,
        // like one made by hand.
        const QPointF place = device.activeView().worldToDevice(std::get<OdGePoint3d>(answer));
        return editor.PointAt(place, OdExEditorObject::Gesture::Click, true).value();
    }

    std::deque<Answer> answers;
    QStringList messages;
    // The members below build on one another in this order, so it must stay. The classes are
    // registered before the drawing is created.
    OdDbDatabasePtr database = (registerStandardClasses(), createDrawing());
    OdGsLayoutHelper device{*database};
    OdEdCommandContext context{*this, *database};
    OdDbUserIO& io = context.userIO();
    // Comes last because it needs the context, and is attached to the device only in the
    // constructor's body.
    OdExEditorObject editor{context};

private:
    Answer next()
    {
        if (answers.empty())
            throw OdEdCancel();
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
