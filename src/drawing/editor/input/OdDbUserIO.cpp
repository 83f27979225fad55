/*
 * Turns raw answers from the user into points, numbers, texts, keywords and selections. The
 * prompts for values ask in a loop: Enter takes the default or throws, a text is parsed, and one
 * that is no value goes to refuse, which throws or prints a complaint before the next round.
 * Distances and angles share getMeasure. m_lastPoint carries over from one prompt to the next and
 * is the reference for typed points.
 */
#include "drawing/editor/input/OdDbUserIO.h"

#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/editor/input/Keywords.h"
#include "drawing/editor/input/TypedValues.h"
#include "drawing/editor/selection/SelectionPrompt.h"
#include "drawing/editor/trackers/OdEdInputTracker.h"
#include "drawing/geometry/Reach.h"

#include <QFileInfo>

/// How a distance or an angle is made from what the user gives.
struct OdDbUserIO::Measure {
    // ofVector measures from the base to a point, while a typed number is multiplied by typedUnit:
    // 90 becomes about 1.5708 for an angle and stays 90 for a distance.
    std::function<double(const OdGeVector3d&)> ofVector;
    double typedUnit;
    QString complaint;
};

namespace {

constexpr char kInvalidPoint[] = "Invalid point.";

/// A click, or else the text typed, which is empty for Enter alone.
struct Reply {
    std::optional<OdGePoint3d> point;
    QString text;
};

// Turns two of the exceptions into values, so that callers handle a click, a text and Enter side
// by side. A text of blanks is trimmed to nothing and counts as Enter.
Reply askPoint(OdEdBaseIO& io, const QString& prompt, OdEdOptions options, OdEdPointTracker* tracker)
{
    try {
        return {io.getPoint(prompt, options, tracker), {}};
    } catch (const OdEdEmptyInput&) {
        return {};
    } catch (const OdEdOtherInput& typed) {
        return {{}, typed.string().trimmed()};
    }
}

template <class Value>
Value answerToEnter(const std::optional<Value>& defaultValue, OdEdOptions options)
{
    // kThrowEmpty wins over a default, so the caller can tell Enter from an answer.
    if (!defaultValue || (options & kThrowEmpty))
        throw OdEdEmptyInput();
    return *defaultValue;
}

template <class Value, class Tracker>
Value tracked(const Value& answer, Tracker* tracker)
{
    // Passes the answer through, so that showing it fits into a return statement.
    if (tracker)
        tracker->setValue(answer);
    return answer;
}

/// Lets the cursor drive a tracker of distances or angles.
class MeasuringTracker : public OdEdPointTracker {
public:
    // The tracker is not owned and may be null.
    MeasuringTracker(OdEdRealTracker* tracker, std::function<double(const OdGePoint3d&)> measure)
        : m_tracker(tracker), m_measure(std::move(measure))
    {}

    void setValue(const OdGePoint3d& cursor) override { tracked(m_measure(cursor), m_tracker); }
    void addDrawables(OdGsView& view) override
    {
        if (m_tracker)
            m_tracker->addDrawables(view);
    }
    void removeDrawables(OdGsView& view) override
    {
        if (m_tracker)
            m_tracker->removeDrawables(view);
    }

private:
    OdEdRealTracker* m_tracker;
    std::function<double(const OdGePoint3d&)> m_measure;
};

} // namespace

OdGePoint3d OdDbUserIO::getPoint(const QString& prompt, const OdEdPointPrompt& how)
{
    for (;;) {
        auto [point, text] = askPoint(m_io, prompt, how.options, how.tracker);
        // A pick only chooses among what is drawn; any other point may become part of the drawing.
        const bool isPick = point && (how.options & kScreenPick);
        if (!point && text.isEmpty())
            point = answerToEnter(how.defaultValue, how.options);
        // Typed and default points must pass the reach check below. isPick was settled before
        // either could fill in the point, so only a click can be exempt.
        if (!point && !(how.options & kNoTypedPoint))
            point = parseTypedPoint(text, workingUcs(m_database).toWorld(), m_lastPoint);
        if (point && !isPick && !isWithinReach(*point))
            putString(kInvalidPoint);
        else if (point)
            return m_lastPoint = tracked(*point, how.tracker);
        else
            refuse(text, how.keywords, how.options, kInvalidPoint);
    }
}

