// A scheduled or saved meeting sent to the chosen calendar: the desktop
// calendar, Google Calendar, Outlook, or the invitation to copy with its
// calendar file; and the choice remembered only once it exported.
#include <gtest/gtest.h>

#include "base/UserDefaults.h"
#include "scheduling/tests/ScheduleResultTestSupport.h"
#include "ui/Pasteboard.h"

namespace scheduling::test {
namespace {

// Takes a meeting from the schedule form to the chosen calendar and checks what is opened, handed
// over or shown, and when the choice is stored. A test opens the form, picks a calendar, presses
// the schedule button and then reports the service's result, which sets off the export. The
// desktop calendar, Outlook and Google close the window, while other calendars switch it to the
// copy page. The open requests gather in one list, so a test that exports to several calendars
// clears it in between.
class ScheduleCalendarExportTest : public ScheduleResultTest {
protected:
    static std::string stored()
    {
        // The marker keeps an absent key apart from a stored empty text, which several tests write
        // and then compare against.
        return base::UserDefaults::standardUserDefaults()->stringForKey("LastSelectedCalendarType").value_or("<none>");
    }
    // Schedules the blank form with that calendar chosen; the service answers with the meeting.
    void scheduleWith(const ui::ButtonRef& (*choice)(const ScheduleWindowOutlets&), sim::SimMeetingItem& meeting)
    {
        schedule();
        choice(form())->performClick();
        form().scheduleButton->performClick();
        // The answer has to come after the button is pressed. Event 0 reports a new meeting and
        // result 0 success; the save of an edited meeting is reported as event 2.
        reportResult(0, 0, &meeting);
    }
    // These are functions and not buttons because scheduleWith opens the form itself and can look
    // up the button only afterwards.
    static const ui::ButtonRef& iCal(const ScheduleWindowOutlets& o) { return o.optionICal; }
    static const ui::ButtonRef& google(const ScheduleWindowOutlets& o) { return o.optionGoogle; }
    static const ui::ButtonRef& other(const ScheduleWindowOutlets& o) { return o.optionUrl; }
};

// The file is first opened without naming an application. If that fails, the same file is
// requested once more with com.apple.iCal, so the second pass expects two requests in that order.
// The window closes and the choice is stored in both passes.
TEST_F(ScheduleCalendarExportTest, ICalClosesTheWindowAndOpensTheFileFallingBackToTheCalendarApplication)
{
    const std::string file = writeIcsFile("meeting.ics");
    auto& meeting = scheduledMeeting(41);
    for (bool defaultOpens : { true, false }) {
        defaultHandlerOpens = defaultOpens;
        opened.clear();
        // Emptied on each pass, so that "ical" found afterwards was stored by this export and not
        // left over from the one before.
        base::UserDefaults::standardUserDefaults()->setString("", "LastSelectedCalendarType");
        scheduleWith(&iCal, meeting);
        EXPECT_FALSE(form().window->isVisible());
        EXPECT_EQ(stored(), "ical");
        std::vector<ui::OpenRequest> expected { { ui::OpenRequest::Kind::File, file, "" } };
        if (!defaultOpens)
            expected.push_back({ ui::OpenRequest::Kind::File, file, "com.apple.iCal" });
        EXPECT_EQ(opened, expected) << defaultOpens;
    }
}

// Outlook is named in the very first request, with no attempt at the default application. Google
// gets the meeting item itself through the meeting helper, and no file is opened.
TEST_F(ScheduleCalendarExportTest, OutlookOpensTheFileWithOutlookAndGoogleGetsTheMeeting)
{
    const std::string file = writeIcsFile("meeting.ics");
    auto& meeting = scheduledMeeting(42);
    schedule();
    // Outlook is offered only when installed; the choice is made as the user would.
    form().optionOutlook->setHidden(false);
    form().optionOutlook->performClick();
    form().scheduleButton->performClick();
    reportResult(0, 0, &meeting);
    EXPECT_FALSE(form().window->isVisible());
    EXPECT_EQ(stored(), "outlook");
    EXPECT_EQ(opened, (std::vector<ui::OpenRequest> { { ui::OpenRequest::Kind::File, file, "com.microsoft.Outlook" } }));

    // Drops the Outlook request, so the final check for an empty list speaks for the Google export
    // alone.
    opened.clear();
    scheduleWith(&google, meeting);
    EXPECT_FALSE(form().window->isVisible());
    EXPECT_EQ(stored(), "google");
    ASSERT_EQ(calls().count(&ITNPTMeetingHelper::AddToGoogleCalendar), 1u);
    EXPECT_EQ(calls().last(&ITNPTMeetingHelper::AddToGoogleCalendar).arg<0>(), static_cast<ITNMeetingItem*>(&meeting));
    EXPECT_TRUE(opened.empty());
}

TEST_F(ScheduleCalendarExportTest, OtherCalendarsShowsTheInvitationToCopyAndItsFile)
{
    struct Case {
        int32_t type;
        bool editing;
        const char* title;
    };
    // Type 3 gives the titles for recurring meetings and type 2 those for a single one; editing
    // changes "scheduled" to "updated".
    const Case cases[] = {
        { 2, false, "Your meeting is scheduled." },
        { 3, false, "Your recurring meetings are scheduled." },
        { 2, true, "Your meeting is updated." },
        { 3, true, "Your recurring meetings are updated." },
    };
    const std::string file = writeIcsFile("other.ics");
    int64_t number = 50;
    for (const Case& c : cases) {
        // The number is raised before use, so the rows get meetings 51 to 54 and no row edits the
        // meeting of an earlier one.
        auto& meeting = scheduledMeeting(++number, c.type);
        meeting.setAnswer(&ITNMeetingItem::GetInviteEmailContentWithTime, QorString("Join the meeting at 10:00"));
        if (c.editing) {
            edit(number);
            form().optionUrl->performClick();
            form().scheduleButton->performClick();
            reportResult(2, 0, &meeting);
        } else {
            scheduleWith(&other, meeting);
        }
        EXPECT_TRUE(form().window->isVisible());
        EXPECT_EQ(selectedTab(), "copy");
        EXPECT_EQ(form().copyTitle->stringValue(), c.title);
        EXPECT_EQ(form().copyPromptInfo->stringValue(), "Click the button below to copy the invitation to clipboard.");
        EXPECT_EQ(form().copyTextView->string(), "Join the meeting at 10:00");
        EXPECT_EQ(stored(), "other");
        form().window->close();
    }
    // Showing the invitation opens nothing by itself; the calendar file waits for its own button.
    EXPECT_TRUE(opened.empty());

    // No calendar is clicked this time: the loop left "other" stored, so the blank form starts on
    // it and the result leads to the copy page again.
    schedule();
    form().scheduleButton->performClick();
    reportResult(0, 0, &scheduledMeeting(60));
    // The clipboard must receive the text as it stands in the view, including the user's changes,
    // and not the invitation first put there.
    form().copyTextView->setString("Edited invitation");
    form().copyToClipboardButton->performClick();
    EXPECT_EQ(ui::Pasteboard::generalPasteboard()->stringForType(), "Edited invitation");
    form().openICSFileButton->performClick();
    EXPECT_EQ(opened, (std::vector<ui::OpenRequest> { { ui::OpenRequest::Kind::File, file, "" } }));
    form().copyCloseButton->performClick();
    EXPECT_FALSE(form().window->isVisible());
}

// The controller holds the file path for the copy page between exports. Meeting 70 leaves a path
// there; meeting 71 gets no file, so the path must be emptied, or the button would open the
// calendar file of meeting 70.
TEST_F(ScheduleCalendarExportTest, AnExportWithoutAFileForgetsTheEarlierOne)
{
    writeIcsFile("first.ics");
    scheduleWith(&other, scheduledMeeting(70));
    EXPECT_FALSE(main().scheduleWindowController()->icsFilePathForOtherCal().empty());
    form().window->close();

    ptApp().meetingHelper().setIcsFilePath(std::nullopt);
    scheduleWith(&other, scheduledMeeting(71));
    EXPECT_EQ(selectedTab(), "copy");
    EXPECT_TRUE(main().scheduleWindowController()->icsFilePathForOtherCal().empty());
    form().openICSFileButton->performClick();
    EXPECT_TRUE(opened.empty()) << "never the other meeting's file";
}

TEST_F(ScheduleCalendarExportTest, TheChoiceIsRememberedOnlyOnceItExported)
{
    base::UserDefaults::standardUserDefaults()->setString("", "LastSelectedCalendarType");
    auto& meeting = scheduledMeeting(80);
    schedule();
    form().optionUrl->performClick();
    EXPECT_EQ(form().optionUrl->state(), ui::ControlState::On);
    EXPECT_EQ(form().optionICal->state(), ui::ControlState::Off);
    EXPECT_EQ(stored(), "") << "a click alone";
    form().scheduleButton->performClick();
    // A nonzero result without a meeting is a failure and must leave the stored choice as it was.
    reportResult(0, 3070, nullptr);
    EXPECT_EQ(stored(), "") << "a failed request";
    // Dismissing the error brings the user back to a usable form with the calendar still chosen,
    // so the second attempt exports to "other" without another click.
    form().errorOKButton->performClick();
    form().scheduleButton->performClick();
    reportResult(0, 0, &meeting);
    EXPECT_EQ(stored(), "other");
}

TEST_F(ScheduleCalendarExportTest, WithNoChoiceOnASuccessDoesNothingMore)
{
    writeIcsFile("none.ics");
    schedule();
    // The state is set directly, since a click would choose a calendar. Outlook is included
    // although it may be hidden.
    for (const auto& choice : { form().optionICal, form().optionGoogle, form().optionOutlook, form().optionUrl })
        choice->setState(ui::ControlState::Off);
    form().scheduleButton->performClick();
    reportResult(0, 0, &scheduledMeeting(90));
    EXPECT_TRUE(form().window->isVisible());
    EXPECT_EQ(selectedTab(), "loading");
    // The loading page stays up, but its indicator has stopped, so the result was handled. The
    // calendar file isn't even requested when no calendar is ticked.
    EXPECT_FALSE(form().loadingIndicator->isAnimating());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(calls().count(&ITNPTMeetingHelper::CreateIcsFileFromMeeting), 0u);
}

} // namespace
} // namespace scheduling::test
