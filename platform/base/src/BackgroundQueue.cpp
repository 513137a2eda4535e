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

// One worker thread serving a queue of work, started on first use. Like the
// platform's global queues it lives as long as the process and is not
// drained at exit: a thread joined from the exit handlers would hang a child
// process forked after it started (the child has no such thread).
class Worker {
public:
    static Worker& shared()
    {
        static Worker* worker = new Worker();
        return *worker;
    }

    void add(std::function<void()> work)
    {
        {
            std::lock_guard lock(m_mutex);
            if (!m_started) {
                std::thread([this] { serve(); }).detach();
                m_started = true;
            }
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
            m_wake.wait(lock, [&] { return !m_queue.empty(); });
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
    bool m_started { false };
    std::atomic<std::thread::id> m_threadID {};
};

} // namespace

void globalAsync(std::function<void()> work) { Worker::shared().add(std::move(work)); }

void waitForBackgroundWork() { Worker::shared().waitForAll(); }

bool isBackgroundThread() { return Worker::shared().isWorkerThread(); }

} // namespace base::dispatch
