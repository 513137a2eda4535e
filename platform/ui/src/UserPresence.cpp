#include "ui/UserPresence.h"

#include <cstdlib>
#include <string_view>

#include "base/Singleton.h"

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

} // namespace ui
