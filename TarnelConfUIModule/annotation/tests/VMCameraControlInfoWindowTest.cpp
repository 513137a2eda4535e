// The camera-control notice window with the meeting's own camera-control
// object as its delegate: the request window, its answers and the tips, for
// a participant with a long name.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "annotation/VMCameraControlInfoWindow.h"
#include "business/IQorVideoAPI.h"
#include "confui/test/LiveMeetingTestSupport.h"
#include "core/MeetingManagers.h"
#include "sim/SimMeetingRoster.h"
#include "dialogs/VPConfFullScreenTipWindowController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/Button.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "video/VMCameraControlHelper.h"

namespace confui::test {
namespace {

class VMCameraControlInfoWindowTest : public LiveMeetingTest {
protected:
    static constexpr uint32_t kLongName = kMe + 1;
    static constexpr uint32_t kOther = kMe + 2;
    static constexpr const char* kName = "Maximiliana Featherstonex"; // 25 characters

    void SetUp() override
    {
        LiveMeetingTest::SetUp();
        // A failed assertion in the base SetUp only returns from that function, so it has to be
        // checked here before the meeting is used.
        if (HasFatalFailure())
            return;
        makeReady();
        ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kLongName, kName, true, false));
        ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kOther, "Bea", true, false));
        advance(1.0);
        camera = managers::cameraRemoteController();
        ASSERT_NE(camera, nullptr) << "the meeting has its camera-control object";
        // The window is the one owned by the meeting's camera-control object, so its answers
        // travel the real way to the video interface.
        notices = camera->interactiveUI();
        ASSERT_NE(notices, nullptr);
        // Calls made while the meeting was set up are dropped, so commands() starts out empty in
        // each test.
        layer().calls().clear();
    }

    // Each entry is the command, the user it goes to and its parameter. In these tests 11 asks for
    // control, 12 declines and 13 approves.
    std::vector<std::tuple<int32_t, uint32_t, int32_t>> commands()
    {
        std::vector<std::tuple<int32_t, uint32_t, int32_t>> sent;
        for (const auto& call : calls().calls(&IQorVideoControlAPI::SendCameraControlCommand))
            sent.push_back(call.arguments);
        return sent;
    }
    static std::vector<std::string> tipTexts()
    {
        std::vector<std::string> texts;
        for (const auto& tip : managers::tipsMgr()->runningTipWindowArray())
            texts.push_back(tip->textField()->stringValue());
        return texts;
    }
    // Whether the window is loaded is asked first, so window() is not touched for a notice that
    // has never been shown.
    bool windowShows() const { return notices->isWindowLoaded() && notices->window()->isVisible(); }

    std::shared_ptr<VMCameraControlHelper> camera;
    std::shared_ptr<VMCameraControlInfoWindow> notices;
};

TEST_F(VMCameraControlInfoWindowTest, TipsShortenTheNameAndNeverShowTheWindow)
{
    // The first three calls only report an outcome. The fourth is the one that also sends a
    // command, which is why a single command is expected below.
    notices->showRequestApprovedUI(kLongName);
    notices->showRequestDeclinedUI(kLongName);
    notices->showControlGaveupUI(kLongName);
    notices->showRequestControlUI(kLongName);

    // The name is cut to two lengths. The approved tip keeps 12 characters, including the space,
    // and adds three dots for 15 in all. The other tips keep 17 and come to 20.
    const std::vector<std::string> expected {
        "Request approved. You can now control Maximiliana ...'s camera.",
        "Maximiliana Feath... declined your request of camera control",
        "Maximiliana Feath... no longer controls your camera",
        "Waiting for Maximiliana Feath... to approve your request",
    };
    EXPECT_EQ(tipTexts(), expected);
    EXPECT_FALSE(windowShows()) << "asking for control shows only the waiting tip";
    EXPECT_EQ(commands(), (std::vector<std::tuple<int32_t, uint32_t, int32_t>> { { 11, kLongName, 0 } })) << "the request went out";
}

TEST_F(VMCameraControlInfoWindowTest, AReceivedRequestShowsTheFullNameCentredAndFloating)
{
    notices->showReceivedControlUI(kLongName);

    ASSERT_TRUE(windowShows());
    EXPECT_EQ(notices->infoType(), VMCameraControlInfoWindow::kReceivedRequest);
    EXPECT_EQ(notices->infoContent()->stringValue(), std::string(kName) + " requested to control your camera");
    EXPECT_EQ(notices->confirmButton()->title(), VPBundleHelper::localizedString("LN_Approve_37969"));
    EXPECT_EQ(notices->cancelButton()->title(), VPBundleHelper::localizedString("LN_Decline_37969"));
    // The two checks above would also pass if a lookup merely gave back its key, so this one makes
    // sure that a real text was found.
    EXPECT_NE(notices->confirmButton()->title(), "LN_Approve_37969") << "the key has its words";
    EXPECT_FALSE(notices->confirmButton()->isHidden() || notices->cancelButton()->isHidden());
    EXPECT_EQ(notices->window()->level(), VMUtil::getFloatingWindowLevel());
    const ui::Rect frame = notices->window()->frame();
    // A window may have no screen, in which case the main screen stands in for it.
    const ui::Rect screen = notices->window()->screen() ? notices->window()->screen()->frame() : ui::Screen::mainScreen()->frame();
    // Only the horizontal centre is compared, with a tolerance of one point for rounding.
    EXPECT_NEAR(frame.origin.x + frame.size.width / 2, screen.origin.x + screen.size.width / 2, 1) << "centred";
}

TEST_F(VMCameraControlInfoWindowTest, AnswersGoToTheLatestRequesterAndCloseTheWindow)
{
    notices->showReceivedControlUI(kLongName);
    // The second request arrives while the first is still unanswered and takes its place. The
    // approval below goes to kOther alone, and kLongName gets no command.
    notices->showReceivedControlUI(kOther);
    notices->confirmButton()->performClick();
    EXPECT_EQ(commands(), (std::vector<std::tuple<int32_t, uint32_t, int32_t>> { { 13, kOther, 0 } }));
    EXPECT_FALSE(windowShows());

    layer().calls().clear();
    notices->showReceivedControlUI(kLongName);
    notices->cancelButton()->performClick();
    EXPECT_EQ(commands(), (std::vector<std::tuple<int32_t, uint32_t, int32_t>> { { 12, kLongName, 0 } }));
    EXPECT_FALSE(windowShows());

    // The log is emptied again, so the decline above cannot be taken for an answer sent by closing
    // the window.
    layer().calls().clear();
    notices->showReceivedControlUI(kLongName);
    notices->window()->performClose();
    EXPECT_TRUE(commands().empty()) << "closing the window answers nothing";
}

TEST_F(VMCameraControlInfoWindowTest, AfterCleanupAnswersAndTipsGoNowhere)
{
    notices->showReceivedControlUI(kLongName);
    notices->cleanup();
    EXPECT_FALSE(windowShows());
    EXPECT_EQ(notices->userID(), 0);
    // Tips shown earlier may still be running, so the check is that the number does not grow, not
    // that it is zero.
    const size_t tipsBefore = tipTexts().size();

    // The handler is called directly because the window with its button is no longer showing. With
    // the requester's id reset to 0 there is nobody to answer.
    notices->onApproveRequest();
    notices->showRequestDeclinedUI(kLongName);
    // Before cleanup this call sends command 11 and shows a waiting tip, as the first test checks.
    // Now it must do neither.
    notices->showRequestControlUI(kLongName);
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(tipTexts().size(), tipsBefore);
}

} // namespace
} // namespace confui::test
