#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace base {

// Every process-wide singleton registers a reset function here, so that a test
// fixture can bring the process back to a fresh state between tests.
class SingletonRegistry {
public:
    static void add(std::function<void()> reset);
    static void resetAll();
};

// A process-wide singleton made once, thread-safe, on first use. Once
// release() has dropped it, get() yields null: a shared accessor answers nil
// after its object is gone, and callers survive that. A test may put its own
// object in place of the one the factory makes (setForTesting); resetting the
// platform state between tests (resetForTesting, SingletonRegistry::resetAll)
// drops whichever object is there, and the next get() makes a fresh one.
template <class T>
class Singleton {
public:
    using Factory = std::function<std::shared_ptr<T>()>;

    explicit Singleton(Factory factory)
        : m_factory(std::move(factory))
    {
        SingletonRegistry::add([this] { resetForTesting(); });
    }

    T* get()
    {
        std::lock_guard lock(m_mutex);
        if (!m_instance && !m_released)
            m_instance = m_factory();
        return m_instance.get();
    }

    std::shared_ptr<T> strong()
    {
        get();
        std::lock_guard lock(m_mutex);
        return m_instance;
    }

    bool exists()
    {
        std::lock_guard lock(m_mutex);
        return m_instance != nullptr;
    }

    void release()
    {
        std::shared_ptr<T> dropped;
        {
            std::lock_guard lock(m_mutex);
            dropped = std::move(m_instance);
            m_released = true;
        }
    }

    void resetForTesting() { setForTesting(nullptr); }

    // Null lets the factory make the next object.
    void setForTesting(std::shared_ptr<T> instance)
    {
        // The old object goes after the lock: its destructor may use singletons.
        std::shared_ptr<T> dropped;
        std::lock_guard lock(m_mutex);
        dropped = std::exchange(m_instance, std::move(instance));
        m_released = false;
    }

private:
    std::recursive_mutex m_mutex;
    Factory m_factory;
    std::shared_ptr<T> m_instance;
    bool m_released { false };
};

} // namespace base
