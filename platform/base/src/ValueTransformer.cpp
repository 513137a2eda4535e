/*
 * Keeps a mutex-guarded table of shared transformers by name, and supplies the default way to
 * reverse a value. Registration, lookup and listing each take a strong reference to the table,
 * then its lock; without a table they change nothing or return null or an empty list.
 */
#include "base/ValueTransformer.h"

#include <map>
#include <mutex>

#include "base/Singleton.h"

namespace base {

namespace {

// The process-wide table of transformers by name.
struct ValueTransformerRegistry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<ValueTransformer>> byName;
};

Singleton<ValueTransformerRegistry>& valueTransformerRegistry()
{
    static Singleton<ValueTransformerRegistry> instance([] { return std::make_shared<ValueTransformerRegistry>(); });
    return instance;
}

} // namespace

Value ValueTransformer::reverseTransformedValue(const Value& value) const
{
    // A transformer that allows reversal without overriding this hands the value back unchanged.
    return allowsReverseTransformation() ? value : Value::null();
}

void ValueTransformer::setValueTransformer(std::shared_ptr<ValueTransformer> transformer, const std::string& name)
{
    auto registry = valueTransformerRegistry().strong();
    if (!registry || name.empty())
        return;
    // Declared after `registry`, so the mutex is unlocked before the reference keeping it alive
    // goes.
    std::lock_guard lock(registry->mutex);
    // A null transformer unregisters the name; a repeated name replaces the earlier entry.
    if (transformer)
        registry->byName[name] = std::move(transformer);
    else
        registry->byName.erase(name);
}

std::shared_ptr<ValueTransformer> ValueTransformer::valueTransformerForName(const std::string& name)
{
    auto registry = valueTransformerRegistry().strong();
    if (!registry)
        return nullptr;
    std::lock_guard lock(registry->mutex);
    const auto found = registry->byName.find(name);
    // Copied under the lock, so the result outlives a later replacement or removal.
    return found == registry->byName.end() ? nullptr : found->second;
}

std::vector<std::string> ValueTransformer::valueTransformerNames()
{
    auto registry = valueTransformerRegistry().strong();
    std::vector<std::string> names;
    if (!registry)
        return names;
    std::lock_guard lock(registry->mutex);
    // The map's order makes the names come out sorted.
    for (const auto& entry : registry->byName)
        names.push_back(entry.first);
    return names;
}

} // namespace base
