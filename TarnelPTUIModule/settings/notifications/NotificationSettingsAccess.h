#pragma once

#include <memory>

class VMNotificationSettingHelper;
class VMNotificationsView;

// How the windows around the notification settings reach them: the chat
// manager's settings object, and the Settings window's notifications tab.
namespace notification_settings {

// The chat manager's notification settings object; null without one.
std::shared_ptr<VMNotificationSettingHelper> notifySettingHelper();
// The Settings window's notifications tab; null before the window has one.
std::shared_ptr<VMNotificationsView> notificationsTab();

} // namespace notification_settings
