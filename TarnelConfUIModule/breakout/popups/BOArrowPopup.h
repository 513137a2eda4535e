#pragma once

#include "VCommonUI/VMBOPopupDlg.h"
#include "ui/Geometry.h"

// How the breakout pop-ups stand beside the button that opened them, with
// their arrow pointing at it.
namespace bopopup {

// The width of the screen the pop-up is on (the main screen's while it is on
// none yet).
double screenWidth(const ui::Window& popup);

// Sets the background's arrow point and the frame, origin rounded down and
// size rounded up, with display; the shadow is switched off and on again so
// that it follows the new shape.
void setArrowFrame(VMBOPopupDlg& popup, const ui::Rect& frame, const ui::Point& arrow);

// Places a list pop-up of content height `contentHeight` beside the button
// whose tip is `anchor` (a button `buttonLength` wide) over the main window
// `mainFrame`: no taller than the main window; centred on the anchor when the
// main window leaves room on both sides, otherwise aligned with the main
// window's nearer edge; right of the anchor, or left of the button when it
// would pass the screen's right edge.
void placeArrowPopup(VMBOPopupDlg& popup, const ui::Point& anchor, float buttonLength, const ui::Rect& mainFrame,
                     double contentHeight);

// Where the bubble's box starts on the left: after the arrow when the arrow
// points left, otherwise at 0. Lists stand inside the box so that they cover
// neither the arrow nor the outline.
double boxLeft(const VMBOPopupDlg& popup);

} // namespace bopopup
