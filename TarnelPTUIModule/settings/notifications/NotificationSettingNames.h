/*
 * Shared strings that keep posters and observers, and readers and writers of the user defaults, on
 * one spelling; kVoicePromptKey and kChatMessageReminderKey each serve as both a default's key and
 * a notification name.
 */
#pragma once

// Notifications and keys of the chat notification settings on the default center.
constexpr const char* kNotiSettingDndStatus = "SettingDndStatusNotification";
constexpr const char* kDndSwitchKey = "DndSwitch";
// Its value travels as a string, "0" for instance, not as a number.
constexpr const char* kDurationKey = "Duration";
constexpr const char* kNotiSettingGroupNotification = "SettingGroupNotification";
constexpr const char* kNotiMuteNotifications = "MuteNotifications";
constexpr const char* kVoicePromptKey = "VoicePrompt";
constexpr const char* kChatMessageReminderKey = "ChatMessageReminder";
constexpr const char* kBounceApplicationSettingKey = "BounceApplicationSetting";
constexpr const char* kBounceTypeKey = "BounceType";
constexpr const char* kShowCodeSnippetKey = "kVPSettingShowCodeSnippet";
constexpr const char* kShowLinkPreviewKey = "kVPSettingShowLinkPreview";
