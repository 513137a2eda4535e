// The UI loader: what it shows before the meeting, how a leave is asked for,
// a failed meeting, and the end of the meeting the pre-meeting side learns.
#include "confui/test/QueryHelperTestSupport.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "PTSettingsStore.h"
#include "confui/test/LeaveCommands.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "core/VPConfUILoader.h"
#include "dialogs/VMJBHWindowController.h"
#include "dialogs/VMJoinMeetingWindowController.h"
#include "dialogs/VPLeaveConfConfirmWindowController.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

// The module's own start-up object, in the meeting it brought up (not yet
// ready); what it shows and whether it leaves is read from its windows and
// the conference's commands.
class VPConfUILoaderTest : public MeetingTest, public QueryHelpers {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the code below would go on with a half-built meeting.
        if (HasFatalFailure())
            return;
        // The loader belongs to the module; the fixture holds a plain pointer and doesn't delete
        // it. If it is null, the fatal failure keeps the test body from running.
        loader = VPConfUILoader::sharedInstance();
        ASSERT_NE(loader, nullptr) << "the module has no start-up object";
    }
    void launchedAs(int32_t type) { confApp().confContext().setLaunchReason(type); }
    int32_t reasonSentToPT()
    {
        // The recorder has to exist before the call, or the post would go unseen. The count check
        // matters for the callers that test single bits: the fallback of -1 has all bits set, so a
        // test such as "& 2" would succeed on it.
        base::test::NotificationRecorder recorder({ "Noti_ConfLeavingReasonForPT" });
        loader->notifyPTConfLeavingReason();
        EXPECT_EQ(recorder.count(), 1u);
        return recorder.last() ? (*recorder.last()->userInfo())["keyVelausMeetingLeaveReason"].intValue() : -1;
    }
    // The loader has handled the notification by the time this returns, since tests read its state
    // straight after. Leave commands are counted after advance().
    static void post(const std::string& name, std::optional<base::Dictionary> info = std::nullopt)
    {
        base::NotificationCenter::defaultCenter()->post(name, base::Value(), std::move(info));
    }
    // Whether a window of that controller's kind is on screen.
    template <class Controller>
    static bool shown()
    {
        // A window without a controller doesn't match, as casting a null pointer gives null.
        // Hidden windows don't count.
        for (const auto& window : ui::Application::sharedApplication()->windows())
            if (window && window->isVisible() && std::dynamic_pointer_cast<Controller>(window->windowController()))
                return true;
        return false;
    }
    bool joinWindowShown() const
    {
        // Asks the loader's own controller instead of searching the application's windows. There
        // may be no controller or no window yet, and both count as not shown.
        const auto& join = loader->joinMeetingController();
        return join && join->window() && join->window()->isVisible();
    }
    static void closeLeaveConfirm()
    {
        // Hidden or not, each confirmation window is ordered out, so one left from an earlier
        // round can't pass for the answer of the next.
        for (const auto& window : ui::Application::sharedApplication()->windows())
            if (window && std::dynamic_pointer_cast<VPLeaveConfConfirmWindowController>(window->windowController()))
                window->orderOut();
    }
    size_t leaveCommands() { return leaveCommandsIn(calls()); }

    VPConfUILoader* loader { nullptr };
};

TEST_F(VPConfUILoaderTest, BeforeTheMeetingSomeLaunchTypesShowNoLoadingWindow)
{
    struct Case {
        int32_t launchType;
        bool loading;
    };
    for (const Case& c : { Case { 8, false }, Case { 7, false }, Case { 11, false }, Case { 3, true }, Case { 4, true } }) {
        SCOPED_TRACE(c.launchType);
        // Both windows are put up in each round. Otherwise the check that the waiting-for-host
        // window closed would hold without there having been one.
        loader->showJBHWindow();
        loader->showJoinMeetingInfoWindow(false, true);
        launchedAs(c.launchType);
        loader->showWaitingUIBeforeMeeting();
        EXPECT_FALSE(shown<VMJBHWindowController>()) << "the waiting-for-host window closes";
        EXPECT_EQ(joinWindowShown(), c.loading) << "the join window closes, and comes back loading";
    }
}

// The length limit lies between five and six characters. Launch type 1 keeps nothing even when the
// number is long enough.
TEST_F(VPConfUILoaderTest, OnlyMeetingNumbersOfSixCharactersOrMoreAreKept)
{
    struct Case {
        const char* number;
        int32_t launchType;
        std::optional<std::string> kept;
    };
    const Case cases[] = { { "12345", 3, std::nullopt }, { "123456", 3, "123456" }, { "123456", 1, std::nullopt } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " " << c.launchType);
        // The id "123456" kept in the second case would otherwise still be there in the third,
        // which expects none. The number and launch type are set ahead of the post because the
        // loader reads them while handling it.
        loader->setMeetingId(std::nullopt);
        launchedAs(c.launchType);
        confApp().confContext().answers().set(&IQorConfContext::GetMeetingNumber, QorString(c.number));
        post("Noti_Conf_showWaitingUIBeforeMeeting");
        EXPECT_EQ(loader->meetingId(), c.kept);
    }
}

