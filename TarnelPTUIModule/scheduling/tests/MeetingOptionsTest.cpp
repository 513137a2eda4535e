// The schedule window's join, video and recording options: remembered
// choices, the account's defaults and what the edition and the account offer.
#include <gtest/gtest.h>

#include "VCommonUI/VMProductBuildMgr.h"
#include "base/UserDefaults.h"
#include "business/ITNMeetingItem.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "business/ITNPTMeetingHelper.h"
#include "business/ITTNPTUserProfile.h"
#include "scheduling/tests/ScheduleWindowTestSupport.h"
#include "sim/SimMeetingHelper.h"
#include "sim/SimUserProfile.h"

namespace scheduling::test {
namespace {

using Profile = ITTNPTUserProfile;

// Drives the schedule form through its own controls and checks what the boxes and matrices show,
// what the window reports and what lands in the user defaults. A test first sets the answers of
// the simulated profile, app or meeting service, or a stored default, and then calls schedule(),
// since the form takes its state from them as it opens. Later clicks show how one option moves
// another. Closing the window and calling schedule() again shows what was remembered between two
// forms.
class MeetingOptionsTest : public ScheduleWindowTest {
protected:
    void TearDown() override
    {
        // The edition is set through a static call and so outlives the test object; without this
        // reset, the Pelto edition chosen by one test would still hold for the next.
        VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::Base);
        ScheduleWindowTest::TearDown();
    }
    // Takes a pointer to a profile getter without arguments that returns bool, so a wrong type
    // fails to compile. GetUserOptions returns a number and is therefore set on the profile
    // directly.
    void answer(bool (Profile::*getter)(), bool value) { ptApp().userProfile().setAnswer(getter, value); }
    static base::UserDefaults& defaults() { return *base::UserDefaults::standardUserDefaults(); }
    static bool isOn(const ui::ButtonRef& button) { return button->state() == ui::ControlState::On; }
    static void click(const ui::MatrixRef& matrix, long row, long column)
    {
        // The cell is selected before the action is sent, so that the form's handler reads the new
        // row and column and not the old ones.
        matrix->selectCellAtRow(row, column);
        matrix->sendAction();
    }
};

// Column 0 is video on and column 1 is off, as the stored flags show. The link runs one way: host
// video off pulls the participants to column 1, while host video on again leaves them there. The
// reopened form therefore starts with the host at 0 and the participants at 1.
TEST_F(MeetingOptionsTest, HostVideoOffTurnsParticipantVideoOffAndOnAgainLeavesIt)
{
    schedule();
    click(form().hostVideoOptionMatrix, 0, 1);
    EXPECT_EQ(form().attendeeVideoOptionMatrix->selectedColumn(), 1);
    EXPECT_FALSE(defaults().boolForKey("AttendeeVideoOption"));
    EXPECT_FALSE(defaults().boolForKey("HostVideoOption"));
    click(form().hostVideoOptionMatrix, 0, 0);
    EXPECT_EQ(form().attendeeVideoOptionMatrix->selectedColumn(), 1);
    EXPECT_TRUE(defaults().boolForKey("HostVideoOption"));
    form().window->close();
    schedule(); // remembered
    EXPECT_EQ(form().hostVideoOptionMatrix->selectedColumn(), 0);
    EXPECT_EQ(form().attendeeVideoOptionMatrix->selectedColumn(), 1);
}

// The lock needs the forced answer, the personal ID and join before host together. The first click
// on join before host turns it on, which ticks and disables the password box; the second turns it
// off, which frees the box but leaves it ticked. The choice is stored as the text "OFF", not as a
// bool.
TEST_F(MeetingOptionsTest, AForcedPasswordCannotBeTurnedOffWhileThePersonalIdJoinsBeforeTheHost)
{
    answer(&Profile::IsEnableForcePMIJBHWithPassword, true);
    schedule();
    form().userPMIButton->performClick();
    form().enableJoinBeforeHost->performClick();
    EXPECT_TRUE(isOn(form().needPasswordButton));
    EXPECT_FALSE(form().needPasswordButton->isEnabled());
    EXPECT_FALSE(form().passwordField->isHidden());
    form().enableJoinBeforeHost->performClick();
    EXPECT_TRUE(isOn(form().needPasswordButton));
    EXPECT_TRUE(form().needPasswordButton->isEnabled());
    EXPECT_EQ(defaults().stringForKey("VPScheduleMeetingJBHKey"), "OFF");
}

// Row 0 is taken just for "WebMeeting"; an absent key, an empty text and "VideoMeeting" all end on
// row 1.
TEST_F(MeetingOptionsTest, TheRememberedStartTypeSelectsItsRow)
{
    struct Case {
        const char* stored;
        long row;
    };
    for (const Case& c : { Case { "WebMeeting", 0 }, Case { nullptr, 1 }, Case { "", 1 }, Case { "VideoMeeting", 1 } }) {
        // A null entry stands for an absent key. The key has to be removed, because the pass
        // before has just stored "WebMeeting", which would otherwise select row 0 here too.
        if (c.stored)
            defaults().setObject(base::Value(std::string(c.stored)), "VPScheduleMeetingTypeUserKey");
        else
            defaults().removeObjectForKey("VPScheduleMeetingTypeUserKey");
        schedule();
        EXPECT_EQ(form().startOptionMatrix->selectedRow(), c.row) << (c.stored ? c.stored : "absent");
        form().window->close();
    }
}

TEST_F(MeetingOptionsTest, AnAccountOfferingDomainMeetingsShowsOnlyTheDomainsBox)
{
    // With both kinds of restriction answered as on, the domains box takes precedence and the
    // signed-in users box is hidden.
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::IsSignedInUserMeetingOn, true);
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::IsSpecifiedDomainsMeetingOn, true);
    auto& window = schedule();
    EXPECT_TRUE(form().onlySignedInUserJoin->isHidden());
    EXPECT_FALSE(form().onlySpecifiedDomainsJoin->isHidden());
    EXPECT_TRUE(isOn(form().onlySpecifiedDomainsJoin)); // on when nothing is remembered
    EXPECT_FALSE(form().domainsTextView->isHidden());
    struct Case {
        const char* text;
        bool valid;
    };
    // Entries are separated by semicolons. An empty text and the empty entry between two
    // semicolons are accepted, while one entry that is no domain, as in "example.com;not a
    // domain", makes the whole list invalid.
    for (const Case& c : { Case { "", true }, Case { "example.com;;example.org", true }, Case { "example.com;not a domain", false } }) {
        form().domainsTextView->setString(c.text);
        EXPECT_EQ(window.specifiedDomainsAllowSaving(), c.valid) << c.text;
    }
    // The text view was last given the invalid list, so saving being allowed after this click
    // shows that the list counts only while the box is ticked.
    form().onlySpecifiedDomainsJoin->performClick();
    EXPECT_TRUE(form().domainsTextView->isHidden());
    EXPECT_TRUE(window.specifiedDomainsAllowSaving());
    EXPECT_FALSE(defaults().boolForKey("OnlySpecifiedDomainsJoinOption"));
}

