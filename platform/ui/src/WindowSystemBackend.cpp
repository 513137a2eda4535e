/*
 * Decides from the environment whether windows go to a real display or stay headless, and hands
 * the chosen backend to the shared application. A display that cannot be opened is logged and also
 * ends in the headless backend, so callers get a backend either way.
 */
#include "ui/WindowSystemBackend.h"

#include <cstdlib>
#include <string_view>

#include "base/Log.h"
#include "ui/Application.h"
#include "ui/UserPresence.h"

namespace ui {

bool environmentNamesDisplay()
{
    const char* display = std::getenv("DISPLAY");
    const char* headless = std::getenv(kHeadlessVariable);
    // An empty DISPLAY counts as unset, and only the exact value "1" forces headless.
    return display && *display && !(headless && std::string_view(headless) == "1");
}

std::shared_ptr<WindowSystemBackend> makeWindowSystemBackendFromEnvironment()
{
    if (!environmentNamesDisplay())
        return std::make_shared<HeadlessWindowSystem>();
    const char* display = std::getenv("DISPLAY");
    if (auto onScreen = connectToDisplay(display))
        return onScreen;
    base::Log::warning("ui", std::string("cannot open the display ") + display + "; the windows stay off screen");
    return std::make_shared<HeadlessWindowSystem>();
}

} // namespace ui

namespace ui {

void useWindowSystemFromEnvironment()
{
    auto* app = Application::sharedApplication();
    if (!app)
        return;
    auto backend = makeWindowSystemBackendFromEnvironment();
    if (backend->isOnScreen())
        UserPresence::setInteractive(true);
    app->setWindowSystemBackend(std::move(backend));
}

} // namespace ui