// Forced adds 1 and manual adds 2 to the meeting's own reason: unmasked 4 with a manual leave
// gives 4 + 2 = 6. Masking drops the 4 and the 32 but lets 8 through, hence 8 + 2 = 10, and 32
// with both flags gives 1 + 2 = 3. With no flag and no mask, 256 goes out as it is.
TEST_F(VPConfUILoaderTest, TheLeaveReasonForThePreMeetingSide)
{
    struct Case {
        bool forced, manual, masked;
        int32_t meetingReason;
        int32_t sent;
    };
    const Case cases[] = {
        { false, true, true, 4, 2 },   { false, true, true, 8, 10 },  { false, true, false, 4, 6 },
        { true, false, false, 0, 1 },  { true, true, true, 32, 3 },   { false, false, false, 256, 256 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forced << c.manual << c.masked << " " << c.meetingReason);
        // Must come before the forced flag: setting manual to false also clears forced, and the
        // fourth case would then send 0 instead of 1.
        loader->setLeaveManuallyFlag(c.manual);
        loader->setIsForcedLeaveByPT(c.forced);
        confApp().confContext().answers().set(&IQorConfContext::IsLeaveReasonMasked, c.masked);
        loader->setMeetingLeaveReason(c.meetingReason);
        EXPECT_EQ(reasonSentToPT(), c.sent);
    }
}

// A forced leave goes ahead without asking. Afterwards, setting the manual flag to false takes the
// forced mark along with it, so both low bits of the reason, 1 and 2, have to be 0.
TEST_F(VPConfUILoaderTest, AForcedLeaveThenNotManuallyReportsNeither)
{
    post("Noti_PTAskConfToLeaveBeforeTerm");
    EXPECT_TRUE(loader->isForcedLeaveByPT());
    EXPECT_FALSE(loader->isLeaveConfirmWindowVisible()) << "no confirmation asked for";
    advance(0.1);
    EXPECT_EQ(leaveCommands(), 1u);
    loader->setLeaveManuallyFlag(false);
    EXPECT_EQ(reasonSentToPT() & 3, 0);
}

TEST_F(VPConfUILoaderTest, AfterTheApplicationReopensNoLeaveDialogAndTheUserLeft)
{
    post("VelaWillReopenTheApplication");
    EXPECT_TRUE(loader->reopenNotShowTheWindow());
    advance(0.1);
    // Remembered so that the later request for a confirmation can be shown to send no second leave
    // command.
    const size_t left = leaveCommands();
    EXPECT_EQ(left, 1u) << "the reopened application leaves the meeting";
    loader->showLeaveConfConfirmWindow();
    advance(0.1);
    EXPECT_FALSE(loader->isLeaveConfirmWindowVisible());
    EXPECT_EQ(leaveCommands(), left) << "and asks nothing";
    // Tests the manual bit alone; other bits of the reason are left open.
    EXPECT_EQ(reasonSentToPT() & 2, 2);
}

// A leave without a question takes both a reminder that was switched off and a user who is not the
// host. An unset reminder counts as on, and a host is asked even with it off.
TEST_F(VPConfUILoaderTest, TheReminderDecidesWhetherAParticipantIsAsked)
{
    confApp().setMyUserId(5);
    struct Case {
        std::optional<bool> remind; // nothing: unset
        bool host;
        bool asks;
    };
    const Case cases[] = { { std::nullopt, false, true }, { true, false, true }, { false, true, true }, { false, false, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.remind ? int(*c.remind) : -1) << " " << c.host);
        // The setting outlasts a round, so it is removed first; the unset case then really has no
        // stored value.
        context().RemoveItem("VelaRemindMeWhenLeaveMeeting", pt());
        if (c.remind)
            PTSettingsStore::writeBool(kRemindMeWhenLeaveMeetingKey, *c.remind);
        confApp().user(5)->info().host = c.host;
        closeLeaveConfirm();
        // Drops the calls of earlier rounds, so that the log entry and the leave count below
        // belong to this one.
        calls().clear();
        loader->showLeaveConfConfirmWindow();
        EXPECT_EQ(loader->isLeaveConfirmWindowVisible(), c.asks);
        if (!c.asks) {
            const auto logged = calls().calls(&IQorConfMgrAPI::WriteMonitorLog);
            ASSERT_FALSE(logged.empty());
            EXPECT_EQ(logged.front().arguments, std::tuple(QorString("MacClient"), QorString("leave meeting directly")));
        }
        advance(0.1);
        // While the confirmation is up nothing may leave on its own; the direct way sends one
        // command after the log entry.
        EXPECT_EQ(leaveCommands(), c.asks ? 0u : 1u);
    }
}

