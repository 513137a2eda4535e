#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/Object.h"
#include "base/Value.h"

namespace base {
class UserDefaults;
}

namespace ui {

class UserDefaultsController;
using UserDefaultsControllerRef = std::shared_ptr<UserDefaultsController>;

// Gives controls the values of a user-defaults store through key paths of the
// form "values.<key>", so that a control bound to one shows the stored value
// and writes it back when the user changes it. The store is asked for each
// time (a test may replace it); an observation ends with the store that
// issued it.
class UserDefaultsController : public base::Object {
public:
    using Provider = std::function<base::UserDefaults*()>;
    using Observer = std::function<void(const base::Value& value)>;

    static UserDefaultsControllerRef create(Provider provider);
    ~UserDefaultsController() override;

    base::UserDefaults* defaults() const { return m_provider ? m_provider() : nullptr; }
    // The key of a "values." key path; empty for any other path.
    static std::string keyOfKeyPath(std::string_view keyPath);
    // Null for a path of no key or without a store.
    base::Value valueForKeyPath(std::string_view keyPath) const;
    // False for a path of no key or without a store.
    bool setValueForKeyPath(const base::Value& value, std::string_view keyPath);
    // The observer gets the value now and on each change; 0 when the path
    // names no key or there is no store.
    uint64_t observeKeyPath(std::string_view keyPath, Observer observer);
    void removeObservation(uint64_t observation);

private:
    explicit UserDefaultsController(Provider provider) : m_provider(std::move(provider)) { }

    struct Observation {
        base::UserDefaults* store;
        uint64_t id;
    };
    Provider m_provider;
    std::map<uint64_t, Observation> m_observations;
    uint64_t m_nextObservation { 1 };
};

} // namespace ui
