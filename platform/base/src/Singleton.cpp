#include "base/Singleton.h"

#include <vector>

namespace base {

namespace {
std::mutex& registryMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::vector<std::function<void()>>& registry()
{
    static std::vector<std::function<void()>> resets;
    return resets;
}
} // namespace

void SingletonRegistry::add(std::function<void()> reset)
{
    std::lock_guard lock(registryMutex());
    registry().push_back(std::move(reset));
}

void SingletonRegistry::resetAll()
{
    std::vector<std::function<void()>> resets;
    {
        std::lock_guard lock(registryMutex());
        resets = registry();
    }
    // Newest first: a singleton made later may hold on to one made earlier.
    for (auto it = resets.rbegin(); it != resets.rend(); ++it)
        (*it)();
}

} // namespace base
