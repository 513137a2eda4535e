// The schedule window's Schedule and Save: the form sent as a meeting item,
// the "loading" tab until the business layer reports, and the explanation of
// a refused request.
#include <gtest/gtest.h>

#include "base/UserDefaults.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "core/VPMeetingItemAdapter.h"
#include "scheduling/schedule/ScheduleDefaults.h"
#include "scheduling/tests/ScheduleResultTestSupport.h"
#include "ui/TextField.h"

namespace scheduling::test {
namespace {

// Presses the window's Schedule or Save button and checks what reached the simulated meeting
// helper and which tab the form shows afterwards. The base fixture lets the helper accept
// requests, so a pressed form stays on "loading" until the test calls reportResult(); tests of a
// refusal change that answer to false. The order is therefore open, press, report, and a result
// outside it must leave the form alone. The window is one shared object, so the loops close it
// before they open it for the next case.
class ScheduleRequestTest : public ScheduleResultTest {
protected:
    // Wraps the item the helper created last, so it has to be called after pressSchedule(), and
    // again for each new request.
    std::shared_ptr<VPMeetingItemAdapter> sentItem()
    {
        return VPMeetingItemAdapter::initWithMeetingItem(ptApp().meetingHelper().lastCreatedItem());
    }
    void pressSchedule() { form().scheduleButton->performClick(); }
};

TEST_F(ScheduleRequestTest, AFailedResultIsExplainedAndOKReturnsToTheUnchangedForm)
{
    struct Case {
        uint32_t code;
        const char* errorText;
        std::string shown;
        ui::TextAlignment alignment;
    };
    // Codes 1113 and 1114 put the reported text into the message up to the "#", so "a@x#r" is
    // shown as "a@x", and they are aligned left. A code without a text of its own, such as 42,
    // gets the general message with its number at the end.
    const Case cases[] = {
        { 5003, nullptr, "Can't schedule meeting. Please check your network connection and try again.", ui::TextAlignment::Center },
        { 3070, nullptr, "Schedule failed, meeting can not start before current time", ui::TextAlignment::Center },
        { 1113, "a@x#r", "These alternative hosts are not valid: a@x", ui::TextAlignment::Left },
        { 1114, "a@x#r", "These alternative hosts are not users in your account: a@x", ui::TextAlignment::Left },
        { 42, nullptr, "Can't schedule the meeting. Error code : 42", ui::TextAlignment::Center },
    };
    for (const Case& c : cases) {
        schedule();
        form().subjectField->setStringValue("Quarterly plan");
        pressSchedule();
        EXPECT_EQ(selectedTab(), "loading") << c.code;
        EXPECT_EQ(form().loadingScheduling->stringValue(), "Scheduling...");
        EXPECT_TRUE(form().loadingIndicator->isAnimating());

        // Event 0 answers a schedule request. The item is null because a failed request produced
        // no meeting.
        reportResult(0, c.code, nullptr, c.errorText);
        EXPECT_EQ(selectedTab(), "error") << c.code;
        EXPECT_FALSE(form().loadingIndicator->isAnimating());
        EXPECT_EQ(form().errorTextField->stringValue(), c.shown);
        EXPECT_EQ(form().errorTextField->alignment(), c.alignment) << c.code;

        form().errorOKButton->performClick();
        EXPECT_EQ(selectedTab(), "main");
        EXPECT_EQ(form().subjectField->stringValue(), "Quarterly plan");
        form().window->close();
    }
}

TEST_F(ScheduleRequestTest, ARequestTheServiceRefusesShowsTheNetworkTextInsteadOfSpinning)
{
    // Replaces the fixture's accepting answer. No result is reported in this test, so the error
    // tab must come from the refused call itself; otherwise the form would wait on "loading" for
    // good.
    ptApp().meetingHelper().setAnswer(&ITNPTMeetingHelper::ScheduleMeeting, false);
    schedule();
    pressSchedule();
    EXPECT_EQ(selectedTab(), "error");
    EXPECT_FALSE(form().loadingIndicator->isAnimating());
    EXPECT_EQ(form().errorTextField->stringValue(), "Can't schedule meeting. Please check your network connection and try again.");
}

TEST_F(ScheduleRequestTest, OnlyTheResultTheLoadingTabWaitsForIsActedOn)
{
    base::UserDefaults::standardUserDefaults()->setString("other", "LastSelectedCalendarType");
    auto& meeting = scheduledMeeting(31);
    // A result that nobody asked for.
    schedule();
    // A successful result while the form is on "main": no request is waiting, so it must not move
    // the form to another tab.
    reportResult(0, 0, &meeting);
    EXPECT_EQ(selectedTab(), "main");

    // The user closed the window while the request ran.
    pressSchedule();
    form().window->close();
    // The tab is still "loading" here, so it cannot be the tab alone that decides; the closed
    // window also makes the result count for nothing.
    reportResult(0, 0, &meeting);
    EXPECT_FALSE(form().window->isVisible());
    EXPECT_EQ(form().tabView->selectedTabViewItem()->identifier().stringValue(), "loading");

    // A blank form opened since then.
    schedule();
    EXPECT_EQ(selectedTab(), "main");
    reportResult(0, 3070, nullptr);
    EXPECT_EQ(selectedTab(), "main");
    EXPECT_TRUE(form().window->isVisible());
}

TEST_F(ScheduleRequestTest, TheFormIsSentWithTheChosenHostAndTimeZone)
{
    ptApp().setBosses({ hostRecord("h1", "James", "", ""), hostRecord("h2", "Chris", "Lee", "") });
    useTimeZonesFile("UTC;local\nAsia/Kolkata;(GMT+05:30) Chennai, Kolkata\n");
    schedule();
    pressSchedule();
    ASSERT_EQ(calls().count(&ITNPTMeetingHelper::ScheduleMeeting), 1u);
    // Argument 1 is the time zone's name and argument 2 the ID of the host the meeting is
    // scheduled for, which is empty when no other host is chosen.
    EXPECT_EQ(calls().last(&ITNPTMeetingHelper::ScheduleMeeting).arg<1>().str(), "UTC");
    EXPECT_EQ(calls().last(&ITNPTMeetingHelper::ScheduleMeeting).arg<2>().str(), "") << "for the user";
    form().window->close();

    schedule();
    form().meetingScheduleForButton->performClick();
    // Selects the second host and then sends the item's action, as a user's pick would. Index 1 is
    // the record "h2", which must arrive as the host argument.
    form().meetingScheduleForSchedulePopUp->selectItemAtIndex(1);
    form().meetingScheduleForSchedulePopUp->itemAtIndex(1)->sendAction();
    // The zone is picked by its displayed title but sent by its name, "Asia/Kolkata".
    form().meetingTimeZone->selectItemWithTitle("(GMT+05:30) Chennai, Kolkata");
    pressSchedule();
    ASSERT_EQ(calls().count(&ITNPTMeetingHelper::ScheduleMeeting), 2u);
    EXPECT_EQ(calls().last(&ITNPTMeetingHelper::ScheduleMeeting).arg<1>().str(), "Asia/Kolkata");
    EXPECT_EQ(calls().last(&ITNPTMeetingHelper::ScheduleMeeting).arg<2>().str(), "h2");
}

TEST_F(ScheduleRequestTest, TheSentItemCarriesTheFormsJoinRulesRecurrenceAndStartType)
{
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::IsSignedInUserMeetingOn, true);
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::IsSpecifiedDomainsMeetingOn, true);
    struct Case {
        bool signedIn, domains, recurring;
        long startRow;
        bool signedInWritten;
        int type;
    };
    // In both rows the signed-in flag on the item follows the domains box: off with signed-in on
    // and domains off, on with the two the other way round. The type is 2 for a single meeting and
    // 3 for a recurring one.
    const Case cases[] = {
        { true, false, false, 0, false, 2 }, // the domains box overrides the signed-in box
        { false, true, true, 1, true, 3 },
    };
    for (const Case& c : cases) {
        schedule();
        form().onlySignedInUserJoin->setState(schedule_defaults::stateOf(c.signedIn));
        form().onlySpecifiedDomainsJoin->setState(schedule_defaults::stateOf(c.domains));
        // The boxes are set directly, so the test also sets the visibility of the domains text
        // itself. "example.com" stays in the view in both rows, yet it may reach the item just in
        // the second one, where the box is on.
        form().domainsTextView->setHidden(!c.domains);
        form().domainsTextView->setString("example.com");
        form().recurringButton->setState(schedule_defaults::stateOf(c.recurring));
        form().startOptionMatrix->selectCellAtRow(c.startRow, 0);
        form().muteParticipantsUponEntry->setState(ui::ControlState::On);
        form().muteParticipantsUponEntry->setHidden(true);
        pressSchedule();
        auto item = sentItem();
        EXPECT_EQ(item->isSignedInUserMeetingOn(), c.signedInWritten) << c.type;
        EXPECT_EQ(item->getScheduleType(), c.type);
        EXPECT_EQ(item->isSharingOnlyMeeting(), c.startRow == 0);
        EXPECT_TRUE(item->isEnableMuteOnEntry()) << "written while hidden";
        EXPECT_EQ(item->GetRestrictJoinUserDomains().value_or(""), c.domains ? "example.com" : "");
        form().window->close();
    }
}