// When a single recording kind is allowed there is nothing to choose: the caption names the kind,
// the matrix stays hidden, and the ticked box alone decides which of the two queries returns true.
TEST_F(MeetingOptionsTest, OnlyCloudRecordingRecordsInTheCloudAndNotLocally)
{
    struct Case {
        bool local, cloud;
        const char* caption;
        bool inCloud, locally;
    };
    for (const Case& c : { Case { false, true, "Record the meeting automatically in the cloud", true, false },
                           Case { true, false, "Record the meeting automatically on the local computer", false, true } }) {
        // Both kinds are answered on each pass because answers stay in the simulated profile; the
        // second case must turn off the cloud recording that the first one turned on.
        answer(&Profile::IsEnableLocalRecording, c.local);
        answer(&Profile::IsEnableCloudRecording, c.cloud);
        answer(&Profile::EnableAutoRecordingByDefault, true);
        auto& window = schedule();
        EXPECT_EQ(form().autoRecordingButton->title(), c.caption);
        EXPECT_TRUE(isOn(form().autoRecordingButton));
        EXPECT_TRUE(form().autoRecordingOptionMatrix->isHidden());
        EXPECT_EQ(window.recordsInTheCloud(), c.inCloud) << c.caption;
        EXPECT_EQ(window.recordsLocally(), c.locally) << c.caption;
        form().window->close();
    }
}

