/*
 * Saves a PNG of each visible window for a given step, in a folder taken from the environment, and
 * returns how many were written.
 */
#include "host/StepPictures.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "ui/Application.h"
#include "ui/Window.h"
#include "ui/WindowRenderer.h"

namespace host {

namespace {

bool writePicture(const std::filesystem::path& path, const ui::Window& window)
{
    auto picture = ui::WindowRenderer::pngOfWindow(window);
    if (!picture)
        return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(picture->data()), static_cast<std::streamsize>(picture->size()));
    // False when the file could not be opened or the write failed, so takeAll does not count it.
    return static_cast<bool>(out);
}

} // namespace

std::filesystem::path StepPictures::fileName(int step, int windowNumber)
{
    char name[48];
    // Step 7 and window 12 give "step-007-window-12.png"; the padding keeps files in step order up
    // to 999.
    std::snprintf(name, sizeof name, "step-%03d-window-%d.png", step, windowNumber);
    return name;
}

int StepPictures::takeAll(int step)
{
    const char* folder = std::getenv(kFolderVariable);
    if (!folder || !*folder)
        folder = std::getenv("VELA_SNAPSHOT_DIR");
    // Without a folder in either variable, no pictures are taken.
    if (!folder || !*folder)
        return 0;
    std::error_code error;
    // The error_code overload reports failure without throwing; if the folder is missing, the
    // writes fail and the count stays 0.
    std::filesystem::create_directories(folder, error);
    int written = 0;
    for (const auto& window : ui::Application::sharedApplication()->orderedWindows()) {
        if (!window->isVisible())
            continue;
        window->displayIfNeeded();
        if (writePicture(std::filesystem::path(folder) / fileName(step, window->windowNumber()), *window))
            ++written;
    }
    return written;
}

} // namespace host