TEST_F(ScheduleRequestTest, TheDomainsTextIsStoredWhenScheduling)
{
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::IsSpecifiedDomainsMeetingOn, true);
    ptApp().meetingHelper().setAnswer(&ITNPTMeetingHelper::ScheduleMeeting, false);
    schedule();
    // The text is entered without touching the onlySpecifiedDomainsJoin box, so storing it is tied
    // to pressing Schedule.
    form().domainsTextView->setString("example.org");
    pressSchedule();
    EXPECT_EQ(base::UserDefaults::standardUserDefaults()->stringForKey("SpecifiedDomainsListOption"), "example.org")
        << "stored even for a request the service refuses";
}

TEST_F(ScheduleRequestTest, SaveSendsTheEditedMeetingAsAnUpdate)
{
    auto& meeting = scheduledMeeting(555);
    // Opening by number is what turns the button into Save: the press must reach UpdateMeeting and
    // leave ScheduleMeeting uncalled.
    edit(555);
    form().subjectField->setStringValue("Renamed");
    pressSchedule();
    ASSERT_EQ(calls().count(&ITNPTMeetingHelper::UpdateMeeting), 1u);
    EXPECT_EQ(calls().count(&ITNPTMeetingHelper::ScheduleMeeting), 0u);
    EXPECT_EQ(calls().last(&ITNPTMeetingHelper::UpdateMeeting).arg<1>().str(), "UTC");
    // The form is written into the listed meeting itself, so the new topic can be read from the
    // simulated item.
    EXPECT_EQ(meeting.GetMeetingTopic().str(), "Renamed");
    EXPECT_EQ(selectedTab(), "loading");
    // Event 2 answers an update. Code 1 has no text of its own and falls to the general message,
    // as 42 does for a new meeting.
    reportResult(2, 1, &meeting);
    EXPECT_EQ(form().errorTextField->stringValue(), "Can't schedule the meeting. Error code : 1");
}

TEST_F(ScheduleRequestTest, EmptyingTheTopicDisablesScheduleAtOnce)
{
    schedule();
    EXPECT_TRUE(form().scheduleButton->isEnabled());
    form().window->makeKeyAndOrderFront();
    // The key events go to the window, so the subject field has to be first responder to receive
    // them. The field is already empty when Delete is pressed and released, and the button must be
    // off right after that.
    form().window->makeFirstResponder(form().subjectField);
    form().subjectField->setStringValue("");
    sendKey(form().window, ui::KeyCode::Delete, "\x7f");
    sendKey(form().window, ui::KeyCode::Delete, "\x7f", 0, ui::EventType::KeyUp);
    EXPECT_FALSE(form().scheduleButton->isEnabled());
}

} // namespace
} // namespace scheduling::test
