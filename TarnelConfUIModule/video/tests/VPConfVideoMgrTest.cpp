// The video manager: auto-start of the local video, the video button, the
// host's video commands, the panelists' privilege, click-to-switch roles,
// the preview and telling the pre-meeting module about the window.
#include <gtest/gtest.h>

#include "confui/test/MainWindowStandIns.h"
#include "confui/test/QueryHelperTestSupport.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorVideoAPI.h"

namespace confui::test {
namespace {

class VPConfVideoMgrTest : public MeetingTest, public MainWindowScene {
protected:
    static constexpr uint32_t kMe = 16778240;
    static constexpr uint32_t kBob = 16779264;

    void SetUp() override
    {
        MeetingTest::SetUp();
        confApp().setMyUserId(kMe);
        confApp().confStatus().setMyUserId(kMe);
        confApp().addUser(kMe).info().videoStatus.hasSource = 1;
        confApp().addUser(kBob).info().videoStatus.hasSource = 1;
        main().initUI();
        uiMgr->pin = makeRecorder<RecordingPinMgr>(journal, "pin");
        uiMgr->record = makeRecorder<RecordingRecordMgr>(journal, "record");
        video = main().mainViewController()->videoMgr();
        journal.clear();
    }
    void TearDown() override
    {
        video = nullptr;
        MeetingTest::TearDown();
    }

    static void post(const char* name, base::Dictionary info)
    {
        base::NotificationCenter::defaultCenter()->post(name, base::Value(), std::move(info));
    }
    QorVideoStatus_s& videoOf(uint32_t userId) { return confApp().user(userId)->info().videoStatus; }

    std::shared_ptr<VPConfVideoMgr> video;
};

TEST_F(VPConfVideoMgrTest, AutoStartWithANonZeroValueDoesNothingAtAll)
{
    confApp().confContext().flags().autoStartVideo = true;
    const size_t before = calls().size();

    post("Noti_AutoStartVideo", { { "param", 1 } });

    EXPECT_EQ(calls().size(), before) << "no business call";
    EXPECT_TRUE(journal.empty());
}

TEST_F(VPConfVideoMgrTest, AFailedAutoStartReportsTheCameraAndShowsTheSpeaker)
{
    confApp().confContext().flags().autoStartVideo = true;
    confApp().video().setStartMyVideoFails(true);
    video->previewVideo(true);
    journal.clear();
    base::test::NotificationRecorder recorder({ "Noti_Device_CamErr" });

    post("Noti_AutoStartVideo", { { "param", 0 } });

    EXPECT_EQ(calls().last(&IQorVideoControlAPI::StartMyVideo).arguments, std::tuple(0));
    ASSERT_EQ(recorder.count(), 1u);
    EXPECT_FALSE(recorder.last()->userInfo());
    EXPECT_EQ(journal, (Journal { "active.previewVideo:NO", "active.startActiveVideo" }));
    EXPECT_EQ(video->originalActiveUserID(), 0);
}

TEST_F(VPConfVideoMgrTest, AStartedAutoVideoMakesTheLocalUserActiveWhenNoneIs)
{
    confApp().confContext().flags().autoStartVideo = true;
    post("Noti_AutoStartVideo", { { "param", 0 } });
    EXPECT_EQ(video->originalActiveUserID(), static_cast<int32_t>(kMe));

    confApp().confContext().flags().autoStartVideo = false;
    video->setActiveVideoID(0);
    post("Noti_AutoStartVideo", { { "param", 0 } });
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::StartMyVideo), 1u) << "auto-start off: the camera is left alone";
    EXPECT_EQ(video->originalActiveUserID(), 0);
}

TEST_F(VPConfVideoMgrTest, HostVideoCommandsFollowTheUsersVideo)
{
    video->onMuteUserVideoWithId(kBob);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleUserCmd), 0u) << "stopping a video that is off";
    video->onUnmuteUserVideoWithId(kBob);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(62, kBob));

    videoOf(kBob).isSending = 1;
    video->onUnmuteUserVideoWithId(kBob);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleUserCmd), 1u) << "asking for a video that is on";
    video->onMuteUserVideoWithId(kBob);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(61, kBob));
}

TEST_F(VPConfVideoMgrTest, ThePanelistPrivilegeCommandTogglesStartingVideo)
{
    video->onPanelistSendVideoPrivilege();
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleConfCmd).arguments, std::tuple(104));
    confApp().confStatus().setStartVideoDisabledByHost(true);
    video->onPanelistSendVideoPrivilege();
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleConfCmd).arguments, std::tuple(103));
}

