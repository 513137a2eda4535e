// Far-end camera control: the commands a request, an answer and a give-up
// send, the notices the business layer's events bring, when the pad shows,
// who may be asked for control, and the check on a peer's camera switch.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "LiveStripTestSupport.h"
#include "TNConfUI/CTNConfUI.h"
#include "annotation/VMCameraControlInfoWindow.h"
#include "annotation/VMCameraControllerView.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorVideoAPI.h"
#include "dialogs/VPConfFullScreenTipWindowController.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/Font.h"
#include "ui/TextField.h"
#include "video/VMCameraControlHelper.h"
#include "video/VPConfVideoActiveFrameViewController.h"

namespace confui::test {
namespace {

// The camera-control helper with its own pad and notice window, in
// the ready meeting whose speaker view shows Bob (his video on, a camera of
// magnification capability); the toolbar, the speaker view, the pins and
// the tips are the meeting's own.
class VMCameraControlHelperTest : public LiveStripTest {
protected:
    static constexpr uint32_t kBob = kMe + 1;
    // Carl is not in the meeting after SetUp; the test that needs a second participant to send a
    // share joins him itself.
    static constexpr uint32_t kCarl = kMe + 2;
    using Arguments = std::tuple<int32_t, uint32_t, int32_t>;

    // The order matters: Bob joins with video on and gets his capability before he speaks, the
    // speaker view is confirmed to show him, and then the helper is made on top of that state.
    void SetUp() override
    {
        LiveStripTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so the failure has to be
        // asked for here before the meeting is used.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kBob, "Bob", true, false));
        bob().info().videoStatus.cameraCapability = 4;
        speaks(kBob);
        ASSERT_EQ(managers::activeVideoController()->getDisplayingUserID(), kBob);
        camera = VMCameraControlHelper::create();
        // Drops the calls logged while Bob joined and became the speaker, so a test that compares
        // the whole command list sees just what its own steps sent.
        layer().calls().clear();
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp stopped early, and then no helper was made. After the
        // cleanup test this is a second cleanup of the same helper, so cleanup has to bear being
        // repeated.
        if (camera)
            camera->cleanup();
        camera = nullptr;
        // The base goes last, so the helper lets go of its pad and notice window while the meeting
        // is still there.
        LiveStripTest::TearDown();
    }

    sim::SimUser& bob() { return *confApp().user(kBob); }
    void controlBobsCamera(bool controlled = true) { confApp().video().setCameraControlState(kBob, controlled ? 1 : 0); }
    // Returns the camera commands since the log was last cleared, in the order sent, each as
    // command, user and a third value. A request to Bob reads { 11, kBob, 0 }.
    std::vector<Arguments> commands()
    {
        std::vector<Arguments> sent;
        for (const auto& call : calls().calls(&IQorVideoControlAPI::SendCameraControlCommand))
            sent.push_back(call.arguments);
        return sent;
    }
    static VPConfToolbarController& toolbar()
    {
        auto controller = managers::toolbarController();
        EXPECT_NE(controller, nullptr) << "the meeting has no toolbar";
        return *controller;
    }
    static VPConfButtonContainer& buttons() { return *toolbar().buttonContainer(); }
    static bool shows(long tag)
    {
        // A tag with no button in the container counts as not shown, the same as a hidden button.
        auto element = buttons().viewWithTag(tag);
        return element && !element->isHidden();
    }
    static bool cameraButtonShown() { return shows(VPConfButtonContainer::kCameraTag); }
    static bool unlockButtonShown() { return shows(VPConfButtonContainer::kUnlockTag); }
    static bool pinned(uint32_t userId) { return VPConfHelper::sharedConfHelper()->isUserLocked(userId); }

