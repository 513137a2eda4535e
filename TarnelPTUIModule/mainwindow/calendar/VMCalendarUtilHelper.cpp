/*
 * Holds one calendar adapter and one calendar manager, and forwards calendar calls to the adapter.
 * create() fills both before handing the helper out, and cleanup() gives both up, so each
 * forwarder checks the adapter first.
 */
#include "mainwindow/VMCalendarUtilHelper.h"

#include "core/VMVelaCalendarAdapter.h"
#include "mainwindow/calendar/VMCalendarMgr.h"

std::shared_ptr<VMCalendarUtilHelper> VMCalendarUtilHelper::create()
{
    std::shared_ptr<VMCalendarUtilHelper> helper(new VMCalendarUtilHelper());
    helper->init();
    return helper;
}

void VMCalendarUtilHelper::init()
{
    m_calendarAdapter = VMVelaCalendarAdapter::init();
    m_calendarMgr = VMCalendarMgr::create();
}

void VMCalendarUtilHelper::setCalendarType(int32_t type)
{
    if (m_calendarAdapter)
        m_calendarAdapter->setCalendarType(type);
}

void VMCalendarUtilHelper::refreshCalendarList()
{
    if (m_calendarAdapter)
        m_calendarAdapter->refreshMeetingList();
}

std::optional<std::vector<std::shared_ptr<VMCalendarItemAdapter>>> VMCalendarUtilHelper::getCalendarMeetingList()
{
    // With no adapter the result is nullopt.
    return m_calendarAdapter ? m_calendarAdapter->getCalendarMeetingList() : std::nullopt;
}

void VMCalendarUtilHelper::cleanup()
{
    // Moving the pointer out first leaves the member empty while the adapter shuts down, so a
    // repeated cleanup skips it.
    if (auto adapter = std::move(m_calendarAdapter))
        adapter->cleanup();
    if (auto manager = std::move(m_calendarMgr))
        manager->cleanup();
}
