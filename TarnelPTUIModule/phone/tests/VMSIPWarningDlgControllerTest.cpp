// The phone's warnings as the running client asks them: the phone helper's own
// warning controller, with the signed-in user's phone placing and ending
// calls through the assistant and the simulated conference audio.
#include <gtest/gtest.h>

#include "VCommonUI/VMBlockAlert.h"
#include "VCommonUI/VPAlert.h"
#include "base/NotificationCenter.h"
#include "business/IQorAudioAPI.h"
#include "core/PTManagers.h"
#include "phone/VMIncomingCallMgr.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPWarningDlgController.h"
#include "phone/VMSipUIMgr.h"
#include "ptui/test/PreMeetingTest.h"
#include "ptui/test/SignedInPhone.h"
#include "sim/SimConfApp.h"
#include "ui/Button.h"

namespace ptui::test {
namespace {

using WarningUnderTest = VMSIPWarningDlgController;

// Drives the warning controller that the phone helper owns, in both directions: asked before a
// meeting is entered during a phone call, and asked to dial during a meeting. The answer is given
// by clicking the alert's real buttons, and its effect is read from the helper and from the tones
// played.
class VMSIPWarningDlgControllerTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        confApp().audio().setVolumes(100, 0);
        phone = std::make_unique<SignedInPhone>(tempDir(), ptApp());
        phone->signIn();
    }
    void TearDown() override
    {
        // Alerts are found by a fixed identifier, so one left open could be taken for the next
        // test's own.
        VMBlockAlert::forceCloseAllAlerts();
        phone.reset();
        PreMeetingTest::TearDown();
    }

    static VMSIPCallHelper& sip() { return *ptmanagers::sipCallHelper(); }
    static WarningUnderTest& warning()
    {
        WarningUnderTest* shown = sip().sipWarningDlgMgr();
        EXPECT_TRUE(shown) << "the phone helper makes its warning";
        return *shown;
    }
    // Looks the alert up anew on each call and gives null when there is none, which is why
    // alertShows() tests the pointer before asking whether it is visible.
    static std::shared_ptr<VMBlockAlert> alert() { return VMBlockAlert::fetchAlertWithIdentifier(WarningUnderTest::kAlertIdentifier); }
    static bool alertShows() { return alert() && alert()->isVisible(); }
    // 0: Continue, 1: Cancel.
    static void press(size_t index)
    {
        // The local pointer keeps the alert alive while its button is clicked, since the click may
        // close it.
        auto shown = alert();
        ASSERT_TRUE(shown);
        shown->buttons().at(index)->performClick();
    }
    // The hang-up tones played: one for each call the user ended.
    size_t hangUps()
    {
        size_t count = 0;
        // Counts all the sounds recorded so far, so the number is cumulative within a test. Going
        // by the end of the path leaves other tones out.
        for (const auto& call : calls().calls(&IQorAudioAPI::PlaySound))
            count += call.arg<0>().str().ends_with("/Hangup") ? 1 : 0;
        return count;
    }
    static void dialRequest(const std::string& number, const std::string& source)
    {
        base::NotificationCenter::defaultCenter()->post(WarningUnderTest::kDialInMeetingNotification, {},
                                                        base::Dictionary { { "wparam", base::Value(number) }, { "lparam", base::Value(source) } });
    }

    std::unique_ptr<SignedInPhone> phone;
    // An asker is known by its address alone and the value is not read. Two members have two
    // addresses even though both hold 0.
    const int asker { 0 };
    const int other { 0 };
};

TEST_F(VMSIPWarningDlgControllerTest, WithoutAPhoneCallTheAskerGoesOnAtOnce)
{
    bool proceeded = false;
    // False means that nothing stands in the way and the caller carries on itself; the callback is
    // not run, or the meeting would be entered twice.
    EXPECT_FALSE(warning().try2ShowDlgBeforeEnterMeeting(&asker, [&] { proceeded = true; }, true));
    EXPECT_FALSE(alert());
    EXPECT_FALSE(proceeded) << "the asker goes on by itself";
    // A call that is still ringing is treated like no call, so the asker is not held up.
    phone->callReaches(VMSIPCallHelper::kStatusRinging);
    EXPECT_FALSE(warning().try2ShowDlgBeforeEnterMeeting(&asker, [&] { proceeded = true; }, true)) << "a call not yet connected";
}

