/*
 * Gives posters and observers one shared spelling for each name. The constants have internal
 * linkage, so several source files can include them without a clash, but equal names may then have
 * different addresses: compare them by text, not by pointer.
 */
#pragma once

// Notifications the Settings window posts and observes on the default center.
constexpr const char* kNotiDualMonitor = "Noti_DualMonitor";
constexpr const char* kNotiConfParam = "Noti_Conf_Param";
constexpr const char* kNotiPTOnSendFeedback = "Noti_PT_OnSendFeedback";
constexpr const char* kNotiConferenceObjectWillDestroy = "Noti_ConferenceObjectWillDestroy";
constexpr const char* kNotiAutoJoinAudio = "Noti_Auto_Join_Audio";
constexpr const char* kNotiConfChangeCamera = "Noti_Conf_Change_Camera";
constexpr const char* kNotiConfChangeSpeaker = "Noti_Conf_Change_Speaker";
constexpr const char* kNotiConfChangeMic = "Noti_Conf_Change_Mic";
constexpr const char* kNotiMyVideoDeviceRunStarted = "Noti_MyVideoDeviceRunStarted";
constexpr const char* kNotiVideoVirtualBkImageDidDownloaded = "Noti_VideoVirtualBkImageDidDownloaded";
constexpr const char* kNotiPTRequestConfExitFullScreen = "Noti_PTRequestConfExitFullScreen";
constexpr const char* kNotiOpenBrowser = "Noti_Open_Browser";
constexpr const char* kNotiConfParam2 = "Noti_Conf_Param2";
// This text starts with "kNoti", unlike its neighbours, so use the constant rather than spelling
// the name by analogy with them.
constexpr const char* kNotiConfParam3 = "kNoti_Conf_Param3";
constexpr const char* kNotiAudioErrorNoCallback = "Noti_Audio_Error_No_Callback";
constexpr const char* kParamDeviceId = "Param_Device_Id";
constexpr const char* kParamDeviceName = "Param_Device_Name";