    // "hidden", or "shown:<user>" with ":zoom" while the zoom buttons show.
    std::string padState() const
    {
        // A pad that is gone after cleanup, one that is hidden and one without a superview all
        // read as "hidden", so a test need not care which way the helper took the pad away.
        const auto& pad = camera->controllerView();
        if (!pad || pad->isHidden() || !pad->superview())
            return "hidden";
        return "shown:" + std::to_string(pad->userID()) + (pad->isZoomButtonsShowing() ? ":zoom" : "");
    }
    // Puts the pad up directly, past the helper's own conditions. A test can then tell a helper
    // that hides the pad from one that leaves it alone.
    void showPadOverTheSpeaker() { camera->controllerView()->showControllerWithParentView(managers::mainViewController()->view(), kBob); }
    // The texts of the tips over the meeting window, oldest first.
    static std::vector<std::string> tipTexts()
    {
        std::vector<std::string> texts;
        for (const auto& tip : managers::tipsMgr()->runningTipWindowArray())
            texts.push_back(tip->textField()->stringValue());
        return texts;
    }
    static std::string lastTip()
    {
        // An empty result means no tip is running, which lets a test check for silence with the
        // same call.
        const auto texts = tipTexts();
        return texts.empty() ? std::string() : texts.back();
    }
    // The request window's text while it shows, or "".
    std::string requestWindowText() const
    {
        // The loaded check comes first, so window() is not asked for while the notice window has
        // not been loaded.
        const auto& notices = camera->interactiveUI();
        return notices->isWindowLoaded() && notices->window()->isVisible() ? notices->infoContent()->stringValue() : std::string();
    }

    std::shared_ptr<VMCameraControlHelper> camera;
};

TEST_F(VMCameraControlHelperTest, TheNoticeWindowActsThroughTheHelper)
{
    EXPECT_EQ(camera->interactiveUI()->actionDelegate(), camera);
    EXPECT_EQ(padState(), "hidden") << "the pad waits for a controlled camera";
}

TEST_F(VMCameraControlHelperTest, RequestingSendsTheCommandThenPinsTheUser)
{
    camera->onActionRequestControl(kBob);

    EXPECT_EQ(commands(), (std::vector<Arguments> { { 11, kBob, 0 } }));
    EXPECT_TRUE(pinned(kBob)) << "the speaker view pins the user";
    // One copy of the log is kept because the two iterators found in it are compared with each
    // other below.
    const auto lines = calls().lines();
    const auto command = std::ranges::find_if(lines, [](const auto& l) { return l.find("SendCameraControlCommand(") != std::string::npos; });
    const auto pin = std::ranges::find_if(lines, [](const auto& l) { return l.find("LockUser(1, ") != std::string::npos; });
    // The pin must be found before positions are compared, since end() would come after any
    // command. A missing command needs no such check: its iterator would be end(), which is not
    // before the pin, and the comparison fails by itself.
    ASSERT_NE(pin, lines.end());
    EXPECT_LT(command, pin) << "the command goes out before the pin";
}

TEST_F(VMCameraControlHelperTest, AnswersAndGivingUpSendTheirCommands)
{
    camera->onActionRequestControl(kBob);
    ASSERT_TRUE(pinned(kBob));
    // Both buttons and the pad are put up by hand, so that giving up has a pin, two buttons and a
    // pad to take away.
    buttons().showCameraButton();
    toolbar().showUnlockButton();
    ASSERT_TRUE(cameraButtonShown() && unlockButtonShown());
    showPadOverTheSpeaker();
    // Clears the request's own command 11, which would otherwise head the list compared below.
    layer().calls().clear();

    camera->onActionApproveControl(kBob);
    camera->onActionDeclineControl(kBob);
    camera->giveUpControlCameraOfUser(kBob);
    camera->onRequestSwitchCamera(kBob);

    // One command for each of the four calls, in call order: approve 13, decline 12, give up 14,
    // switch camera 20.
    EXPECT_EQ(commands(), (std::vector<Arguments> { { 13, kBob, 0 }, { 12, kBob, 0 }, { 14, kBob, 0 }, { 20, kBob, 0 } }));
    EXPECT_FALSE(pinned(kBob)) << "giving up unpins";
    // Unpinning passes user 0 and not Bob's id, so the arguments are (0, 0) although Bob was the
    // one pinned.
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::LockUser).arguments, std::tuple(0, 0u));
    EXPECT_FALSE(cameraButtonShown());
    EXPECT_FALSE(unlockButtonShown());
    EXPECT_EQ(padState(), "hidden") << "giving up hides the pad";
}

