#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMProductBuildMgr.h"
#include "base/CalendarFormat.h"
#include "base/Date.h"
#include "base/TimeZone.h"
#include "base/test/NotificationRecorder.h"
#include "business/ITNMeetingItem.h"
#include "business/ITNPTAppSink.h"
#include "business/ITTNPTUserProfile.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "mainwindow/VMCalendarUtilHelper.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "mainwindow/VPMainWindowController.h"
#include "mainwindow/VPMeetingListHelper.h"
#include "mainwindow/VPMeetingListMainController.h"
#include "mainwindow/VPMeetingListRowButtons.h"
#include "core/VPMeetingItemAdapter.h"
#include "ptui/test/PreMeetingTest.h"
#include "scheduling/VMCalendarProvider.h"
#include "scheduling/VPScheduleWindowController.h"
#include "signin/VPLoginWindowController.h"
#include "sim/SimMeetingHelper.h"
#include "sim/SimPTApp.h"
#include "ui/TableView.h"

namespace mainwindow::test {

// A row view in place of the list's own cell views: notes what the list
// tells it, for tests of the list rather than of its rows.
class NotingRowView final : public ui::View, public VPMeetingListRowButtons {
public:
    static std::shared_ptr<NotingRowView> make() { return std::shared_ptr<NotingRowView>(new NotingRowView()); }
    void updateMeetingButtonsByNumber(bool enabled) override { startAllowed.push_back(enabled); }
    void updateButtonsShowing() override { ++showingRefreshes; }

    std::vector<bool> startAllowed;
    int showingRefreshes { 0 };

private:
    NotingRowView()
        : ui::View(ui::Rect(0, 0, 360, 117))
    {
    }
};

// The schedule window, declared for a later issue: the meetings it was asked
// to edit.
class EditingScheduleWindow final : public VPScheduleWindowController {
public:
    void editMeetingItem(int64_t meetingNumber) override { edited.push_back(meetingNumber); }
    std::vector<int64_t> edited;
};

// A connected calendar the test reads events from.
class ListCalendarProvider final : public VMCalendarProvider {
public:
    explicit ListCalendarProvider(IVelaCalendarSinkInterface* sink)
        : sink(sink)
    {
    }
    bool RefreshMeetingList() override { return false; }
    void SetCalendarType(int32_t) override { }
    bool IsCalendarBusy() override { return false; }
    void OnCalendarEvent(int, int, void*) override { }

    IVelaCalendarSinkInterface* sink;
};

// The pre-meeting module brought up as the host does, with the real module
// root (so the real list helper and calendar helper) and the main window the
// sign-in controller makes, whose layout holds the real meeting list. Dates
// are in UTC; the manual clock stands at a fixed time.
class MeetingListTest : public ptui::test::PreMeetingTest {
protected:
    using QorString = Qor::CStringT<char>;

    void SetUp() override
    {
        PreMeetingTest::SetUp();
        base::TimeZone::setDefaultTimeZone(*base::TimeZone::timeZoneWithName("UTC"));
        VMCalendarProvider::setFactory([this](int32_t, IVelaCalendarSinkInterface* sink) {
            auto provider = std::make_unique<ListCalendarProvider>(sink);
            m_calendar = provider.get();
            return provider;
        });
    }
    void TearDown() override
    {
        if (m_main)
            m_main->cleanUp();
        m_main.reset();
        PreMeetingTest::TearDown();
        VMCalendarProvider::setFactory(nullptr);
        base::TimeZone::resetDefaultTimeZone();
        VMProductBuildMgr::setEdition("base");
    }

    // Signs in as far as the main window; its layout makes the list.
    VPMainWindowController& open()
    {
        login().setMakers({ [this] {
                               VPMainWindowController::Makers makers;
                               makers.schedule = [schedule = schedule](VPMainWindowController&) { return schedule; };
                               // As the running client's sign-in makes it, for an account with the messenger.
                               makers.imContent = [] { return VMPTIMContentViewController::create(); };
                               m_main = VPMainWindowController::create(std::move(makers));
                               return m_main;
                           },
                            nullptr });
        login().createMainWindow();
        m_main->window();
        return *m_main;
    }
    VPLoginWindowController& login() { return *ptmanagers::loginController(); }
    VPMainWindowController& main() { return *m_main; }
    VPMeetingListMainController& list() { return *m_main->meetingListController(); }
    VPMeetingListHelper& helper() { return *ptmanagers::meetingListController(); }
    ui::TableView& table() { return *list().outlets().meetingListTableView; }
    sim::SimMeetingHelper& meetings() { return ptApp().meetingHelper(); }

