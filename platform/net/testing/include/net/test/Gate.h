#pragma once

#include <condition_variable>
#include <mutex>

namespace net::test {

// A latch a server thread waits on until the test opens it.
class Gate {
public:
    void open()
    {
        {
            std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_wake.notify_all();
    }
    void wait()
    {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_open; });
    }
    bool isOpen() const
    {
        std::lock_guard lock(m_mutex);
        return m_open;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_open { false };
};

} // namespace net::test
