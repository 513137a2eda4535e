#include "devices/test/FakeDisplayBackend.h"

#include <algorithm>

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

bool FakeDisplayBackend::activateProcess(int32_t pid)
{
    std::lock_guard lock(m_mutex);
    m_activated.push_back(pid);
    auto owned = std::ranges::find(m_windows, pid, &WindowDescription::ownerPID);
    if (owned == m_windows.end())
        return false;
    std::rotate(m_windows.begin(), owned, owned + 1);
    return true;
}

std::vector<int32_t> FakeDisplayBackend::activatedProcesses()
{
    std::lock_guard lock(m_mutex);
    return m_activated;
}

} // namespace devices::test
