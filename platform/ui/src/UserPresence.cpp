/*
 * Decides whether a person is there to answer a window. An override set in the process wins;
 * otherwise the environment variable must be exactly "1". With nobody there, the window goes to
 * the unattended answerer with a check that it is still visible.
 */
#include "ui/UserPresence.h"

#include <cstdlib>
#include <string_view>

#include "UnattendedAnswer.h"
#include "base/Singleton.h"
#include "ui/Window.h"

namespace ui {

namespace {

struct PresenceOverride {
    std::optional<bool> interactive;
};

PresenceOverride* presenceOverride()
{
    static base::Singleton<PresenceOverride> instance([] { return std::make_shared<PresenceOverride>(); });
    return instance.get();
}

} // namespace

bool UserPresence::isInteractive()
{
    if (auto* current = presenceOverride(); current && current->interactive)
        return *current->interactive;
    const char* value = std::getenv(kInteractiveVariable);
    return value && std::string_view(value) == "1";
}

void UserPresence::setInteractive(std::optional<bool> interactive)
{
    if (auto* current = presenceOverride())
        current->interactive = interactive;
}

void UserPresence::answerWhenUnattended(const std::shared_ptr<Window>& window)
{
    if (!window || isInteractive())
        return;
    // Captured weakly so that the check does not itself keep the window alive; a window that is
    // gone counts as not asking.
    std::weak_ptr<Window> weak = window;
    unattended::answerWhenIdle(window, [weak] {
        auto asking = weak.lock();
        return asking && asking->isVisible();
    });
}

} // namespace ui
