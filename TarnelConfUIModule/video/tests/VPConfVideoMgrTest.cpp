// The video manager: auto-start of the local video, the video button, the
// host's video commands, the panelists' privilege, click-to-switch roles,
// the preview and telling the pre-meeting module about the window.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "confui/test/AlertsOnScreen.h"
#include "confui/test/LiveMeetingTestSupport.h"
#include "confui/test/ShownAlerts.h"
#include "base/NotificationCenter.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorVideoAPI.h"
#include "sim/SimMeetingRoster.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "video/VPConfVideoMgr.h"
#include "video/render/VPConfVideoActiveViewItem.h"

namespace confui::test {
namespace {

// The ready meeting's own video manager, with the local user (a camera, its
// video off) and Bob (a camera, his video off).
class VPConfVideoMgrTest : public LiveMeetingTest {
protected:
    // One above the local user's id, so the two can't collide. Ids are unsigned here while the
    // manager's getters are compared as int32_t, hence the casts in the tests.
    static constexpr uint32_t kBob = kMe + 1;
    // The conference's status event that lets video start.
    static constexpr uint32_t kConfStatusAutoStartVideo = 7;
    static constexpr const char* kHostStoppedVideo = "You can't start your video because the host has stopped it";

    // Brings the meeting up in steps: the camera is there before makeReady(), and Bob joins after
    // it as a plain participant. Tests therefore start with no video sent by either user and with
    // an empty call log.
    void SetUp() override
    {
        LiveMeetingTest::SetUp();
        // A failed ASSERT_ in the base SetUp returns from that function alone, so this one has to
        // look for the failure itself and stop before it uses a half-made meeting.
        if (HasFatalFailure())
            return;
        useScreenHeight(900);
        videoOf(kMe).hasSource = 1;
        confApp().video().setCameras({ QorDeviceInfo_s {} });
        makeReady();
        ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kBob, "Bob", false, false));
        // Lets a second pass so that work set off by Bob's join is done before the log is emptied
        // below.
        advance(1.0);
        // Counts in the tests are absolute, such as one StartMyVideo, and hold only if the calls
        // made while joining are dropped here.
        layer().calls().clear();
    }

    static VPConfVideoMgr& video()
    {
        auto manager = managers::confVideoMgr();
        EXPECT_NE(manager, nullptr) << "the meeting has no video manager";
        return *manager;
    }
    static VPConfVideoActiveFrameViewController& speaker()
    {
        auto controller = managers::activeVideoController();
        EXPECT_NE(controller, nullptr) << "the meeting window has no speaker view";
        return *controller;
    }
    static bool speakerPreviews() { return speaker().videoView()->isPreviewing(); }
    static std::string notice() { return shownNotice(*managers::alertManager()); }
    // The conference says whether video may start (0) or not.
    void autoStartVideo(uint32_t value) { ASSERT_TRUE(layer().raiseConfStatus(kConfStatusAutoStartVideo, value)); }
    // Posts with an empty sender value; what a notification carries travels in the dictionary,
    // which is moved into the post.
    static void post(const char* name, base::Dictionary info)
    {
        base::NotificationCenter::defaultCenter()->post(name, base::Value(), std::move(info));
    }
    // Hands out a reference into the user's own info, so a test changes the status in place and
    // the manager's next look at that user finds the new value.
    QorVideoStatus_s& videoOf(uint32_t userId) { return confApp().user(userId)->info().videoStatus; }
    // The business calls that ask for something to be done, not questions.
    size_t actions()
    {
        return static_cast<size_t>(std::ranges::count_if(calls().lines(), [](const std::string& line) {
            // The name is what follows the first space. In a line without a space find() gives
            // npos, and npos + 1 wraps to 0, so the whole line is taken as the name.
            const auto name = line.substr(line.find(' ') + 1);
            // The match is on the prefix alone: any name that begins with one of these four is
            // left out of the count.
            return !name.starts_with("Is") && !name.starts_with("Get") && !name.starts_with("Has") && !name.starts_with("Can");
        }));
    }
};

