#pragma once

// Names of the system's own images, with the platform's values; they are
// looked up as any image is (Image::imageNamed), and show as named
// placeholders where the system's artwork is missing.
namespace ui::ImageName {
constexpr const char* ApplicationIcon = "NSApplicationIcon";
constexpr const char* ActionTemplate = "NSActionTemplate";
constexpr const char* IconViewTemplate = "NSIconViewTemplate";
constexpr const char* TouchBarCommunicationAudioTemplate = "NSTouchBarCommunicationAudioTemplate";
constexpr const char* TouchBarCommunicationVideoTemplate = "NSTouchBarCommunicationVideoTemplate";
constexpr const char* TouchBarRecordStopTemplate = "NSTouchBarRecordStopTemplate";
constexpr const char* TouchBarPlayTemplate = "NSTouchBarPlayTemplate";
constexpr const char* TouchBarPauseTemplate = "NSTouchBarPauseTemplate";
constexpr const char* TouchBarEnterFullScreenTemplate = "NSTouchBarEnterFullScreenTemplate";
constexpr const char* TouchBarExitFullScreenTemplate = "NSTouchBarExitFullScreenTemplate";
constexpr const char* PreferencesGeneral = "NSPreferencesGeneral";
} // namespace ui::ImageName
