#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/AttributedString.h"

// What the presence and do-not-disturb menus share: the small grey look of
// their information lines, the snooze's age and the way to the notification
// settings.
namespace presence_menu {

// A line of information: the system font of 12 points in sRGB (138, 138, 158).
ui::AttributedString infoTitle(const std::string& text);
// Whole seconds since the main window's snooze started; 0 before any snooze.
int64_t secondsSinceSnoozeStart();
// The Settings window at its notifications tab.
void openNotificationSettings(int index);

} // namespace presence_menu
