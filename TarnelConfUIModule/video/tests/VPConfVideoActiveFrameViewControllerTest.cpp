// The active-speaker view: when it binds a user and whom, the frame and the
// video in the share/video split pane, the watermark, the bandwidth prompt,
// stopping, and pinning from the video menus.
#include <gtest/gtest.h>

#include "confui/test/MainWindowStandIns.h"
#include "confui/test/QueryHelperTestSupport.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorVideoAPI.h"
#include "core/MeetingManagers.h"
#include "ui/Window.h"
#include "video/render/VPActiveVideoSizeHelper.h"
#include "video/render/VPConfVideoActiveFrameView.h"
#include "video/render/VPConfVideoActiveViewItem.h"

namespace confui::test {
namespace {

using QorText = Qor::CStringT<char>;

class VPConfVideoActiveFrameViewControllerTest : public MeetingTest, public MainWindowScene {
protected:
    static constexpr uint32_t kMe = 16778240;
    static constexpr uint32_t kAnna = 16779264;

    void SetUp() override
    {
        MeetingTest::SetUp();
        confApp().setMyUserId(kMe);
        confApp().confStatus().setMyUserId(kMe);
        confApp().addUser(kMe);
        confApp().addUser(kAnna).info().screenName = QorText("Anna");
        confApp().video().activeUsers().mainWindow = kAnna;
        confApp().video().setHasVideo(kAnna, true);
        factory->realActive = true;
        main().initUI();
        uiMgr->confReady = true;
        uiMgr->pin = makeRecorder<RecordingPinMgr>(journal, "pin");
        uiMgr->record = makeRecorder<RecordingRecordMgr>(journal, "record");
        active = main().activeVideoController();
        journal.clear();
    }
    void TearDown() override
    {
        if (auxActive)
            auxActive->cleanUp();
        auxActive = nullptr;
        active = nullptr;
        MeetingTest::TearDown();
    }

    // The states in which the speaker view must not bind anyone, by index.
    void arrangeRefusal(size_t index)
    {
        switch (index) {
        case 0: uiMgr->confReady = false; break;
        case 1: confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, true); break;
        case 2: main().toggleMinimalVideo(); break;
        case 3:
            confApp().video().setCameras({ QorDeviceInfo_s {} });
            active->previewVideo(true);
            break;
        case 4: main().switchWallViewAction(); break;
        default: confApp().video().activeUsers().mainWindow = 0; break;
        }
    }
    std::shared_ptr<VPConfVideoActiveFrameView> frameOf(const std::shared_ptr<VPConfVideoActiveFrameViewController>& c)
    {
        return c->frameView();
    }
    // A second-monitor window, hidden, whose manager shows video.
    void makeSecondWindow()
    {
        uiMgr->aux = std::shared_ptr<WindowTestAuxUIMgr>(new WindowTestAuxUIMgr());
        uiMgr->aux->window = ui::Window::create(ui::Rect(0, 0, 800, 600), 15);
        uiMgr->aux->showVideo = true;
        auxActive = VPConfVideoActiveFrameViewController::create(uiMgr->aux->window->contentView());
        uiMgr->aux->active = auxActive;
    }

