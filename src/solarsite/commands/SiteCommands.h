// The commands that bring the site into the drawing and work on it: the map pictures, north, the outlines traced from a
// picture, the monthly yield and the drop shadows.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

/// Polylines along the edges that the image outline library finds in its picture.
class CTsSolarImgContour : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

/// The aerial and parcel pictures at their UTM position, with the commune and its climate zones.
class CTsSolarIgnMap : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

/// A square site-plan picture of known ground size, centred on a point.
class CTsSolarGoogleMap : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

/// Turns the UCS and the view so that X points along a direction shown on the plan.
class CTsSolarAligner : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

/// What the modules of the drawing produce in each month of last year.
class CTsSolarRendement : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

/// The area that an obstacle shades over a range of hours.
class CTsSolarShadow : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
