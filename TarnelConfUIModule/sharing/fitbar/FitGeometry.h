#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/Forward.h"
#include "ui/Geometry.h"

// The arithmetic of placing the floating pair on the screens: rounding as
// the placement rules ask, clamping a rectangle into another, the screens'
// frames and the menu bar's allowance on one screen.
namespace fitgeom {

// Rounded to a 32-bit float, as the placement rules compute.
inline double single(double value) { return static_cast<float>(value); }
// Converted to an integer toward zero.
inline double truncated(double value) { return static_cast<double>(static_cast<int64_t>(value)); }

// `rect` moved (not resized) so that it lies inside `bounds` where it fits;
// the far edges win when it is larger.
ui::Rect clampRectInto(ui::Rect rect, const ui::Rect& bounds);
// The screen's frame; the zero rectangle without a screen.
ui::Rect frameOf(const std::shared_ptr<ui::Screen>& screen);
// The height the menu bar takes on the screen; 0 where it does not show.
double menuBarAllowance(const std::shared_ptr<ui::Screen>& screen);
// The height of the application's main menu bar (0 without one).
double mainMenuBarHeight();
// Whether some screen's frame holds all of `rect`.
bool anyScreenContains(const ui::Rect& rect);
// Whether the point lies in one of the frames (edges included).
bool pointInFrames(ui::Point point, const std::vector<ui::Rect>& frames);
std::vector<ui::Rect> screenFrames();
// For a pair whose toolbar (`toolbarWidth`) is wider than its status window
// (frame x `x`, width `width`): the x that brings the toolbar's left edge
// onto the screen's when it would stick out on the left; `x` otherwise.
double keepToolbarLeftEdgeOn(const ui::Rect& screen, double x, double width, double toolbarWidth);

} // namespace fitgeom
