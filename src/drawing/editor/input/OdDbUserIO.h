// The prompts of a command. Each returns its value once the user has given a good one, by mouse, keyboard or the rest
// of the command line, and otherwise throws one of OdEdInputExceptions.h. The value, typed or default too, has reached
// the tracker by then, so a command may take its result from the tracker.
//
//     const OdGePoint3d centre = io.getPoint("Centre :");
//     io.getDist("Rayon :", kFromLastPoint, &tracker);
//     io.getPoint("Suivant :", {.options = kRubberBand, .keywords = "Undo Close"});
//
// Points are in world coordinates, though typed in the current UCS. Angles are in radians, though typed in degrees.
#pragma once

#include "drawing/editor/input/OdEdBaseIO.h"
#include "drawing/editor/selection/OdDbSelectionSet.h"

#include <optional>

class OdEdRealTracker;
class OdGsLayoutHelper;
class OdGsView;

/// Everything that a prompt may be given; name only what is needed, in this order.
template <class Value, class Tracker = void>
struct OdEdPrompt {
    OdEdOptions options = 0;
    /// What Enter alone answers.
    std::optional<Value> defaultValue = {};
    /// Separated by blanks. Typing one, or its beginning, in any letter case throws OdEdKeyword.
    QString keywords = {};
    Tracker* tracker = nullptr;
};

using OdEdPointPrompt = OdEdPrompt<OdGePoint3d, OdEdPointTracker>;
using OdEdRealPrompt = OdEdPrompt<double, OdEdRealTracker>;
using OdEdIntPrompt = OdEdPrompt<int>;
using OdEdStringPrompt = OdEdPrompt<QString, OdEdStringTracker>;

class OdDbUserIO {
public:
    OdDbUserIO(OdEdBaseIO& io, OdDbDatabase& database) : m_io(io), m_database(database) {}

    OdDbDatabase& database() const { return m_database; }
    void putString(const QString& text) { m_io.putString(text); }
    unsigned getKeyState() { return m_io.getKeyState(); }

    /// The answer becomes the last point.
    OdGePoint3d getPoint(const QString& prompt, const OdEdPointPrompt& how);
    OdGePoint3d getPoint(const QString& prompt, OdEdOptions options = 0, OdEdPointTracker* tracker = nullptr)
    {
        return getPoint(prompt, {.options = options, .tracker = tracker});
    }

    /// A number, or the distance between two points.
    double getDist(const QString& prompt, const OdEdRealPrompt& how);
    double getDist(const QString& prompt, OdEdOptions options = 0, OdEdRealTracker* tracker = nullptr)
    {
        return getDist(prompt, {.options = options, .tracker = tracker});
    }

    /// A number, or the direction between two points, counter-clockwise from the X axis of the UCS.
    double getAngle(const QString& prompt, const OdEdRealPrompt& how);
    double getAngle(const QString& prompt, OdEdOptions options = 0, OdEdRealTracker* tracker = nullptr)
    {
        return getAngle(prompt, {.options = options, .tracker = tracker});
    }

    double getReal(const QString& prompt, const OdEdRealPrompt& how = {});
    int getInt(const QString& prompt, const OdEdIntPrompt& how = {});

    /// Enter alone gives the default, or else the empty text. A keyword counts only when it is typed in full.
    QString getString(const QString& prompt, const OdEdStringPrompt& how);
    QString getString(const QString& prompt, OdEdOptions options = 0, OdEdStringTracker* tracker = nullptr)
    {
        return getString(prompt, {.options = options, .tracker = tracker});
    }

    /// The index of the keyword.
    int getKeyword(const QString& prompt, const QString& keywords, std::optional<int> defaultIndex = {},
                   OdEdOptions options = 0);

    /// A typed path, which gets `defaultSuffix` ("dwg") when it has none.
    QString getFilePath(const QString& prompt, const QString& defaultSuffix, bool mustExist);

    /// Collects picks, rectangles and selection keywords (Window, ALL, Fence, Remove...) until Enter; the set may be
    /// empty. What the filter lets through of the pick-first set answers at once. The options are the kSelect ones.
    OdDbSelectionSet select(const QString& prompt, OdEdOptions options = 0, const OdEdSelectionFilter& filter = {},
                            const QString& keywords = {});

    /// One pass of a selection whose first click has been made already.
    OdDbSelectionSet selectAt(const OdGePoint3d& click, OdEdOptions options = 0);

    void setPickfirst(OdDbSelectionSet selection) { m_pickfirst = std::move(selection); }

    /// Where rubber bands, ortho and "@" start from.
    const OdGePoint3d& lastPoint() const { return m_lastPoint; }
    void setLastPoint(const OdGePoint3d& point) { m_lastPoint = point; }

    /// What the user sees the drawing on, which the editor sets. Both are null where there is no view.
    OdGsLayoutHelper* device() const { return m_device; }
    OdGsView* activeView() const;
    void setDevice(OdGsLayoutHelper* device) { m_device = device; }

    /// For a number that a command reads itself: false, once the user has been told why, for a value that the
    /// options (kNotZero, kNotNegative) or the reach of a drawing refuse.
    bool accepts(double value, OdEdOptions options = 0);

private:
    friend class SelectionPrompt;
    struct Measure;

    double getMeasure(const QString& prompt, const OdEdRealPrompt& how, const Measure& measure);
    void refuse(const QString& text, const QString& keywords, OdEdOptions options, const QString& complaint);

    OdEdBaseIO& m_io;
    OdDbDatabase& m_database;
    OdGsLayoutHelper* m_device = nullptr;
    OdGePoint3d m_lastPoint;
    OdDbSelectionSet m_pickfirst;
    OdDbSelectionSet m_previousSelection;
};
