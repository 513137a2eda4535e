// Sending a share through the real sending controller and its helper, on
// the simulated share service.
#include <gtest/gtest.h>

#include "base/NotificationCenter.h"
#include "base/test/NotificationRecorder.h"
#include "core/VPConfEventHandler.h"
#include "devices/test/FakeDisplayBackend.h"
#include "sharing/sending/VPSharingSendingHelper.h"
#include "VCommonUI/VMButton.h"
#include "sharing/VMFitToolbarWindow.h"
#include "sharing/tests/ShareHubTestSupport.h"
#include "sim/SimShare.h"
#include "ui/Screen.h"
#include "ui/TextField.h"

namespace confui::test {
namespace {

// The floating toolbar's Pause/Resume Share button.
constexpr long kFitToolbarPauseResumeTag = 100;

// The base fixture supplies the simulated share service, the call log and the alert helpers. This
// one adds the sending controller and ways to read what the floating toolbar and the sending bar
// say.
class VPConfSendingSharingControllerTest : public ShareHubTest {
protected:
    void SetUp() override
    {
        // The managers are brought up here, so the sending controller can only be fetched
        // afterwards.
        ShareHubTest::SetUp();
        sending = managers::sharingSendingController();
        ASSERT_TRUE(sending) << "the real bring-up makes the sending controller";
    }
    void TearDown() override
    {
        // Drops the test's reference before the managers are torn down, so the controller is not
        // kept alive past them by the fixture.
        sending = nullptr;
        ShareHubTest::TearDown();
    }
    // As the conference sink posts them: the value under the parameter key.
    void post(const char* name, base::Value object = base::Value(0)) { VPConfEventHandler::notifyObject(name, object); }
    // The share service reports the share paused or not.
    void setLayerPaused(bool paused) { share().answers().set(&IQorShareAPI::IsSharePaused, paused); }
    // The title of the floating toolbar's Pause/Resume Share button.
    std::string pauseButtonTitle() const
    {
        // The toolbar may not exist yet and the tagged view may be of another type. Both give a
        // readable marker string, so a comparison fails with a clear message where a null would
        // crash.
        auto toolbar = hub->getFitMgr()->fitToolbarWindow();
        auto button = toolbar ? std::dynamic_pointer_cast<VMButton>(toolbar->contentView()->viewWithTag(kFitToolbarPauseResumeTag)) : nullptr;
        return button ? button->title() : std::string("<no button>");
    }
    // The text of the sending bar the floating toolbar hangs on.
    std::string sendingBarText() const
    {
        // Same approach as for the button: window, status view and label are each checked before
        // the next is asked for, and a marker string stands for any missing link.
        auto status = hub->getFitMgr()->fitStatusWindow();
        auto view = status ? status->statusView() : nullptr;
        auto label = view ? std::dynamic_pointer_cast<ui::TextField>(view->viewWithTag(VMFitStatusView::kLabelTag)) : nullptr;
        return label ? label->stringValue() : std::string("<no sending bar>");
    }
    std::shared_ptr<VPConfSendingSharingController> sending;
};

TEST_F(VPConfSendingSharingControllerTest, ARefusedStartStopsAndShowsTheErrorCode)
{
    // The refusal and its error code must be in place before the start call, which fails and
    // builds its alert in the same go.
    share().setStartRefused(true);
    share().setLastError(1234);
    // The first three arguments are window ID, display ID and sharing type. Window 0, display 1,
    // type 2 is a screen share; window 77, display 0, type 1, used further down, is a window
    // share.
    sending->startShareWithWindowID(0, 1, 2, true);
    // Even though nothing was started, the refusal is followed by one stop to the service.
    EXPECT_EQ(calls().calls(&IQorShareAPI::StopShare).size(), 1u);
    EXPECT_EQ(alertTexts(), ShareLog { "Screen sharing has failed to start. Please try again later.\n\nError Code: 1234" });
}

TEST_F(VPConfSendingSharingControllerTest, AStartWhileAShareStartsOrIsSentOnlyPostsTheActiveShareNotice)
{
    // Both busy statuses, a share being started and one being sent, must block a new start in the
    // same way.
    for (const int32_t status : { 1, 2 }) {
        SCOPED_TRACE(status);
        share().setShareStatus(status);
        calls().clear();
        // Made anew in each round, so the count of one belongs to that status alone.
        base::test::NotificationRecorder recorder;
        sending->sharingHelper()->startSharing();
        // Fatal, because the next line takes the front of the list, which must not be empty.
        ASSERT_EQ(recorder.count(kNotiUserActiveShare), 1u);
        EXPECT_TRUE(recorder.notifications().front().object().isNull()) << "no object";
        EXPECT_TRUE(calls().calls(&IQorShareAPI::StartShare).empty());
        EXPECT_TRUE(calls().calls(&IQorShareAPI::StopShare).empty());
    }
}

TEST_F(VPConfSendingSharingControllerTest, RetargetingWithoutRestartOnlyChangesTheCaptureTarget)
{
    sending->startShareWithWindowID(0, 1, 2, false);
    ASSERT_EQ(sending->uiState(), VPConfSendingSharingController::kStateStarted);
    // The test sets the service's status itself, so that the second call finds a share already
    // being sent and takes the retarget path.
    share().setShareStatus(2);
    // Drops the first start's calls. Without this the empty StartShare list below could not tell
    // the two calls apart.
    calls().clear();
    sending->startShareWithWindowID(77, 0, 1, false);
    EXPECT_EQ(sending->uiState(), VPConfSendingSharingController::kStateTargetChanged);
    EXPECT_TRUE(calls().calls(&IQorShareAPI::StartShare).empty());
    const auto targets = calls().calls(&IQorShareAPI::SetCaptureTarget);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].arguments, std::make_tuple(int64_t { 1 }, int64_t { 77 }, false)) << "a window share captures the window";
}

