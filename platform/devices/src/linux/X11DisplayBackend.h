#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "devices/DisplayBackend.h"

struct _XDisplay;

namespace devices {

// The X server's displays (its RandR monitors, the primary one being the
// main display) and its client windows (from the window manager's stacking
// list). Coordinates are moved so that the main display's top left is the
// origin. Without a display to open there are no displays and no windows.
class X11DisplayBackend final : public DisplayBackend {
public:
    // The display named by DISPLAY, unless another name is given.
    explicit X11DisplayBackend(std::optional<std::string> displayName = std::nullopt);
    ~X11DisplayBackend() override;

    bool isConnected() const { return m_display != nullptr; }

    std::vector<DisplayDescription> displays() override;
    std::vector<WindowDescription> windows() override;
    bool activateProcess(int32_t pid) override;

private:
    std::vector<DisplayDescription> monitors();
    std::vector<unsigned long> clientWindows();
    std::optional<WindowDescription> describe(unsigned long window, const ui::Point& origin);

    std::mutex m_mutex;
    _XDisplay* m_display { nullptr };
};

} // namespace devices
