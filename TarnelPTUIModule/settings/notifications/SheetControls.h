#pragma once

#include <string>

#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/TextField.h"

// The controls the chat settings' sheets are made of.
namespace sheet_controls {

// A label: not editable, borderless, without background, left-aligned.
ui::TextFieldRef label(const ui::Rect& frame, const std::string& text, const ui::FontRef& font);
// A push button with the rounded bezel.
ui::ButtonRef button(const ui::Rect& frame, const std::string& title);

} // namespace sheet_controls
