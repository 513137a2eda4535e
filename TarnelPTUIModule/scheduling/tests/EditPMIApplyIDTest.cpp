// Changing the personal meeting ID: the Apply check, the request, the
// explained refusals and the options reloaded under the new number.
#include <gtest/gtest.h>

#include "VCommonUI/VMProductBuildMgr.h"
#include "scheduling/tests/EditPMIWindowTestSupport.h"

namespace scheduling::test {
namespace {

// Drives the tab where a personal meeting ID is replaced, against simulated meeting answers from
// the shared fixture. An entry goes through typeNewID, the Apply button sends
// ModifyPersonalMeetingID, and reportPMIResult then plays the service's later answer. Without
// acceptRequests the request fails on the click, so a test that expects the loading page has to
// call it first. The later tests use a window subclass entered from the profile, whose options
// live on a tab of its own.
class EditPMIApplyIDTest : public EditPMIWindowTest {
protected:
    // The apply-ID tab with that entry typed.
    void typeNewID(const std::string& text)
    {
        // The test calls the text-change handler itself after setting the field, so the Apply
        // check runs on exactly this entry.
        window().newID4Applying->setStringValue(text);
        pmi().newIDTextChange();
    }
    void openApplyID()
    {
        personalMeeting();
        openPMI();
        pmi().switch2ApplyIDUI();
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's
        // later checks still run and may fail as well.
        ASSERT_EQ(selectedTab(), "applyID");
    }
    void acceptRequests() { ptApp().meetingHelper().setAnswer(&ITNPTMeetingHelper::ModifyPersonalMeetingID, true); }
};

TEST_F(EditPMIApplyIDTest, ApplyIsEnabledForTenOrElevenDigitsOfAnyScriptWithSeparators)
{
    openApplyID();
    // The digits decide, not the length of the text. "123 456 78901" holds 3 + 3 + 5 = 11 digits
    // and passes. The Arabic-Indic entry is 20 bytes of UTF-8 but ten digits, so a count of bytes
    // would wrongly refuse it. Nine and twelve digits lie just outside the range on either side.
    const struct Case {
        const char* entry;
        bool enabled;
    } cases[] = {
        { "123-456-7890", true }, { "123 456 78901", true }, { "0123456789", true },
        { "\xd9\xa1\xd9\xa2\xd9\xa3\xd9\xa4\xd9\xa5\xd9\xa6\xd9\xa7\xd9\xa8\xd9\xa9\xd9\xa0", true },
        { "  (987) 654-3210 \n", true }, { "123456789", false }, { "123456789012", false }, { "", false },
        { "abcdefghij", false },
    };
    for (const Case& c : cases) {
        typeNewID(c.entry);
        EXPECT_EQ(window().applyNewPMIButton->isEnabled(), c.enabled) << c.entry;
    }
}

// Arabic-Indic digits are read by their values, so the number sent is the
// one the check counted.
TEST_F(EditPMIApplyIDTest, TheRequestCarriesTheOldNumberAndTheTypedDigitsByValue)
{
    openApplyID();
    acceptRequests();
    // The tab opens filled with the current number, before anything is typed.
    EXPECT_EQ(window().newID4Applying->stringValue(), "1234567890");
    for (const auto& [entry, sent] : { std::pair { "\xd9\xa1\xd9\xa2\xd9\xa3\xd9\xa4\xd9\xa5\xd9\xa6\xd9\xa7\xd9\xa8\xd9\xa9\xd9\xa0", int64_t { 1234567890 } },
                                       std::pair { "987-654-3210", int64_t { 9876543210 } } }) {
        // The click of the round before left the loading page selected, so each round enters the
        // tab again before typing.
        pmi().switch2ApplyIDUI();
        typeNewID(entry);
        window().applyNewPMIButton->performClick();
        // The old number comes first and the new one second. The Arabic-Indic entry reads as
        // 1234567890, the number the tab opened with, and it is still sent.
        EXPECT_EQ(calls().last(&ITNPTMeetingHelper::ModifyPersonalMeetingID).arguments, std::tuple(kPMI, sent)) << entry;
        EXPECT_EQ(selectedTab(), "loading");
        EXPECT_TRUE(window().loadingAnimation->isAnimating());
    }
}

// There is no acceptRequests here, so the click itself meets the refusal. No result is reported
// either: the text has to come from the click handler, and the loading animation must not be left
// running.
TEST_F(EditPMIApplyIDTest, ARequestRefusedAtOnceExplainsAndStaysOnTheTab)
{
    openApplyID();
    typeNewID("9876543210");
    window().applyNewPMIButton->performClick();
    EXPECT_EQ(selectedTab(), "applyID");
    EXPECT_FALSE(window().applyIDFailedInfo->isHidden());
    EXPECT_EQ(window().applyIDFailedInfo->stringValue(), "Failed to apply Personal Meeting ID. Unknown error.");
    EXPECT_FALSE(window().loadingAnimation->isAnimating());
}

TEST_F(EditPMIApplyIDTest, ARefusedNumberIsExplainedAndStaysTyped)
{
    auto& meeting = personalMeeting();
    openPMI();
    acceptRequests();
    // Codes 3016 and 3015 share one text, while 3002 and 5003 each have their own. Code 42 stands
    // for the codes without a text, which fall back to the general sentence with the number in it.
    const struct Case {
        uint32_t result;
        const char* text;
    } cases[] = {
        { 3016, "This Meeting ID is taken. Please choose a different ID." },
        { 3015, "This Meeting ID is taken. Please choose a different ID." },
        { 3002, "Can not edit meeting ID while meeting is in progress." },
        { 5003, "Can't connect to our service, please check your network connection and try again." },
        { 42, "Failed to apply personal meeting ID. Error code: 42." },
    };
    for (const Case& c : cases) {
        pmi().switch2ApplyIDUI();
        typeNewID("555 123 4567");
        window().applyNewPMIButton->performClick();
        ASSERT_EQ(selectedTab(), "loading");
        // The request was accepted, so the window waits on the loading page until this report. The
        // first argument is 10 for a changed ID; the tests that save options report their results
        // with 9.
        reportPMIResult(10, c.result, &meeting);
        EXPECT_EQ(selectedTab(), "applyID") << c.result;
        EXPECT_FALSE(window().loadingAnimation->isAnimating());
        EXPECT_FALSE(window().applyIDFailedInfo->isHidden());
        EXPECT_EQ(window().applyIDFailedInfo->stringValue(), c.text);
        // The entry stays as typed, spaces included, so the user can correct it rather than type
        // it again.
        EXPECT_EQ(window().newID4Applying->stringValue(), "555 123 4567");
        EXPECT_EQ(window().myVelaID->stringValue(), "1234567890") << "nothing reloaded";
    }
}

TEST_F(EditPMIApplyIDTest, SuccessReloadsTheOptionsUnderTheNewNumberAndFlashesTheNote)
{
    personalMeeting();
    // The second meeting allows joining before the host and the first does not. The box can
    // therefore only turn on if the window reads its options from the meeting under the new
    // number.
    auto& renumbered = personalMeeting(9876543210);
    renumbered.setAnswer(&ITNMeetingItem::CanJoinBeforeHost, true);
    openPMI();
    acceptRequests();
    ASSERT_FALSE(on(window().enableJoinBeforeHost));
    pmi().switch2ApplyIDUI();
    typeNewID("987-654-3210");
    window().applyNewPMIButton->performClick();

    reportPMIResult(10, 0, &renumbered);
    EXPECT_EQ(selectedTab(), "editPMI");
    EXPECT_EQ(window().myVelaID->stringValue(), "9876543210");
    EXPECT_EQ(pmi().getCurrentMeetingNumber(), 9876543210);
    EXPECT_TRUE(on(window().enableJoinBeforeHost));
    EXPECT_FALSE(window().applyIDSuccessInfo->isHidden());
    EXPECT_EQ(window().applyIDSuccessInfo->stringValue(), "Your Personal Meeting ID is changed.");
    // The note must still show after 2.9 on the test's clock and be gone at 2.9 + 0.2 = 3.1, which
    // brackets the moment it hides without relying on the exact instant.
    advance(2.9);
    EXPECT_FALSE(window().applyIDSuccessInfo->isHidden());
    advance(0.2);
    EXPECT_TRUE(window().applyIDSuccessInfo->isHidden());
}

TEST_F(EditPMIApplyIDTest, ReopeningTheTabShowsTheCurrentNumberAndNoFailure)
{
    auto& meeting = personalMeeting();
    openPMI();
    acceptRequests();
    pmi().switch2ApplyIDUI();
    typeNewID("5551234567");
    window().applyNewPMIButton->performClick();
    reportPMIResult(10, 3016, &meeting);
    window().applyIDCancelButton->performClick();
    EXPECT_EQ(selectedTab(), "editPMI");

    // Entering the tab again replaces the refused 5551234567 with the current number and hides the
    // old failure text. Apply is enabled because the current number itself has ten digits.
    pmi().switch2ApplyIDUI();
    EXPECT_EQ(selectedTab(), "applyID");
    EXPECT_EQ(window().newID4Applying->stringValue(), "1234567890");
    EXPECT_TRUE(window().applyIDFailedInfo->isHidden());
    EXPECT_TRUE(window().applyNewPMIButton->isEnabled());
}

TEST_F(EditPMIApplyIDTest, StripNonDigitsKeepsTheDigitsOfEveryScriptInOrder)
{
    // The Arabic-Indic five is kept in its own script, not turned into an ASCII 5. Reading digits
    // by value matters only when the number is sent.
    EXPECT_EQ(VMEditPMIWindowController::stripNonDigits("(12) 3-4\xd9\xa5 x"), "1234\xd9\xa5");
    EXPECT_EQ(VMEditPMIWindowController::stripNonDigits("- ."), "");
}

} // namespace
} // namespace scheduling::test

