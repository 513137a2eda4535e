#pragma once

#include <memory>

class VMNotificationSettingHelper;

namespace group_setting {

// The stored notification rules: the chat manager's settings object; null
// without a chat manager.
std::shared_ptr<VMNotificationSettingHelper> notifySettingHelper();

} // namespace group_setting
