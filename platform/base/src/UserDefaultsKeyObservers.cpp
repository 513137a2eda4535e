// Observing one key of a defaults store.
#include <algorithm>

#include "base/RunLoop.h"
#include "base/UserDefaults.h"

namespace base {

uint64_t UserDefaults::addObserverForKey(std::string key, KeyObserver observer, bool initial)
{
    if (!observer)
        return 0;
    auto shared = std::make_shared<KeyObserver>(std::move(observer));
    uint64_t id = 0;
    {
        std::lock_guard lock(m_keyObservationMutex);
        id = m_nextKeyObservation++;
        m_keyObservations.push_back({ id, key, shared });
    }
    if (initial)
        (*shared)(objectForKey(key));
    return id;
}

void UserDefaults::removeObserverForKey(uint64_t observation)
{
    std::lock_guard lock(m_keyObservationMutex);
    std::erase_if(m_keyObservations, [observation](const KeyObservation& entry) { return entry.id == observation; });
}

void UserDefaults::dropKeyObservations()
{
    std::lock_guard lock(m_keyObservationMutex);
    m_keyObservations.clear();
}

// The key's value before a change, read only while somebody observes the key,
// so that stores nobody observes pay nothing.
Value UserDefaults::observedValue(std::string_view key) const
{
    {
        std::lock_guard lock(m_keyObservationMutex);
        if (std::none_of(m_keyObservations.begin(), m_keyObservations.end(),
                         [key](const KeyObservation& entry) { return entry.key == key; }))
            return {};
    }
    return objectForKey(key);
}

void UserDefaults::keyChanged(std::string_view key, const Value& before)
{
    Value after = observedValue(key);
    if (after == before)
        return;
    if (RunLoop::isMainThread()) {
        deliverKeyChange(std::string(key), after);
        return;
    }
    std::weak_ptr<Object> weak = weak_from_this();
    RunLoop::main()->post([weak, key = std::string(key), after = std::move(after)] {
        if (auto store = std::static_pointer_cast<UserDefaults>(weak.lock()))
            store->deliverKeyChange(key, after);
    });
}

// Observers run without a lock held, so that they may read, write and observe
// the store; one removed by an earlier observer of the same change is skipped.
void UserDefaults::deliverKeyChange(const std::string& key, const Value& value)
{
    std::vector<KeyObservation> observations;
    {
        std::lock_guard lock(m_keyObservationMutex);
        std::copy_if(m_keyObservations.begin(), m_keyObservations.end(), std::back_inserter(observations),
                     [&key](const KeyObservation& entry) { return entry.key == key; });
    }
    for (const auto& observation : observations) {
        {
            std::lock_guard lock(m_keyObservationMutex);
            if (std::none_of(m_keyObservations.begin(), m_keyObservations.end(),
                             [&](const KeyObservation& entry) { return entry.id == observation.id; }))
                continue;
        }
        (*observation.observer)(value);
    }
}

} // namespace base