TEST_F(VMSIPWarningDlgControllerTest, DuringACallTheAlertSaysTheCallWillEndAndCancelKeepsIt)
{
    // One call serves both cases, because Cancel has to leave it running for the next.
    phone->callConnected();
    struct Case {
        bool join;
        const char* informative;
    };
    const Case cases[] = { { true, "If you continue, your phone call will end and you will join the meeting." },
                           { false, "If you continue, your phone call will end and you will start the meeting." } };
    for (const Case& c : cases) {
        bool proceeded = false;
        ASSERT_TRUE(warning().try2ShowDlgBeforeEnterMeeting(&asker, [&] { proceeded = true; }, c.join));
        ASSERT_TRUE(alertShows());
        EXPECT_EQ(alert()->alert().alertTitle(), "You have a phone call in progress");
        EXPECT_EQ(alert()->alert().alertContent(), c.informative);
        ASSERT_EQ(alert()->buttons().size(), 2u);
        EXPECT_EQ(alert()->buttons()[0]->title(), "Continue");
        EXPECT_EQ(alert()->buttons()[1]->title(), "Cancel");
        press(1);
        EXPECT_FALSE(proceeded);
        EXPECT_FALSE(alertShows());
        EXPECT_EQ(hangUps(), 0u);
        EXPECT_TRUE(sip().isInSIPCall());
    }
}

TEST_F(VMSIPWarningDlgControllerTest, ContinueHangsUpAndThenHandsTheParameterToTheAsker)
{
    phone->callConnected();
    std::vector<std::string> steps;
    // Notes how many hang-ups had been played at the moment it runs, which pins the order: if the
    // asker were told before the call ended, the step would read "after 0 hang-up".
    const auto callBack = [&](const base::Value& param) {
        steps.push_back("continue " + std::to_string(param.longLongValue()) + " after " + std::to_string(hangUps()) + " hang-up");
    };
    // This form takes separate callbacks for Continue and Cancel plus a parameter to hand back.
    // Cancel may be null; 987 has to come back unchanged.
    ASSERT_TRUE(warning().try2ShowDlgBeforeEnterMeeting(&asker, callBack, nullptr, base::Value(int64_t { 987 }), false));
    press(0);
    EXPECT_EQ(steps, (std::vector<std::string> { "continue 987 after 1 hang-up" }));
    EXPECT_EQ(warning().privateDelegate(), nullptr) << "the request is done";
}

TEST_F(VMSIPWarningDlgControllerTest, AnAskerWithoutAContinueMethodIsSkippedAndTheCallGoesOn)
{
    phone->callConnected();
    // An empty function does not stop the alert from showing. It matters at Continue, where a call
    // must not be ended for an asker that cannot be told to go on.
    ASSERT_TRUE(warning().try2ShowDlgBeforeEnterMeeting(&asker, std::function<void()>(), false));
    press(0);
    EXPECT_EQ(hangUps(), 0u);
    EXPECT_TRUE(sip().isInSIPCall());
}

TEST_F(VMSIPWarningDlgControllerTest, TheCallEndingClosesTheAlertAndTheAskerHearsCancel)
{
    phone->callConnected();
    std::vector<std::string> heard;
    ASSERT_TRUE(warning().try2ShowDlgBeforeEnterMeeting(
        &asker, [&](const base::Value&) { heard.push_back("continue"); },
        [&](const base::Value& param) { heard.push_back("cancel " + param.stringValue()); }, base::Value(std::string("m")), true));
    // Nobody presses a button here: the end of the call closes the alert and runs the cancel
    // callback with the parameter. Comparing the whole list also shows that it runs once and that
    // continue does not run.
    phone->callEnded();
    EXPECT_FALSE(alertShows());
    EXPECT_EQ(heard, (std::vector<std::string> { "cancel m" }));
}