// The box starts unticked, so the first click ticks it and reveals the matrix with the cloud
// selected by the account's default. Row 0, column 0 is local recording. Unticking the box makes
// both queries return false, whichever cell was picked before.
TEST_F(MeetingOptionsTest, WithBothRecordingKindsTheMatrixFollowsTheBox)
{
    answer(&Profile::IsEnableLocalRecording, true);
    answer(&Profile::IsEnableCloudRecording, true);
    answer(&Profile::EnableCloudRecordingByDefault, true);
    auto& window = schedule();
    EXPECT_EQ(form().autoRecordingButton->title(), "Record the meeting automatically");
    EXPECT_TRUE(form().autoRecordingOptionMatrix->isHidden());
    form().autoRecordingButton->performClick();
    EXPECT_FALSE(form().autoRecordingOptionMatrix->isHidden());
    EXPECT_TRUE(window.recordsInTheCloud()); // the account's default kind
    click(form().autoRecordingOptionMatrix, 0, 0);
    EXPECT_TRUE(window.recordsLocally());
    EXPECT_FALSE(window.recordsInTheCloud());
    form().autoRecordingButton->performClick();
    EXPECT_TRUE(form().autoRecordingOptionMatrix->isHidden());
    EXPECT_FALSE(window.recordsLocally());
    EXPECT_FALSE(window.recordsInTheCloud());
}

// Nothing is scheduled in the first form: ticking the box and closing the window is enough for the
// next blank form to start with it ticked.
TEST_F(MeetingOptionsTest, MuteUponEntryCarriesIntoTheNextNewMeeting)
{
    schedule();
    form().muteParticipantsUponEntry->performClick();
    form().window->close();
    schedule();
    EXPECT_TRUE(isOn(form().muteParticipantsUponEntry));
}

TEST_F(MeetingOptionsTest, ThePeltoEditionHidesTheSignedInUsersOption)
{
    VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::Pelto);
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::IsSignedInUserMeetingOn, true);
    // Every option bit is set and signed-in meetings are answered as on, so the hidden signed-in
    // users box can't be put down to one of those being off.
    ptApp().userProfile().setAnswer(&Profile::GetUserOptions, uint64_t { ~0ull });
    schedule();
    EXPECT_FALSE(form().onlySignInSameAccountJoin->isHidden());
    EXPECT_TRUE(form().onlySignedInUserJoin->isHidden());
}

TEST_F(MeetingOptionsTest, UsingThePersonalMeetingIdLoadsItsOptions)
{
    // The reported number and the added meeting must both be 1234567890, as the form gets from the
    // one to the other.
    ptApp().meetingHelper().setAnswer(&ITNPTMeetingHelper::GetPMIMeetingNumber, int64_t { 1234567890 });
    auto& pmi = ptApp().meetingHelper().addMeeting(1234567890, QorString("pmi"));
    pmi.setAnswer(&ITNMeetingItem::CanJoinBeforeHost, true);
    // Host video off puts the host matrix on column 1. Nothing is answered for the participants'
    // video, and their matrix is expected on column 0, so here the host's setting doesn't carry
    // over as it does after a click.
    pmi.setAnswer(&ITNMeetingItem::IsHostVideoOff, true);
    // With both telephony answers off, computer audio is what remains: the chosen type is
    // kAudioVoip and the button for editing countries is hidden.
    pmi.setAnswer(&ITNMeetingItem::IsSelfTelephonyOff, true);
    pmi.setAnswer(&ITNMeetingItem::IsTelephonyOff, true);
    pmi.setAnswer(&ITNMeetingItem::HasPassword, true);
    pmi.setAnswer(&ITNMeetingItem::GetMeetingPassword, QorString("k9Tz2p"));
    pmi.setAnswer(&ITNMeetingItem::IsEnableMuteOnEntry, true);
    // The stored "ON" makes the form open with the personal ID already ticked, so the meeting's
    // options are loaded without a click.
    defaults().setObject(base::Value(std::string("ON")), "VPScheduleMeetingUsePMIKey");
    auto& window = schedule();
    EXPECT_TRUE(isOn(form().userPMIButton));
    EXPECT_TRUE(isOn(form().enableJoinBeforeHost));
    EXPECT_EQ(form().hostVideoOptionMatrix->selectedColumn(), 1);
    EXPECT_EQ(form().attendeeVideoOptionMatrix->selectedColumn(), 0);
    EXPECT_EQ(window.chosenAudioType(), VPScheduleWindowController::kAudioVoip);
    EXPECT_TRUE(form().editCountriesButton->isHidden());
    EXPECT_TRUE(isOn(form().needPasswordButton));
    EXPECT_EQ(form().passwordField->stringValue(), "k9Tz2p");
    EXPECT_FALSE(form().passwordField->isHidden());
    EXPECT_TRUE(isOn(form().muteParticipantsUponEntry));
}

} // namespace
} // namespace scheduling::test
