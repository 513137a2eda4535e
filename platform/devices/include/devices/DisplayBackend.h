#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Forward.h"
#include "ui/Geometry.h"

namespace devices {

// Rectangles of displays and windows are in the window server's global
// space: origin at the top left of the main display, y growing downwards.
struct DisplayDescription {
    uint32_t displayID { 0 };
    ui::Rect bounds;
    bool isMain { false };
    std::string name;
    bool operator==(const DisplayDescription&) const = default;
};

struct WindowDescription {
    uint32_t number { 0 };
    int32_t ownerPID { 0 };
    std::string ownerName;
    std::string name;
    ui::Rect bounds;
    bool isOnscreen { false };
    int32_t layer { 0 };
    // The desktop picture, docks and panels of the desktop itself.
    bool isDesktopElement { false };
    // How opaque the window is drawn, 0 (invisible) to 1.
    double alpha { 1.0 };
    bool operator==(const WindowDescription&) const = default;
};

// Where displays and windows come from: the X server for programs (nothing
// when no display is open), a scripted set for tests.
class DisplayBackend {
public:
    virtual ~DisplayBackend() = default;

    // The main display first.
    virtual std::vector<DisplayDescription> displays() = 0;
    // Front to back.
    virtual std::vector<WindowDescription> windows() = 0;
    // Asks the window server to bring the front window of another process
    // forward and give it the focus; false when the process has no window
    // or the window server cannot.
    virtual bool activateProcess(int32_t pid)
    {
        (void)pid;
        return false;
    }

    // A picture of another process's window as it shows now; null when the
    // window server cannot give one (unknown window, no permission).
    virtual std::shared_ptr<ui::Image> windowImage(uint32_t number)
    {
        (void)number;
        return nullptr;
    }

    static std::shared_ptr<DisplayBackend> current();
    // Null restores the machine's displays.
    static void setBackendForTesting(std::shared_ptr<DisplayBackend> backend);
};

} // namespace devices