// Auto-start is switched on in the flags, so the value 1 in the event is what holds the video
// back. The state is read before the event and compared after it.
TEST_F(VPConfVideoMgrTest, AutoStartWithANonZeroValueDoesNothingAtAll)
{
    confApp().confContext().flags().autoStartVideo = true;
    ASSERT_FALSE(main().isWindowShowingActiveVideo());
    const auto active = video().originalActiveUserID();
    // Questions may still be asked while the event is handled, so the test compares the number of
    // actions and not the size of the log.
    const size_t before = actions();

    autoStartVideo(1);

    EXPECT_EQ(actions(), before) << "no business call but the sink's questions";
    EXPECT_FALSE(main().isWindowShowingActiveVideo()) << "the speaker view stays away";
    EXPECT_EQ(video().originalActiveUserID(), active);
}

// Follows the failure path: StartMyVideo is tried and fails, one camera notification goes out, the
// preview ends, and the speaker view comes up with the conference's active user instead of the
// local one.
TEST_F(VPConfVideoMgrTest, AFailedAutoStartReportsTheCameraAndShowsTheSpeaker)
{
    confApp().confContext().flags().autoStartVideo = true;
    confApp().video().setStartMyVideoFails(true);
    // Gives the speaker view somebody to show; without an active user in the main window the check
    // on the displayed id below would have nothing to find.
    confApp().video().activeUsers().mainWindow = kBob;
    // A running preview is set up first, since its end could not be seen otherwise.
    video().previewVideo(true);
    ASSERT_TRUE(speakerPreviews());
    const auto active = video().originalActiveUserID();
    // The recorder has to exist before the event is raised, or the camera notification would be
    // missed.
    base::test::NotificationRecorder recorder({ "Noti_Device_CamErr" });

    autoStartVideo(0);

    EXPECT_EQ(calls().last(&IQorVideoControlAPI::StartMyVideo).arguments, std::tuple(0));
    ASSERT_EQ(recorder.count(), 1u);
    EXPECT_FALSE(recorder.last()->userInfo());
    EXPECT_FALSE(speakerPreviews()) << "the preview ends";
    EXPECT_FALSE(video().isPreviewing());
    EXPECT_TRUE(main().isWindowShowingActiveVideo()) << "the speaker view shows";
    EXPECT_EQ(speaker().getDisplayingUserID(), kBob);
    EXPECT_EQ(video().originalActiveUserID(), active) << "the local user is not made active";
    // The check above would also pass if the local user had been active from the start; this one
    // rules that out.
    EXPECT_NE(video().originalActiveUserID(), static_cast<int32_t>(kMe));
}

// An active id of 0 stands for nobody, and it is set before each half. With the flag on the local
// user takes the place; with the flag off the same event leaves it at 0.
TEST_F(VPConfVideoMgrTest, AStartedAutoVideoMakesTheLocalUserActiveWhenNoneIs)
{
    confApp().confContext().flags().autoStartVideo = true;
    video().setActiveVideoID(0);
    autoStartVideo(0);
    EXPECT_EQ(video().originalActiveUserID(), static_cast<int32_t>(kMe));

    confApp().confContext().flags().autoStartVideo = false;
    video().setActiveVideoID(0);
    autoStartVideo(0);
    // The count runs over the whole test, so 1 is the start from the first half and the second
    // event added none.
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::StartMyVideo), 1u) << "auto-start off: the camera is left alone";
    EXPECT_EQ(video().originalActiveUserID(), 0);
}

// Bob's isSending decides which command may go out: 62 asks him to start and is sent only while
// his video is off, 61 stops it and is sent only while it is on.
TEST_F(VPConfVideoMgrTest, HostVideoCommandsFollowTheUsersVideo)
{
    video().onMuteUserVideoWithId(kBob);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleUserCmd), 0u) << "stopping a video that is off";
    video().onUnmuteUserVideoWithId(kBob);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(62, kBob));

    videoOf(kBob).isSending = 1;
    video().onUnmuteUserVideoWithId(kBob);
    // Still the one command from before, the 62 sent while his video was off.
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleUserCmd), 1u) << "asking for a video that is on";
    video().onMuteUserVideoWithId(kBob);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(61, kBob));
}