    std::shared_ptr<VPConfVideoActiveFrameViewController> active;
    std::shared_ptr<VPConfVideoActiveFrameViewController> auxActive;
};

TEST_F(VPConfVideoActiveFrameViewControllerTest, StartingBindsTheActiveUserOnlyWhenEverythingAllows)
{
    const char* refusals[] = { "before the meeting is ready", "in the waiting room", "in minimal video", "while previewing",
                               "in gallery view", "with no active user" };
    for (size_t index = 0; index < std::size(refusals); ++index) {
        TearDown();
        SetUp();
        arrangeRefusal(index);
        frameOf(active)->setHidden(true);
        active->startActiveVideo();
        EXPECT_EQ(active->getDisplayingUserID(), 0u) << refusals[index];
        EXPECT_TRUE(frameOf(active)->isHidden()) << refusals[index];
    }
}

TEST_F(VPConfVideoActiveFrameViewControllerTest, StartingShowsTheActiveUserAndTakesTheKeyboard)
{
    frameOf(active)->setHidden(true);

    active->startActiveVideo();

    EXPECT_EQ(active->getDisplayingUserID(), kAnna);
    EXPECT_FALSE(frameOf(active)->isHidden());
    EXPECT_EQ(main().mainWindow()->firstResponder(), frameOf(active));
    EXPECT_EQ(frameOf(active)->frame(), managers::layoutMgr()->getActiveViewResizingRect(main().mainWindow()));
}

TEST_F(VPConfVideoActiveFrameViewControllerTest, TheSidePanelKeepsTheKeyboard)
{
    main().setIsSidePanelShow(true);
    active->startActiveVideo();
    EXPECT_EQ(active->getDisplayingUserID(), kAnna);
    EXPECT_NE(main().mainWindow()->firstResponder(), frameOf(active));
}

TEST_F(VPConfVideoActiveFrameViewControllerTest, TheWatermarkShowsOnlyForTheUsersOwnCameraInASupportingMeeting)
{
    struct Case {
        int32_t viewPort;
        bool supported;
        bool shown;
    };
    const Case cases[] = { { 2, true, true }, { 1, true, false }, { 2, false, false } };
    for (const auto& c : cases) {
        confApp().video().setViewPortType(kAnna, c.viewPort);
        confApp().confContext().answers().set(&IQorConfContext::IsSupportConfidentialWaterMarker, c.supported);
        active->startActiveVideo();
        EXPECT_EQ(frameOf(active)->isWaterMarkShown(), c.shown) << "viewport " << c.viewPort << (c.supported ? ", supported" : "");
        active->stopActiveVideo();
    }
}

TEST_F(VPConfVideoActiveFrameViewControllerTest, TheSecondWindowBindsUserOneWhileItsWindowIsHidden)
{
    confApp().video().activeUsers().secondScreen = kAnna;
    makeSecondWindow();

    auxActive->startActiveVideo();
    EXPECT_EQ(auxActive->getDisplayingUserID(), 1u);

    uiMgr->aux->window->orderFront();
    auxActive->startActiveVideo();
    EXPECT_EQ(auxActive->getDisplayingUserID(), kAnna);
}

TEST_F(VPConfVideoActiveFrameViewControllerTest, InTheSplitPaneTheVideoIs16By9AndCentred)
{
    auto pane = main().sharingVideoSplitViewController()->videoViewSuperView();
    pane->setFrame(ui::Rect(0, 0, 801, 400));
    pane->addSubview(active->view());

    EXPECT_EQ(active->getActiveViewRect(), ui::Rect(1, 0, 800, 400));
    EXPECT_EQ(active->getVideoViewRectInActiveViewRect(ui::Rect(0, 0, 800, 400)), ui::Rect(44, 0, 711, 400));
    EXPECT_EQ(active->getVideoViewRectInActiveViewRect(ui::Rect(0, 0, 400, 400)), ui::Rect(0, 87, 400, 225)) << "letterboxed";
    active->relayoutUI();
    EXPECT_EQ(frameOf(active)->frame(), ui::Rect(1, 0, 800, 400));
    EXPECT_EQ(active->videoView()->frame(), ui::Rect(44, 0, 711, 400));
}

TEST_F(VPConfVideoActiveFrameViewControllerTest, ALowBandwidthPromptIsPlacedAboveTheVideo)
{
    active->startActiveVideo();
    confApp().user(kMe)->info().videoStatus.m_bBWDownLinkerisOK = false;
    g_pConfUI->OnUserEvent(19, kMe);
    runLoop().runPending();

    EXPECT_TRUE(active->sizeHelper()->isSmallVideoMode());
    EXPECT_EQ(frameOf(active)->promptString(), std::optional<std::string>("Your network bandwidth is low."));
    EXPECT_EQ(frameOf(active)->videoRect(), active->getActiveVideoRectFittingBandWidth());
}

TEST_F(VPConfVideoActiveFrameViewControllerTest, StoppingUnbindsHidesAndTakesTheUnpinButtonAway)
{
    active->startActiveVideo();
    makeSecondWindow();
    journal.clear();

    active->stopActiveVideo();
    auxActive->stopActiveVideo();

    EXPECT_EQ(active->getDisplayingUserID(), 0u);
    EXPECT_TRUE(frameOf(active)->isHidden());
    EXPECT_EQ(journal, (Journal { "pin.showUnlockBtnOnMainWnd:NO", "pin.showUnlockBtnOnAuxWnd:NO" }));
}

TEST_F(VPConfVideoActiveFrameViewControllerTest, PinningAPinnedUserSendsAndLogsNothing)
{
    confApp().video().LockUser(1, kAnna);
    active->onLockVideoByUserId(kAnna);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::LogClientAction), 0u);

    active->onLockVideoByUserId(kMe);
    EXPECT_EQ(journal, (Journal { "pin.pinToFocusWnd:" + std::to_string(kMe), "record.setRecordContent:0" }));
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::LogClientAction).arguments,
              std::tuple(QorText("Click Video Menu"), QorText("Pin Video"), QorText("")));
}

TEST_F(VPConfVideoActiveFrameViewControllerTest, UnpinningWithOneParticipantOnlyResetsTheRecordingAndLogs)
{
    confApp().removeUser(kAnna);
    active->onUnlockVideoByUserId(kMe);
    EXPECT_EQ(journal, (Journal { "record.setRecordContent:0" }));
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::LogClientAction).arguments,
              std::tuple(QorText("Click Video Menu"), QorText("Pin Video"), QorText("")));

    confApp().addUser(kAnna);
    journal.clear();
    active->onUnlockVideoByUserId(kMe);
    EXPECT_EQ(journal, (Journal { "pin.unpinFoucsWnd", "record.setRecordContent:0" }));
}

TEST_F(VPConfVideoActiveFrameViewControllerTest, AChangedActiveUserIsRecordedAndShown)
{
    auto video = VPConfVideoMgr::create();
    uiMgr->realVideo = video;

    active->activeVideoChangedByUserId(kAnna);

    EXPECT_EQ(video->originalActiveUserID(), static_cast<int32_t>(kAnna));
    EXPECT_EQ(active->getDisplayingUserID(), kAnna);
    video->cleanUp();
}

TEST_F(VPConfVideoActiveFrameViewControllerTest, AfterCleanUpTheFrameHasLeftItsParent)
{
    auto frame = frameOf(active);
    active->cleanUp();
    EXPECT_FALSE(frame->superview());
    EXPECT_FALSE(active->videoView() || active->sizeHelper() || active->view());
}

} // namespace
} // namespace confui::test
