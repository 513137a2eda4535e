/*
 * Keeps boolean policy values in one map inside a shared singleton. Each operation holds the mutex
 * stored beside the map while it touches the values, so calls may come from several threads.
 */
#include "qorlib/Policy.h"

#include <map>
#include <mutex>

#include "base/Singleton.h"

namespace Qor {

namespace {
struct PolicyValues {
    std::mutex mutex;
    std::map<int, bool> values;
};

PolicyValues& policyValues()
{
    static base::Singleton<PolicyValues> policies([] { return std::make_shared<PolicyValues>(); });
    return *policies.get();
}
} // namespace

bool QueryBooleanPolicyValueFromMemory(int policyId, bool defaultValue)
{
    auto& policies = policyValues();
    std::lock_guard lock(policies.mutex);
    // A lookup with find adds no entry, so the caller's default is not remembered for later
    // queries.
    const auto found = policies.values.find(policyId);
    return found == policies.values.end() ? defaultValue : found->second;
}

void SetBooleanPolicyValueInMemory(int policyId, bool value)
{
    auto& policies = policyValues();
    std::lock_guard lock(policies.mutex);
    policies.values[policyId] = value;
}

void ClearPolicyValuesInMemory()
{
    auto& policies = policyValues();
    std::lock_guard lock(policies.mutex);
    policies.values.clear();
}

} // namespace Qor
