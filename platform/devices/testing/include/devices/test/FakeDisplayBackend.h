#pragma once

#include <map>
#include <memory>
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
    // The picture a window gives (null: none); every picture asked for is counted.
    void setWindowImage(uint32_t number, std::shared_ptr<ui::Image> image);
    std::shared_ptr<ui::Image> windowImage(uint32_t number) override;
    size_t windowImageRequests();

private:
    std::mutex m_mutex;
    std::vector<DisplayDescription> m_displays;
    std::vector<WindowDescription> m_windows;
    std::vector<int32_t> m_activated;
    std::map<uint32_t, std::shared_ptr<ui::Image>> m_images;
    size_t m_imageRequests { 0 };
};

} // namespace devices::test
