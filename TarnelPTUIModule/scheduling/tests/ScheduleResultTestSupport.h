#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "business/ITNMeetingItem.h"
#include "business/ITNPTMeetingHelper.h"
#include "business/ITNPTAppSink.h"
#include "business/PTAppSinkRecords.h"
#include "scheduling/tests/ScheduleWindowTestSupport.h"
#include "sim/SimMeetingHelper.h"
#include "sim/SimMeetingItem.h"
#include "ui/Workspace.h"

namespace scheduling::test {

// The schedule window with a meeting service that accepts requests and
// reports their results through the module's sink, as the business layer
// does, and a desktop that records what it is asked to open.
class ScheduleResultTest : public ScheduleWindowTest {
protected:
    void SetUp() override
    {
        ScheduleWindowTest::SetUp();
        ptApp().meetingHelper().setAnswer(&ITNPTMeetingHelper::ScheduleMeeting, true);
        ptApp().meetingHelper().setAnswer(&ITNPTMeetingHelper::UpdateMeeting, true);
        ui::Workspace::sharedWorkspace()->setOpener([this](const ui::OpenRequest& request) {
            opened.push_back(request);
            return request.application.empty() ? defaultHandlerOpens : true;
        });
    }
    void TearDown() override
    {
        ui::Workspace::sharedWorkspace()->setOpener({});
        ScheduleWindowTest::TearDown();
    }

    sim::SimMeetingItem& scheduledMeeting(int64_t number, int32_t scheduleType = 2)
    {
        auto& item = ptApp().meetingHelper().addMeeting(number, QorString(("s" + std::to_string(number)).c_str()));
        item.setAnswer(&ITNMeetingItem::GetMeetingTopic, QorString("Scheduled"));
        item.setAnswer(&ITNMeetingItem::GetScheduleType, scheduleType);
        return item;
    }

    // The business layer's answer to a schedule (event 0) or an update (2).
    void reportResult(uint32_t event, uint32_t result, ITNMeetingItem* item, const char* errorText = nullptr)
    {
        reportScheduleEvent(event, result, item, errorText);
    }

    // The calendar file the business layer writes for every meeting.
    std::string writeIcsFile(const char* name)
    {
        const auto path = tempDir() / name;
        std::ofstream(path) << "BEGIN:VCALENDAR\nEND:VCALENDAR\n";
        ptApp().meetingHelper().setIcsFilePath(QorString(path.string().c_str()));
        return path.string();
    }

    std::string selectedTab() { return form().tabView->selectedTabViewItem()->identifier().stringValue(); }

    std::vector<ui::OpenRequest> opened;
    bool defaultHandlerOpens { true };
};

} // namespace scheduling::test
