/*
 * Runs the writer thread and its item queue: queueCallState turns a call-state byte into an item
 * and wakes the thread, which hands the item to the derived class's writeItem. Uninit stops and
 * joins the thread before it closes the device, and Init can then start again.
 */
#include "phone/vvhost/CThreadedHidControl.h"

#include <mutex>

namespace VV {

bool CThreadedHidControl::Init(IHostDeviceSink* sink)
{
    if (!openDevice())
        return false;
    m_sink = sink;
    {
        std::lock_guard lock(m_writerLock);
        // Cleared before the thread starts, because a value left true by an earlier Uninit would
        // end Thread_Writing at once.
        m_exit = false;
    }
    if (!m_writerThread.Create(&CThreadedHidControl::threadEntry, this, "HidWriter")) {
        closeDevice();
        m_sink = nullptr;
        return false;
    }
    m_started = true;
    startDevice();
    return true;
}

void CThreadedHidControl::Uninit()
{
    {
        // The writer tests m_exit and falls asleep under this same lock, so the wake-up cannot
        // slip in between the two.
        std::lock_guard lock(m_writerLock);
        m_exit = true;
        m_wakeUp.Wake();
    }
    // Joined without the writer lock, which the thread needs to finish its loop.
    m_writerThread.Close();
    if (m_started)
        closeDevice();
    m_started = false;
    m_sink = nullptr;
    std::lock_guard lock(m_writerLock);
    m_queue.clear();
}

int32_t CThreadedHidControl::itemForCallState(const void* value)
{
    if (!value)
        return 0;
    const uint8_t state = *static_cast<const uint8_t*>(value);
    // State 0 gives 3, 1 gives 2 and 2 gives 1; from 3 up the result is 0, which queueCallState
    // does not queue.
    return state <= 2 ? 3 - state : 0;
}

int32_t CThreadedHidControl::queueCallState(const void* value)
{
    const int32_t item = itemForCallState(value);
    if (item == 0)
        return 0;
    {
        std::lock_guard lock(m_writerLock);
        m_callState = item;
        m_queue.push_back(item);
    }
    m_wakeUp.Wake();
    return item;
}

void CThreadedHidControl::setCallStateLocked(int32_t state)
{
    std::lock_guard lock(m_stateLock);
    m_callState = state;
    if (state == CallStateRinging)
        m_lastKey = 0;
}

void CThreadedHidControl::threadEntry(void* control) { static_cast<CThreadedHidControl*>(control)->Thread_Writing(); }

void CThreadedHidControl::Thread_Writing()
{
    std::unique_lock lock(m_writerLock);
    while (!m_exit) {
        if (m_queue.empty()) {
            m_wakeUp.SleepCS(m_writerLock);
            continue;
        }
        const int32_t item = m_queue.front();
        m_queue.pop_front();
        m_inFlight = true;
        // Unlocked during the write so that callers can queue more items meanwhile; m_inFlight
        // stands for the item that has already left the queue.
        lock.unlock();
        writeItem(item);
        lock.lock();
        m_inFlight = false;
        if (m_queue.empty())
            m_idle.WakeAll();
    }
    m_idle.WakeAll();
}

bool CThreadedHidControl::waitUntilIdle(uint32_t milliseconds)
{
    std::lock_guard lock(m_writerLock);
    // Stopping also ends the wait, and the answer is then true even with items still queued.
    while ((!m_queue.empty() || m_inFlight) && !m_exit) {
        if (!m_idle.SleepCS(m_writerLock, milliseconds))
            return false;
    }
    return true;
}

} // namespace VV
