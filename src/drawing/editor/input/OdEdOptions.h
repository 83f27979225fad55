// The options of prompts and of selections. Combine them with `|`.
#pragma once

using OdEdOptions = unsigned;

enum OdEdOption : OdEdOptions {
    /// A clicked point is not brought onto the plane of the UCS.
    kNoUcsProjection = 0x2,
    /// A line from the last point follows the cursor.
    kRubberBand = 0x4,
    /// A rectangle from the last point follows the cursor.
    kRectFrame = 0x8,
    /// The button stays down after this point, and its release answers the next prompt.
    kBeginDrag = 0x10,
    /// No snap markers, and the tracker follows the bare cursor.
    kNoSnap = 0x40,
    /// One point gives a distance or an angle, measured from the last point; otherwise it takes two.
    kFromLastPoint = 0x80,
    /// A blank is part of the text and does not end it.
    kAllowSpaces = 0x100,
    /// An empty text is refused and asked again.
    kNotEmpty = 0x200,
    /// The point designates something on the screen: nothing projects, snaps or bends it.
    kScreenPick = 0x400,
    /// "2,5" is no point here, but other text.
    kNoTypedPoint = 0x800,
    kNotZero = 0x1000,
    kNotNegative = 0x2000,
    /// Text that is neither a value nor a keyword throws OdEdOtherInput; otherwise the prompt is asked again.
    kThrowOther = 0x40000000,
    /// Enter alone throws OdEdEmptyInput even though there is a default.
    kThrowEmpty = 0x80000000,
};

enum OdEdSelectionOption : OdEdOptions {
    /// Asks although something was selected before the command.
    kSelectIgnorePickfirst = 0x4,
    /// The first pick or rectangle ends the selection, without Enter.
    kSelectSinglePass = 0x8,
    kSelectLeaveHighlighted = 0x80,
    /// Entities on locked layers are taken too.
    kSelectLocked = 0x200,
};
