#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/Object.h"

class VMCalendarItemAdapter;
class VMCalendarMgr;
class VMVelaCalendarAdapter;

// The module's link to the user's connected calendar (made by the module
// root): it owns the calendar adapter, which reads the calendar's events,
// and the calendar manager, which follows the account's calendar choice.
class VMCalendarUtilHelper : public base::Object {
public:
    static std::shared_ptr<VMCalendarUtilHelper> create();

    // 2 Outlook, 1 Google, 0 none.
    virtual void setCalendarType(int32_t type);
    void refreshCalendarList();
    // The events last read (nil without an adapter).
    std::optional<std::vector<std::shared_ptr<VMCalendarItemAdapter>>> getCalendarMeetingList();
    virtual void cleanup();

    VMVelaCalendarAdapter* calendarAdapter() const { return m_calendarAdapter.get(); }
    void setCalendarAdapter(std::shared_ptr<VMVelaCalendarAdapter> adapter) { m_calendarAdapter = std::move(adapter); }
    VMCalendarMgr* calendarMgr() const { return m_calendarMgr.get(); }
    void setCalendarMgr(std::shared_ptr<VMCalendarMgr> manager) { m_calendarMgr = std::move(manager); }

protected:
    VMCalendarUtilHelper() = default;

private:
    void init();

    std::shared_ptr<VMVelaCalendarAdapter> m_calendarAdapter;
    std::shared_ptr<VMCalendarMgr> m_calendarMgr;
};
