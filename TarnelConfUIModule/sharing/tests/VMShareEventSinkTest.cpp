// The share event sink as the business layer calls it: each event reaches
// the hub or the remote-control manager, some reach nothing.
#include <gtest/gtest.h>

#include "sharing/tests/ShareHubTestSupport.h"

namespace confui::test {
namespace {

class VMShareEventSinkTest : public ShareHubTest { };

TEST_F(VMShareEventSinkTest, ACaptureWindowEventGivesTheNewWindowToASharedWindow)
{
    auto sending = managers::sharingSendingController();
    ASSERT_TRUE(sending);
    sending->setSharedWindowId(11);
    sink().OnShareCaptureWindowChanged(11, 22);
    EXPECT_EQ(sending->sharedWindowId(), 22);

    sending->setSharedWindowId(0);
    sink().OnShareCaptureWindowChanged(11, 33);
    EXPECT_EQ(sending->sharedWindowId(), 0) << "a screen share has no window to replace";
}

TEST_F(VMShareEventSinkTest, TheCableTrustEventShowsTheTrustWindowOnlyForZero)
{
    struct Case {
        int32_t trusted;
        ShareLog expected;
    };
    const Case cases[] = { { 0, { "trust.makeKeyAndOrderFront" } }, { 1, { "trust.close" } }, { 256, { "trust.close" } } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trusted);
        log->clear();
        sink().OnCableShareDeviceTrustChanged(c.trusted);
        EXPECT_EQ(*log, c.expected);
    }
}

TEST_F(VMShareEventSinkTest, TheEventsTheModuleIgnoresCallNothing)
{
    share().setShareStatus(2);
    share().addReceivedSource(7);
    mainView->shown = 7;
    calls().clear();
    log->clear();
    sink().OnActiveShareSourceChanged(7);
    sink().OnShareSourceContentTypeChanged(7, 1);
    sink().OnShareSourceAudioSharingPropertyChanged(7, 1);
    sink().OnShareSourceVideoSharingPropertyChanged(7, 1);
    sink().OnShareEventUnused();
    EXPECT_TRUE(log->empty());
    EXPECT_TRUE(calls().log().entries().empty());
}

TEST_F(VMShareEventSinkTest, AStoppedSourceGoesToTheHubThenBackToViewingOnTheRemoteControlManager)
{
    sink().OnShareSourceStopped(7);
    EXPECT_EQ(monitorLines(), std::vector<std::string> { "UI: RAS, stopAS, 7" });
    EXPECT_EQ(log->back(), "remote.configureRender 7 NO");

    allowMissingManager("getRemoteControlMgr");
    mainView->remote = nullptr;
    log->clear();
    calls().clear();
    sink().OnShareSourceStopped(7);
    sink().OnRemoteControlRequestReceived(7);
    EXPECT_EQ(monitorLines(), std::vector<std::string> { "UI: RAS, stopAS, 7" }) << "the hub still hears of it";
    EXPECT_TRUE(linesWith("remote.").empty()) << "no remote-control manager: nothing more";
}

TEST_F(VMShareEventSinkTest, ContentEventsReachTheViewsThatShowTheSharer)
{
    useDualMode();
    mainView->shown = 7;
    aux->sharing->shown = 7;
    sink().OnShareSourceContentReceived(7);
    sink().OnShareSourceContentSizeChanged(7);
    EXPECT_EQ(*log, (ShareLog { "mainView.contentReceived 7", "auxView.contentReceived 7", "mainView.contentSize 7" }));
}

TEST_F(VMShareEventSinkTest, SupportChangesRefreshTheStatusBarOnlyWhileSharing)
{
    sink().OnShareSourceRemoteControlSupportPropertyChanged(7, 0x100);
    sink().OnShareSourceAnnotationSupportPropertyChanged(7, 1);
    EXPECT_TRUE(log->empty()) << "nothing sent or received";
    share().setShareStatus(2);
    sink().OnShareSourceRemoteControlSupportPropertyChanged(7, 0x100);
    sink().OnShareSourceAnnotationSupportPropertyChanged(7, 1);
    EXPECT_EQ(*log, (ShareLog { "fit.updateUI", "fit.updateUI" }));
}

} // namespace
} // namespace confui::test