    // A one-time meeting starting `minutesFromNow` after the clock's now.
    sim::SimMeetingItem& addMeeting(int64_t number, const char* topic, double minutesFromNow, uint32_t duration = 30)
    {
        sim::SimMeetingItem& item = meetings().addMeeting(number, QorString(std::to_string(number).c_str()));
        item.setAnswer(&ITNMeetingItem::GetMeetingTopic, QorString(topic));
        item.setAnswer(&ITNMeetingItem::GetStartTime, static_cast<int64_t>(base::Date::now().timeIntervalSince1970() + minutesFromNow * 60));
        item.setAnswer(&ITNMeetingItem::GetDurationInMinutes, duration);
        item.setAnswer(&ITNMeetingItem::GetScheduleType, int32_t { 2 });
        return item;
    }
    sim::SimMeetingItem& addRecurring(int64_t number, const char* topic)
    {
        sim::SimMeetingItem& item = meetings().addMeeting(number, QorString(std::to_string(number).c_str()));
        item.setAnswer(&ITNMeetingItem::GetMeetingTopic, QorString(topic));
        item.setAnswer(&ITNMeetingItem::GetScheduleType, int32_t { 3 });
        return item;
    }
    sim::SimMeetingItem& addPersonal(int64_t number)
    {
        sim::SimMeetingItem& item = meetings().addMeeting(number, QorString(std::to_string(number).c_str()));
        item.setAnswer(&ITNMeetingItem::IsPersonalMeetingID, true);
        item.setAnswer(&ITNMeetingItem::GetScheduleType, int32_t { 3 });
        return item;
    }
    void setCalendarFlags(bool enabled, bool google, bool outlook)
    {
        auto& profile = ptApp().userProfile();
        profile.setAnswer(&ITTNPTUserProfile::IsEnableVelaCalendar, int32_t { enabled ? 1 : 0 });
        profile.setAnswer(&ITTNPTUserProfile::CanAccessGoogleCalendar, int32_t { google ? 1 : 0 });
        profile.setAnswer(&ITTNPTUserProfile::CanAccessOutlookCalendar, int32_t { outlook ? 1 : 0 });
    }
    // The business layer reports an upcoming or history listing.
    void listingEnds(uint32_t event, uint32_t result = 0)
    {
        layer().raise(&ITNPTAppSink::OnScheduleEvent, event, result, static_cast<void*>(nullptr));
        runLoop().runPending();
    }
    // The calendar reads `events` (a start time in minutes from now each).
    void calendarReads(const std::vector<std::pair<const char*, double>>& events)
    {
        ASSERT_NE(m_calendar, nullptr);
        GOOGCalendarEventList list;
        for (const auto& [summary, minutes] : events) {
            GOOGCalendarEvent_s event;
            event._summary = QorString(summary);
            event._meetNo = 9000 + static_cast<int64_t>(list.size()) + 1;
            event._start_time = QorString(isoTime(minutes).c_str());
            event._end_time = QorString(isoTime(minutes + 30).c_str());
            list.push_back(event);
        }
        m_calendar->sink->OnListCalendarReady(0, &list);
        runLoop().runPending();
    }
    // Makes the calendar's provider (the account uses Google Calendar).
    void connectCalendar()
    {
        ptmanagers::calendarUtilHelper()->setCalendarType(1);
    }
    // Each displayed row: "(config)", the title of a recurring or personal
    // row, else the meeting number.
    std::vector<std::string> displayedRows()
    {
        std::vector<std::string> rows;
        for (const auto& row : list().displayingList()) {
            if (row->isCalendarConfigItem)
                rows.push_back("(config)");
            else if (row->isRecurrence())
                rows.push_back(row->meetingTopic.value_or("(nil)"));
            else
                rows.push_back(std::to_string(row->numberOfMeeting));
        }
        return rows;
    }
    std::string selectedListTab()
    {
        const auto item = list().outlets().listTabView->selectedTabViewItem();
        return item ? item->identifier().stringValue() : std::string();
    }
    static std::string isoTime(double minutesFromNow)
    {
        return base::descriptionWithCalendarFormat(base::Date::now().dateByAddingTimeInterval(minutesFromNow * 60),
                                                   "%Y-%m-%dT%H:%M:%SZ", *base::TimeZone::timeZoneWithName("UTC"));
    }

    ListCalendarProvider* m_calendar { nullptr };
    std::shared_ptr<EditingScheduleWindow> schedule = std::make_shared<EditingScheduleWindow>();

private:
    std::shared_ptr<VPMainWindowController> m_main;
};

} // namespace mainwindow::test