namespace scheduling::test {
namespace {

// The edition whose window is entered from the profile: its own tab holds the
// number and the always-use switch.
class ProfileEntryPMIWindow final : public VMEditPMIWindowController {
public:
    // The object is owned by a shared_ptr before initInstance runs, since that call takes the
    // shared pointer rather than a bare object.
    static std::shared_ptr<ProfileEntryPMIWindow> make()
    {
        std::shared_ptr<ProfileEntryPMIWindow> window(new ProfileEntryPMIWindow());
        initInstance(window);
        return window;
    }
    // This answer alone moves the window to the larkspanEditPMI tab and to the narrower way of
    // saving that the last test checks.
    bool isEnterByProfilePSO() const override { return true; }
};

TEST_F(EditPMIApplyIDTest, EveryEditionOfThisSystemUsesTheOptionsTab)
{
    for (const auto edition : { VMProductBuildMgr::Edition::Base, VMProductBuildMgr::Edition::Larkspan,
                                VMProductBuildMgr::Edition::Pelto, VMProductBuildMgr::Edition::KWM }) {
        VMProductBuildMgr::setEdition(edition);
        EXPECT_FALSE(VMEditPMIWindowController::init()->isEnterByProfilePSO());
    }
    // The edition is set through a static call and outlives the test, so Base is put back for the
    // tests that follow.
    VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::Base);
}

TEST_F(EditPMIApplyIDTest, AnEditionEnteredFromTheProfileSavesOnlyTheAlwaysUseSwitch)
{
    auto& meeting = personalMeeting();
    auto renumbered = &personalMeeting(9876543210);
    auto window = ProfileEntryPMIWindow::make();
    window->startEditingPMI(kPMI);
    const auto& o = *window->outlets();
    o.pmiNumField->setStringValue("123 456 7890");
    o.alwaysUsePMIButton->setState(ui::ControlState::On);
    // Counted before the save, because the claim is that saving adds no UpdateMeeting call,
    // whatever was recorded earlier.
    const size_t updates = calls().count(&ITNPTMeetingHelper::UpdateMeeting);
    window->saveEditingPMInfo();
    // The changed switch reaches the window through posted work, so the loop has to run before the
    // start matrix is checked.
    runLoop().runPending();
    EXPECT_EQ(calls().count(&ITNPTMeetingHelper::UpdateMeeting), updates);
    EXPECT_TRUE(ptApp().meetingHelper().alwaysUsePMI());
    EXPECT_FALSE(o.startOptionMatrix->isEnabled()) << "the posted update reached the window";

    acceptRequests();
    window->switch2ApplyIDUI();
    EXPECT_EQ(o.newID4Applying->stringValue(), "1234567890");
    window->cancelApplyingNewID();
    EXPECT_EQ(o.tabView->selectedTabViewItem()->identifier().stringValue(), "larkspanEditPMI");
    // The success arrives after the user has cancelled. The window must stay on its own tab, and
    // the field it shows is pmiAuthInfoField, with applyIDSuccessInfo left hidden.
    reportPMIResult(10, 0, renumbered);
    EXPECT_EQ(o.tabView->selectedTabViewItem()->identifier().stringValue(), "larkspanEditPMI");
    EXPECT_FALSE(o.pmiAuthInfoField->isHidden());
    EXPECT_TRUE(o.applyIDSuccessInfo->isHidden());
    (void)meeting;
    // The test made this window itself, so it also cleans it up.
    window->cleanup();
}

} // namespace
} // namespace scheduling::test
