#include "devices/test/FakeDisplayBackend.h"

namespace devices::test {

void FakeDisplayBackend::setDisplays(std::vector<DisplayDescription> displays)
{
    std::lock_guard lock(m_mutex);
    m_displays = std::move(displays);
}

void FakeDisplayBackend::setWindows(std::vector<WindowDescription> windows)
{
    std::lock_guard lock(m_mutex);
    m_windows = std::move(windows);
}

std::vector<DisplayDescription> FakeDisplayBackend::displays()
{
    std::lock_guard lock(m_mutex);
    return m_displays;
}

std::vector<WindowDescription> FakeDisplayBackend::windows()
{
    std::lock_guard lock(m_mutex);
    return m_windows;
}

} // namespace devices::test
