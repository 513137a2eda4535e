// The personal meeting ID window made and opened by the schedule window, and
// the options it loads from the personal meeting.
#include <gtest/gtest.h>

#include "VCommonUI/VMProductBuildMgr.h"
#include "base/NotificationCenter.h"
#include "business/DialinCountry.h"
#include "core/VPPTUtilHelper.h"
#include "scheduling/tests/EditPMIWindowTestSupport.h"

namespace scheduling::test {
namespace {

using Profile = ITTNPTUserProfile;

// Opens the window, mostly by way of the schedule window, and checks what it shows for a given
// meeting and account. Meeting and profile answers are set before opening, since they are read as
// the window loads; later changes reach it through a notification, an account update or the
// controls' own actions. The audio test makes a window for each case, so chosenAudioOf takes the
// outlets of any window.
class EditPMIWindowOptionsTest : public EditPMIWindowTest {
protected:
    void TearDown() override
    {
        // The edition is static state shared by the whole run, so it is put back even when a test
        // stops early.
        VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::Base);
        EditPMIWindowTest::TearDown();
    }
    // The chosen audio button's title.
    std::string chosenAudio() { return chosenAudioOf(window()); }
    static std::string chosenAudioOf(const PMIWindowOutlets& o)
    {
        // The first button that is on gives the answer, and "none" tells a window without a choice
        // apart from one with a wrong choice.
        for (const auto& button : { o.telephonyButton, o.voipButton, o.bothButton, o.thirdPartyButton })
            if (on(button))
                return button->title();
        return "none";
    }
};

TEST_F(EditPMIWindowOptionsTest, TheScheduleWindowMakesItAndOpensItForThePersonalMeeting)
{
    auto& meeting = personalMeeting();
    // These three answers differ from the plain meeting, so the checks below show that the options
    // come from the meeting and are not the window's defaults.
    meeting.setAnswer(&ITNMeetingItem::CanJoinBeforeHost, true);
    meeting.setAnswer(&ITNMeetingItem::IsAttendeeVideoOff, true);
    meeting.setAnswer(&ITNMeetingItem::IsSharingOnlyMeeting, true);
    auto& schedule = edit(kPMI);
    ASSERT_NE(schedule.pmiEditController(), nullptr);
    EXPECT_FALSE(form().window->isVisible()) << "the schedule form stays closed";

    EXPECT_TRUE(window().window->isVisible());
    EXPECT_EQ(window().window->title(), "Vela Cloud Meetings");
    EXPECT_EQ(selectedTab(), "editPMI");
    EXPECT_FALSE(pmi().advanceUIMode());
    EXPECT_EQ(window().myVelaID->stringValue(), "1234567890");
    EXPECT_TRUE(on(window().enableJoinBeforeHost));
    // A sharing-only meeting selects row 0. In the video matrices column 1 is Off, so here the
    // host's video is on and the participants' is off.
    EXPECT_EQ(window().startOptionMatrix->selectedRow(), 0);
    EXPECT_EQ(window().hostVideoOptionMatrix->selectedColumn(), 0);
    EXPECT_EQ(window().attendeeVideoOptionMatrix->selectedColumn(), 1);
    EXPECT_EQ(chosenAudio(), "Both");
    EXPECT_TRUE(window().saveEditingButton->isEnabled());
    EXPECT_GE(calls().count(&ITNPTAppPrimaryAPI::RetrieveAccountInfo), 1u);

    // The schedule window's clean-up takes the window with it.
    std::weak_ptr<VMEditPMIWindowController> made = schedule.pmiEditController();
    schedule.cleanUp();
    EXPECT_EQ(schedule.pmiEditController(), nullptr);
    // Something else may still hold the controller after the clean-up, so either end is accepted:
    // the object is gone, or its window no longer shows.
    EXPECT_TRUE(made.expired() || !made.lock()->window()->isVisible());
}

TEST_F(EditPMIWindowOptionsTest, AnOtherMeetingOrAMissingNumberLeavesItClosed)
{
    ptApp().meetingHelper().addMeeting(777, QorString("m777"));
    edit(777);
    EXPECT_TRUE(form().window->isVisible());
    // The controller exists as soon as the schedule window does, but its window is not loaded
    // until the personal meeting is edited.
    EXPECT_FALSE(main().scheduleWindowController()->pmiEditController()->isWindowLoaded());
    main().scheduleWindowController()->pmiEditController()->updateControllersByNumber(404); // no meeting: no change
}

TEST_F(EditPMIWindowOptionsTest, TheAudioChoiceComesFromTheMeetingAsTheAccountMayOfferIt)
{
    // The meeting's three flags give a wish, and the account then limits it. With all three false
    // the meeting asks for a third party; without such a service that becomes Both, and Telephone
    // Only if Both is disallowed. In the third row voice over IP is off, which asks for the
    // telephone, but the account has none and the choice falls to VoIP Only. The last row keeps
    // its third party because the account has the service.
    const struct Case {
        const char* name;
        bool selfTelephonyOff, telephonyOff, voipOff;
        bool has3rdParty, bothDisabled, pstnDisabled;
        const char* chosen;
    } cases[] = {
        { "3rd party without a service", false, false, false, false, false, false, "Both" },
        { "3rd party without a service, Both disallowed", false, false, false, false, true, false, "Telephone Only" },
        { "telephone on a telephone-less account", true, false, true, true, false, true, "VoIP Only" },
        { "VoIP", true, true, false, false, false, false, "VoIP Only" },
        { "3rd party", false, true, true, true, false, false, "3rd Party Audio" },
    };
    auto& meeting = personalMeeting();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        meeting.setAnswer(&ITNMeetingItem::IsSelfTelephonyOff, c.selfTelephonyOff);
        meeting.setTelephonyOff(c.telephonyOff);
        meeting.setAnswer(&ITNMeetingItem::IsVoipOff, c.voipOff);
        profileAnswer(&Profile::Has3rdPartyTele, c.has3rdParty);
        profileAnswer(&Profile::IsScheduleAudioBothDisabled, c.bothDisabled);
        profileAnswer(&Profile::IsPSTNDisable, c.pstnDisabled);
        // The account's choices are read when a window loads: a new one per account.
        auto window = VMEditPMIWindowController::init();
        window->startEditingPMI(kPMI);
        EXPECT_EQ(chosenAudioOf(*window->outlets()), c.chosen);
        // The third-party text is shown only with the third-party choice, so a fallback must hide
        // it too.
        EXPECT_EQ(window->outlets()->thirdPartyScrollView->isHidden(), std::string(c.chosen) != "3rd Party Audio");
        window->cleanup();
    }
}

