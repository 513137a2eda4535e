#include "sim/RecordedOperations.h"

#include <algorithm>
#include <mutex>

namespace sim {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<OperationInfo> operations;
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
    const bool known = std::any_of(r.operations.begin(), r.operations.end(),
                                   [&](const OperationInfo& o) { return o.key == info.key; });
    if (!known)
        r.operations.push_back(info);
    return true;
}

std::optional<OperationInfo> RecordedOperations::find(const OperationKey& key)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    for (const OperationInfo& info : r.operations) {
        if (info.key == key)
            return info;
    }
    return std::nullopt;
}

std::vector<OperationInfo> RecordedOperations::all()
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.operations;
}

} // namespace sim
