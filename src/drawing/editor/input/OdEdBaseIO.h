// Whoever answers prompts: a view, a console, or a document that chooses between them. It knows nothing of values,
// keywords or defaults; OdDbUserIO builds those on it.
#pragma once

#include "drawing/editor/input/OdEdInputExceptions.h"
#include "drawing/editor/input/OdEdOptions.h"
#include "drawing/geometry/OdGePoint.h"

class OdEdPointTracker;
class OdEdStringTracker;

class OdEdBaseIO {
public:
    enum KeyState : unsigned { kShiftIsDown = 4, kControlIsDown = 8 };

    virtual ~OdEdBaseIO() = default;

    /// The text as it was typed, which may be empty. Throws OdEdCancel.
    virtual QString getString(const QString& prompt, OdEdOptions options, OdEdStringTracker* tracker) = 0;

    virtual void putString(const QString& text) = 0;

    /// A clicked point, in world coordinates. What is typed instead is thrown as OdEdOtherInput or OdEdEmptyInput.
    virtual OdGePoint3d getPoint(const QString& prompt, OdEdOptions options, OdEdPointTracker*)
    {
        throw OdEdOtherInput(getString(prompt, options, nullptr));
    }

    virtual unsigned getKeyState() { return 0; }
};
