#pragma once

#include <pthread.h>

#include <cstdint>
#include <ctime>

// The device host's threading runtime: a joinable worker thread, a recursive
// lock and a condition variable used with it. The device controls' writer
// threads are built on these.
namespace VV {

class CSimpleThread {
public:
    using ThreadFunction = void (*)(void* argument);

    CSimpleThread() = default;
    ~CSimpleThread();
    CSimpleThread(const CSimpleThread&) = delete;
    CSimpleThread& operator=(const CSimpleThread&) = delete;

    // Joins a thread still held, then starts one that calls function(argument).
    // The name is not used.
    bool Create(ThreadFunction function, void* argument, const char* name);
    // Joins the thread if one is held and forgets it.
    void Close();
    bool IsCreated() const { return m_hasThread; }

private:
    static void* entry(void* self);

    pthread_t m_thread {};
    bool m_hasThread { false };
    ThreadFunction m_function { nullptr };
    void* m_argument { nullptr };
};

// A recursive mutex: the thread that holds it may take it again. lock() and
// unlock() make it usable with the standard lock guards.
class CCriticalSection {
public:
    CCriticalSection();
    ~CCriticalSection();
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;

    void lock();
    void unlock();
    pthread_mutex_t* native() { return &m_mutex; }

private:
    pthread_mutex_t m_mutex {};
};

inline constexpr uint32_t kSleepInfinite = 0xFFFFFFFFu;

// The wall-clock deadline `milliseconds` after `now`, its nanoseconds kept
// below one second.
timespec DeadlineAfter(const timespec& now, uint32_t milliseconds);

// Used with its lock held, as the standard condition variable is.
class CConditionVariable {
public:
    CConditionVariable();
    ~CConditionVariable();
    CConditionVariable(const CConditionVariable&) = delete;
    CConditionVariable& operator=(const CConditionVariable&) = delete;

    // Waits until woken, releasing the lock meanwhile.
    void SleepCS(CCriticalSection& lock);
    // kSleepInfinite waits without limit and answers true; otherwise false
    // only when the deadline passed without a wake-up.
    bool SleepCS(CCriticalSection& lock, uint32_t milliseconds);
    void Wake();
    void WakeAll();

private:
    pthread_cond_t m_condition {};
};

} // namespace VV
