#pragma once

#include <mutex>
#include <vector>

#include "devices/DisplayBackend.h"

namespace devices::test {

// Displays and windows a test sets.
class FakeDisplayBackend final : public DisplayBackend {
public:
    void setDisplays(std::vector<DisplayDescription> displays);
    // Front to back.
    void setWindows(std::vector<WindowDescription> windows);

    std::vector<DisplayDescription> displays() override;
    std::vector<WindowDescription> windows() override;

private:
    std::mutex m_mutex;
    std::vector<DisplayDescription> m_displays;
    std::vector<WindowDescription> m_windows;
};

} // namespace devices::test