TEST_F(VPConfSendingSharingControllerTest, ARefusedCaptureTargetStopsAndPostsTheFailure)
{
    share().setCaptureTargetRefused(true);
    base::test::NotificationRecorder recorder;
    // Goes straight to the helper with no start before it, so the stop and the failure notice can
    // only come from the refused target.
    sending->sharingHelper()->setCaptureWindowID(0, 1, 2, true);
    EXPECT_EQ(calls().calls(&IQorShareAPI::StopShare).size(), 1u);
    EXPECT_EQ(recorder.count(kNotiStartShareFailed), 1u);
}

TEST_F(VPConfSendingSharingControllerTest, TheSendingStateRunsFromStartToStopped)
{
    constexpr uint32_t kMe = 16778240;
    // The local user has to be in the roster first, since the stop event at the end names the
    // sharer by this ID.
    sim::SimMeetingRoster::joinMeeting(layer(), kMe, 1);
    std::vector<int32_t> states { sending->uiState() };
    sending->startShareWithWindowID(0, 1, 2, false);
    states.push_back(sending->uiState());
    // Without the sending status the next call would not count as a change of target.
    share().setShareStatus(2);
    sending->startShareWithWindowID(0, 2, 2, false);
    states.push_back(sending->uiState());
    sending->stopSharing();
    states.push_back(sending->uiState());
    // Asking to stop only reaches the stopping state. The service's event for the local user's own
    // source completes it.
    sink().OnShareSourceStopped(static_cast<int32_t>(kMe));
    states.push_back(sending->uiState());
    // Idle 0, started 1, target changed 2, stopping 4, stopped 5. State 3 is not visited on this
    // path.
    EXPECT_EQ(states, (std::vector<int32_t> { 0, 1, 2, 4, 5 }));
}

// Resuming a paused window share brings the shared window's program
// forward again; a shared screen has no program to bring forward.
TEST_F(VPConfSendingSharingControllerTest, ResumingAWindowShareBringsItsProgramForward)
{
    auto displays = std::make_shared<devices::test::FakeDisplayBackend>();
    // The fake backend answers window lookups and writes down activations. It has to be installed
    // before the share starts, so that window 77 is known with its owner, process 4321.
    devices::DisplayBackend::setBackendForTesting(displays);
    devices::WindowDescription shared;
    shared.number = 77;
    shared.ownerPID = 4321;
    shared.isOnscreen = true;
    displays->setWindows({ shared });

    sending->startShareWithWindowID(77, 0, 1, true);
    sending->pauseShare();
    sending->resumeShare();
    // The controller has only the window number 77; the process ID must have been looked up in the
    // window list.
    EXPECT_EQ(displays->activatedProcesses(), std::vector<int32_t> { 4321 });

    sending->startShareWithWindowID(0, 1, 2, true);
    sending->pauseShare();
    sending->resumeShare();
    // The list keeps growing over the test, so a second activation would show as a second entry.
    // One entry means the screen share added none.
    EXPECT_EQ(displays->activatedProcesses(), std::vector<int32_t> { 4321 }) << "a shared screen brings nothing forward";
    // The backend is set for the whole process and would otherwise leak into later tests. Only
    // EXPECTs come before this line, so a failed check does not skip it.
    devices::DisplayBackend::setBackendForTesting(nullptr);
}