TEST_F(VPConfVideoMgrTest, TheVideoButtonHonoursTheHostsLockExceptForHosts)
{
    confApp().confStatus().setStartVideoDisabledByHost(true);
    video->onMyVideo();
    EXPECT_EQ(journal, (Journal { "alerts.notice:You can't start your video because the host has stopped it" }));
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::StartMyVideo), 0u);

    confApp().user(kMe)->info().host = true;
    video->onMyVideo();
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::StartMyVideo).arguments, std::tuple(0));

    videoOf(kMe).isSending = 1;
    video->onMyVideo();
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::StopMyVideo).arguments, std::tuple(0));
}

TEST_F(VPConfVideoMgrTest, NoVideoSourceMeansTheButtonDoesNothing)
{
    videoOf(kMe).hasSource = 0;
    videoOf(kMe).isSending = 1;
    video->onMyVideo();
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::StopMyVideo), 0u);
    EXPECT_FALSE(video->isMyVideoTurnOn());
}

TEST_F(VPConfVideoMgrTest, UnmutingWhileTheMeetingForbidsItShowsTheAlert)
{
    confApp().options().canStartMyVideo = false;
    video->unmuteMyVideo();
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::StartMyVideo), 0u);
    EXPECT_EQ(journal, (Journal { "alerts.notice:You can't start your video because the host has stopped it" }));
}

TEST_F(VPConfVideoMgrTest, ClickToSwitchSwapsTheActiveAndTheOwnVideo)
{
    video->setActiveVideoID(static_cast<int32_t>(kBob));
    EXPECT_EQ(video->activeVideoID(), static_cast<int32_t>(kBob));
    EXPECT_EQ(video->selfUserID(), static_cast<int32_t>(kMe));

    uiMgr->pin->clickToSwitch = true;
    EXPECT_EQ(video->activeVideoID(), static_cast<int32_t>(kMe));
    EXPECT_EQ(video->selfUserID(), static_cast<int32_t>(kBob));
}

TEST_F(VPConfVideoMgrTest, APreviewReachesTheSpeakerViewOnlyWhenItChanges)
{
    video->previewVideo(false);
    video->previewVideo(true);
    video->previewVideo(true);
    EXPECT_EQ(journal, (Journal { "active.previewVideo:YES" }));
}

TEST_F(VPConfVideoMgrTest, TheWaitingScreenPreviewsWhenTheMeetingAsks)
{
    post("Noti_ShowWaiting", {});
    EXPECT_FALSE(video->isPreviewing());
    confApp().options().previewWhileWaiting = true;
    post("Noti_ShowWaiting", {});
    EXPECT_TRUE(video->isPreviewing());
}

TEST_F(VPConfVideoMgrTest, TheMeetingWindowIsToldToThePreMeetingModule)
{
    base::test::NotificationRecorder recorder({ "Noti_ConfWindowHandleChanged" });
    video->notifyPTConfWindowReady();

    const auto posted = recorder.last();
    ASSERT_TRUE(posted);
    const auto& info = posted->userInfo();
    ASSERT_TRUE(info && info->find("Param_ConfWindowHandleChanged"));
    EXPECT_EQ(info->find("Param_ConfWindowHandleChanged")->identity(), main().confWindow().get());
}

TEST_F(VPConfVideoMgrTest, HidingTheOwnVideoTogglesAndRefreshesRecordingAndToolbar)
{
    helper->showMySelf = true;
    video->toggleShowOrNotMyVideo();
    EXPECT_EQ(calls().last(&IQorVideoPreferenceAPI::SetHideSelfView).arguments, std::tuple(true));
    EXPECT_EQ(journal, (Journal { "record.setRecordContent:0" }));
}

TEST_F(VPConfVideoMgrTest, TheProcessIdOfThePreMeetingModuleIsKept)
{
    post("Noti_PTNotifyConferenceProcessID", { { "Param_PTNotifyConferenceProcessID", 4242 } });
    EXPECT_EQ(video->ptProcessID(), 4242);
}

TEST_F(VPConfVideoMgrTest, AfterCleanUpNotificationsChangeNothing)
{
    auto camera = video->cameraControlHelper();
    video->cleanUp();
    confApp().options().previewWhileWaiting = true;
    post("Noti_ShowWaiting", {});
    EXPECT_FALSE(video->isPreviewing());
    EXPECT_FALSE(video->cameraControlHelper());
}

} // namespace
} // namespace confui::test
