/*
 * Wraps POSIX threads, mutexes and condition variables for the device controls. A thread enters
 * through a static function that calls the stored function and argument, and a condition variable
 * waits on the native mutex of the lock it is given.
 */
#include "phone/vvhost/VVThread.h"

#include <cerrno>

namespace VV {

CSimpleThread::~CSimpleThread() { Close(); }

void* CSimpleThread::entry(void* self)
{
    auto* thread = static_cast<CSimpleThread*>(self);
    thread->m_function(thread->m_argument);
    return nullptr;
}

bool CSimpleThread::Create(ThreadFunction function, void* argument, const char*)
{
    Close();
    if (!function)
        return false;
    // Stored before the thread starts, because entry reads both from the new thread. The object
    // must stay at its address until the thread is joined.
    m_function = function;
    m_argument = argument;
    if (pthread_create(&m_thread, nullptr, &CSimpleThread::entry, this) != 0) {
        m_function = nullptr;
        m_argument = nullptr;
        return false;
    }
    m_hasThread = true;
    return true;
}

void CSimpleThread::Close()
{
    // The join waits for the thread function to return, so the owner must first tell it to stop,
    // and must not call this from that thread.
    if (m_hasThread)
        pthread_join(m_thread, nullptr);
    m_hasThread = false;
    m_thread = {};
    m_function = nullptr;
    m_argument = nullptr;
}

CCriticalSection::CCriticalSection()
{
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&m_mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
}

CCriticalSection::~CCriticalSection() { pthread_mutex_destroy(&m_mutex); }

void CCriticalSection::lock() { pthread_mutex_lock(&m_mutex); }

void CCriticalSection::unlock() { pthread_mutex_unlock(&m_mutex); }

timespec DeadlineAfter(const timespec& now, uint32_t milliseconds)
{
    constexpr long kNanosecondsPerSecond = 1000000000L;
    timespec deadline = now;
    deadline.tv_sec += static_cast<time_t>(milliseconds / 1000);
    deadline.tv_nsec += static_cast<long>(milliseconds % 1000) * 1000000L;
    // Carries whole seconds out of the nanoseconds: 10 s 900000000 ns plus 1250 ms is first 11 s
    // 1150000000 ns, then 12 s 150000000 ns.
    deadline.tv_sec += deadline.tv_nsec / kNanosecondsPerSecond;
    deadline.tv_nsec %= kNanosecondsPerSecond;
    return deadline;
}

CConditionVariable::CConditionVariable() { pthread_cond_init(&m_condition, nullptr); }

CConditionVariable::~CConditionVariable() { pthread_cond_destroy(&m_condition); }

// The lock must be held exactly once, since a recursive mutex taken twice may stay locked during
// the wait. Wake-ups can be spurious, so callers test their condition in a loop.
void CConditionVariable::SleepCS(CCriticalSection& lock) { pthread_cond_wait(&m_condition, lock.native()); }

bool CConditionVariable::SleepCS(CCriticalSection& lock, uint32_t milliseconds)
{
    if (milliseconds == kSleepInfinite) {
        SleepCS(lock);
        return true;
    }
    timespec now {};
    // The condition was created with default attributes, which measure the deadline on the
    // real-time clock; a monotonic time here would not match it.
    clock_gettime(CLOCK_REALTIME, &now);
    const timespec deadline = DeadlineAfter(now, milliseconds);
    return pthread_cond_timedwait(&m_condition, lock.native(), &deadline) != ETIMEDOUT;
}

void CConditionVariable::Wake() { pthread_cond_signal(&m_condition); }

void CConditionVariable::WakeAll() { pthread_cond_broadcast(&m_condition); }

} // namespace VV
