#pragma once

#include <compare>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// A system version: major.minor.patch.
struct OperatingSystemVersion {
    int64_t majorVersion { 0 };
    int64_t minorVersion { 0 };
    int64_t patchVersion { 0 };

    // "10.15.7", "10.9" (patch 0), "11"; missing parts are 0 and a part that
    // is not a number ends the version there. nullopt when no part is a number.
    static std::optional<OperatingSystemVersion> parse(std::string_view text);
    // "10.15.7"; the patch is left out when it is 0 ("10.9").
    std::string toString() const;

    auto operator<=>(const OperatingSystemVersion&) const = default;
};

// Facts about the running system that programs branch on, with the values of
// a current desktop by default and settable so that tests and the stand-in
// host can play every side of a branch.
class SystemInfo final {
public:
    static constexpr OperatingSystemVersion kDefaultVersion { 10, 15, 7 };

    static SystemInfo* shared();

    OperatingSystemVersion operatingSystemVersion() const;
    void setOperatingSystemVersion(OperatingSystemVersion version);
    bool isOperatingSystemAtLeastVersion(OperatingSystemVersion version) const;
    // The product version text the system reports ("10.15.7"); nullopt when the
    // system cannot tell (as when its version file is unreadable).
    std::optional<std::string> productVersion() const;
    void setProductVersionAvailable(bool available);

    // The version number of the window-system framework this system version
    // ships (1561 on 10.13, 1671 on 10.14), as programs compare it to choose
    // between old and new behaviour of the framework.
    double appKitVersionNumber() const;

    // Keyboard navigation reaches every control (off by default).
    bool isFullKeyboardAccessEnabled() const;
    void setFullKeyboardAccessEnabled(bool enabled);
    // A screen reader is running (off by default).
    bool isScreenReaderEnabled() const;
    void setScreenReaderEnabled(bool enabled);
    // The application may record the screen (granted by default).
    bool isScreenRecordingPermitted() const;
    void setScreenRecordingPermitted(bool permitted);
    // The user asked for less motion (off by default).
    bool shouldReduceMotion() const;
    void setReduceMotion(bool reduce);

    // The machine has a touch bar the application may fill (off by default:
    // most machines have none).
    bool isTouchBarAvailable() const;
    void setTouchBarAvailable(bool available);

private:
    mutable std::mutex m_mutex;
    OperatingSystemVersion m_version { kDefaultVersion };
    bool m_productVersionAvailable { true };
    bool m_fullKeyboardAccess { false };
    bool m_screenReader { false };
    bool m_screenRecording { true };
    bool m_reduceMotion { false };
    bool m_touchBarAvailable { false };
};

} // namespace ui