// The command sent is the opposite of the present state: 104 while starting video is allowed, 103
// once the host has disabled it. The test sets the state by hand between the two calls.
TEST_F(VPConfVideoMgrTest, ThePanelistPrivilegeCommandTogglesStartingVideo)
{
    video().onPanelistSendVideoPrivilege();
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleConfCmd).arguments, std::tuple(104));
    confApp().confStatus().setStartVideoDisabledByHost(true);
    video().onPanelistSendVideoPrivilege();
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleConfCmd).arguments, std::tuple(103));
}

// One lock, three presses: a plain participant gets the notice and no start, a host starts in
// spite of the lock, and a host who is already sending stops.
TEST_F(VPConfVideoMgrTest, TheVideoButtonHonoursTheHostsLockExceptForHosts)
{
    confApp().confStatus().setStartVideoDisabledByHost(true);
    video().onMyVideo();
    EXPECT_EQ(notice(), kHostStoppedVideo);
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::StartMyVideo), 0u);
    // The notice has to go from the screen here, or the check for an empty notice after the host's
    // press would find this old one.
    dismissAlertsOnScreen();

    confApp().user(kMe)->info().host = true;
    video().onMyVideo();
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::StartMyVideo).arguments, std::tuple(0));
    EXPECT_EQ(notice(), "") << "no notice for a host";

    // Marks the local video as running, which turns the next press from a start into a stop.
    videoOf(kMe).isSending = 1;
    video().onMyVideo();
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::StopMyVideo).arguments, std::tuple(0));
}

// The status claims a running video while there is no source. The missing source wins: the press
// does not reach StopMyVideo, and the video counts as off in spite of isSending.
TEST_F(VPConfVideoMgrTest, NoVideoSourceMeansTheButtonDoesNothing)
{
    videoOf(kMe).hasSource = 0;
    videoOf(kMe).isSending = 1;
    video().onMyVideo();
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::StopMyVideo), 0u);
    EXPECT_FALSE(video().isMyVideoTurnOn());
}

// Here it is the meeting's option that says no, not the host's lock of the button test, yet the
// user reads the same notice and no start is tried.
TEST_F(VPConfVideoMgrTest, UnmutingWhileTheMeetingForbidsItShowsTheAlert)
{
    confApp().options().canStartMyVideo = false;
    video().unmuteMyVideo();
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::StartMyVideo), 0u);
    EXPECT_EQ(notice(), kHostStoppedVideo);
}

// In the plain state the active id is Bob and the own id is the local user. Once click-to-switch
// is on, the same two getters answer the other way round, so callers must not take selfUserID()
// for the local user's id.
TEST_F(VPConfVideoMgrTest, ClickToSwitchSwapsTheActiveAndTheOwnVideo)
{
    video().setActiveVideoID(static_cast<int32_t>(kBob));
    EXPECT_EQ(video().activeVideoID(), static_cast<int32_t>(kBob));
    EXPECT_EQ(video().selfUserID(), static_cast<int32_t>(kMe));

    // Two persons, the local user pinned: the meeting's pin manager switches.
    auto pins = managers::pinVideoMgr();
    ASSERT_NE(pins, nullptr);
    // The local user's video is turned on before he is pinned, so that the pin meets a running
    // video.
    ASSERT_TRUE(sim::SimMeetingRoster::participantVideo(layer(), kMe, true));
    pins->pinToFocusWnd(kMe);
    // The swap below hangs on this mode, so the test stops here if the pin did not bring it about.
    ASSERT_TRUE(pins->isInClick2SwitchMode());
    EXPECT_EQ(video().activeVideoID(), static_cast<int32_t>(kMe));
    EXPECT_EQ(video().selfUserID(), static_cast<int32_t>(kBob));
}

