#pragma once

// Keys of the settings store that the pre-meeting module names itself. The
// in-meeting module and the business layer read the same items, so the
// spellings are binding.

// Application context, section "PT".
inline constexpr const char* kProductDomainKey = "conf.webserver";
inline constexpr const char* kLarkspanAPIDomainKey = "conf.server.larkspanapi";
inline constexpr const char* kPTLoginStatusKey = "pt_login_status";
inline constexpr const char* kEnableDualMonitorKey = "VMEnableDualMonitor";
inline constexpr const char* kDualMonitorKey = "VelaDualMonitor";
inline constexpr const char* kMicSpeakerMuteOnEntryKey = "VMMicSpeakerMuteOnEntry";
inline constexpr const char* kAutoFitWindowViewingSharingKey = "AutoFitWindow4ViewingSharing";
inline constexpr const char* kAutoFullscreenStartingVideoKey = "AutoFullscreenWhenStartingVideo";
inline constexpr const char* kAutoCopyInvitationURLKey = "AutoCopyInvitationURL";
inline constexpr const char* kEnableShareRecordFileKey = "VMEnableShareRecordFile";
inline constexpr const char* kEnableShowUserNameKey = "VMEnableShowUserName";
inline constexpr const char* kUseSystemNotificationKey = "VelaUseSystemNotification";
inline constexpr const char* kSDKFeedbackURLKey = "VelaSDKFeedbackURL";
inline constexpr const char* kIsOnPremVersionKey = "com.meeting.client.isonpremversion";
// A raw item of the application context (no section).
inline constexpr const char* kOnPremFeatureValueKey = "ON_PREM_FEATURE_VALUE_DB";

// Application property data, section "PT".
inline constexpr const char* kGeneralSettingsKey = "com.vela.pt.settings.general";
inline constexpr const char* kLaunchActionKey = "com.vela.client.launchAction";
inline constexpr const char* kSettingsAccountAppearedKey = "VMSettingsAccountAppeared";
inline constexpr const char* kEnableRemindMeetingTimeKey = "com.vela.conf.enable.remind.meeting.time";
inline constexpr const char* kRemindMeetingThresholdKey = "com.vela.conf.threshold.to.remind.meeting.time";

// User defaults.
inline constexpr const char* kUserSelectLanguageKey = "User Select Language Identify";
inline constexpr const char* kFollowSystemLanguage = "follow system language";
