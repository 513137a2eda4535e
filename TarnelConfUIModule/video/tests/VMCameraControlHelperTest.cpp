// Far-end camera control: the commands a request, an answer and a give-up
// send, the notices the business layer's events bring, when the pad shows,
// who may be asked for control, and the check on a peer's camera switch.
#include <gtest/gtest.h>

#include "confui/test/MainWindowStandIns.h"
#include "confui/test/QueryHelperTestSupport.h"
#include "TNConfUI/CTNConfUI.h"
#include "annotation/VMCameraControlInfoWindow.h"
#include "annotation/VMCameraControllerView.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorVideoAPI.h"

namespace confui::test {
namespace {

struct RecordingCameraPad final : VMCameraControllerView {
    JournalWriter writer;
    void showControllerWithParentView(const ui::ViewRef& parent, uint32_t userId) override
    {
        writer.note(std::string(parent ? "show over view:" : "show:") + std::to_string(userId));
    }
    void hideController() override { writer.note("hideController"); }
    void superViewDidHidden() override { writer.note("superViewDidHidden"); }
    void showZoomButtons() override { writer.note("showZoomButtons"); }
    void hideZoomButtons() override { writer.note("hideZoomButtons"); }
    void cleanup() override { writer.note("cleanup"); }
};

struct RecordingCameraNotices final : VMCameraControlInfoWindow {
    JournalWriter writer;
    void showRequestControlUI(uint32_t userId) override { writer.note("request:" + std::to_string(userId)); }
    void showReceivedControlUI(uint32_t userId) override { writer.note("received:" + std::to_string(userId)); }
    void showRequestApprovedUI(uint32_t userId) override { writer.note("approved:" + std::to_string(userId)); }
    void showRequestDeclinedUI(uint32_t userId) override { writer.note("declined:" + std::to_string(userId)); }
    void showControlGaveupUI(uint32_t userId) override { writer.note("gaveUp:" + std::to_string(userId)); }
    void cleanup() override { writer.note("cleanup"); }
};

class VMCameraControlHelperTest : public MeetingTest, public MainWindowScene {
protected:
    static constexpr uint32_t kMe = 16778240;
    static constexpr uint32_t kBob = 16779264;
    using Arguments = std::tuple<int32_t, uint32_t, int32_t>;

    void SetUp() override
    {
        MeetingTest::SetUp();
        confApp().setMyUserId(kMe);
        confApp().confStatus().setMyUserId(kMe);
        confApp().addUser(kMe);
        bob().info().videoStatus.hasSource = 1;
        bob().info().videoStatus.isSending = 1;
        bob().info().videoStatus.cameraCapability = 4;
        main().initUI();
        uiMgr->style = VMMeetingDisplaySingleStyle::create();
        factory->toolbar->setButtonContainer(makeRecorder<RecordingButtonContainer>(journal, "buttons"));
        pad = makeRecorder<RecordingCameraPad>(journal, "pad");
        notices = makeRecorder<RecordingCameraNotices>(journal, "notices");
        camera = VMCameraControlHelper::create(pad, notices);
        journal.clear();
    }
    void TearDown() override
    {
        camera->cleanup();
        MeetingTest::TearDown();
    }

    sim::SimUser& bob()
    {
        auto* user = confApp().user(kBob);
        return user ? *user : confApp().addUser(kBob);
    }
    void controlBobsCamera() { confApp().video().setCameraControlState(kBob, 1); }
    std::vector<Arguments> commands()
    {
        std::vector<Arguments> sent;
        for (const auto& call : calls().calls(&IQorVideoControlAPI::SendCameraControlCommand))
            sent.push_back(call.arguments);
        return sent;
    }

