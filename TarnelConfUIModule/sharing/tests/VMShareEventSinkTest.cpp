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

TEST_F(VMShareEventSinkTest, SupportChangesRefreshTheFloatingToolbarOnlyWhileSharing)
{
    const uint32_t me = VPConfHelper::sharedConfHelper()->getMyUserID();
    share().setShareStatus(2);
    hub->startSendingShare();
    auto toolbar = hub->getFitMgr()->fitToolbarWindow();
    ASSERT_TRUE(toolbar && toolbar->isVisible()) << "sending shows the floating toolbar";
    auto annotate = toolbar->contentView()->viewWithTag(kFitToolbarAnnotateTag);
    ASSERT_NE(annotate, nullptr);
    EXPECT_TRUE(annotate->isHidden()) << "the share does not take annotations";

    share().answers().set(&IQorShareAPI::IsSenderSupportAnnotation, true);
    sink().OnShareSourceAnnotationSupportPropertyChanged(static_cast<int32_t>(me), 1);
    EXPECT_FALSE(annotate->isHidden()) << "Annotate shows once the share takes annotations";
    share().answers().set(&IQorShareAPI::IsSenderSupportAnnotation, false);
    sink().OnShareSourceRemoteControlSupportPropertyChanged(static_cast<int32_t>(me), 0x100);
    EXPECT_TRUE(annotate->isHidden()) << "a remote-control support change refreshes the toolbar too";

    share().setShareStatus(0);
    share().answers().set(&IQorShareAPI::IsSenderSupportAnnotation, true);
    sink().OnShareSourceAnnotationSupportPropertyChanged(static_cast<int32_t>(me), 1);
    sink().OnShareSourceRemoteControlSupportPropertyChanged(static_cast<int32_t>(me), 0x100);
    EXPECT_TRUE(annotate->isHidden()) << "nothing sent or received: nothing refreshed";
}

} // namespace
} // namespace confui::test
