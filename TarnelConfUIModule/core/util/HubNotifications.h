#pragma once

#include "core/ConfTipNotifications.h"

// Names of the notifications the hub observes and posts.
constexpr const char* kNotiConfReady = "Noti_ConfReady";
constexpr const char* kNotiSDKConfReady = "Noti_SDK_Conf_Ready";
