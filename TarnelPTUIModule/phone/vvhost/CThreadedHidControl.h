#pragma once

#include <atomic>
#include <cstdint>
#include <list>

#include "phone/vvhost/CHidControlBase.h"
#include "phone/vvhost/VVThread.h"

namespace VV {

// A device control whose call-state reports leave on a writer thread of its
// own: SendState with the call state queues an item (1 idle, 2 in a call,
// 3 ringing) and the thread sends each item's reports, one item at a time,
// in arrival order. Input reports are handled under the state lock on the
// main run loop; a sink call made there may queue an item, so the two locks
// are only ever nested state lock first, writer lock second.
class CThreadedHidControl : public CHidControlBase {
public:
    enum CallState : int32_t { CallStateNone = 0, CallStateIdle = 1, CallStateInCall = 2, CallStateRinging = 3 };

    // Opens the device, starts the writer thread, then the vendor's start step.
    bool Init(IHostDeviceSink* sink);
    // Stops the thread (items still queued are dropped, one being sent
    // completes) and closes the device. Derived destructors call it while
    // their overrides still exist.
    void Uninit();
    int32_t callState() const { return m_callState; }
    // Waits until the writer has no item queued or in flight, for at most
    // `milliseconds`; false on time-out. Lets a caller order its own work
    // after the call-state reports (tests do).
    bool waitUntilIdle(uint32_t milliseconds);

protected:
    explicit CThreadedHidControl(uint32_t vendorID) : CHidControlBase(vendorID) { }

    virtual void startDevice() { }
    // On the writer thread: the reports of one item.
    virtual void writeItem(int32_t item) = 0;
    // Queues the item for a call-state byte (0 ringing, 1 in call, 2 idle);
    // answers the item, or 0 for a byte that means nothing.
    int32_t queueCallState(const void* value);
    static int32_t itemForCallState(const void* value);
    void setCallStateLocked(int32_t state);

    std::atomic<int32_t> m_callState { CallStateNone };
    uint8_t m_lastKey { 0 };
    CCriticalSection m_stateLock;

private:
    static void threadEntry(void* control);
    void Thread_Writing();

    CSimpleThread m_writerThread;
    CCriticalSection m_writerLock;
    CConditionVariable m_wakeUp;
    CConditionVariable m_idle;
    bool m_exit { false };
    bool m_inFlight { false };
    std::list<int32_t> m_queue;
    bool m_started { false };
};

} // namespace VV
