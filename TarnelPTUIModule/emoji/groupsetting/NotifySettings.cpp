/*
 * Reaches the notification rules through the chat manager anew on each call, so no pointer is kept
 * between calls.
 */
#include "emoji/groupsetting/NotifySettings.h"

#include "core/PTManagers.h"
#include "messaging/VMChatMgr.h"
#include "settings/VMNotificationSettingHelper.h"

namespace group_setting {

std::shared_ptr<VMNotificationSettingHelper> notifySettingHelper()
{
    auto chats = ptmanagers::chatMgr();
    return chats ? chats->notifySettingHelper() : nullptr;
}

} // namespace group_setting
