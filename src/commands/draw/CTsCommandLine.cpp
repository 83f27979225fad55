/*
 * Draws a chain of lines, adding each to the drawing as soon as its end point is given. LineChain
 * holds the points and the line ids, with one more point than lines, since the start point has no
 * line of its own. The loop in run extends the chain point by point; keywords reach it as
 * exceptions and close the chain or take back a line.
 */
#include "commands/draw/CTsCommandLine.h"

#include "commands/framework/CTsCommandCommon.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "view/ActiveView.h"

namespace {

// In the order of the keyword lists below, because keywordIndex is compared with these values.
enum Keyword { kUndo, kClose };

/// The segments of one execution.
class LineChain {
public:
    LineChain(CTsCommandCommon& command, const OdGePoint3d& start) : m_command(command), m_points{start} {}

    const OdGePoint3d& end() const { return m_points.back(); }
    // Two lines have three points, enough for a triangle; after one line, closing would only draw
    // it again backwards.
    bool canClose() const { return m_lines.size() >= 2; }
    void close() { extendTo(m_points.front()); }

    // The point is a copy, so close can pass an element of m_points although this method appends
    // to that array.
    void extendTo(OdGePoint3d point)
    {
        const auto line = m_command.NewEntity<OdDbLine>();
        line->setNormal(m_command.GetUcsNormal());
        line->setStartPoint(end());
        line->setEndPoint(point);
        m_lines.push_back(m_command.Append(line));
        m_points.push_back(point);
    }

    void takeBackLast()
    {
        // At the start point Undo does nothing. The start point thus stays in m_points, and end
        // always has a point to read.
        if (m_lines.empty())
            return;
        m_lines.back().erase();
        m_lines.pop_back();
        m_points.pop_back();
    }

private:
    CTsCommandCommon& m_command;
    OdGePoint3dArray m_points;
    OdDbObjectIdArray m_lines;
};

OdGePoint3d askNextPoint(OdDbUserIO& io, const LineChain& chain)
{
    constexpr OdEdOptions kOptions = kRubberBand | kFromLastPoint | kThrowEmpty;
    // After an Undo the chain ends at an earlier point than the one picked last, and the rubber
    // band must start there.
    io.setLastPoint(chain.end());
    if (chain.canClose())
        return io.getPoint("Specify next point or [Undo/Close]:", {.options = kOptions, .keywords = "Undo Close"});
    return io.getPoint("Specify next point or [Undo]:", {.options = kOptions, .keywords = "Undo"});
}

} // namespace

void TsCmd::CTsCommandLine::run(CTsCommandCommon& command)
{
    LineChain chain(command, command.io().getPoint("Specify first point:"));
    command.EnableOrtho();
    while (true) {
        try {
            chain.extendTo(askNextPoint(command.io(), chain));
        } catch (const OdEdKeyword& keyword) {
            if (keyword.keywordIndex() == kClose)
                return chain.close();
            chain.takeBackLast();
        } catch (const OdEdCancel&) {
            return;
        }
        RedrawActiveView();
    }
}
