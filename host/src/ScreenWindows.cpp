#include "ScreenWindows.h"

#include <cmath>

#include "ui/Application.h"
#include "ui/Window.h"

namespace host {

ui::WindowRef ScreenWindows::titled(const std::string& title)
{
    auto* application = ui::Application::sharedApplication();
    if (!application)
        return nullptr;
    for (const auto& window : application->orderedWindows())
        if (window->isVisible() && window->title() == title)
            return window;
    return nullptr;
}

std::string ScreenWindows::titles()
{
    auto* application = ui::Application::sharedApplication();
    std::string text;
    for (const auto& window : application ? application->orderedWindows() : std::vector<ui::WindowRef> {})
        if (window->isVisible())
            text += (text.empty() ? "'" : ", '") + window->title() + "'";
    return text.empty() ? "none" : text;
}

std::string ScreenWindows::describe(const ui::Window& window) { return "'" + window.title() + "' " + sizeOf(window); }

std::string ScreenWindows::sizeOf(const ui::Window& window)
{
    const auto& frame = window.frame();
    return std::to_string(std::lround(frame.width())) + " x " + std::to_string(std::lround(frame.height()));
}

} // namespace host
