#pragma once

#include "ui/Button.h"

namespace link_button_style {

// The button's title becomes blue and underlined in its own font, and the
// button is sized to fit it.
void styleAsLink(const ui::ButtonRef& button);

} // namespace link_button_style
