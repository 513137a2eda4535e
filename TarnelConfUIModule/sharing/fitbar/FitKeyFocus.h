#pragma once

#include "ui/Forward.h"

// Keyboard focus in the two floating panels (the status bar and the floating
// toolbar): Tab walks the buttons of one panel and, past its last (or with
// Shift before its first), moves on to the other panel.
namespace fitbar {

// Makes `window` key, and the button of `content` at (x, 10) first
// responder when it is a visible button.
void selectKeyViewAt(ui::Window& window, const ui::ViewRef& content, double x);
// The x of the last button of `content`: 10 points before its right edge.
double lastKeyViewX(const ui::ViewRef& content);
// Whether the key-down is a Tab (YES in `reverse` with Shift) that leaves the
// panel: the first responder is the panel's last button (its first with Shift).
bool tabLeavesPanel(const ui::Window& window, const ui::ViewRef& content, const ui::Event& event, bool& reverse);

} // namespace fitbar