TEST_F(EditPMIWindowOptionsTest, ThreeCountriesShowTheFirstNameAndTheOthersCounted)
{
    auto& meeting = personalMeeting();
    DialinCountry_s countries;
    for (const char* code : { "FR", "DE", "JP" }) {
        countries.allCountries.push_back(QorString(code));
        countries.selectedCountries.push_back(QorString(code));
    }
    meeting.setAnswer(&ITNMeetingItem::GetAvailableDialinCountries, countries);
    openPMI();
    const std::string france = VPPTUtilHelper::getCountryNameByCode(std::string("FR")).value_or("");
    // The first selected country is named and the rest are counted: three selected leave 3 - 1 = 2
    // others. The name is looked up rather than written out, so the test does not depend on its
    // wording.
    EXPECT_EQ(window().selectedCountriesDes->stringValue(), "Dial in from " + france + " and 2 other countries");
    EXPECT_FALSE(window().editCountriesButton->isHidden());
}

TEST_F(EditPMIWindowOptionsTest, AlwaysUsingThePersonalMeetingIDDisablesTheStartChoice)
{
    personalMeeting();
    openPMI();
    EXPECT_TRUE(window().startOptionMatrix->isEnabled());
    ptApp().meetingHelper().SetAlwaysUsePMI(true);
    // Changing the stored setting is one step and telling the window is another: the open window
    // reads the setting again when this notification arrives.
    base::NotificationCenter::defaultCenter()->post("Noti_Always_Use_PMI_Updated");
    EXPECT_FALSE(window().startOptionMatrix->isEnabled());
}

TEST_F(EditPMIWindowOptionsTest, AnAccountUpdateHidesTheChangeIDButton)
{
    personalMeeting();
    auto& schedule = edit(kPMI);
    // Shown by hand first, so that the check below can only pass if the account update hides it.
    window().changePMIDButton->setHidden(false);
    schedule.onMyAccountUpdated();
    EXPECT_TRUE(window().changePMIDButton->isHidden());
}

TEST_F(EditPMIWindowOptionsTest, AForcedPasswordForJoinBeforeHostChecksAndLocksTheBox)
{
    personalMeeting();
    // The rule has to be in the profile before the window opens. By itself it changes nothing: the
    // password box stays off until joining before the host is chosen.
    profileAnswer(&Profile::IsEnableForcePMIJBHWithPassword, true);
    openPMI();
    ASSERT_FALSE(on(window().needPasswordButton));
    window().enableJoinBeforeHost->performClick();
    EXPECT_TRUE(on(window().needPasswordButton));
    EXPECT_FALSE(window().passwordField->isHidden());
    EXPECT_FALSE(window().needPasswordButton->isEnabled());
    EXPECT_FALSE(window().saveEditingButton->isEnabled()) << "the password is still blank";
    window().passwordField->setStringValue("k9Tz2p");
    // As with typing, the handler runs after the field is set, and Save is judged again on the new
    // password.
    pmi().passwordTextChange();
    EXPECT_TRUE(window().saveEditingButton->isEnabled());
    window().enableJoinBeforeHost->performClick();
    EXPECT_TRUE(window().needPasswordButton->isEnabled());
    // Giving up join before host unlocks the box but leaves it ticked, so the password just typed
    // is not dropped unasked.
    EXPECT_TRUE(on(window().needPasswordButton));
}

} // namespace
} // namespace scheduling::test