TEST_F(VPConfSendingSharingControllerTest, TheSharedWindowsNotificationsStopPauseAndResume)
{
    // A closed shared window ends the share and tells the user, all from the notification alone.
    post(kNotiSharedWindowClosed);
    EXPECT_EQ(calls().calls(&IQorShareAPI::StopShare).size(), 1u);
    EXPECT_EQ(alertTexts(), ShareLog { "Screen sharing has stopped as the shared window is closed." });
    // Clears the alert just checked, so the last line of the test can demand that pausing and
    // resuming raised none.
    dismissAlertsOnScreen();

    share().setShareStatus(2);
    // Puts up the floating toolbar and the sending bar. Before this the two text helpers have
    // nothing to read.
    hub->startSendingShare();
    EXPECT_EQ(pauseButtonTitle(), "Pause Share");
    // The service's answer and the notification are independent in the simulation, so both have to
    // be changed for a consistent pause.
    setLayerPaused(true);
    post(kNotiSharedWindowPaused, base::Value(2));
    EXPECT_EQ(sendingBarText(), "Sharing is paused. Bring your shared window to the front") << "the sending bar says why";
    EXPECT_EQ(pauseButtonTitle(), "Resume Share");

    setLayerPaused(false);
    post(kNotiSharedWindowResumed);
    EXPECT_EQ(pauseButtonTitle(), "Pause Share") << "the floating toolbar shows the share running again";

    setLayerPaused(true);
    // A pause by the user has its own text and outranks the layer: the resume notice that cleared
    // the layer's pause a moment ago must leave this one standing.
    sending->pauseShare();
    EXPECT_EQ(sendingBarText(), "Your screen sharing is paused");
    setLayerPaused(false);
    post(kNotiSharedWindowResumed);
    EXPECT_EQ(pauseButtonTitle(), "Resume Share") << "the user paused: the layer's resume changes nothing";
    EXPECT_EQ(sendingBarText(), "Your screen sharing is paused");
    EXPECT_TRUE(alertsOnScreen().empty());
}

TEST_F(VPConfSendingSharingControllerTest, TheSharedScreenOfAWindowOnAnUnknownDisplayIsTheFirstScreen)
{
    // The second screen starts at x 1440, right where the first one ends, so the two frames never
    // overlap and a wrong pick is visible.
    ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), 25 }, ui::ScreenDescription { ui::Rect(1440, 0, 1280, 800) } });
    sending->setSharingType(1);
    sending->setSharedDisplayId(0);
    // No such window exists, so the display cannot be worked out from it. The screen getter then
    // falls back to the first screen, while the frame getter gives an empty rectangle and no
    // fallback.
    sending->setSharedWindowId(987654);
    EXPECT_EQ(sending->getSharedScreen(), ui::Screen::screens().front());
    EXPECT_EQ(sending->getSharedScreenFrame(), ui::Rect {}) << "no display";
    sending->setSharingType(2);
    sending->setSharedWindowId(0);
    // The ID is read back from the screen, which ties the check to the screen list just set.
    sending->setSharedDisplayId(ui::Screen::screens()[1]->displayId());
    EXPECT_EQ(sending->getSharedScreen(), ui::Screen::screens()[1]);
}

TEST_F(VPConfSendingSharingControllerTest, StopShareStopsWhatTheUserSends)
{
    // Sound is being sent with no screen share running, so the hub must choose the audio stop.
    share().setSendingComputerAudio(true);
    hub->stopShare();
    EXPECT_EQ(calls().calls(&IQorShareAPI::StopPureComputerAudioShare).size(), 1u) << "only sound is sent";
    // Computer audio is still reported as sent. With both on, the screen share's stop is used and
    // the audio-only stop is left out.
    share().setShareStatus(2);
    calls().clear();
    // The first stop may have spoken too; only the second one's announcement is compared.
    VMSpeecher::clearSpokenStrings();
    hub->stopShare();
    EXPECT_EQ(calls().calls(&IQorShareAPI::StopShare).size(), 1u);
    EXPECT_TRUE(calls().calls(&IQorShareAPI::StopPureComputerAudioShare).empty());
    EXPECT_EQ(VMSpeecher::spokenStrings(), std::vector<std::string> { "You have stopped screen share" });
}

TEST_F(VPConfSendingSharingControllerTest, SendingStartedRunsTheUIManagersSendingStartAndTheStatusBar)
{
    // The status is set before the event so that whoever reacts to the event and asks the service
    // finds a share being sent.
    share().setShareStatus(2);
    // If the window were hidden to begin with, the check that sending puts it away would prove
    // nothing.
    ASSERT_TRUE(managers::confWindow()->isVisible());
    calls().clear();
    sink().OnStartSendShare();
    EXPECT_EQ(monitorLinesWith("UI: SAS").front(), "UI: SAS, start");
    EXPECT_FALSE(managers::confWindow()->isVisible()) << "the UI manager's sending start puts the meeting window away";
    // Only that an update happened is required; how many are sent is left open.
    EXPECT_GT(recordLayoutUpdates(), 0u) << "the recording's layout follows the share";
    auto fit = hub->getFitMgr();
    ASSERT_TRUE(fit->fitStatusWindow() && fit->fitToolbarWindow());
    EXPECT_TRUE(fit->fitStatusWindow()->isVisible()) << "the sending bar shows";
    EXPECT_TRUE(fit->fitToolbarWindow()->isVisible()) << "with the floating toolbar";
    EXPECT_EQ(VMSpeecher::spokenStrings(), std::vector<std::string> { "You have started screen share" });
}

} // namespace
} // namespace confui::test