TEST_F(VMCameraControlHelperTest, ARequestShowsTheWaitingNoticeOnlyForAKnownUser)
{
    // Nobody in the meeting has id 999, so there is no name for the notice. The command list is
    // compared after both requests and therefore also shows that nothing went out for 999.
    camera->requestControlCameraOfUser(999);
    EXPECT_EQ(lastTip(), "");
    camera->requestControlCameraOfUser(kBob);
    EXPECT_EQ(lastTip(), "Waiting for Bob to approve your request");
    EXPECT_EQ(commands(), (std::vector<Arguments> { { 11, kBob, 0 } })) << "the request goes out for Bob only";
    EXPECT_EQ(requestWindowText(), "") << "the notice window stays hidden";
}

TEST_F(VMCameraControlHelperTest, EventsBringTheirNoticesAndToolbarChanges)
{
    struct Case {
        const char* name;
        // A plain function pointer, to which the lambdas below convert because they capture
        // nothing; the helper and the user id reach them as arguments.
        void (*event)(VMCameraControlHelper&, uint32_t);
        // Whether Bob's camera is marked as controlled before the event arrives.
        bool controlled;
        std::string tip; // the newest tip after the event
        std::string requestWindow; // the request window's text
        std::string pad;
        bool cameraButton;
    };
    const Case cases[] = {
        { "request received", [](VMCameraControlHelper& c, uint32_t id) { c.onUserRequestedCameraControl(id); }, false, "",
          "Bob requested to control your camera", "shown:" + std::to_string(kBob) + ":zoom", true },
        { "declined for reason 1", [](VMCameraControlHelper& c, uint32_t id) { c.onUserDeclinedCameraControl(id, 1); }, false,
          "Bob declined your request of camera control", "", "shown:" + std::to_string(kBob) + ":zoom", true },
        { "declined for reason 3: silent", [](VMCameraControlHelper& c, uint32_t id) { c.onUserDeclinedCameraControl(id, 3); },
          false, "", "", "hidden", false },
        { "approved", [](VMCameraControlHelper& c, uint32_t id) { c.onUserApprovedCameraControl(id); }, true,
          "Request approved. You can now control Bob's camera.", "", "shown:" + std::to_string(kBob) + ":zoom", true },
        { "given up: the speaker view takes the button away", [](VMCameraControlHelper& c, uint32_t id) { c.onUserGaveupCameraControl(id); },
          false, "Bob no longer controls your camera", "", "shown:" + std::to_string(kBob) + ":zoom", false },
    };
    // The rows share one helper and one meeting, so each round resets the control state, the
    // button, the notice window, the zoom buttons and the pad before it sends its event.
    for (const auto& c : cases) {
        controlBobsCamera(c.controlled);
        // The button starts opposite to what the control state calls for, so an update shows as a
        // change. For "approved" it goes from hidden to shown, for "given up" from shown to
        // hidden; for "request received" it stays shown because that event leaves it alone.
        if (c.controlled)
            buttons().hideCameraButton();
        else
            buttons().showCameraButton();
        // The window opened by the first row would otherwise still show its text when the next row
        // is checked.
        camera->interactiveUI()->onCloseInfoWindow();
        camera->controllerView()->showZoomButtons();
        showPadOverTheSpeaker();
        // Tips of earlier rows may still be running, so the expected list is what runs now plus at
        // most one new text. A silent row such as reason 3 must leave the list exactly as it was.
        std::vector<std::string> expectedTips = tipTexts();
        if (!c.tip.empty())
            expectedTips.push_back(c.tip);
        c.event(*camera, kBob);
        EXPECT_EQ(tipTexts(), expectedTips) << c.name;
        EXPECT_EQ(requestWindowText(), c.requestWindow) << c.name;
        EXPECT_EQ(padState(), c.pad) << c.name;
        EXPECT_EQ(cameraButtonShown(), c.cameraButton) << c.name;
    }
}

