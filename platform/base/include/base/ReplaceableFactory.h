#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

#include "base/Singleton.h"

namespace base {

// How a class whose objects are not made yet (or are made elsewhere) gets
// its objects: make() answers null until a test put a maker in place;
// resetting the platform state between tests (SingletonRegistry::resetAll)
// forgets that maker. Declare one as a function-local static.
template <class T>
class ReplaceableFactory {
public:
    using Maker = std::function<std::shared_ptr<T>()>;

    ReplaceableFactory()
    {
        SingletonRegistry::add([this] { setForTesting(nullptr); });
    }

    std::shared_ptr<T> make()
    {
        Maker maker;
        {
            std::lock_guard lock(m_mutex);
            maker = m_maker;
        }
        // Outside the lock: a maker may make other objects of this kind.
        return maker ? maker() : nullptr;
    }

    void setForTesting(Maker maker)
    {
        std::lock_guard lock(m_mutex);
        m_maker = std::move(maker);
    }

private:
    std::mutex m_mutex;
    Maker m_maker;
};

} // namespace base
