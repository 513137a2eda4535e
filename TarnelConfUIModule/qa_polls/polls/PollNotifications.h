#pragma once

// The process notifications of polls (default center, no sender).
// Documents arrived or changed; no userInfo.
inline constexpr const char* kOnPollingDocReceived = "onPollingDocReceived";
// A poll's counts changed; userInfo {kPollIdKey}.
inline constexpr const char* kOnPollingResultUpdated = "onPollingResultUpdated";
// A request failed; userInfo {kPollIdKey, kPollRetKey}.
inline constexpr const char* kOnPollFetchFailed = "onPollFetchFailed";
inline constexpr const char* kOnPollLaunchFailed = "onPollLaunchFailed";
inline constexpr const char* kOnPollEndFailed = "onPollEndFailed";
inline constexpr const char* kOnPollSubmitFailed = "onPollSubmitFailed";
inline constexpr const char* kOnPollShareFailed = "onPollShareFailed";
inline constexpr const char* kOnPollStopShareFailed = "onPollStopShareFailed";
inline constexpr const char* kPollIdKey = "key_poll_id";
inline constexpr const char* kPollRetKey = "key_poll_ret";
