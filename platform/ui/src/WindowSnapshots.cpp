/*
 * Saves PNG pictures of windows into the folder named by an environment variable, and does nothing
 * when that is unset or empty. ask() notes a window number and takeAsked() later takes the
 * picture; take() can also be called directly. The last saved bitmap of each window is kept, so an
 * unchanged window produces no new file.
 */
#include "WindowSnapshots.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "base/Log.h"
#include "ui/WindowRenderer.h"

namespace ui {

namespace {

constexpr size_t kMaxTitleLength = 60;

bool isSafe(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
}

// A run of other characters becomes one underscore and the ends are trimmed: "Save as: Report?"
// gives "Save_as_Report". If nothing is left, the name is "window".
std::string safeTitle(std::string_view title)
{
    std::string safe;
    for (char c : title) {
        if (isSafe(c))
            safe += c;
        else if (!safe.empty() && safe.back() != '_')
            safe += '_';
        // Each step adds at most one character, so the result never exceeds the limit.
        if (safe.size() >= kMaxTitleLength)
            break;
    }
    // No hidden files, no names of "." or "..", no dangling separators.
    while (!safe.empty() && (safe.back() == '_' || safe.back() == '.'))
        safe.pop_back();
    while (!safe.empty() && (safe.front() == '.' || safe.front() == '_'))
        safe.erase(safe.begin());
    return safe.empty() ? "window" : safe;
}

bool writeFile(const std::filesystem::path& path, const base::Bytes& data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

} // namespace

std::filesystem::path WindowSnapshots::directory()
{
    const char* value = std::getenv(kDirectoryVariable);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

std::string WindowSnapshots::fileName(uint64_t sequence, std::string_view title)
{
    char number[24];
    // Pads to four digits, so number 7 with the title "Notes" gives "0007-Notes.png" and names
    // sort in order up to 9999.
    std::snprintf(number, sizeof number, "%04llu", static_cast<unsigned long long>(sequence));
    return std::string(number) + "-" + safeTitle(title) + ".png";
}

void WindowSnapshots::ask(const Window& window)
{
    if (!directory().empty())
        m_asked.insert(window.windowNumber());
}

void WindowSnapshots::takeAsked(Window& window)
{
    // The erase both tests and clears the request, so repeated asks before this call give one
    // picture.
    if (m_asked.erase(window.windowNumber()) > 0)
        take(window);
}

void WindowSnapshots::take(Window& window)
{
    auto folder = directory();
    if (folder.empty() || !window.isVisible())
        return;
    auto bitmap = WindowRenderer::pictureOfWindow(window);
    if (!bitmap)
        return;
    auto& last = m_lastPicture[window.windowNumber()];
    // Cheapest test first: same object, then size, then the pixel bytes.
    if (last == bitmap
        || (last && last->pixelsWide() == bitmap->pixelsWide() && last->pixelsHigh() == bitmap->pixelsHigh()
            && last->bitmapData() == bitmap->bitmapData()))
        return;
    auto picture = WindowRenderer::pngOfWindow(window);
    if (!picture)
        return;
    std::error_code error;
    // A failure here is not reported by itself; it shows up when the file cannot be written.
    std::filesystem::create_directories(folder, error);
    auto path = folder / fileName(++m_sequence, window.title());
    if (!writeFile(path, *picture)) {
        base::Log::error("ui", "cannot write the window snapshot " + path.string());
        return;
    }
    // Stored only after a successful write, so a failed picture is tried again on the next call
    // even if the window has not changed.
    last = std::move(bitmap);
}

} // namespace ui
