#pragma once

#include <functional>
#include <memory>
#include <mutex>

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
// after its object is gone, and callers survive that. resetForTesting() makes
// the next get() create a fresh object again.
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

    void resetForTesting()
    {
        std::shared_ptr<T> dropped;
        {
            std::lock_guard lock(m_mutex);
            dropped = std::move(m_instance);
            m_released = false;
        }
    }

private:
    std::recursive_mutex m_mutex;
    Factory m_factory;
    std::shared_ptr<T> m_instance;
    bool m_released { false };
};

} // namespace base
