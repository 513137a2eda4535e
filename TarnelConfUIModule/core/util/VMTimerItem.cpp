/*
 * Adds up the ticks fed to one handler and runs it whenever its interval is reached.
 */
#include "core/util/VMTimerItem.h"

#include "core/VMTimer.h"

std::shared_ptr<VMTimerItem> VMTimerItem::initWithDelegate(const std::shared_ptr<VMTimer>& delegate, const void* target,
                                                           uint64_t tag, float interval, uint64_t repeatNumber, Handler handler)
{
    std::shared_ptr<VMTimerItem> item(new VMTimerItem());
    item->m_delegate = delegate;
    item->m_target = target;
    item->m_tag = tag;
    item->m_interval = interval;
    item->m_repeatNumber = repeatNumber;
    item->m_handler = std::move(handler);
    return item;
}

void VMTimerItem::timePlus(float elapsed)
{
    m_timeCount += elapsed;
    if (m_timeCount < m_interval)
        return;
    if (m_target && m_handler) {
        ++m_repeatCount;
        // The handler may remove this very entry: run a copy.
        Handler handler = m_handler;
        handler(m_repeatCount, m_timeCount);
    }
    // Time past the interval is dropped, not carried over: with an interval of 0.5 and ticks of
    // 0.2, the handler runs on every third tick with 0.6.
    m_timeCount = 0;
}

void VMTimerItem::cleanUp()
{
    // timePlus tests the target and the handler, so once they are cleared a tick neither runs nor
    // counts a repeat.
    m_target = nullptr;
    m_delegate.reset();
    m_handler = nullptr;
}