TEST_F(VPConfUILoaderTest, AFailedMeetingReportsTheWebClientLinkAndLeavesUnlessItIs23)
{
    context().WriteString("conf.webserver", "https://example.vela.us", pt());
    confApp().setLastNetworkErrorCode(104);
    loader->setMeetingId("123456789");
    base::test::NotificationRecorder recorder({ "Noti_Conf_Fail" });

    loader->confFailedWithError(23);
    ASSERT_EQ(recorder.count(), 1u);
    // The whole dictionary is compared, so an added key would fail too. The link is made of the
    // web server setting, the join path and the meeting id set above; 104 is the network error
    // read from the conference.
    EXPECT_EQ(recorder.last()->userInfo(),
              (base::Dictionary { { "Noti_Conf_Param", 23 }, { "Param_MaxParticipantCount", 0 }, { "Noti_Conf_ErrorNumber", 104 },
                                  { "Param_Meeting_URL", "https://example.vela.us/wc/join/123456789" } }));
    advance(0.1);
    EXPECT_FALSE(joinWindowShown());
    EXPECT_EQ(leaveCommands(), 0u) << "23 does not leave";

    // Same server and meeting id as before, so the webinar flag is what removes the link. Code 5
    // also takes the leaving path, which 23 did not.
    confApp().confContext().flags().webinar = true;
    loader->confFailedWithError(5);
    EXPECT_FALSE((*recorder.last()->userInfo())["Param_Meeting_URL"].isString()) << "no web-client link for a webinar";
    advance(0.1);
    EXPECT_EQ(leaveCommands(), 1u);

    unbind();
    // Two failures are recorded by now; the count has to start again from 0 for the check after
    // unbind().
    recorder.clear();
    loader->confFailedWithError(5);
    EXPECT_EQ(recorder.count(), 0u) << "nothing without the conference interface";
}

// The whole leave, from the conference module's status event to the end
// the pre-meeting side sees, on the loader the module made.
using VPConfUILoaderLeaveTest = QueryHelperTest;

TEST_F(VPConfUILoaderLeaveTest, TheLeaveSequenceTearsDownOnceAndInOrder)
{
    ASSERT_NE(VPConfUILoader::sharedInstance(), nullptr) << "made on notifyAfterInit";
    base::test::NotificationRecorder recorder(
        { "Noti_ConfWindowHandleChanged", "Noti_ConfLeavingReasonForPT", "Noti_ConferenceEndedEvent" });

    // The first event starts the leave. The second comes before any of the teardown has run, and
    // must not start another.
    ASSERT_TRUE(layer().raiseConfStatus(1, 3));
    EXPECT_TRUE(layer().raiseConfStatus(1, 3)) << "raised, but dropped by the leaving sink";
    // The event itself posts nothing. The teardown waits for time to pass and for the run loop, so
    // code that raises the event can't rely on the meeting being gone when the call returns.
    EXPECT_EQ(recorder.count(), 0u);
    advance(0.1);
    runLoop().runPending();

    const auto posted = recorder.notifications();
    // Fatal, because the entries are read by index below. The recorder keeps them in the order of
    // posting: window handle, reason, end.
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_EQ(posted[0].name(), "Noti_ConfWindowHandleChanged");
    // The handle is sent as a null object, so listeners learn that the window is gone before they
    // hear the reason and the end.
    EXPECT_EQ(posted[0].userInfo(), (base::Dictionary { { "Param_ConfWindowHandleChanged", base::Value(base::NullObject {}) } }));
    EXPECT_EQ(posted[1].name(), "Noti_ConfLeavingReasonForPT");
    // 16 has neither the forced bit 1 nor the manual bit 2: this leave came from the conference,
    // not from the pre-meeting side or the user.
    EXPECT_EQ(posted[1].userInfo(), (base::Dictionary { { "keyVelausMeetingLeaveReason", 16 } }));
    EXPECT_EQ(posted[2].name(), "Noti_ConferenceEndedEvent");
    // The shared loader is gone once the end has been announced, so code that runs later has to
    // ask for it again and expect null.
    EXPECT_EQ(VPConfUILoader::sharedInstance(), nullptr);

    // Gives anything the second event might have queued the time to run, so that a late duplicate
    // would show up in the count.
    advance(1);
    runLoop().runPending();
    EXPECT_EQ(recorder.count(), 3u) << "once";
}

} // namespace
} // namespace confui::test
