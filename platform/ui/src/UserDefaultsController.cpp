/*
 * Reads, writes and observes user defaults through key paths of the form "values.key". Each call
 * asks defaults() for the current store, which may be null or differ from the one used before.
 * Observations therefore remember their store, and the controller removes those still left when it
 * is destroyed.
 */
#include "ui/UserDefaultsController.h"

#include "base/UserDefaults.h"

namespace ui {

namespace {

constexpr std::string_view kUserDefaultsValuesPrefix = "values.";

} // namespace

UserDefaultsControllerRef UserDefaultsController::create(Provider provider)
{
    return UserDefaultsControllerRef(new UserDefaultsController(std::move(provider)));
}

UserDefaultsController::~UserDefaultsController()
{
    // removeObservation erases the entry even when the store has changed, so the loop ends.
    while (!m_observations.empty())
        removeObservation(m_observations.begin()->first);
}

std::string UserDefaultsController::keyOfKeyPath(std::string_view keyPath)
{
    // "values.theme" gives "theme". Both a missing prefix and a bare "values." give an empty key,
    // which the callers treat as invalid.
    if (!keyPath.starts_with(kUserDefaultsValuesPrefix))
        return {};
    return std::string(keyPath.substr(kUserDefaultsValuesPrefix.size()));
}

base::Value UserDefaultsController::valueForKeyPath(std::string_view keyPath) const
{
    const std::string key = keyOfKeyPath(keyPath);
    base::UserDefaults* store = defaults();
    return key.empty() || !store ? base::Value() : store->objectForKey(key);
}

bool UserDefaultsController::setValueForKeyPath(const base::Value& value, std::string_view keyPath)
{
    const std::string key = keyOfKeyPath(keyPath);
    base::UserDefaults* store = defaults();
    if (key.empty() || !store)
        return false;
    store->setObject(value, key);
    return true;
}

uint64_t UserDefaultsController::observeKeyPath(std::string_view keyPath, Observer observer)
{
    const std::string key = keyOfKeyPath(keyPath);
    base::UserDefaults* store = defaults();
    // 0 tells the caller that nothing is being observed.
    if (key.empty() || !store || !observer)
        return 0;
    const uint64_t id = store->addObserverForKey(key, std::move(observer), true);
    // The caller gets the controller's own number, since ids issued by different stores could
    // coincide.
    const uint64_t observation = m_nextObservation++;
    m_observations[observation] = { store, id };
    return observation;
}

// A store replaced since has dropped its observations already; only the one
// that issued the id is asked to remove it.
void UserDefaultsController::removeObservation(uint64_t observation)
{
    const auto found = m_observations.find(observation);
    if (found == m_observations.end())
        return;
    // The remembered pointer is only compared until it proves to be the current store, because a
    // replaced one may no longer exist.
    if (defaults() == found->second.store)
        found->second.store->removeObserverForKey(found->second.id);
    m_observations.erase(found);
}

} // namespace ui
