/*
 * Gives the breakout dialogs' views one shared palette, built through inline functions on request.
 */
#pragma once

#include "ui/Color.h"

// The colours of the breakout dialogs (calibrated).
namespace bo_colors {

inline ui::ColorRef label() { return ui::Color::colorWithCalibratedRed(0.23, 0.24, 0.25, 1); }
inline ui::ColorRef leavingArrow() { return ui::Color::colorWithCalibratedRed(0.97, 0.24, 0.26, 1); }
inline ui::ColorRef joiningArrow() { return ui::Color::colorWithCalibratedRed(0.32, 0.78, 0.14, 1); }
inline ui::ColorRef bigTile() { return ui::Color::colorWithCalibratedRed(0.82, 0.83, 0.84, 1); }
inline ui::ColorRef smallTile() { return ui::Color::colorWithCalibratedRed(0.66, 0.67, 0.68, 1); }
// The only colour here that is not fully opaque: what lies behind the dialog shows faintly through
// its card.
inline ui::ColorRef background() { return ui::Color::colorWithCalibratedRed(0.95, 0.95, 0.95, 0.95); }

} // namespace bo_colors