// previewVideo() compares the wish with the manager's own flag and passes on changes alone. Ending
// what isn't running stops nothing, and asking twice starts one preview.
TEST_F(VPConfVideoMgrTest, APreviewReachesTheSpeakerViewOnlyWhenItChanges)
{
    video().previewVideo(false);
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::StopPreview), 0u);
    video().previewVideo(true);
    video().previewVideo(true);
    EXPECT_TRUE(speakerPreviews());
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::StartPreview), 1u);

    // The manager takes the preview as ended already: the speaker view is
    // not told again.
    video().setIsPreviewing(false);
    video().previewVideo(false);
    EXPECT_TRUE(speakerPreviews());
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::StopPreview), 0u);
}

// The same notification is posted twice, first with the option off and then with it on, which
// shows that the option is read when the notification arrives.
TEST_F(VPConfVideoMgrTest, TheWaitingScreenPreviewsWhenTheMeetingAsks)
{
    post("Noti_ShowWaiting", {});
    EXPECT_FALSE(video().isPreviewing());
    EXPECT_FALSE(speakerPreviews());
    confApp().options().previewWhileWaiting = true;
    post("Noti_ShowWaiting", {});
    EXPECT_TRUE(video().isPreviewing());
    EXPECT_TRUE(speakerPreviews());
}

TEST_F(VPConfVideoMgrTest, TheMeetingWindowIsToldToThePreMeetingModule)
{
    // Must be listening before the manager posts, because the test reads the notification back
    // from it.
    base::test::NotificationRecorder recorder({ "Noti_ConfWindowHandleChanged" });
    video().notifyPTConfWindowReady();

    const auto posted = recorder.last();
    ASSERT_TRUE(posted);
    const auto& info = posted->userInfo();
    ASSERT_TRUE(info && info->find("Param_ConfWindowHandleChanged"));
    // The window travels as an object in the dictionary, so the check is on identity: it has to be
    // the very window the managers hold.
    EXPECT_EQ(info->find("Param_ConfWindowHandleChanged")->identity(), managers::confWindow().get());
}

TEST_F(VPConfVideoMgrTest, HidingTheOwnVideoTogglesAndRefreshesTheRecordingLayout)
{
    // The toggle's direction depends on the state it starts from; the true expected below holds
    // only if the own video is shown now.
    ASSERT_TRUE(VPConfHelper::sharedConfHelper()->isShowMySelfVideo());
    video().toggleShowOrNotMyVideo();
    EXPECT_EQ(calls().last(&IQorVideoPreferenceAPI::SetHideSelfView).arguments, std::tuple(true));
    EXPECT_EQ(calls().count(&IQorRecordAPI::UpdateRecordLayout), 2u) << "the strip's refresh and the manager's own";
}

// The number arrives in the notification's dictionary, and the manager must still answer with it
// after the post is over.
TEST_F(VPConfVideoMgrTest, TheProcessIdOfThePreMeetingModuleIsKept)
{
    post("Noti_PTNotifyConferenceProcessID", { { "Param_PTNotifyConferenceProcessID", 4242 } });
    EXPECT_EQ(video().ptProcessID(), 4242);
}

TEST_F(VPConfVideoMgrTest, AfterCleanUpNotificationsChangeNothing)
{
    // Said before the clean-up, after which the manager's camera control helper is gone, as the
    // last check shows.
    allowMissingManager("cameraRemoteController");
    video().cleanUp();
    // With this option the same post starts a preview in a live manager, so the silence below
    // comes from the clean-up and not from the option.
    confApp().options().previewWhileWaiting = true;
    post("Noti_ShowWaiting", {});
    EXPECT_FALSE(video().isPreviewing());
    EXPECT_FALSE(speakerPreviews());
    EXPECT_FALSE(video().cameraControlHelper());
}

} // namespace
} // namespace confui::test
