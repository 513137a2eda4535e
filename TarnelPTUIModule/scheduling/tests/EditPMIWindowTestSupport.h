#pragma once

#include <string>

#include "business/ITNMeetingItem.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "business/ITNPTAppSink.h"
#include "business/ITNPTMeetingHelper.h"
#include "business/ITTNPTUserProfile.h"
#include "business/PTAppSinkRecords.h"
#include "scheduling/VMEditPMIWindowController.h"
#include "scheduling/pmi/PMIWindowOutlets.h"
#include "scheduling/tests/ScheduleWindowTestSupport.h"
#include "sim/SimMeetingHelper.h"
#include "sim/SimMeetingItem.h"
#include "sim/SimUserProfile.h"

namespace scheduling::test {

// The personal meeting ID window as the user opens it: the meeting list's
// edit action on the personal meeting, through the schedule window, over the
// simulated meeting service whose results the test reports through the
// module's sink.
class EditPMIWindowTest : public ScheduleWindowTest {
protected:
    static constexpr int64_t kPMI = 1234567890;

    void SetUp() override
    {
        ScheduleWindowTest::SetUp();
        ptApp().meetingHelper().setAnswer(&ITNPTMeetingHelper::UpdateMeeting, true);
    }

    // The user's personal meeting with that number.
    sim::SimMeetingItem& personalMeeting(int64_t number = kPMI)
    {
        auto& item = ptApp().meetingHelper().addMeeting(number, QorString(("pmi" + std::to_string(number)).c_str()));
        item.setAnswer(&ITNMeetingItem::IsPersonalMeetingID, true);
        item.setAnswer(&ITNMeetingItem::IsSelfTelephonyOff, true);
        ptApp().meetingHelper().setAnswer(&ITNPTMeetingHelper::GetPMIMeetingNumber, number);
        return item;
    }
    void profileAnswer(bool (ITTNPTUserProfile::*getter)(), bool value) { ptApp().userProfile().setAnswer(getter, value); }
    void appAnswer(bool (ITNPTAppPrimaryAPI::*getter)(), bool value) { ptApp().setAnswer(getter, value); }

    // Opens the window on the personal meeting from the meeting list.
    VMEditPMIWindowController& openPMI(int64_t number = kPMI)
    {
        edit(number);
        return pmi();
    }
    VMEditPMIWindowController& pmi() { return *main().scheduleWindowController()->pmiEditController(); }
    const PMIWindowOutlets& window() { return *pmi().outlets(); }
    std::string selectedTab() { return window().tabView->selectedTabViewItem()->identifier().stringValue(); }

    // The business layer's answer to a save (event 9) or an ID change (10).
    void reportPMIResult(uint32_t event, uint32_t result, ITNMeetingItem* item, const char* errorText = nullptr)
    {
        reportScheduleEvent(event, result, item, errorText);
    }
    static bool on(const ui::ButtonRef& button) { return button->state() == ui::ControlState::On; }
};

} // namespace scheduling::test
