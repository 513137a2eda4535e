#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/Calendar.h"
#include "base/TimeZone.h"
#include "business/BossInfo.h"
#include "business/ITNMeetingItem.h"
#include "business/ITNPTAppSink.h"
#include "business/PTAppSinkRecords.h"
#include "ptui/test/MainWindowTestSupport.h"
#include "scheduling/VPScheduleWindowController.h"
#include "scheduling/controls/VMDatePicker.h"
#include "scheduling/schedule/ScheduleWindowOutlets.h"
#include "ui/Image.h"
#include "ui/PopUpButton.h"
#include "ui/TextField.h"
#include <vector>

namespace scheduling::test {

// Every shown label and button under the view, by identifier, that has no words.
// Pop-up menus show their chosen item; the countries summary is empty while
// the account has no dial-in countries; views moved out of their parent are
// out of sight.
inline void collectWordlessViews(const ui::ViewRef& view, std::vector<std::string>& wordless)
{
    if (!view || view->isHidden() || std::dynamic_pointer_cast<ui::PopUpButton>(view) || view->identifier() == "selectedCountriesDes")
        return;
    if (auto parent = view->superview(); parent && !ui::rectIntersects(parent->bounds(), view->frame()))
        return;
    if (auto button = std::dynamic_pointer_cast<ui::Button>(view); button && button->title().empty() && !button->image())
        wordless.push_back(view->identifier());
    if (auto field = std::dynamic_pointer_cast<ui::TextField>(view); field && !field->isEditable() && field->stringValue().empty())
        wordless.push_back(view->identifier());
    for (const auto& child : view->subviews())
        collectWordlessViews(child, wordless);
}

using QorString = Qor::CStringT<char>;

inline BossInfo hostRecord(const char* id, const char* first, const char* last, const char* email = "",
                           int64_t pmi = 0)
{
    BossInfo record;
    record.hostID = QorString(id);
    record.firstName = QorString(first);
    record.lastName = QorString(last);
    record.email = QorString(email);
    record.personalMeetingNumber = pmi;
    return record;
}

// A date in UTC, as seconds since 1970.
inline double utc(int year, int month, int day, int hour, int minute, int second)
{
    base::Calendar calendar(*base::TimeZone::timeZoneWithName("UTC"), base::Locale("en_US"));
    return calendar
        .dateFromComponents({ .year = year, .month = month, .day = day, .hour = hour, .minute = minute, .second = second })
        ->timeIntervalSince1970();
}

// The schedule window as the user opens it: from the main window's Schedule
// command, on the simulated business layer, the manual clock and a system
// time zone the test sets (UTC unless it says otherwise).
class ScheduleWindowTest : public mainwindow::test::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        base::TimeZone::resetDefaultTimeZone();
        setZone("UTC");
    }
    void TearDown() override
    {
        if (!m_resources.empty()) {
            unsetenv(ui::Image::kResourceDirectoryVariable);
            std::filesystem::remove_all(m_resources);
        }
        base::TimeZone::resetDefaultTimeZone();
        MainWindowTest::TearDown();
    }

    static void setZone(const char* name) { base::TimeZone::setSystemTimeZone(*base::TimeZone::timeZoneWithName(name)); }

    // Moves the wall clock forward to that date (seconds since 1970) without running anything.
    void setNow(double secondsSince1970)
    {
        const double ahead = secondsSince1970 - base::Date::now().timeIntervalSince1970();
        clock().setNow(clock().now() + base::ticksFromSeconds(ahead));
    }

    // The resource folder holds only this "timezones" file from now on.
    void useTimeZonesFile(const std::string& text)
    {
        m_resources = tempDir() / "schedule-resources";
        std::filesystem::create_directories(m_resources);
        std::ofstream(m_resources / "timezones.txt", std::ios::binary) << text;
        setenv(ui::Image::kResourceDirectoryVariable, m_resources.c_str(), 1);
    }

    VPScheduleWindowController& schedule()
    {
        openOnce();
        main().onSchedule();
        return *main().scheduleWindowController();
    }
    // The meeting list's edit action on that meeting.
    VPScheduleWindowController& edit(int64_t meetingNumber)
    {
        openOnce();
        main().editMeetingItem(meetingNumber);
        return *main().scheduleWindowController();
    }
    const ScheduleWindowOutlets& form() { return *main().scheduleWindowController()->outlets(); }

    // The business layer's answer to a meeting request, through the module's
    // sink, with the meeting item or the error text it carries.
    void reportScheduleEvent(uint32_t event, uint32_t result, ITNMeetingItem* item, const char* errorText)
    {
        ScheduleResult_s record;
        record.kind = errorText ? ScheduleResult_s::kErrorText : ScheduleResult_s::kMeetingItem;
        record.meetingItem = item;
        if (errorText)
            record.errorText = QorString(errorText);
        layer().raise(&ITNPTAppSink::OnScheduleEvent, event, result, static_cast<void*>(&record));
        runLoop().runPending();
    }

private:
    void openOnce()
    {
        if (!m_opened) {
            open();
            m_opened = true;
        }
    }

    std::filesystem::path m_resources;
    bool m_opened { false };
};

} // namespace scheduling::test
