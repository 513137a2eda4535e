/*
 * Keeps one constant table of the Settings tabs and answers two lookups over it by scanning from
 * the top: identifier to row, and number to identifier. Results point into static storage, so
 * callers may keep them without owning anything.
 */
#include "settings/window/SettingTabs.h"

#include <array>

#include "ui/ImageNames.h"

namespace setting_tabs {
namespace {

constexpr std::array<SettingTab, 10> kTabs { {
    { kGeneral, 0, "General", ui::ImageName::PreferencesGeneral, "General" },
    { kAudio, 1, " Audio ", "setting_audio", "Audio" },
    { kVideo, 2, " Video ", "setting_video", "Video" },
    { kFeedback, 3, "Feedback", "setting_feedback", "Feedback" },
    { kRecord, 4, "Recording", "setting_recording", "Recording" },
    { kAccount, 5, "Advanced Features", "setting_account", "Account" },
    { kStatistic, 6, "Statistics", "setting_statistics", "Statistics" },
    { kVirtualBackground, 7, "Virtual Background", "setting_background", "Virtual Background" },
    { kNotifications, 8, "LN_Setting_Tool_Item_Instant_Messgae_19895", "setting_notification",
      "LN_Instant_Message_Title_19895" },
    { kAccessibility, -1, "Accessibility", "setting_accessibility", "Accessibility" },
} };

} // namespace

const SettingTab* tabWithIdentifier(std::string_view identifier)
{
    for (const SettingTab& tab : kTabs)
        if (tab.identifier == identifier)
            return &tab;
    return nullptr;
}

std::string_view identifierOfIndex(int index)
{
    // The sign check keeps rows marked -1 out of reach by number. Index 7 gives
    // "virtual_background", while -1 gives an empty view; without the check it would match the
    // accessibility row.
    for (const SettingTab& tab : kTabs)
        if (tab.index >= 0 && tab.index == index)
            return tab.identifier;
    return {};
}

} // namespace setting_tabs
