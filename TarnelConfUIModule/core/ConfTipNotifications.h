#pragma once

// The request that the pre-meeting module show a tip, and its userInfo keys.
constexpr const char* kNotiConfPoppingUpTipRequest = "Noti_ConfPoppingUpTipRequest";
constexpr const char* kParamConfPoppingUpTipMessage = "Param_ConfPoppingUpTipMessage";
constexpr const char* kParamConfPoppingUpTipType = "Param_ConfPoppingUpTipType";
