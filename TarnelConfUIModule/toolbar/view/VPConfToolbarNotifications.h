#pragma once

// What the toolbar's device menus post for the pre-meeting module, which
// selects the device (no name and no identifier: the system's device).
constexpr const char* kNotiConfChangeCamera = "Noti_Conf_Change_Camera";
constexpr const char* kNotiConfChangeSpeaker = "Noti_Conf_Change_Speaker";
constexpr const char* kNotiConfChangeMic = "Noti_Conf_Change_Mic";
constexpr const char* kParamDeviceName = "Param_Device_Name";
constexpr const char* kParamDeviceId = "Param_Device_Id";
