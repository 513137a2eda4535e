#include "base/BackgroundQueue.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "base/Log.h"

namespace base::dispatch {

namespace {

// One worker thread serving a queue of work, started on first use and
// joined when the process ends.
class Worker {
public:
    static Worker& shared()
    {
        static Worker worker;
        return worker;
    }

    ~Worker()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void add(std::function<void()> work)
    {
        {
            std::lock_guard lock(m_mutex);
            if (!m_thread.joinable())
                m_thread = std::thread([this] { serve(); });
            m_queue.push_back(std::move(work));
            ++m_added;
        }
        m_wake.notify_all();
    }

    void waitForAll()
    {
        if (isWorkerThread())
            return;
        std::unique_lock lock(m_mutex);
        const uint64_t target = m_added;
        m_done.wait(lock, [&] { return m_finished >= target; });
    }

    bool isWorkerThread() const { return std::this_thread::get_id() == m_threadID.load(); }

private:
    void serve()
    {
        m_threadID = std::this_thread::get_id();
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty())
                return;
            auto work = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            runOne(work);
            work = nullptr; // what the work captured goes before it counts as done
            lock.lock();
            ++m_finished;
            m_done.notify_all();
        }
    }

    static void runOne(const std::function<void()>& work)
    {
        try {
            if (work)
                work();
        } catch (const std::exception& error) {
            Log::error("dispatch", std::string("background work failed: ") + error.what());
        } catch (...) {
            Log::error("dispatch", "background work failed");
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<std::function<void()>> m_queue;
    uint64_t m_added { 0 };
    uint64_t m_finished { 0 };
    bool m_stopping { false };
    std::thread m_thread;
    std::atomic<std::thread::id> m_threadID {};
};

} // namespace

void globalAsync(std::function<void()> work) { Worker::shared().add(std::move(work)); }

void waitForBackgroundWork() { Worker::shared().waitForAll(); }

bool isBackgroundThread() { return Worker::shared().isWorkerThread(); }

} // namespace base::dispatch
