// "Move focus to next window": the menu bar's walk through the application's
// windows from the key one (a sheet counts as its parent).
#include "core/VPPTMainMenuMgr.h"

#include <algorithm>
#include <vector>

#include "core/VMOrderFrontByShortcuts.h"
#include "ui/Application.h"
#include "ui/Window.h"
#include "ui/WindowController.h"

namespace {
enum class ShortcutAnswer { None, Refused, Wanted };

// Asks the window, then its controller; a NO from either keeps the window
// out, a YES brings it forward even when it is not on screen.
ShortcutAnswer askOrderFrontByShortcuts(const ui::WindowRef& window)
{
    ShortcutAnswer answer = ShortcutAnswer::None;
    std::vector<VMOrderFrontByShortcuts*> askers { dynamic_cast<VMOrderFrontByShortcuts*>(window.get()) };
    if (auto controller = window->windowController())
        askers.push_back(dynamic_cast<VMOrderFrontByShortcuts*>(controller.get()));
    for (VMOrderFrontByShortcuts* asker : askers) {
        if (!asker)
            continue;
        if (!asker->canOrderFrontByShortcuts())
            return ShortcutAnswer::Refused;
        answer = ShortcutAnswer::Wanted;
        asker->orderFrontByShortcuts();
    }
    return answer;
}

size_t keyWindowPosition(const ui::Application& application, const std::vector<ui::WindowRef>& windows)
{
    ui::WindowRef key = application.keyWindow();
    if (key && key->isSheet())
        key = key->sheetParent();
    const auto found = std::ranges::find(windows, key);
    return key && found != windows.end() ? static_cast<size_t>(found - windows.begin()) : 0;
}
} // namespace

void VPPTMainMenuMgr::onSwitchWindow()
{
    ui::Application* application = ui::Application::sharedApplication();
    if (!application)
        return;
    const std::vector<ui::WindowRef> windows = application->windows();
    const size_t count = windows.size();
    if (count == 0)
        return;
    size_t cursor = keyWindowPosition(*application, windows);
    for (size_t step = 0; step <= count; ++step) {
        cursor = (cursor + 1) % count;
        const ui::WindowRef& window = windows[cursor];
        if (!window || !window->canBecomeKeyWindow() || window->isSheet())
            continue;
        const ShortcutAnswer answer = askOrderFrontByShortcuts(window);
        if (answer == ShortcutAnswer::Refused)
            continue;
        if (window->isMiniaturized())
            window->deminiaturize();
        if (window->isVisible() || answer == ShortcutAnswer::Wanted) {
            window->makeKeyAndOrderFront();
            return;
        }
    }
}
