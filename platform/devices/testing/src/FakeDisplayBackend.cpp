/*
 * Hands out displays, windows and window pictures that a test has set, under one mutex. It also
 * records which processes were asked to activate and how many pictures were requested, so a test
 * can check the calls made.
 */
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
    // Recorded before the window search, so failed requests are listed too.
    m_activated.push_back(pid);
    auto owned = std::ranges::find(m_windows, pid, &WindowDescription::ownerPID);
    if (owned == m_windows.end())
        return false;
    // Moves the process's first window to the front and keeps the others in order: 40, 41, 42
    // becomes 42, 40, 41.
    std::rotate(m_windows.begin(), owned, owned + 1);
    return true;
}

std::vector<int32_t> FakeDisplayBackend::activatedProcesses()
{
    std::lock_guard lock(m_mutex);
    return m_activated;
}

void FakeDisplayBackend::setWindowImage(uint32_t number, std::shared_ptr<ui::Image> image)
{
    std::lock_guard lock(m_mutex);
    // A null image removes the entry.
    if (image)
        m_images[number] = std::move(image);
    else
        m_images.erase(number);
}

std::shared_ptr<ui::Image> FakeDisplayBackend::windowImage(uint32_t number)
{
    std::lock_guard lock(m_mutex);
    // Requests without a picture count as well.
    ++m_imageRequests;
    auto found = m_images.find(number);
    return found == m_images.end() ? nullptr : found->second;
}

size_t FakeDisplayBackend::windowImageRequests()
{
    std::lock_guard lock(m_mutex);
    return m_imageRequests;
}

} // namespace devices::test