    std::shared_ptr<RecordingCameraPad> pad;
    std::shared_ptr<RecordingCameraNotices> notices;
    std::shared_ptr<VMCameraControlHelper> camera;
};

TEST_F(VMCameraControlHelperTest, TheNoticeWindowActsThroughTheHelper)
{
    EXPECT_EQ(notices->actionDelegate(), camera);
}

TEST_F(VMCameraControlHelperTest, RequestingSendsTheCommandThenPinsTheUser)
{
    camera->onActionRequestControl(kBob);

    EXPECT_EQ(commands(), (std::vector<Arguments> { { 11, kBob, 0 } }));
    EXPECT_EQ(journal, (Journal { "active.onLockVideoByUserId:" + std::to_string(kBob) }));
}

TEST_F(VMCameraControlHelperTest, AnswersAndGivingUpSendTheirCommands)
{
    camera->onActionApproveControl(kBob);
    camera->onActionDeclineControl(kBob);
    camera->giveUpControlCameraOfUser(kBob);
    camera->onRequestSwitchCamera(kBob);

    EXPECT_EQ(commands(), (std::vector<Arguments> { { 13, kBob, 0 }, { 12, kBob, 0 }, { 14, kBob, 0 }, { 20, kBob, 0 } }));
    EXPECT_EQ(journal, (Journal { "active.onUnlockVideoByUserId:" + std::to_string(kBob), "buttons.hideCameraButton",
                                  "buttons.hideUnlockButton", "pad.hideController" }));
}

TEST_F(VMCameraControlHelperTest, ARequestShowsTheWaitingNoticeOnlyForAKnownUser)
{
    camera->requestControlCameraOfUser(kBob);
    camera->requestControlCameraOfUser(999);
    EXPECT_EQ(journal, (Journal { "notices.request:" + std::to_string(kBob) }));
}

TEST_F(VMCameraControlHelperTest, EventsBringTheirNoticesAndToolbarChanges)
{
    struct Case {
        const char* name;
        void (*event)(VMCameraControlHelper&, uint32_t);
        Journal expected;
    };
    const std::string bobId = std::to_string(kBob);
    const Case cases[] = {
        { "request received", [](VMCameraControlHelper& c, uint32_t id) { c.onUserRequestedCameraControl(id); }, { "notices.received:" + bobId } },
        { "declined for reason 1", [](VMCameraControlHelper& c, uint32_t id) { c.onUserDeclinedCameraControl(id, 1); }, { "notices.declined:" + bobId } },
        { "declined for reason 3: silent", [](VMCameraControlHelper& c, uint32_t id) { c.onUserDeclinedCameraControl(id, 3); },
          { "pad.hideController", "buttons.hideCameraButton" } },
        { "approved", [](VMCameraControlHelper& c, uint32_t id) { c.onUserApprovedCameraControl(id); },
          { "notices.approved:" + bobId, "buttons.showCameraButton", "active.updateRemoteCameraController" } },
        { "given up", [](VMCameraControlHelper& c, uint32_t id) { c.onUserGaveupCameraControl(id); },
          { "notices.gaveUp:" + bobId, "active.updateRemoteCameraController" } },
    };
    for (const auto& c : cases) {
        journal.clear();
        c.event(*camera, kBob);
        EXPECT_EQ(journal, c.expected) << c.name;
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
        Journal expected;
    };
    const std::string bobId = std::to_string(kBob);
    const Case cases[] = {
        { "magnification for flags 4", 4, true, false, true, { "buttons.updateCameraButton", "pad.showZoomButtons", "pad.show over view:" + bobId } },
        { "no magnification for flags 1", 1, true, false, true, { "buttons.updateCameraButton", "pad.hideZoomButtons", "pad.show over view:" + bobId } },
        { "no pad for flags 0", 0, true, false, true, { "buttons.updateCameraButton", "pad.hideController" } },
        { "no pad while the toolbar is hidden", 4, true, true, true, { "buttons.updateCameraButton", "pad.hideController" } },
        { "no pad without control", 4, false, false, true, { "buttons.updateCameraButton", "pad.hideController" } },
        { "no pad while the video is off", 4, true, false, false, { "buttons.updateCameraButton", "pad.hideController" } },
    };
    const auto parent = main().mainViewController()->view();
    for (const auto& c : cases) {
        bob().info().videoStatus.cameraCapability = c.capability;
        bob().info().videoStatus.isSending = c.videoOn ? 1 : 0;
        confApp().video().setCameraControlState(kBob, c.controlled ? 1 : 0);
        factory->toolbar->hidden = c.toolbarHidden;
        journal.clear();
        camera->updateRemoteCameraController(parent, kBob);
        EXPECT_EQ(journal, c.expected) << c.name;
    }
}

TEST_F(VMCameraControlHelperTest, NoPadForTheReservedUserOrAnUnknownOne)
{
    controlBobsCamera();
    confApp().video().setCameraControlState(1, 1);
    confApp().addUser(1).info().videoStatus = bob().info().videoStatus;

    camera->updateRemoteCameraController(nullptr, 1);
    camera->updateRemoteCameraController(nullptr, 999);

    EXPECT_EQ(journal, (Journal { "buttons.updateCameraButton", "pad.hideController", "buttons.updateCameraButton" }));
}

TEST_F(VMCameraControlHelperTest, RequestsAreOfferedByTheRules)
{
    struct Case {
        const char* name;
        uint32_t userId;
        bool sending, receiving, controlFlag, videoOn, meetingAllows, controlled;
        uint32_t capability;
        bool offered;
    };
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
        helper->sending = c.sending;
        helper->receiving = c.receiving;
        bob().info().cameraControlFlag = c.controlFlag;
        bob().info().videoStatus.isSending = c.videoOn ? 1 : 0;
        bob().info().videoStatus.cameraCapability = c.capability;
        confApp().confContext().flags().cameraControlAllowed = c.meetingAllows;
        confApp().video().setCameraControlState(kBob, c.controlled ? 1 : 0);
        EXPECT_EQ(camera->canRequestRemoteCameraControl(c.userId), c.offered) << c.name;
    }
}

TEST_F(VMCameraControlHelperTest, GivingUpIsOfferedOnlyForAFlaggedControlledCameraInAnAllowingMeeting)
{
    bob().info().cameraControlFlag = true;
    confApp().confContext().flags().cameraControlAllowed = true;
    EXPECT_FALSE(camera->canGiveUpRemoteCameraControl(kBob)) << "not controlled";
    controlBobsCamera();
    EXPECT_TRUE(camera->canGiveUpRemoteCameraControl(kBob));
    confApp().confContext().flags().cameraControlAllowed = false;
    EXPECT_FALSE(camera->canGiveUpRemoteCameraControl(kBob));
}

TEST_F(VMCameraControlHelperTest, ControllingMeansTheShownCameraIsControlledOutsideTheGallery)
{
    factory->active->shown = kBob;
    EXPECT_FALSE(camera->isControllingCamera()) << "not controlled";
    controlBobsCamera();
    EXPECT_TRUE(camera->isControllingCamera());
    main().switchWallViewAction();
    EXPECT_FALSE(camera->isControllingCamera()) << "gallery view";
    main().switchWallViewAction();
    bob().info().videoStatus.cameraCapability = 0;
    EXPECT_FALSE(camera->isControllingCamera()) << "no capability";
}

TEST_F(VMCameraControlHelperTest, ATipShowsInLucidaGrande22OnTheMainScreen)
{
    camera->showCameraControlTip("Waiting for Bob to approve your request");

    const auto& tips = factory->toolbar->tips->tips;
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].text, "Waiting for Bob to approve your request");
    EXPECT_EQ(tips[0].fontName, "Lucida Grande");
    EXPECT_EQ(tips[0].fontSize, 22);
    EXPECT_TRUE(tips[0].onAScreen);
}

TEST_F(VMCameraControlHelperTest, APeersSwitchRequestActsOnlyWhileTheLocalCameraIsUnderControl)
{
    uiMgr->camera = camera;
    base::test::NotificationRecorder recorder({ "Noti_ConfNotifyPTCloseSetting" });
    size_t selectionsWhenPosted = 99;
    recorder.setOnRecord([&](const base::Notification&) { selectionsWhenPosted = calls().count(&IQorVideoControlAPI::SelectCamera); });

    g_pConfUI->OnCameraControlEvent(20, nullptr, 0);
    EXPECT_EQ(recorder.count(), 0u) << "refused without control";
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::SelectCamera), 0u);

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
    camera->onRespondSwitchCamera();
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::SelectCamera), 1u);
}

TEST_F(VMCameraControlHelperTest, WithoutTheVideoInterfaceNothingIsSentAndQueriesAnswerNo)
{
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
    camera->cleanup();
    EXPECT_EQ(journal, (Journal { "pad.cleanup", "notices.cleanup" }));
    EXPECT_FALSE(camera->controllerView() || camera->interactiveUI());
}

} // namespace
} // namespace confui::test
