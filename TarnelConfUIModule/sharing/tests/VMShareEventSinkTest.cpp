// The share event sink as the business layer calls it: each event reaches
// the hub or the remote-control manager, some reach nothing.
#include <gtest/gtest.h>

#include "business/IQorShareAPI.h"
#include "sharing/VMFitToolbarWindow.h"
#include "sharing/tests/ShareHubTestSupport.h"
#include "sim/SimShare.h"

namespace confui::test {
namespace {

// The floating toolbar's Annotate button.
constexpr long kFitToolbarAnnotateTag = 101;

// Tests raise events straight on the sink and read the effect from windows, alerts and recorded
// calls. Where calls are counted, the log is cleared after the state is arranged, because
// arranging it may record calls of its own.
class VMShareEventSinkTest : public ShareHubTest {
protected:
    // The client actions the remote-control manager logged on setting a
    // share's render for remote control.
    size_t remoteControlRenderActions()
    {
        // Other client actions go through the same call, so they are told apart by the text in
        // argument 1.
        size_t found = 0;
        for (const auto& call : calls().calls(&IQorConfMgrAPI::LogClientAction))
            found += call.arg<1>().view() == "Attendee Start Remote Control" ? 1 : 0;
        return found;
    }
};

TEST_F(VMShareEventSinkTest, ACaptureWindowEventGivesTheNewWindowToASharedWindow)
{
    auto sending = managers::sharingSendingController();
    ASSERT_TRUE(sending);
    // The event names the old window first and the new one second. The shared window has to be set
    // before it, as a replacement happens only when a window is being shared.
    sending->setSharedWindowId(11);
    sink().OnShareCaptureWindowChanged(11, 22);
    EXPECT_EQ(sending->sharedWindowId(), 22);

    // With 0 as the shared window, the event must not turn the share of a screen into a share of
    // window 33.
    sending->setSharedWindowId(0);
    sink().OnShareCaptureWindowChanged(11, 33);
    EXPECT_EQ(sending->sharedWindowId(), 0) << "a screen share has no window to replace";
}

TEST_F(VMShareEventSinkTest, TheCableTrustEventShowsTheTrustWindowOnlyForZero)
{
    struct Case {
        int32_t trusted;
        bool shows;
    };
    // The cases run in order on one hub: the second 0 shows that the window comes back after 1 has
    // taken it away. 256 has a low byte of zero, so it would pass for 0 if the value were cut to
    // eight bits.
    const Case cases[] = { { 0, true }, { 1, false }, { 0, true }, { 256, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trusted);
        sink().OnCableShareDeviceTrustChanged(c.trusted);
        EXPECT_EQ(hub->isCableShareWindowShowing(), c.shows);
    }
}

TEST_F(VMShareEventSinkTest, TheEventsTheModuleIgnoresCallNothing)
{
    // A viewed share, a sending status and an open presenter window are all in place, so an event
    // that did act would have something to change.
    showInMeetingWindow(7);
    share().setShareStatus(2);
    openPresenterWindow();
    calls().clear();
    sink().OnActiveShareSourceChanged(7);
    sink().OnShareSourceContentTypeChanged(7, 1);
    sink().OnShareSourceAudioSharingPropertyChanged(7, 1);
    sink().OnShareSourceVideoSharingPropertyChanged(7, 1);
    sink().OnShareEventUnused();
    EXPECT_EQ(meetingWindowShareUserId(), 7u);
    EXPECT_TRUE(presenterWindowShows());
    EXPECT_TRUE(alertsOnScreen().empty());
    // The whole log is compared, not chosen calls, so a single business call made by one of the
    // five events fails the test.
    EXPECT_TRUE(calls().log().entries().empty());
}

// After a stopped share the remote-control manager sets the share's render
// back to viewing only (its log of the client's action says so; the view
// that showed the share is gone by then).
TEST_F(VMShareEventSinkTest, AStoppedSourceGoesToTheHubThenBackToViewingOnTheRemoteControlManager)
{
    showInMeetingWindow(7);
    calls().clear();
    sink().OnShareSourceStopped(7);
    EXPECT_EQ(monitorLinesWith("UI: RAS"), std::vector<std::string> { "UI: RAS, stopAS, 7" });
    EXPECT_EQ(meetingWindowShareUserId(), 0u);
    EXPECT_EQ(remoteControlRenderActions(), 1u);

    allowMissingManager("getRemoteControlMgr");
    // The first stop left the meeting window viewing nobody, so the share has to be shown again
    // for the second stop to have an effect.
    showInMeetingWindow(7);
    managers::sharingViewController()->setRemoteControlMgr(nullptr);
    calls().clear();
    sink().OnShareSourceStopped(7);
    // The request is raised as well, since it too depends on the manager that was just removed and
    // must pass without an alert.
    sink().OnRemoteControlRequestReceived(7);
    EXPECT_EQ(monitorLinesWith("UI: RAS"), std::vector<std::string> { "UI: RAS, stopAS, 7" }) << "the hub still hears of it";
    EXPECT_EQ(remoteControlRenderActions(), 0u) << "no remote-control manager: nothing more";
    EXPECT_TRUE(alertsOnScreen().empty()) << "nor a request alert";
}

// The content of a share both windows view: each window's view asks for its
// state; a new size reaches the meeting window's view only.
TEST_F(ShareHubTwoScreensTest, ContentEventsReachTheViewsThatShowTheSharer)
{
    sim::SimMeetingRoster::participantJoins(layer(), 7, "Ada", true, false);
    confApp().user(7)->info().shareStatus.isSharing = 1;
    showInMeetingWindow(7);
    showInSecondWindow(7);
    const void* mainRender = managers::sharingViewController()->sharingVideo().get();
    const void* secondRender = managers::auxUIMgr()->viewSharingController()->sharingVideo().get();
    // The two windows must have different render views, or the check on the meeting window's view
    // at the end would tell nothing.
    ASSERT_NE(mainRender, secondRender);
    calls().clear();
    sink().OnShareSourceContentReceived(7);
    EXPECT_EQ(calls().calls(&IQorShareSource::GetContentState).size(), 2u) << "both views ask for the content's state";
    calls().clear();
    sink().OnShareSourceContentSizeChanged(7);
    std::vector<const void*> sized;
    for (const auto& call : calls().calls(&IQorShareAPI::SetViewSize))
        sized.push_back(call.arg<0>());
    // all_of is true for an empty list, so the list must be known to hold a call before its result
    // means something.
    ASSERT_FALSE(sized.empty());
    EXPECT_TRUE(std::all_of(sized.begin(), sized.end(), [&](const void* view) { return view == mainRender; })) << "the meeting window's view only";
}

TEST_F(VMShareEventSinkTest, SupportChangesRefreshTheFloatingToolbarOnlyWhileSharing)
{
    const uint32_t me = VPConfHelper::sharedConfHelper()->getMyUserID();
    // Sending has to be in place before the hub starts it, and the toolbar is looked up only after
    // that, since sending is what shows it.
    share().setShareStatus(2);
    hub->startSendingShare();
    auto toolbar = hub->getFitMgr()->fitToolbarWindow();
    ASSERT_TRUE(toolbar && toolbar->isVisible()) << "sending shows the floating toolbar";
    auto annotate = toolbar->contentView()->viewWithTag(kFitToolbarAnnotateTag);
    ASSERT_NE(annotate, nullptr);
    EXPECT_TRUE(annotate->isHidden()) << "the share does not take annotations";

    // The button follows what the share interface answers when the toolbar refreshes, so the
    // answer is changed first and the event then makes it take effect.
    share().answers().set(&IQorShareAPI::IsSenderSupportAnnotation, true);
    sink().OnShareSourceAnnotationSupportPropertyChanged(static_cast<int32_t>(me), 1);
    EXPECT_FALSE(annotate->isHidden()) << "Annotate shows once the share takes annotations";
    share().answers().set(&IQorShareAPI::IsSenderSupportAnnotation, false);
    sink().OnShareSourceRemoteControlSupportPropertyChanged(static_cast<int32_t>(me), 0x100);
    EXPECT_TRUE(annotate->isHidden()) << "a remote-control support change refreshes the toolbar too";

    // The answer is turned back to true while nothing is shared. If either event still refreshed
    // the toolbar, Annotate would reappear, so its staying hidden shows that both were passed
    // over.
    share().setShareStatus(0);
    share().answers().set(&IQorShareAPI::IsSenderSupportAnnotation, true);
    sink().OnShareSourceAnnotationSupportPropertyChanged(static_cast<int32_t>(me), 1);
    sink().OnShareSourceRemoteControlSupportPropertyChanged(static_cast<int32_t>(me), 0x100);
    EXPECT_TRUE(annotate->isHidden()) << "nothing sent or received: nothing refreshed";
}

} // namespace
} // namespace confui::test
