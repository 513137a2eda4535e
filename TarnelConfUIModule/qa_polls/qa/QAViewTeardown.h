#pragma once

namespace ui {
class View;
} // namespace ui

// Empties a Q&A view at its clean-up: every control among its subviews stops
// acting (target and action cleared), then every subview is removed.
void removeQASubviewsDisarmingControls(ui::View& holder);
