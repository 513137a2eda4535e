#include "sim/RecordedOperations.h"

#include <functional>
#include <mutex>
#include <unordered_map>

namespace sim {

namespace {

struct KeyHash {
    size_t operator()(const OperationKey& key) const
    {
        return std::hash<std::type_index>()(key.table) * 31 + key.slot;
    }
};

// The operations in the order they were added, and where each key is among
// them: every process adds well over a thousand at start-up, and a search of
// the list for each would grow with the square of their number.
struct Registry {
    std::mutex mutex;
    std::vector<OperationInfo> operations;
    std::unordered_map<OperationKey, size_t, KeyHash> positions;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

} // namespace

bool RecordedOperations::add(const OperationInfo& info)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (r.positions.emplace(info.key, r.operations.size()).second)
        r.operations.push_back(info);
    return true;
}

std::optional<OperationInfo> RecordedOperations::find(const OperationKey& key)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const auto found = r.positions.find(key);
    if (found == r.positions.end())
        return std::nullopt;
    return r.operations[found->second];
}

std::vector<OperationInfo> RecordedOperations::all()
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.operations;
}

} // namespace sim
