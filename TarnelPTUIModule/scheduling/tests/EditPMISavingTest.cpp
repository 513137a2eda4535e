// Saving the personal meeting's options and the pages of its results.
#include <gtest/gtest.h>

#include "business/BossInfo.h"
#include "business/ITNPTAppAccountAPI.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "scheduling/VMAlternateHostHelper.h"
#include "scheduling/tests/EditPMIWindowTestSupport.h"
#include "sim/SimAlternativeHostSupport.h"

namespace scheduling::test {
namespace {

// Saves the personal meeting's options through the Save button and follows the result to its page.
// A save writes the options to the meeting and calls UpdateMeeting; if that is accepted the window
// shows loading until reportPMIResult delivers code 9 with the outcome. Success leads to the
// updated page, and a refusal to the failure page, whose Back button returns to the options. The
// helpers supply alternative hosts and read them back through the app's adapter.
class EditPMISavingTest : public EditPMIWindowTest {
protected:
    void offerAlternativeHosts()
    {
        // The simulator keeps a pointer to a member of the fixture, which lives until the test is
        // over. The cast gives the answer the interface pointer type.
        ptApp().setAnswer(&ITNPTAppAccountAPI::GetAlternativeHostSupport, static_cast<IAlternativeHostSupport*>(&m_support));
    }
    static std::vector<std::string> hostsOf(int64_t number)
    {
        // Read through the adapter, so a test sees the hosts as the app does. A meeting without
        // hosts gives an empty list, but the number must belong to a known meeting, since the item
        // is used unchecked.
        auto item = VPPTAppInterfaceAdapter::sharedMeetingHelperInstance()->getMeetingItemByNO(number);
        return item->getAlternateHosts().value_or(std::vector<std::string> {});
    }
    void withHosts(sim::SimMeetingItem& meeting, std::initializer_list<const char*> emails)
    {
        std::vector<BossInfo> hosts;
        for (const char* email : emails)
            hosts.push_back(hostRecord("", "", "", email));
        meeting.setAnswer(&ITNMeetingItem::GetAlternativeHosts, hosts);
    }
    void save()
    {
        // If Save is disabled the click is skipped, but the calling test goes on, because an
        // ASSERT returns only from this helper.
        ASSERT_TRUE(window().saveEditingButton->isEnabled());
        window().saveEditingButton->performClick();
    }

private:
    sim::SimAlternativeHostSupport m_support;
};

TEST_F(EditPMISavingTest, SavingWithoutAPasswordClearsItAndSendsTheSystemTimeZone)
{
    setZone("Asia/Kolkata");
    auto& meeting = personalMeeting();
    // The meeting starts with a password, so the box opens ticked and the click below really
    // removes something.
    meeting.setAnswer(&ITNMeetingItem::GetMeetingPassword, QorString("k9Tz2p"));
    meeting.setAnswer(&ITNMeetingItem::HasPassword, true);
    openPMI();
    ASSERT_TRUE(on(window().needPasswordButton));
    window().needPasswordButton->performClick();
    EXPECT_TRUE(window().passwordField->isHidden());
    save();

    EXPECT_EQ(selectedTab(), "loading");
    EXPECT_TRUE(window().loadingAnimation->isAnimating());
    EXPECT_EQ(window().loadingInfo->stringValue(), "Connecting...");
    EXPECT_EQ(calls().last(&ITNMeetingItem::SetHasPassword).arg<0>(), false);
    // The flag alone is not enough: the old password must also be overwritten with an empty one.
    EXPECT_EQ(calls().last(&ITNMeetingItem::SetMeetingPassword).arg<0>().str(), "");
    EXPECT_EQ(calls().last(&ITNPTMeetingHelper::UpdateMeeting).arg<1>().str(), "Asia/Kolkata");
}

TEST_F(EditPMISavingTest, ADisabledStartMatrixWritesNoSharingOnlyValue)
{
    personalMeeting();
    for (const bool alwaysUsePMI : { false, true }) {
        ptApp().meetingHelper().SetAlwaysUsePMI(alwaysUsePMI);
        openPMI();
        EXPECT_EQ(window().startOptionMatrix->isEnabled(), !alwaysUsePMI);
        // The count runs on through both rounds, so each is compared with its own start. The first
        // round adds one write, the second none because its matrix is disabled.
        const size_t before = calls().count(&ITNMeetingItem::SetSharingOnlyMeeting);
        save();
        EXPECT_EQ(calls().count(&ITNMeetingItem::SetSharingOnlyMeeting), before + (alwaysUsePMI ? 0 : 1)) << alwaysUsePMI;
        window().window->close();
    }
}

// The mend: a refused update, or a meeting gone at save time, shows the
// failure page instead of loading for ever.
TEST_F(EditPMISavingTest, ARefusedUpdateShowsTheFailurePageAtOnce)
{
    personalMeeting();
    ptApp().meetingHelper().setAnswer(&ITNPTMeetingHelper::UpdateMeeting, false);
    openPMI();
    save();
    EXPECT_EQ(selectedTab(), "updateInfoFailed");
    EXPECT_FALSE(window().loadingAnimation->isAnimating());
    EXPECT_EQ(window().updateInfoFailedInfo->stringValue(),
              "Can't connect to our service, please check your network connection and try again.");

    window().updateInfoFailedBackButton->performClick();
    // Saving looks the meeting up by the number shown in the window, so a number without a meeting
    // brings about the failure at save time.
    window().myVelaID->setStringValue("42");
    save();
    EXPECT_EQ(selectedTab(), "updateInfoFailed") << "no meeting 42";
}

TEST_F(EditPMISavingTest, SuccessShowsTheUpdatedPageAndRemembersTheHosts)
{
    offerAlternativeHosts();
    auto& meeting = personalMeeting();
    withHosts(meeting, { "ann@example.com" });
    openPMI();
    advance(0.1); // the host becomes a chip
    save();
    // A result of 0 is success. Only then are the saved hosts expected in the history offered for
    // later input.
    reportPMIResult(9, 0, &meeting);
    EXPECT_EQ(selectedTab(), "updateInfoSucceeded");
    EXPECT_EQ(window().updateInfoSuccessInfo->stringValue(), "Your Personal Meeting option is updated.");
    EXPECT_EQ(VMAlternateHostHelper::sharedInstance()->getInputAlternateHostHistory(),
              std::vector<std::string> { "ann@example.com" });
    window().updateInfoSuccessCloseButton->performClick();
    EXPECT_FALSE(window().window->isVisible());
}

TEST_F(EditPMISavingTest, RefusedHostsAreNamedAndLeaveTheMeeting)
{
    const struct Case {
        uint32_t result;
        const char* text;
        std::vector<std::string> hostsLeft;
    } cases[] = {
        { 1114, "These alternative hosts are not users in your account: a@x; B@y", { "c@z" } },
        { 1113, "These alternative hosts are not valid: a@x; B@y", { "c@z" } },
    };
    auto& meeting = personalMeeting();
    openPMI();
    for (const Case& c : cases) {
        // The hosts are set again for each code because the round before removed two of them. The
        // report names "a@x" and "B@y" while the meeting holds "A@x" and "b@y", so both leave only
        // if case is ignored, and "c@z" stays. The text keeps the reported spelling and drops what
        // follows each "#".
        withHosts(meeting, { "A@x", "c@z", "b@y" });
        save();
        reportPMIResult(9, c.result, &meeting, "a@x#r1,B@y#r2");
        EXPECT_EQ(selectedTab(), "updateInfoFailed") << c.result;
        EXPECT_EQ(window().updateInfoFailedInfo->stringValue(), c.text);
        EXPECT_EQ(hostsOf(kPMI), c.hostsLeft);
        window().updateInfoFailedBackButton->performClick();
        EXPECT_EQ(selectedTab(), "editPMI");
    }
}

TEST_F(EditPMISavingTest, AnyOtherFailureShowsTheCurrentTextAndBackKeepsTheOptions)
{
    auto& meeting = personalMeeting();
    openPMI();
    window().enableJoinBeforeHost->performClick();
    window().hostVideoOptionMatrix->selectCellAtRow(0, 1);
    // Selecting a cell does not stand for a click, so the action is sent as well; it is what makes
    // the participants' choice follow the host's.
    window().hostVideoOptionMatrix->sendAction();
    save();
    // The reported "boom" must not reach the user: the page shows the connection text in its
    // place.
    reportPMIResult(9, 3001, &meeting, "boom");
    EXPECT_EQ(selectedTab(), "updateInfoFailed");
    EXPECT_EQ(window().updateInfoFailedInfo->stringValue(),
              "Can't connect to our service, please check your network connection and try again.");
    window().updateInfoFailedBackButton->performClick();
    EXPECT_EQ(selectedTab(), "editPMI");
    // Back only changes the page. The choices made before the failed save are still there and can
    // be saved again.
    EXPECT_TRUE(on(window().enableJoinBeforeHost));
    EXPECT_EQ(window().hostVideoOptionMatrix->selectedColumn(), 1);
    EXPECT_EQ(window().attendeeVideoOptionMatrix->selectedColumn(), 1) << "participants follow the host's Off";
}

} // namespace
} // namespace scheduling::test