TEST_F(VMCameraControlHelperTest, ThePadShowsOnlyForAControlledCameraWithCapabilities)
{
    struct Case {
        const char* name;
        uint32_t capability;
        bool controlled;
        bool toolbarHidden;
        bool videoOn;
        std::string pad;
    };
    const std::string bobId = std::to_string(kBob);
    const Case cases[] = {
        { "magnification for flags 4", 4, true, false, true, "shown:" + bobId + ":zoom" },
        { "no magnification for flags 1", 1, true, false, true, "shown:" + bobId },
        { "no pad for flags 0", 0, true, false, true, "hidden" },
        { "no pad without control", 4, false, false, true, "hidden" },
        { "no pad while the video is off", 4, true, false, false, "hidden" },
        { "no pad while the toolbar is hidden", 4, true, true, true, "hidden" },
    };
    const auto parent = managers::mainViewController()->view();
    for (const auto& c : cases) {
        bob().info().videoStatus.cameraCapability = c.capability;
        bob().info().videoStatus.isSending = c.videoOn ? 1 : 0;
        controlBobsCamera(c.controlled);
        // The row that hides the toolbar has to stay last, since nothing in the loop brings the
        // toolbar back.
        if (c.toolbarHidden) {
            toolbar().hideToolbar();
            // Time moves on before the check, so that the hiding can finish.
            advance(1.0);
            ASSERT_TRUE(toolbar().isToolbarHidden());
        }
        // Again the button starts opposite to the control state, so the helper has to change it to
        // reach the expected result.
        c.controlled ? buttons().hideCameraButton() : buttons().showCameraButton();
        // The pad is up before each update, so a "hidden" result means the helper took it down,
        // not that it never appeared.
        showPadOverTheSpeaker();
        camera->updateRemoteCameraController(parent, kBob);
        EXPECT_EQ(padState(), c.pad) << c.name;
        if (c.pad != "hidden") {
            EXPECT_EQ(camera->controllerView()->superview(), parent) << c.name << ": over the speaker view";
        }
        // The button depends on control and the toolbar, not on what the pad needs. With flags 0
        // or with the video off the pad is hidden, yet the button shows because the camera is
        // controlled and the toolbar is up.
        EXPECT_EQ(cameraButtonShown(), c.controlled && !c.toolbarHidden) << c.name << ": the switch-camera button follows";
    }
}

TEST_F(VMCameraControlHelperTest, NoPadForTheReservedUserOrAnUnknownOne)
{
    confApp().video().setCameraControlState(1, 1);
    // User 1 gets Bob's video status and a controlled camera, so it meets the conditions that give
    // Bob a pad and its id is what has to rule it out.
    confApp().addUser(1).info().videoStatus = bob().info().videoStatus;
    showPadOverTheSpeaker();

    buttons().showCameraButton();
    camera->updateRemoteCameraController(nullptr, 1);
    EXPECT_FALSE(cameraButtonShown()) << "the switch-camera button follows the speaker view";
    // The first update hid the button, so it is shown again to let the second update prove the
    // same for the unknown user.
    buttons().showCameraButton();
    camera->updateRemoteCameraController(nullptr, 999);
    EXPECT_FALSE(cameraButtonShown()) << "the switch-camera button follows the speaker view";

    EXPECT_EQ(padState(), "hidden");
}

