#pragma once

#include <cstdint>
#include <vector>

#include "base/Value.h"
#include "devices/DisplayBackend.h"

namespace devices {

// Window list options, with the platform's values.
inline constexpr uint32_t kWindowListOptionAll = 0;
inline constexpr uint32_t kWindowListOptionOnScreenOnly = 1u << 0;
inline constexpr uint32_t kWindowListOptionOnScreenAboveWindow = 1u << 1;
inline constexpr uint32_t kWindowListOptionOnScreenBelowWindow = 1u << 2;
inline constexpr uint32_t kWindowListOptionIncludingWindow = 1u << 3;
inline constexpr uint32_t kWindowListExcludeDesktopElements = 1u << 4;

// Keys of a window description dictionary.
inline constexpr const char* kWindowNumberKey = "kCGWindowNumber";
inline constexpr const char* kWindowOwnerPIDKey = "kCGWindowOwnerPID";
inline constexpr const char* kWindowOwnerNameKey = "kCGWindowOwnerName";
inline constexpr const char* kWindowNameKey = "kCGWindowName";
inline constexpr const char* kWindowBoundsKey = "kCGWindowBounds";
inline constexpr const char* kWindowIsOnscreenKey = "kCGWindowIsOnscreen";
inline constexpr const char* kWindowLayerKey = "kCGWindowLayer";
inline constexpr const char* kWindowAlphaKey = "kCGWindowAlpha";

// The window server's answers about displays and windows. Window ids are the
// window server's numbers; rectangles are in its global space (DisplayBackend.h).
// The windows are this process's own windows (asked on the main thread), in
// front of those of other processes that the backend lists.
class DisplayServices {
public:
    static std::vector<uint32_t> activeDisplayList();
    // 0 when no display exists.
    static uint32_t mainDisplayID();
    // The zero rectangle for an unknown display.
    static ui::Rect displayBounds(uint32_t displayID);
    // The displays that `rect` intersects, at most `maxDisplays`, in list order.
    static std::vector<uint32_t> displaysWithRect(const ui::Rect& rect, uint32_t maxDisplays);

    // Window numbers, front to back, chosen by the options (relative to
    // `relativeToWindow` for the above, below and including options).
    static std::vector<uint32_t> windowList(uint32_t options, uint32_t relativeToWindow = 0);
    // Their description dictionaries.
    static base::Array windowInfoList(uint32_t options, uint32_t relativeToWindow = 0);
    // Descriptions of the given windows that exist, in the order asked.
    static base::Array windowDescriptions(const std::vector<uint32_t>& windowNumbers);

    // A picture of a window as it shows now: this process's windows drawn by
    // the window system, another's from the window server. Null for an
    // unknown window or one the window server gives no picture of.
    static std::shared_ptr<ui::Image> windowImage(uint32_t windowNumber);

    // Brings a process's windows to the front: this process's by activating
    // the application, another's through the window server. False when the
    // process has no window to bring forward.
    static bool bringProcessToFront(int32_t pid);
    // Bounds dictionaries {"X", "Y", "Width", "Height"}; false for a malformed one.
    static base::Dictionary dictionaryFromRect(const ui::Rect& rect);
    static bool rectFromDictionary(const base::Dictionary& dictionary, ui::Rect& rect);
};

} // namespace devices
