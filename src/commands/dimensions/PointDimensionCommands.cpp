/*
 * Builds dimensions from points asked one after another. Each command fills in all points but the
 * last, gives that one a provisional value and hands the dimension to a common final step, which
 * lets a setter follow the cursor and then appends the result. Aligned and rotated dimensions also
 * share their prompts and get a jog height; the others start from a plainer dimension. A cancelled
 * prompt leaves by exception, before anything is appended.
 */
#include "commands/dimensions/PointDimensionCommands.h"

#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/editor/trackers/OdEdInputTracker.h"
#include "drawing/entities/dimensions/OdDb2LineAngularDimension.h"
#include "drawing/entities/dimensions/OdDbAlignedDimension.h"
#include "drawing/entities/dimensions/OdDbArcDimension.h"
#include "drawing/entities/dimensions/OdDbDiametricDimension.h"
#include "drawing/entities/dimensions/OdDbRotatedDimension.h"

namespace {

constexpr int kArcSymbolAbove = 1;
constexpr double kLeaderLength = 0.125;

/// On the current layer and in the current style, but without the current colour, linetype and weight.
template <class Dimension>
OdSmartPtr<Dimension> newPlainDimension(const CTsCommandCommon& command)
{
    const auto dimension = Dimension::createObject();
    dimension->setLayer(command.database().header().clayer);
    dimension->setDimensionStyle(command.database().header().dimstyle);
    dimension->setNormal(command.GetUcsNormal());
    return dimension;
}

// Asks for the last point. The dimension must be complete except for what setPoint sets, as it is
// drawn while the prompt waits.
template <class Dimension, class Setter>
void finishWith(CTsCommandCommon& command, const OdSmartPtr<Dimension>& dimension, Setter setPoint,
                const QString& prompt, OdEdOptions options = 0)
{
    // Binding the dimension leaves a function of the point alone, which the preview can call for
    // each cursor position. The pointer is a plain one; the caller's smart pointer keeps the
    // object alive.
    OdEdPointPreview preview({dimension}, std::bind_front(setPoint, dimension.get()));
    // OdEdCancel is not caught here, so a cancelled dimension never reaches Append().
    command.io().getPoint(prompt, options, &preview);
    command.Append(dimension);
}

/// As files keep it: a factor of the text height, in the extended data.
void setJogSymbolHeight(OdDbDimension& dimension)
{
    constexpr std::int64_t kJogHeightVariable = 388;
    constexpr double kJogHeight = 1.5;
    // The values go in pairs: integer group 1070 names the variable and real group 1040 holds its
    // value. A factor of 1.5 makes the symbol 3 high for a text height of 2.
    dimension.setXData("ACAD_DSTYLE_DIMJAG", {{1070, kJogHeightVariable}, {1040, kJogHeight}});
}

// Works through the common base class, so that both linear kinds are asked for in the same way.
void askLinear(CTsCommandCommon& command, const OdSmartPtr<OdDbLinearDimension>& dimension)
{
    dimension->setNormal(command.GetUcsNormal());
    dimension->setXLine1Point(command.io().getPoint("set start point"));
    dimension->setXLine2Point(command.io().getPoint("set end point", kRubberBand));
    // Puts the dimension line through the second point for now, so that the preview has a valid
    // position to start from.
    dimension->setDimLinePoint(dimension->xLine2Point());
    finishWith(command, dimension, &OdDbLinearDimension::setDimLinePoint, "set dimension point", kRubberBand);
    // Reached only if the last prompt was answered.
    setJogSymbolHeight(*dimension);
}

} // namespace

void TsCmd::CTsCommandAlignedDimension::run(CTsCommandCommon& command)
{
    askLinear(command, command.NewEntity<OdDbAlignedDimension>());
}

void TsCmd::CTsCommandRotatedDimension::run(CTsCommandCommon& command)
{
    askLinear(command, command.NewEntity<OdDbRotatedDimension>());
}

void TsCmd::CTsCommand2LineAngularDimension::run(CTsCommandCommon& command)
{
    OdDbUserIO& io = command.io();
    const auto dimension = newPlainDimension<OdDb2LineAngularDimension>(command);
    dimension->setXLine1Start(io.getPoint("Set start first point"));
    dimension->setXLine1End(io.getPoint("Set end first point"));
    dimension->setXLine2Start(io.getPoint("Set start second point"));
    dimension->setXLine2End(io.getPoint("Set end second point"));
    // A provisional position at the last point given; the final prompt then moves the arc with the
    // cursor.
    dimension->setArcPoint(io.lastPoint());
    finishWith(command, dimension, &OdDb2LineAngularDimension::setArcPoint, "Set dimension position");
}

void TsCmd::CTsCommandArcDimension::run(CTsCommandCommon& command)
{
    OdDbUserIO& io = command.io();
    const auto dimension = newPlainDimension<OdDbArcDimension>(command);
    dimension->setArcSymbolType(kArcSymbolAbove);
    dimension->setCenterPoint(io.getPoint("Set arc center point"));
    dimension->setXLine1Point(io.getPoint("Set start point"));
    dimension->setXLine2Point(io.getPoint("Set end point"));
    // As with the angular dimension, the arc starts at the last point and then follows the cursor.
    dimension->setArcPoint(io.lastPoint());
    finishWith(command, dimension, &OdDbArcDimension::setArcPoint, "Set dimension point");
}

void TsCmd::CTsCommandLineaireDiametricDimension::run(CTsCommandCommon& command)
{
    const auto dimension = newPlainDimension<OdDbDiametricDimension>(command);
    dimension->setLeaderLength(kLeaderLength);
    dimension->setChordPoint(command.io().getPoint("Set chord point"));
    // Both ends coincide at first. The preview moves the far one alone, so the first point stays
    // where it was picked.
    dimension->setFarChordPoint(dimension->chordPoint());
    finishWith(command, dimension, &OdDbDiametricDimension::setFarChordPoint, "Set far chord point");
}
