/*
 * Reaches the notification settings object through the chat manager, and the notifications tab
 * through the login controller's settings window. A link of either chain can be missing, so
 * callers must test the result for null at each use.
 */
#include "settings/notifications/NotificationSettingsAccess.h"

#include "core/PTManagers.h"
#include "messaging/VMChatMgr.h"
#include "settings/VMSettingWindowController.h"
#include "settings/notifications/VMNotificationsView.h"
#include "settings/window/SettingTabs.h"
#include "signin/VPLoginWindowController.h"

namespace notification_settings {

std::shared_ptr<VMNotificationSettingHelper> notifySettingHelper()
{
    auto chat = ptmanagers::chatMgr();
    return chat ? chat->notifySettingHelper() : nullptr;
}

std::shared_ptr<VMNotificationsView> notificationsTab()
{
    auto login = ptmanagers::loginController();
    VMSettingWindowController* settings = login ? login->settingWindowController() : nullptr;
    if (!settings)
        return nullptr;
    // The cast also gives null when the view found is of another type.
    return std::dynamic_pointer_cast<VMNotificationsView>(settings->getSettingViewWithIdentifier(setting_tabs::kNotifications));
}

} // namespace notification_settings
