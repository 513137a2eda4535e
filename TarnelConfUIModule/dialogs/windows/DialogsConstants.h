#pragma once

// Notifications the meeting dialogs post, and the keys of their userInfo.

// The feedback typed in the leave window, for the pre-meeting module to send on.
constexpr const char* kNotiConfNotifyPTSendFeedback = "Noti_ConfNotifyPTSendFeedback";
constexpr const char* kParamConfNotifyPTSendFeedback = "Param_ConfNotifyPTSendFeedback";