double OdDbUserIO::getDist(const QString& prompt, const OdEdRealPrompt& how)
{
    const auto length = [](const OdGeVector3d& vector) { return vector.length(); };
    return getMeasure(prompt, how, {length, 1, "Requires numeric distance or second point."});
}

double OdDbUserIO::getAngle(const QString& prompt, const OdEdRealPrompt& how)
{
    // The UCS is read once, at the start. Only the part of the vector in its plane counts: with
    // the UCS turned 90 degrees about Z, the world's Y direction gives angle 0.
    const auto direction = [toUcs = workingUcs(m_database).toWorld().inverse()](const OdGeVector3d& vector) {
        return (toUcs * vector).convert2d().angle();
    };
    return getMeasure(prompt, how, {direction, toRadians(1), "Requires valid numeric angle or second point."});
}

double OdDbUserIO::getMeasure(const QString& prompt, const OdEdRealPrompt& how, const Measure& measure)
{
    const OdGePoint3d lastPoint = m_lastPoint;
    OdGePoint3d base = lastPoint;
    // Holds the base by reference, so the tracker measures from the first point as soon as that is
    // set below.
    const auto valueAt = [&](const OdGePoint3d& point) { return measure.ofVector(point - base); };
    MeasuringTracker tracker(how.tracker, valueAt);
    const bool hasBase = how.options & kFromLastPoint;

    for (;;) {
        // A refused value may have moved the last point, so each round starts again from the one
        // that held on entry.
        m_lastPoint = lastPoint;
        // Without a base, the first point only supplies one; there is nothing to measure yet,
        // hence no rubber band and no tracker.
        auto [point, text] = hasBase ? askPoint(m_io, prompt, how.options | kRubberBand, &tracker)
                                     : askPoint(m_io, prompt, how.options & ~kRubberBand, nullptr);
        if (!point && text.isEmpty())
            return tracked(answerToEnter(how.defaultValue, how.options), how.tracker);
        if (!point)
            point = parseTypedPoint(text, workingUcs(m_database).toWorld(), m_lastPoint);
        if (point && !isWithinReach(*point)) {
            putString(kInvalidPoint);
            continue;
        }

        std::optional<double> value;
        if (point) {
            m_lastPoint = *point;
            if (!hasBase) {
                base = *point;
                getPoint("Specify second point:", kRubberBand | (how.options & kNoUcsProjection), &tracker);
            }
            // By now m_lastPoint is the end of the vector: the point just given, or the second
            // one, which getPoint stored. From base (0,0,0) to (3,4,0) a distance is 5.
            value = valueAt(m_lastPoint);
        } else if (const auto number = parseTypedReal(text)) {
            value = *number * measure.typedUnit;
        }

        if (!value)
            refuse(text, how.keywords, how.options, measure.complaint);
        else if (accepts(*value, how.options))
            return tracked(*value, how.tracker);
    }
}

double OdDbUserIO::getReal(const QString& prompt, const OdEdRealPrompt& how)
{
    for (;;) {
        const QString text = m_io.getString(prompt, how.options, nullptr).trimmed();
        if (text.isEmpty())
            return tracked(answerToEnter(how.defaultValue, how.options), how.tracker);
        const auto value = parseTypedReal(text);
        if (!value)
            refuse(text, how.keywords, how.options, "Requires a numeric value.");
        else if (accepts(*value, how.options))
            return tracked(*value, how.tracker);
    }
}

int OdDbUserIO::getInt(const QString& prompt, const OdEdIntPrompt& how)
{
    for (;;) {
        const QString text = m_io.getString(prompt, how.options, nullptr).trimmed();
        if (text.isEmpty())
            return answerToEnter(how.defaultValue, how.options);
        bool isInteger = false;
        // Takes whole numbers only, so "2.5" goes to refuse.
        const int value = text.toInt(&isInteger);
        if (!isInteger)
            refuse(text, how.keywords, how.options, "Requires an integer value.");
        else if (accepts(value, how.options))
            return value;
    }
}

