#pragma once

#include <string_view>

// The tabs of the Settings window: identifier, index for opening by number
// (-1: none), toolbar label and image, and window title. "virtual_background"
// shows the video pane.
struct SettingTab {
    std::string_view identifier;
    int index;
    std::string_view label;
    std::string_view image;
    std::string_view title;
};

namespace setting_tabs {

constexpr std::string_view kGeneral = "general";
constexpr std::string_view kAudio = "audio";
constexpr std::string_view kVideo = "video";
constexpr std::string_view kFeedback = "feedback";
constexpr std::string_view kRecord = "record";
constexpr std::string_view kAccount = "account";
constexpr std::string_view kStatistic = "statistic";
constexpr std::string_view kVirtualBackground = "virtual_background";
constexpr std::string_view kNotifications = "notifications";
constexpr std::string_view kAccessibility = "accessibility";

// Null for an identifier of no tab.
const SettingTab* tabWithIdentifier(std::string_view identifier);
// The identifier of an index; "" for an index of no tab.
std::string_view identifierOfIndex(int index);

} // namespace setting_tabs
