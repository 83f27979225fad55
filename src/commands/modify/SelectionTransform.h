// What MOVE, COPY, ROTATE, SCALE and MIRROR share.
#pragma once

#include "drawing/editor/selection/OdDbSelectionSet.h"

class CTsCommandCommon;
struct OdGeMatrix3d;

/// Throws when an entity refuses, so that the command is taken back whole.
void transformEntities(const OdDbObjectIdArray& entities, const OdGeMatrix3d& matrix);

struct TransformedCopies {
    OdDbSelectionSet sources;
    /// In the order of their sources.
    OdDbSelectionSet copies;
};

/// Each copy lies in the space of its source. Entities that refuse are left out, and counted on the console.
TransformedCopies copyTransformed(CTsCommandCommon& command, const OdDbSelectionSet& selection,
                                  const OdGeMatrix3d& matrix);

/// Asks for the second point, dragging the selection from the base point.
OdGePoint3d askSecondPoint(CTsCommandCommon& command, const OdDbSelectionSet& selection, const OdGePoint3d& base);

/// A number that the user types, or shows with the cursor while the selection is previewed.
struct TransformAmount {
    /// "Specify rotation angle"
    QString prompt;
    /// Its default.
    double last = 0;
    std::function<double(const OdGePoint3d&)> atPoint;
    std::function<OdGeMatrix3d(double)> matrixFor;

    struct Answer {
        double value = 0;
        bool isTyped = false;
    };
    /// A text that is no number gives 0; a number beyond the reach of a drawing is asked again.
    Answer ask(CTsCommandCommon& command, const OdDbSelectionSet& selection) const;
};
