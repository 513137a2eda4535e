#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

#include "base/Singleton.h"

namespace devices {

// Where a service finds its backend: the real one, made on first use, unless a
// test has put a scripted one in its place. The test's choice is dropped when
// the platform state is reset between tests, and so is the real backend.
template <class Backend>
class BackendSlot {
public:
    explicit BackendSlot(std::function<std::shared_ptr<Backend>()> makeReal)
        : m_real(std::move(makeReal))
    {
        base::SingletonRegistry::add([this] { setForTesting(nullptr); });
    }

    std::shared_ptr<Backend> current()
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_override)
                return m_override;
        }
        return m_real.strong();
    }

    void setForTesting(std::shared_ptr<Backend> backend)
    {
        std::shared_ptr<Backend> dropped;
        std::lock_guard lock(m_mutex);
        dropped = std::exchange(m_override, std::move(backend));
    }

private:
    std::mutex m_mutex;
    std::shared_ptr<Backend> m_override;
    base::Singleton<Backend> m_real;
};

} // namespace devices
