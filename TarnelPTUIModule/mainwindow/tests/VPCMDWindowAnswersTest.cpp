/*
 * Follows an incoming video call window to its end, whether by time-out, accept, decline, close
 * box, Back to Meeting, reset, a cancelled call or a headset button. Invitations go into the
 * manager, which lists one controller per window; a test then acts on a window or moves the clock
 * with advance, and reads the outcome from the recorded calls, the list, the ring and the headset
 * states. Call status and active meeting are set before the invitation, because the window's
 * buttons are chosen from them. Windows are indexed in order of arrival, and the index shifts down
 * once an earlier one has gone.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CMDWindowTestSupport.h"
#include "base/NotificationCenter.h"
#include "base/Timer.h"
#include "base/test/NotificationRecorder.h"
#include "business/ITNPTAppUICommandLogAPI.h"
#include "business/IVelaMessenger.h"

namespace mainwindow::test {
namespace {

using QorText = Qor::CStringT<char>;

class VPCMDWindowAnswersTest : public CMDWindowTest {
protected:
    size_t declines() { return calls().count(&ITNPTAppMeetingAPI::DeclineVideoCall); }
    size_t missedCalls() { return calls().count(&IVelaMessenger::OnCallMissed); }
};

// At the time-out every window goes; the ones that could be accepted report
// a missed call and decline, the Back to Meeting one only stops ringing.
TEST_F(VPCMDWindowAnswersTest, AfterSixtySecondsEveryWindowClosesAndTheAnswerableOnesAreMissed)
{
    setCallStatus(2);
    // Bob's invitation is for meeting 200, the active one, so his window gets the single Back to
    // Meeting button, while Ann's for 100 can still be accepted. That is why exactly one missed
    // call and one decline are expected below.
    setActiveMeeting(200);
    manager().incomeaVideoCall(invitation("ann@x", "Ann", 100));
    manager().incomeaVideoCall(invitation("bob@x", "Bob", 200));
    ASSERT_TRUE(window(1).model()->isSingleButton());
    // No time passes between the two invitations, so both windows share one deadline; 59.9 and
    // then 0.1 pin it to 60 s from both sides.
    advance(59.9);
    EXPECT_EQ(manager().controllers().size(), 2u);
    advance(0.1);
    EXPECT_TRUE(manager().controllers().empty());
    EXPECT_EQ(manager().ringTimer(), nullptr);
    ASSERT_EQ(missedCalls(), 1u);
    EXPECT_EQ(calls().last(&IVelaMessenger::OnCallMissed).arguments, std::tuple(int64_t { 100 }));
    EXPECT_EQ(declines(), 1u);
    EXPECT_EQ(ringsPlayed(), 2u);
    EXPECT_FALSE(ringing());
    EXPECT_EQ(headsetStates(), (std::vector<uint32_t> { 0, 0 })) << "in a meeting the headset keeps its state";
}

TEST_F(VPCMDWindowAnswersTest, AcceptingOneOfTwoJoinsItAndTheOtherIsMissedAndDeclined)
{
    manager().incomeaVideoCall(invitation("ann@x", "Ann", 100));
    manager().incomeaVideoCall(invitation("bob@x", "Bob", 200));
    // A copy of the shared pointer keeps the controller alive after the manager drops it, so its
    // window and model can still be examined at the end.
    const auto accepted = manager().controllers().at(0);
    accepted->window()->makeKeyAndOrderFront(); // the newer window lies over it
    clickView(accepted->acceptButton());
    EXPECT_EQ(calls().count(&ITNPTAppMeetingAPI::AcceptVideoCall), 1u);
    const auto reports = calls().calls(&ITNPTAppUICommandLogAPI::CallingWindow);
    // The accepted window reports first with code 0, then the one left over with code 1, the same
    // code the close box gives.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].arguments, std::tuple(0, QorText("friendId:ann@x title:Ann desc:is calling...")));
    EXPECT_EQ(reports[1].arguments, std::tuple(1, QorText("friendId:bob@x title:Bob desc:is calling...")));
    EXPECT_EQ(calls().last(&IVelaMessenger::OnCallMissed).arguments, std::tuple(int64_t { 200 }));
    EXPECT_EQ(declines(), 1u);
    EXPECT_TRUE(manager().controllers().empty());
    EXPECT_FALSE(accepted->window()->isVisible());
    EXPECT_EQ(accepted->model(), nullptr) << "cleaned up";
}

TEST_F(VPCMDWindowAnswersTest, TheCloseBoxDeclinesWithoutAMissedCall)
{
    manager().incomeaVideoCall(invitation("ann@x", "Ann", 100));
    const auto shown = manager().controllers().at(0);
    shown->window()->performClose();
    EXPECT_EQ(declines(), 1u);
    EXPECT_EQ(missedCalls(), 0u);
    EXPECT_EQ(calls().last(&ITNPTAppUICommandLogAPI::CallingWindow).arguments,
              std::tuple(1, QorText("friendId:ann@x title:Ann desc:is calling...")));
    EXPECT_FALSE(shown->window()->isVisible());
    EXPECT_TRUE(manager().controllers().empty());
}

TEST_F(VPCMDWindowAnswersTest, BackToMeetingBringsTheMeetingWindowForward)
{
    setCallStatus(2);
    setActiveMeeting(100);
    manager().incomeaVideoCall(invitation("ann@x", "Ann", 100));
    base::test::NotificationRecorder notices({ "Noti_PTBringConfWindowFront" });
    clickView(window(0).singleButton());
    advance(0);
    ASSERT_EQ(notices.count(), 1u);
    EXPECT_FALSE(notices.last()->userInfo().has_value());
    // Just the first argument, the answer code, is compared: 3 here, against 0 for accept and 1
    // for the close box.
    EXPECT_EQ(std::get<0>(calls().last(&ITNPTAppUICommandLogAPI::CallingWindow).arguments), 3);
    EXPECT_EQ(declines(), 0u);
}

// Declining one of two keeps the ring and the timer for the other; they stop
// 0.2 s after the last window has gone.
TEST_F(VPCMDWindowAnswersTest, TheRingStopsAFifthOfASecondAfterTheLastWindow)
{
    manager().incomeaVideoCall(invitation("ann@x", "Ann", 100));
    manager().incomeaVideoCall(invitation("bob@x", "Bob", 200));
    clickView(window(1).cancelButton());
    // Had the first decline started the 0.2 s delay, the ring would have ended by now.
    advance(0.2);
    EXPECT_EQ(ringsPlayed(), 2u);
    EXPECT_TRUE(ringing());
    ASSERT_NE(manager().ringTimer(), nullptr);
    // Bob's window has left the list, so index 0 is Ann's, the last one; 0.19 and 0.01 then
    // bracket the delay.
    clickView(window(0).cancelButton());
    advance(0.19);
    EXPECT_TRUE(ringing());
    advance(0.01);
    EXPECT_FALSE(ringing());
    EXPECT_EQ(manager().ringTimer(), nullptr);
    EXPECT_EQ(headsetStates().back(), 2u) << "outside a meeting the headset hears the call ended";
}

// Mended: the reset used to leave the ring and its timer running with
// nothing left to answer.
TEST_F(VPCMDWindowAnswersTest, ResettingStopsTheRingAndTheTimerAndDeclinesNothing)
{
    manager().incomeaVideoCall(invitation("ann@x", "Ann", 100));
    manager().incomeaVideoCall(invitation("bob@x", "Bob", 200));
    const auto first = manager().controllers().at(0);
    main().resetInvitationCallMgr();
    EXPECT_TRUE(manager().controllers().empty());
    EXPECT_FALSE(first->window()->isVisible());
    EXPECT_EQ(manager().ringTimer(), nullptr);
    EXPECT_FALSE(ringing());
    EXPECT_EQ(declines(), 0u);
    EXPECT_EQ(missedCalls(), 0u);
    EXPECT_EQ(calls().count(&ITNPTAppUICommandLogAPI::CallingWindow), 0u);
    // The baseline is taken after the reset, which may stop the sound itself; a timer that
    // survived would add another stop within the 60 s that follow.
    const size_t stops = calls().count(&IQorAudioAPI::StopSound);
    advance(60);
    EXPECT_EQ(ringsPlayed(), 2u);
    EXPECT_EQ(calls().count(&IQorAudioAPI::StopSound), stops) << "no time-out follows";
    // Ann calls again for the same meeting on purpose: a trace of her first call would make this a
    // repeat, and a repeat opens no window.
    manager().incomeaVideoCall(invitation("ann@x", "Ann", 100));
    EXPECT_EQ(manager().controllers().size(), 1u) << "the manager takes calls again";
}

// The host cancelled the call: the main window closes the window through a
// plain pointer while the manager's list holds the window's controller
// alone; the clean-up must still run to its end (the sanitizer watches).
TEST_F(VPCMDWindowAnswersTest, ACleanUpThatDropsTheLastReferenceRunsToItsEnd)
{
    manager().incomeaVideoCall(invitation("ann@x", "Ann", 100));
    // A weak pointer adds no owner, and the temporary from lock() is gone at the end of the next
    // statement, so the use count below is the list's alone. The window is held strongly, since it
    // must outlive the controller to be checked.
    std::weak_ptr<VPCMDWindowController> controller = manager().controllers().at(0);
    const ui::WindowRef shown = controller.lock()->window();
    ASSERT_EQ(controller.use_count(), 1) << "only the list owns it";
    // No time is advanced afterwards, so closing, removal and clean-up all have to finish inside
    // the post.
    base::NotificationCenter::defaultCenter()->post("kIM_IndicationCallActionNotification", base::Value(),
                                                    base::Dictionary { { "meetingNumber", int64_t { 100 } } });
    EXPECT_TRUE(controller.expired());
    EXPECT_FALSE(shown->isVisible()) << "the window was closed at the end of the clean-up";
    EXPECT_EQ(declines(), 0u) << "the call ended elsewhere";
}

TEST_F(VPCMDWindowAnswersTest, AHeadsetAnswersTheFirstVisibleWindowOnly)
{
    manager().acceptCallFromDevice();
    manager().denyCallFromDevice();
    EXPECT_EQ(calls().count(&ITNPTAppUICommandLogAPI::CallingWindow), 0u) << "nothing to answer";
    manager().incomeaVideoCall(invitation("ann@x", "Ann", 100));
    manager().incomeaVideoCall(invitation("bob@x", "Bob", 200));
    // Ann's window is the first in the list, so it is the one denied although Bob's is newer.
    manager().denyCallFromDevice();
    ASSERT_EQ(manager().controllers().size(), 1u);
    EXPECT_EQ(window(0).model()->friendId(), "bob@x");
    manager().acceptCallFromDevice();
    EXPECT_EQ(calls().count(&ITNPTAppMeetingAPI::AcceptVideoCall), 1u);
}

} // namespace
} // namespace mainwindow::test

namespace mainwindow::test {
namespace {

// The headset's buttons through the module's headset bridge, as the device
// host reports them.
TEST_F(VPCMDWindowAnswersTest, TheHeadsetsButtonsAnswerTheVisibleCallWindow)
{
    ASSERT_NE(deviceHost->callback, nullptr);
    // Code 0 acts as pick-up and code 1 as hang-up: with Ann and Bob waiting, 1 removes Ann's
    // window and the next 0 accepts Bob's call.
    deviceHost->callback->OnCallControl(0, nullptr);
    EXPECT_EQ(calls().count(&ITNPTAppMeetingAPI::AcceptVideoCall), 0u) << "a pick-up with no window does nothing";
    manager().incomeaVideoCall(invitation("ann@x", "Ann", 100));
    manager().incomeaVideoCall(invitation("bob@x", "Bob", 200));
    deviceHost->callback->OnCallControl(1, nullptr);
    ASSERT_EQ(manager().controllers().size(), 1u);
    EXPECT_EQ(window(0).model()->friendId(), "bob@x");
    deviceHost->callback->OnCallControl(0, nullptr);
    EXPECT_EQ(calls().count(&ITNPTAppMeetingAPI::AcceptVideoCall), 1u);
}

} // namespace
} // namespace mainwindow::test
