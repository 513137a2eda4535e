#pragma once

// Keys of the settings store, section "PT", that the modules name. Both
// modules and the business layer read the same items, so the spellings are
// binding.

// Application context, section "PT".
inline constexpr const char* kProductDomainKey = "conf.webserver";
// The service's launch site, which both modules use while kProductDomainKey is unset.
inline constexpr const char* kBuiltInProductDomain = "https://launcher.pelto.vela.us";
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

// Items other windows pass to the facade's generic accessors (booleans of the
// application context unless marked), with what their readers take when the
// item is missing.
inline constexpr const char* kEnterFullscreenWhenViewShareKey = "VelaEnterFullscreenWhenViewShare";           // YES
inline constexpr const char* kEnterMaxWndWhenViewShareKey = "VelaEnterMaxWndWhenViewShare";                   // NO
inline constexpr const char* kEnterFullscreenWhenStartMeetingKey = "VelaEnterFullscreenWhenStartMeeting";     // NO
inline constexpr const char* kEnterFullscreenWhenDualMonitorSettedKey = "VelaEnterFullscreenWhenDualMonitorSetted"; // NO
inline constexpr const char* kFitToWindowViewShareKey = "VelaFitToWindowViewShare";                           // YES
inline constexpr const char* kMirrorEffectKey = "VelaMirrorEffect";                                           // YES
inline constexpr const char* kRemindMeWhenLeaveMeetingKey = "VelaRemindMeWhenLeaveMeeting";                   // YES
inline constexpr const char* kVelaAutoCopyInvitationURLKey = "VelaAutoCopyInvitationURL";                     // NO
inline constexpr const char* kRetinaShareKey = "VelaRetinaShare";                                             // NO
inline constexpr const char* kEnableShareVelaWindowsKey = "VelaEnableShareVelaWindows";                       // NO
inline constexpr const char* kEnableShow49WallViewKey = "VelaEnableShow49WallViewKey";                        // NO
inline constexpr const char* kForceEnableVideoVirtualBackgroundKey = "VelaForceEnableVideoVirtualBackground"; // NO
inline constexpr const char* kStereoKey = "VelaStereo";                                                       // NO
inline constexpr const char* kShowIconInMenuBarKey = "VelaShowIconInMenuBar";                                 // YES
inline constexpr const char* kShouldShowSharingWithSplitViewKey = "VelaShouldShowSharingWithSplitView";       // YES
inline constexpr const char* kAccessibilityGlobalShortcutsKey = "VelaAccessibilityGlobalShortcuts";           // NO
// Missing: the business layer's value for the account.
inline constexpr const char* kAccessibilityNotAllowAutoHiddenKey = "VelaAccessibilityNotAllowAutoHidden";
// A 32-bit integer; values of 0 or less are ignored.
inline constexpr const char* kClosedCaptionFontSizeKey = "VelaClosedCaptionFontSize";

// Application property data, section "PT".
inline constexpr const char* kGeneralSettingsKey = "com.vela.pt.settings.general";
inline constexpr const char* kLaunchActionKey = "com.vela.client.launchAction";
inline constexpr const char* kSettingsAccountAppearedKey = "VMSettingsAccountAppeared";
inline constexpr const char* kEnableRemindMeetingTimeKey = "com.vela.conf.enable.remind.meeting.time";
inline constexpr const char* kRemindMeetingThresholdKey = "com.vela.conf.threshold.to.remind.meeting.time";

// User defaults.
inline constexpr const char* kUserSelectLanguageKey = "User Select Language Identify";
inline constexpr const char* kFollowSystemLanguage = "follow system language";
inline constexpr const char* kExitMeetingRemindKey = "ExitMeetingRemindKey";

// A boolean item of the application context with what every reader takes
// while it is unset. Both modules read these through
// PTSettingsStore::readBool(setting), so that a participant who never opened
// the settings window gets the same answer on both sides.
struct PTBoolSetting {
    const char* key;
    bool whenUnset;
};
inline constexpr PTBoolSetting kEnterFullscreenWhenViewShare { kEnterFullscreenWhenViewShareKey, true };
inline constexpr PTBoolSetting kEnterMaxWndWhenViewShare { kEnterMaxWndWhenViewShareKey, false };
inline constexpr PTBoolSetting kShouldShowSharingWithSplitView { kShouldShowSharingWithSplitViewKey, true };
inline constexpr PTBoolSetting kRemindMeWhenLeaveMeeting { kRemindMeWhenLeaveMeetingKey, true };
inline constexpr PTBoolSetting kShowIconInMenuBar { kShowIconInMenuBarKey, true };