TEST_F(VMCameraControlHelperTest, RequestsAreOfferedByTheRules)
{
    // Carl is here to send the share that the receiving row needs.
    ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kCarl, "Carl", true, false));
    struct Case {
        const char* name;
        uint32_t userId;
        bool sending, receiving, controlFlag, videoOn, meetingAllows, controlled;
        uint32_t capability;
        bool offered;
    };
    // The first row is the plain yes, and the refusals without the control flag each change one
    // thing in it. With the flag set, the meeting's permission counts instead of the capability:
    // capability 0 is offered when the meeting allows it, and capability 4 is refused when it
    // forbids it.
    const Case cases[] = {
        { "capable camera", kBob, false, false, false, true, false, false, 4, true },
        { "own id", kMe, false, false, false, true, false, false, 4, false },
        { "while sending a share", kBob, true, false, false, true, false, false, 4, false },
        { "while receiving a share", kBob, false, true, false, true, false, false, 4, false },
        { "no capability", kBob, false, false, false, true, false, false, 0, false },
        { "already controlled", kBob, false, false, false, true, false, true, 4, false },
        { "control flag, video on, meeting allows", kBob, false, false, true, true, true, false, 0, true },
        { "control flag, meeting forbids", kBob, false, false, true, true, false, false, 4, false },
        { "control flag, video off", kBob, false, false, true, false, true, false, 4, false },
        { "unknown user", 999, false, false, false, true, false, false, 4, false },
    };
    for (const auto& c : cases) {
        // Written in every round, so the sending row's share does not reach the rows after it.
        confApp().share().setShareStatus(c.sending ? 2 : 0);
        if (c.receiving)
            receiveShare(kCarl);
        bob().info().cameraControlFlag = c.controlFlag;
        bob().info().videoStatus.isSending = c.videoOn ? 1 : 0;
        bob().info().videoStatus.cameraCapability = c.capability;
        confApp().confContext().flags().cameraControlAllowed = c.meetingAllows;
        controlBobsCamera(c.controlled);
        EXPECT_EQ(camera->canRequestRemoteCameraControl(c.userId), c.offered) << c.name;
        if (c.receiving) {
            // Carl's share has to end before the next row, or that row would be judged as
            // receiving a share too.
            ASSERT_TRUE(confApp().share().participantStopsSharing(kCarl));
            advance(1.0);
        }
    }
}

TEST_F(VMCameraControlHelperTest, GivingUpIsOfferedOnlyForAFlaggedControlledCameraInAnAllowingMeeting)
{
    bob().info().cameraControlFlag = true;
    confApp().confContext().flags().cameraControlAllowed = true;
    // The flag and the meeting's permission are already in place, so control is the one condition
    // missing; below, control stays and the permission is taken away.
    EXPECT_FALSE(camera->canGiveUpRemoteCameraControl(kBob)) << "not controlled";
    controlBobsCamera();
    EXPECT_TRUE(camera->canGiveUpRemoteCameraControl(kBob));
    confApp().confContext().flags().cameraControlAllowed = false;
    EXPECT_FALSE(camera->canGiveUpRemoteCameraControl(kBob));
}

TEST_F(VMCameraControlHelperTest, ControllingMeansTheShownCameraIsControlledOutsideTheGallery)
{
    EXPECT_FALSE(camera->isControllingCamera()) << "not controlled";
    controlBobsCamera();
    EXPECT_TRUE(camera->isControllingCamera());
    enterGallery();
    EXPECT_FALSE(camera->isControllingCamera()) << "gallery view";
    main().exitWallViewMode();
    advance(1.0);
    ASSERT_FALSE(main().isWallViewMode());
    EXPECT_TRUE(camera->isControllingCamera()) << "back from the gallery";
    // The camera is still marked as controlled here, so the lost capability alone has to turn the
    // answer to no.
    bob().info().videoStatus.cameraCapability = 0;
    EXPECT_FALSE(camera->isControllingCamera()) << "no capability";
}

TEST_F(VMCameraControlHelperTest, ATipShowsInLucidaGrande22OnTheMainScreen)
{
    camera->showCameraControlTip("Waiting for Bob to approve your request");

    const auto& tips = managers::tipsMgr()->runningTipWindowArray();
    // Exactly one tip may run, so that tips[0] is surely the one shown here and not one the
    // meeting brought up itself.
    ASSERT_EQ(tips.size(), 1u);
    const auto& text = tips[0]->textField();
    EXPECT_EQ(text->stringValue(), "Waiting for Bob to approve your request");
    EXPECT_EQ(text->font()->fontName(), "Lucida Grande");
    EXPECT_EQ(text->font()->pointSize(), 22);
    EXPECT_TRUE(tips[0]->window()->isVisible());
    EXPECT_TRUE(ui::rectContainsRect(ui::Screen::mainScreen()->frame(), tips[0]->window()->frame())) << "on the main screen";
}

