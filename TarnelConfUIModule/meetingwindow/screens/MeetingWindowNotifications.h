#pragma once

// Notifications the meeting window's screens observe.
constexpr const char* kNotiVideoOnOffInSharingOnly = "Noti_Video_OnOff_InSharingOnly";
