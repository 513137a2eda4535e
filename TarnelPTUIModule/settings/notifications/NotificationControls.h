#pragma once

#include <string>
#include <string_view>

#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/View.h"

// The controls the notifications tab's boxes are made of, and the check
// boxes they keep in the user defaults.
namespace notification_controls {

constexpr double kCheckBoxFontSize = 14;
constexpr double kPushButtonFontSize = 13;

// Localized titles; each control is added to `parent` at `frame`.
ui::ButtonRef addCheckBox(const ui::ViewRef& parent, std::string_view key, const ui::Rect& frame);
ui::ButtonRef addRadioButton(const ui::ViewRef& parent, std::string_view key, const ui::Rect& frame, long tag);
ui::ButtonRef addPushButton(const ui::ViewRef& parent, std::string_view key, const ui::Rect& frame);
// A borderless, non-editable label with a clear background.
ui::TextFieldRef addLabel(const ui::ViewRef& parent, std::string_view key, const ui::Rect& frame, double fontSize);

double top(const ui::View& view);
double right(const ui::View& view);
bool isOn(const ui::Button& button);
void setOn(ui::Button& button, bool on);

// The button's state from the default's boolean.
void showDefault(ui::Button& button, std::string_view key);
// The default's boolean from the button's state, synchronized.
void storeDefault(const ui::Button& button, std::string_view key);

} // namespace notification_controls
