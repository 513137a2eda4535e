#pragma once

#include "PTSettingsKeys.h"

// Items of the settings store (section "PT") that only the in-meeting module
// names. The items both modules read are in PTSettingsKeys.h.
inline constexpr const char* kConfRemoteControlAlwaysShowToolbarKey = "VelaRemoteControlAlwaysShowToolbar";
inline constexpr const char* kConfSDKAutoCopyInvitationURLKey = "VelaSDKAutoCopyInvitationURL";