TEST_F(VMSIPWarningDlgControllerTest, OnlyTheAskersOwnGoingAwayOrDeletedMeetingClosesTheAlert)
{
    phone->callConnected();
    bool answered = false;
    // The parameter 555 serves as the meeting number too: closeWhenMeetingDeleted() has to match
    // both it and the asker.
    const auto ask = [&] {
        return warning().try2ShowDlgBeforeEnterMeeting(&asker, [&](const base::Value&) { answered = true; },
                                                       [&](const base::Value&) { answered = true; }, base::Value(int64_t { 555 }), false);
    };
    ASSERT_TRUE(ask());
    // Three near misses: the right number from another asker, the right asker with another number,
    // and another asker going away.
    warning().closeWhenMeetingDeleted(&other, 555);
    warning().closeWhenMeetingDeleted(&asker, 556);
    warning().closeWhenDelegateRelease(&other);
    EXPECT_TRUE(alertShows());
    warning().closeWhenMeetingDeleted(&asker, 555);
    EXPECT_FALSE(alertShows());

    // Closing must leave the controller ready for a new request, so the same question has to bring
    // up an alert again.
    ASSERT_TRUE(ask());
    warning().closeWhenDelegateRelease(&asker);
    EXPECT_FALSE(alertShows());
    // The flag is not reset between the two rounds, so this covers both ways of closing.
    EXPECT_FALSE(answered) << "closed unanswered";
    EXPECT_EQ(warning().privateDelegate(), nullptr);
}

// The phone tab's manager of the running client says whether the typed
// number goes once the dial succeeds.
class VMSIPWarningDialTest : public VMSIPWarningDlgControllerTest {
protected:
    static bool fieldEmpties() { return sip().sipCallUIHelper()->isClearSIPAddrInputField(); }
};

TEST_F(VMSIPWarningDialTest, WithoutMeetingAudioADialRequestDialsAndSaysWhetherTheFieldEmpties)
{
    // The source decides about the field: "SIP_CALL_BUTTON" lets it empty, while the empty source
    // below dials just as well but leaves the typed number in place.
    dialRequest("5551234", "SIP_CALL_BUTTON");
    EXPECT_EQ(sip().callPeerURI(), std::optional<std::string>("5551234"));
    EXPECT_TRUE(fieldEmpties());
    dialRequest("5559876", "");
    EXPECT_EQ(sip().callPeerURI(), std::optional<std::string>("5559876"));
    EXPECT_FALSE(fieldEmpties());
    // The flag is already false from the dial before, and the source is the one that would turn it
    // on, so a true here would mean that a request without a number had got through.
    dialRequest("", "SIP_CALL_BUTTON");
    EXPECT_FALSE(fieldEmpties()) << "no number, no dial";
    EXPECT_FALSE(alert());
}

TEST_F(VMSIPWarningDialTest, WithMeetingAudioTheUserIsAskedFirstAndCancelDialsNothing)
{
    // This setting is what differs from the test before: the same request now brings up the alert
    // and does not dial at once.
    confApp().audio().setAudioType(0);
    dialRequest("5551234", "SIP_CALL_BUTTON");
    ASSERT_TRUE(alertShows());
    EXPECT_EQ(alert()->alert().alertTitle(), "You have a meeting in progress");
    EXPECT_EQ(alert()->alert().alertContent(),
              "If you continue to make a call, your audio will be transferred from the meeting to your phone call.");
    press(1);
    // The helper may have no peer at all, so this checks for a value before reading it and rules
    // out just the cancelled number.
    EXPECT_FALSE(sip().callPeerURI().has_value() && *sip().callPeerURI() == "5551234");
    EXPECT_FALSE(fieldEmpties());

    // A cancelled request is not remembered as an answer, so the next one asks again; press()
    // fails the test if no alert is there.
    dialRequest("5551234", "SIP_CALL_BUTTON");
    press(0);
    // The number and its source both have to outlast the alert: the first is dialed after
    // Continue, and the second still decides that the field empties.
    EXPECT_EQ(sip().callPeerURI(), std::optional<std::string>("5551234"));
    EXPECT_TRUE(fieldEmpties());
}

} // namespace
} // namespace ptui::test
