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
    // Brings forward a process that owns one of the windows set: the first
    // of its windows moves to the front. Each process asked is kept.
    bool activateProcess(int32_t pid) override;
    std::vector<int32_t> activatedProcesses();

private:
    std::mutex m_mutex;
    std::vector<DisplayDescription> m_displays;
    std::vector<WindowDescription> m_windows;
    std::vector<int32_t> m_activated;
};

} // namespace devices::test
