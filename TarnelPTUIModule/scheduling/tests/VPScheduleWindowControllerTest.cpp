// The schedule window as the main window's Schedule command opens it: the
// blank form, the proposed topic, the random password, the schedule-for
// choice and Return in the topic field.
#include <gtest/gtest.h>

#include "business/ITNPTAppPrimaryAPI.h"
#include "business/ITNPTMeetingHelper.h"
#include "business/ITTNPTUserProfile.h"
#include "scheduling/tests/ScheduleWindowTestSupport.h"
#include "ui/Event.h"

namespace scheduling::test {
namespace {

class VPScheduleWindowControllerTest : public ScheduleWindowTest { };

TEST_F(VPScheduleWindowControllerTest, TheScheduleCommandOpensABlankForm)
{
    // Signed in before the command, because the proposed topic is built from the user's name when
    // the blank form opens.
    ptApp().setSignedInUser(QorString("James"), QorString("j@x.com"));
    auto& window = schedule();
    ASSERT_TRUE(window.window());
    EXPECT_TRUE(window.window()->isVisible());
    EXPECT_EQ(window.window()->title(), "Schedule a new meeting");
    EXPECT_EQ(form().scheduleButton->title(), "Schedule");
    EXPECT_EQ(form().subjectField->stringValue(), "James' Vela Meeting");
    EXPECT_EQ(form().tabView->selectedTabViewItem()->identifier().stringValue(), "main");
    EXPECT_EQ(form().whenBox->title(), "When");
    EXPECT_EQ(form().alternateHostLabel->stringValue(), "Alternative Hosts:");
    EXPECT_EQ(form().recurringButton->state(), ui::ControlState::Off);
    EXPECT_TRUE(form().recurringTipBox->isHidden());
    EXPECT_EQ(form().bothButton->state(), ui::ControlState::On);
    EXPECT_TRUE(form().meetingScheduleForBox->isHidden()); // no hosts to schedule for
    // Zero means the form is for a new meeting and not an edit of an existing one.
    EXPECT_EQ(window.meetingNumberforEdit(), 0);
}

TEST_F(VPScheduleWindowControllerTest, APasswordIsPrefilledOnlyWhenTheAccountAsks)
{
    struct Case {
        bool always;
        const char* password;
        ui::ControlState box;
        const char* field;
    };
    // The box is ticked only if the account asks for it and a password is actually delivered. With
    // the setting on and an empty password, the form looks the same as with the setting off.
    for (const Case& c : { Case { true, "k9Tz2p", ui::ControlState::On, "k9Tz2p" },
                           Case { false, "k9Tz2p", ui::ControlState::Off, "" },
                           Case { true, "", ui::ControlState::Off, "" } }) {
        // Both answers are set before the form opens, since the prefilling belongs to opening a
        // blank form.
        ptApp().userProfile().setAnswer(&ITTNPTUserProfile::AlwaysPreFillRandomPassWord, c.always);
        ptApp().userProfile().setRandomPassWord(QorString(c.password));
        schedule();
        EXPECT_EQ(form().needPasswordButton->state(), c.box) << c.always << c.password;
        EXPECT_EQ(form().passwordField->stringValue(), c.field);
        // The field is visible exactly when the box is ticked.
        EXPECT_EQ(form().passwordField->isHidden(), c.box == ui::ControlState::Off);
        form().window->close(); // the next Schedule opens a blank form again
    }
}

TEST_F(VPScheduleWindowControllerTest, AShownWindowKeepsWhatWasTypedAndAClosedOneStartsBlank)
{
    schedule();
    form().subjectField->setStringValue("Board review");
    // The window is still shown, so the command brings up the same form without filling it again.
    schedule();
    EXPECT_EQ(form().subjectField->stringValue(), "Board review");
    form().window->close();
    schedule();
    // Nobody is signed in here, so the blank form proposes the topic used when there is no name.
    EXPECT_EQ(form().subjectField->stringValue(), "My Meeting");
}

TEST_F(VPScheduleWindowControllerTest, ReturnInTheTopicFieldIsTakenAndSchedulesNothing)
{
    schedule();
    int topicActions = 0;
    // Replaces the field's action with a counter, so a Return that got through to the action would
    // be seen.
    form().subjectField->setAction([&](ui::Control&) { ++topicActions; });
    form().window->makeKeyAndOrderFront();
    form().window->makeFirstResponder(form().subjectField);
    sendKey(form().window, ui::KeyCode::Return, "\r");
    EXPECT_EQ(topicActions, 0);
    // Return neither moves the focus nor leaves the first tab.
    EXPECT_EQ(form().window->firstResponder(), form().subjectField);
    EXPECT_EQ(form().tabView->selectedTabViewItem()->identifier().stringValue(), "main");
}

TEST_F(VPScheduleWindowControllerTest, TheHostsOfferedRetitleThePersonalMeetingBoxAndTheTopic)
{
    ptApp().setSignedInUser(QorString("Anna"), QorString("a@x.com"));
    ptApp().meetingHelper().setAnswer(&ITNPTMeetingHelper::GetPMIMeetingNumber, int64_t { 1234567890 });
    // James has an eleven-digit ID, which gives a title, and Chris Lee an eight-digit one, which
    // gives none.
    ptApp().setBosses({ hostRecord("h1", "James", "", "", 12345678901), hostRecord("h2", "Chris", "Lee", "", 12345678) });
    schedule();
    EXPECT_FALSE(form().meetingScheduleForBox->isHidden());
    EXPECT_EQ(form().meetingScheduleForSchedulePopUp->itemTitles(), (std::vector<std::string> { "James", "Chris Lee" }));
    // Offering hosts changes nothing yet: until the schedule-for box is ticked, the number and the
    // topic are the user's own.
    EXPECT_EQ(form().userPMIButton->title(), "Use Personal Meeting ID   123-456-7890");
    EXPECT_EQ(form().subjectField->stringValue(), "Anna's Vela Meeting");

    // Ticking the box applies the pop-up's current item, the first one.
    form().meetingScheduleForButton->performClick(); // for James
    EXPECT_EQ(form().userPMIButton->title(), "Use Personal Meeting ID   123-456-78901");
    EXPECT_EQ(form().subjectField->stringValue(), "James' Vela Meeting");

    // An eight-digit ID gives no title: the box keeps the one it has.
    form().subjectField->setStringValue("JAMES' VELA MEETING"); // another case: still not edited
    // Selecting the item only changes what the menu shows; sending its action is what makes the
    // form react, as a user's choice would.
    form().meetingScheduleForSchedulePopUp->selectItemAtIndex(1);
    form().meetingScheduleForSchedulePopUp->itemAtIndex(1)->sendAction();
    // This is still James's number, left over from the previous choice, while the topic below has
    // already moved on to Chris Lee.
    EXPECT_EQ(form().userPMIButton->title(), "Use Personal Meeting ID   123-456-78901");
    EXPECT_EQ(form().subjectField->stringValue(), "Chris Lee's Vela Meeting");

    // This differs from the topic proposed for the current host by more than case, so it counts as
    // the user's own and survives the change back to James.
    form().subjectField->setStringValue("Team plan");
    form().meetingScheduleForSchedulePopUp->selectItemAtIndex(0);
    form().meetingScheduleForSchedulePopUp->itemAtIndex(0)->sendAction();
    EXPECT_EQ(form().subjectField->stringValue(), "Team plan");
}

TEST_F(VPScheduleWindowControllerTest, TheSignedInUsersOptionIsHiddenInTheEditionThatHasNone)
{
    // The answer stays true for both openings, so the edition alone accounts for the option being
    // hidden the second time.
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::IsSignedInUserMeetingOn, true);
    schedule();
    EXPECT_FALSE(form().onlySignedInUserJoin->isHidden());
    EXPECT_EQ(form().onlySignInSameAccountJoin->title(), "Only signed-in user on same account");
    // Closed so that the next command sets up a blank form under the new edition.
    form().window->close();
    VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::Pelto);
    schedule();
    EXPECT_TRUE(form().onlySignedInUserJoin->isHidden());
}

} // namespace
} // namespace scheduling::test