QString OdDbUserIO::getString(const QString& prompt, const OdEdStringPrompt& how)
{
    for (;;) {
        QString text = m_io.getString(prompt, how.options, how.tracker);
        // Only a whole keyword counts, since other text is a valid answer: with "Undo" offered,
        // "undo" throws and "u" is returned. The test comes before the quote is removed, so
        // quoting lets the user enter a keyword as plain text.
        if (const auto keyword = matchKeyword(text, how.keywords);
            keyword && keyword->keyword().compare(text, Qt::CaseInsensitive) == 0)
            throw OdEdKeyword(*keyword);
        // A quoted text ends at its closing quote, so only the opening one arrives.
        if (text.startsWith(u'"'))
            text.remove(0, 1);
        // A missing default becomes an empty text, so Enter throws only under kThrowEmpty.
        if (text.isEmpty())
            text = answerToEnter(std::optional(how.defaultValue.value_or(QString())), how.options);
        if (!text.isEmpty() || !(how.options & kNotEmpty))
            return tracked(text, how.tracker);
        putString("Enter non-empty value");
    }
}

int OdDbUserIO::getKeyword(const QString& prompt, const QString& keywords, std::optional<int> defaultIndex,
                           OdEdOptions options)
{
    for (;;) {
        const QString text = m_io.getString(prompt, options, nullptr).trimmed();
        if (text.isEmpty())
            return answerToEnter(defaultIndex, options);
        if (const auto keyword = matchKeyword(text, keywords))
            return keyword->keywordIndex();
        // The keywords have been tried already, hence the empty list.
        refuse(text, {}, options, "Invalid option keyword.");
    }
}

QString OdDbUserIO::getFilePath(const QString& prompt, const QString& defaultSuffix, bool mustExist)
{
    for (;;) {
        QString path = getString(prompt, kAllowSpaces | kThrowEmpty).trimmed();
        // An ending that was typed is kept: with "dwg" as the default, "plan" becomes "plan.dwg"
        // and "plan.old" stays. The default is given without its dot.
        if (QFileInfo(path).suffix().isEmpty() && !defaultSuffix.isEmpty())
            path += u'.' + defaultSuffix;
        if (!mustExist || QFileInfo(path).isFile())
            return path;
        putString("Can't find file " + path);
    }
}

OdDbSelectionSet OdDbUserIO::select(const QString& prompt, OdEdOptions options, const OdEdSelectionFilter& filter,
                                    const QString& keywords)
{
    SelectionPrompt selection(*this, options, filter);
    // The exchange empties m_pickfirst, so a set serves one prompt at most. Under
    // kSelectIgnorePickfirst it is not reached, and the set stays for a later prompt.
    if ((options & kSelectIgnorePickfirst) || !selection.takePickfirst(std::exchange(m_pickfirst, {})))
        selection.run(prompt, keywords);
    return selection.finish();
}

OdDbSelectionSet OdDbUserIO::selectAt(const OdGePoint3d& click, OdEdOptions options)
{
    SelectionPrompt selection(*this, options, {});
    // Set before the selection runs, so that the click is already the last point during it.
    m_lastPoint = click;
    selection.runFrom(click);
    return selection.finish();
}

OdGsView* OdDbUserIO::activeView() const
{
    if (!m_device)
        return nullptr;
    // Comes first, so that the active view is taken from the device in its current state.
    m_device->synchronise();
    return &m_device->activeView();
}

bool OdDbUserIO::accepts(double value, OdEdOptions options)
{
    // Prints one complaint at most. The flags combine: kNotNegative alone lets 0 through, and with
    // kNotZero only positive values remain.
    if (!isWithinReach(value))
        putString(QString("Value must be between %1 and %2.").arg(-kReach).arg(kReach));
    else if ((options & kNotZero) && value == 0)
        putString("Value must be nonzero.");
    else if ((options & kNotNegative) && value < 0)
        putString("Value must be not negative.");
    else
        return true;
    return false;
}

/// Deals with a text that is no value. When it returns, the prompt is asked again.
void OdDbUserIO::refuse(const QString& text, const QString& keywords, OdEdOptions options, const QString& complaint)
{
    // Keywords come before kThrowOther, so a caller that takes other texts still gets a keyword as
    // a keyword.
    if (const auto keyword = matchKeyword(text, keywords))
        throw OdEdKeyword(*keyword);
    if (options & kThrowOther)
        throw OdEdOtherInput(text);
    putString(complaint);
}
