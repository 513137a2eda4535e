/*
 * Gives the status menus their grey text style, the age of the running snooze and a route to the
 * settings window through the login controller.
 */
#include "settings/presence/PresenceMenuSupport.h"

#include "base/Date.h"
#include "core/PTManagers.h"
#include "mainwindow/VPMainWindowController.h"
#include "signin/VPLoginWindowController.h"
#include "ui/Color.h"
#include "ui/Font.h"

namespace presence_menu {

ui::AttributedString infoTitle(const std::string& text)
{
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFontOfSize(12);
    attributes.foregroundColor = ui::Color::colorWithSRGBRed(138 / 255.0, 138 / 255.0, 158 / 255.0, 1);
    return ui::AttributedString(text, attributes);
}

int64_t secondsSinceSnoozeStart()
{
    auto main = ptmanagers::mainWindowController();
    if (!main || !main->snnozeStartTime())
        return 0;
    // The interval to a past date is negative, hence the minus sign; the cast drops the fraction,
    // so 90.7 seconds gives 90.
    return static_cast<int64_t>(-main->snnozeStartTime()->timeIntervalSinceNow());
}

void openNotificationSettings(int index)
{
    if (auto login = ptmanagers::loginController())
        login->openSettingWindow(index);
}

} // namespace presence_menu
