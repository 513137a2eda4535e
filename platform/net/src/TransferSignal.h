#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include <curl/curl.h>

namespace net {

// What a task and the thread of its transfer share: the request to stop,
// which wakes the transfer out of its wait at once, and the latest byte
// counts, handed to the main run loop one post at a time.
class TransferSignal {
public:
    void cancel()
    {
        std::lock_guard lock(m_mutex);
        m_cancelled = true;
        if (m_multi)
            curl_multi_wakeup(m_multi);
    }
    bool isCancelled() const { return m_cancelled.load(); }

    // The transfer's thread registers its handle while it waits on it.
    void attach(CURLM* multi)
    {
        std::lock_guard lock(m_mutex);
        m_multi = multi;
    }
    void detach()
    {
        std::lock_guard lock(m_mutex);
        m_multi = nullptr;
    }

    // Records new counts; true when the caller must post a delivery (none is
    // waiting yet). The delivery reads the counts when it runs, so the newest
    // values always arrive and the run loop is never flooded.
    bool recordBytes(int64_t received, int64_t expected)
    {
        m_received.store(received);
        m_expected.store(expected);
        return !m_deliveryPending.exchange(true);
    }
    // Run by the delivery: clears the flag first, so counts recorded after it
    // post again.
    std::pair<int64_t, int64_t> takeBytes()
    {
        m_deliveryPending.store(false);
        return { m_received.load(), m_expected.load() };
    }

private:
    std::mutex m_mutex;
    CURLM* m_multi { nullptr };
    std::atomic<bool> m_cancelled { false };
    std::atomic<bool> m_deliveryPending { false };
    std::atomic<int64_t> m_received { 0 };
    std::atomic<int64_t> m_expected { -1 };
};

} // namespace net