TEST_F(VMCameraControlHelperTest, APeersSwitchRequestActsOnlyWhileTheLocalCameraIsUnderControl)
{
    base::test::NotificationRecorder recorder({ "Noti_ConfNotifyPTCloseSetting" });
    // Starts at a value the test does not expect, so the later check for 0 also proves that the
    // callback ran.
    size_t selectionsWhenPosted = 99;
    // Counts the camera selections at the moment the notification is posted; 0 then and one call
    // in the log afterwards give the order of the two.
    recorder.setOnRecord([&](const base::Notification&) { selectionsWhenPosted = calls().count(&IQorVideoControlAPI::SelectCamera); });

    // Enters through g_pConfUI, not through the fixture's helper, with the same number 20 that
    // onRequestSwitchCamera sends to a peer.
    g_pConfUI->OnCameraControlEvent(20, nullptr, 0);
    EXPECT_EQ(recorder.count(), 0u) << "refused without control";
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::SelectCamera), 0u);

    // Marks the local user's own camera as under control, which is the state this check reads;
    // controlBobsCamera marks a remote one.
    confApp().video().setCameraInControl(kMe, true);
    g_pConfUI->OnCameraControlEvent(20, nullptr, 0);

    ASSERT_EQ(recorder.count(), 1u);
    EXPECT_EQ(recorder.last()->object(), base::Value("Param_Camera_Control"));
    EXPECT_FALSE(recorder.last()->userInfo());
    EXPECT_EQ(selectionsWhenPosted, 0u) << "the settings close before the camera switches";
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::SelectCamera).arguments, std::tuple(1, Qor::CStringT<char>("")));
}

TEST_F(VMCameraControlHelperTest, TheLocalUsersOwnSwitchActsAtOnce)
{
    // No control is set up first: the check for it belongs to the path of a peer's event, and this
    // direct call must select a camera without it.
    camera->onRespondSwitchCamera();
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::SelectCamera), 1u);
}

TEST_F(VMCameraControlHelperTest, WithoutTheVideoInterfaceNothingIsSentAndQueriesAnswerNo)
{
    // Both control states are set to yes before the interface is taken away, so the answers of no
    // have to come from its absence.
    controlBobsCamera();
    confApp().video().setCameraInControl(kBob, true);
    g_pConfUI->SetConfMgrAPI(nullptr);

    camera->onActionApproveControl(kBob);
    EXPECT_TRUE(commands().empty());
    EXPECT_FALSE(camera->canControlCameraOfID(kBob));
    EXPECT_FALSE(camera->isCameraInControlWithUserId(kBob));
    EXPECT_FALSE(camera->isMeetingSupportCameraControl());
}

TEST_F(VMCameraControlHelperTest, CleanupEndsThePadThenTheNoticeWindow)
{
    showPadOverTheSpeaker();
    // The request opens the notice window, which gives cleanup a visible window to close.
    camera->onUserRequestedCameraControl(kBob);
    // The pad and the window are kept here because the helper no longer hands them out after
    // cleanup.
    const auto pad = camera->controllerView();
    const auto notices = camera->interactiveUI();
    // The pad must hold Bob's id now, or the 0 expected after cleanup would prove nothing.
    ASSERT_EQ(pad->userID(), static_cast<int32_t>(kBob));

    camera->cleanup();

    EXPECT_EQ(pad->userID(), 0) << "the pad let go of its user and images";
    EXPECT_EQ(pad->bkImage(), nullptr);
    EXPECT_FALSE(notices->window()->isVisible()) << "the notice window closed";
    EXPECT_EQ(notices->actionDelegate(), nullptr);
    EXPECT_FALSE(camera->controllerView() || camera->interactiveUI());
}

} // namespace
} // namespace confui::test
