// The window of a shared second camera, made by the real sharing hub and
// rendering through the simulated video interface.
#include <gtest/gtest.h>

#include "business/IQorVideoAPI.h"
#include "sharing/VMShareMgr.h"
#include "sharing/camera/VMShareCameraView.h"
#include "sharing/camera/VMShareCameraWindowController.h"
#include "sharing/tests/ShareHubTestSupport.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

// Sets up camera lists in a simulated video interface, shares a camera and reads back which one
// the render view was left with. Some tests start the share through the hub, which makes and keeps
// its camera window; others create the controller directly, so that no earlier choice is carried
// over, and clean it up themselves. The in-use flag given to a camera steers the first choice,
// while later switches follow the order of the list. Rendering, calls and window state are checked
// after each step, so the steps within a test build on one another.
QorDeviceInfo_s camera(const std::string& id, int32_t inUse = 0)
{
    QorDeviceInfo_s device;
    device.deviceId = Qor::CStringT<char>(id);
    device.deviceName = Qor::CStringT<char>("Camera " + id);
    device.isSelected = inUse;
    return device;
}

class VMShareCameraWindowControllerTest : public ShareHubTest {
protected:
    // Screens are set through a static call, so a list installed by one test would still stand for
    // the next. The defaults go back before the base fixture takes down its own part.
    void TearDown() override
    {
        ui::Screen::setScreens(ui::Screen::defaultDescriptions());
        ShareHubTest::TearDown();
    }
    void setCameras(std::vector<QorDeviceInfo_s> cameras) { confApp().video().setCameras(std::move(cameras)); }
    // The hub's camera window, made by its first camera share.
    std::shared_ptr<VMShareCameraWindowController> startCameraShare(bool current = true)
    {
        hub->startShareCurrentCamera(current);
        // The cast gives null when the hub holds no camera window of this type. The expectation
        // only records that and does not end the test, so callers assert on the returned pointer
        // before using it.
        auto controller = std::dynamic_pointer_cast<VMShareCameraWindowController>(hub->shareCameraMgr());
        EXPECT_NE(controller, nullptr) << "the hub makes the real camera window";
        return controller;
    }
    // The camera the render view shows, as the video interface was left.
    std::string rendered(const VMShareCameraWindowController& controller)
    {
        // A view that the video interface has no state for reads as an empty string, the same as a
        // view that renders no camera, so tests can compare with "" in both cases.
        const auto* state = confApp().video().viewState(controller.getRenderView().get());
        return state ? state->renderedCamera : std::string();
    }
    std::string lastStarted()
    {
        // Argument 1 is the camera's id and argument 2 a number, so starting camera b with 2 reads
        // "b kind 2".
        const auto& call = calls().last(&IQorVideoControlAPI::StartRenderCamera);
        return std::string(call.template arg<1>().view()) + " kind " + std::to_string(call.template arg<2>());
    }
};

TEST_F(VMShareCameraWindowControllerTest, TheFirstShareRendersTheCameraNobodyUsesOrElseTheLast)
{
    struct Case {
        const char* what;
        std::vector<QorDeviceInfo_s> cameras;
        std::string expected;
    };
    // In the first case a is in use, so the walk passes it and stops at b, although c is free too.
    // In the last case the entry with an empty id stops the walk before it reaches c, and there is
    // no falling back to a, so nothing renders.
    const Case cases[] = {
        { "the first free camera", { camera("a", 1), camera("b", 0), camera("c", 0) }, "b" },
        { "all in use: the last", { camera("a", 1), camera("b", 1), camera("c", 1) }, "c" },
        { "one camera, in use", { camera("only", 1) }, "only" },
        { "an empty entry ends the walk", { camera("a", 1), camera(""), camera("c", 0) }, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setCameras(c.cameras);
        // A new controller for each case has no camera chosen earlier; a kept choice would be
        // preferred to the first free camera and hide what the walk does.
        auto controller = VMShareCameraWindowController::create();
        EXPECT_EQ(controller->startShareCamera(true), !c.expected.empty());
        EXPECT_EQ(rendered(*controller), c.expected);
        // Where nothing was chosen the optional is empty, and value_or turns that into the "" the
        // case expects.
        EXPECT_EQ(controller->curCameraId().value_or(""), c.expected);
        controller->cleanUp();
    }
    // Through the hub: its camera window shows what it renders.
    setCameras({ camera("a", 1), camera("b", 0) });
    auto controller = startCameraShare();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(lastStarted(), "b kind 2");
    EXPECT_TRUE(controller->window()->isVisible());
}

TEST_F(VMShareCameraWindowControllerTest, SwitchCameraGoesToTheNextCameraAndWrapsToTheFirst)
{
    setCameras({ camera("a", 0), camera("b", 0), camera("c", 0) });
    auto controller = startCameraShare();
    ASSERT_NE(controller, nullptr);
    auto button = controller->switchCameraButton();
    ASSERT_NE(button, nullptr) << "three cameras offer Switch Camera";
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(button->title(), "Switch Camera");
    // The share starts on a, the first free camera, so the first click leads to b, the second to
    // c, and the third wraps from the end of the list to a.
    const std::vector<std::string> expected { "b", "c", "a" };
    for (const auto& next : expected) {
        button->performClick();
        EXPECT_EQ(rendered(*controller), next);
        EXPECT_EQ(controller->curCameraId(), next);
    }
    // The log is not cleared after the share starts, so the total of three also shows that
    // starting stops nothing: one stop belongs to each click.
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::StopRenderCamera), 3u);
    size_t destroyed = 0;
    // DestroyRender may be recorded for other views too, so only calls whose first argument is
    // this controller's render view are counted.
    for (const auto& call : calls().calls(&IQorVideoControlAPI::DestroyRender))
        destroyed += call.template arg<0>() == static_cast<void*>(controller->getRenderView().get()) ? 1 : 0;
    EXPECT_EQ(destroyed, 3u) << "each switch ends the camera view's render";
}

// A later share starts from the camera chosen before, while it exists.
TEST_F(VMShareCameraWindowControllerTest, TheLastCameraStaysChosenBetweenShares)
{
    setCameras({ camera("a", 0), camera("b", 0) });
    auto controller = startCameraShare();
    ASSERT_NE(controller, nullptr);
    // The handler is called directly, without the button. It moves from a to b, a camera that a
    // first share would not pick here.
    controller->onSwitchCameraButtonClicked();
    ASSERT_EQ(controller->curCameraId(), "b");
    hub->stopShareCamera();
    EXPECT_FALSE(controller->window()->isVisible());
    EXPECT_EQ(rendered(*controller), "");
    hub->startShareCurrentCamera(true);
    // Both cameras are free, so a fresh walk would give a. Getting b shows that the choice
    // outlived the stop, which had left the view rendering nothing.
    EXPECT_EQ(rendered(*controller), "b");
    EXPECT_EQ(hub->shareCameraMgr(), controller) << "the hub keeps its camera window";
}

TEST_F(VMShareCameraWindowControllerTest, OneCameraOffersNoSwitchButton)
{
    setCameras({ camera("only") });
    auto controller = startCameraShare();
    ASSERT_NE(controller, nullptr);
    auto button = controller->switchCameraButton();
    // Either form counts as not offered: no button has been made, or there is one and it is
    // hidden.
    EXPECT_TRUE(!button || button->isHidden());
    setCameras({ camera("only"), camera("second") });
    // The controller learns of the new list through this call, so the list must be set first. The
    // second camera brings the button out, but does not take over the rendering.
    controller->cameraChangedWithResult(1);
    ASSERT_NE(controller->switchCameraButton(), nullptr);
    EXPECT_FALSE(controller->switchCameraButton()->isHidden());
    EXPECT_EQ(rendered(*controller), "only") << "the shared camera is still there";
}

// 2 changes nothing; another value switches to the next camera when the
// shared one is gone (the walk finds none after it: the last one).
TEST_F(VMShareCameraWindowControllerTest, AChangedCameraListSwitchesOnlyWhenTheSharedCameraIsGone)
{
    struct Case {
        int32_t result;
        std::vector<QorDeviceInfo_s> after;
        std::string rendered;
    };
    // With 2 the list is not acted on, so b goes on rendering although it is no longer listed.
    // With 1, b is found missing and c is taken. With 5 the list is looked at as well, but b is
    // still in it and stays.
    const Case cases[] = {
        { 2, { camera("a"), camera("c") }, "b" },
        { 1, { camera("a"), camera("c") }, "c" },
        { 5, { camera("a"), camera("b") }, "b" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // Marking a and c as in use forces the first share onto b, the camera that the cases then
        // remove or keep.
        setCameras({ camera("a", 1), camera("b", 0), camera("c", 1) });
        auto controller = VMShareCameraWindowController::create();
        ASSERT_TRUE(controller->startShareCamera(true));
        ASSERT_EQ(rendered(*controller), "b");
        setCameras(c.after);
        controller->cameraChangedWithResult(c.result);
        EXPECT_EQ(rendered(*controller), c.rendered);
        controller->cleanUp();
    }
}

// 0: the cameras are gone and the hub stops the camera share.
TEST_F(VMShareCameraWindowControllerTest, NoCamerasLeftStopTheCameraShare)
{
    setCameras({ camera("a"), camera("b") });
    auto controller = startCameraShare();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->window()->isVisible());
    setCameras({});
    controller->cameraChangedWithResult(0);
    EXPECT_EQ(rendered(*controller), "");
    EXPECT_FALSE(controller->window()->isVisible());
}

TEST_F(VMShareCameraWindowControllerTest, TheWindowTakesTwoThirdsOfTheSharedScreen)
{
    ui::ScreenDescription screen;
    screen.frame = ui::Rect(0, 0, 1920, 1080);
    screen.displayId = 7;
    ui::Screen::setScreens({ screen });
    setCameras({ camera("a") });
    auto sending = managers::sharingSendingController();
    ASSERT_NE(sending, nullptr);
    // The window is sized from the screen whose displayId is the shared one, so the id must be set
    // before the share makes and places the window.
    sending->setSharedDisplayId(7);
    auto controller = startCameraShare();
    ASSERT_NE(controller, nullptr);
    // Two thirds of each side: 1920 * 2 / 3 = 1280 and 1080 * 2 / 3 = 720.
    EXPECT_EQ(controller->window()->frame().size, (ui::Size { 1280, 720 }));

    // The only screen left has an empty frame and is not given id 7, so there is no size to take
    // two thirds of, and the window gets 960 x 540 instead.
    ui::ScreenDescription gone;
    gone.frame = ui::Rect(0, 0, 0, 0);
    ui::Screen::setScreens({ gone });
    controller->adjustWindowFrame();
    EXPECT_EQ(controller->window()->frame().size, (ui::Size { 960, 540 })) << "without a shared screen";
}

// The render view follows the window's size and the video interface renders at it.
TEST_F(VMShareCameraWindowControllerTest, ResizingTheWindowRendersAtTheNewSize)
{
    setCameras({ camera("a") });
    auto controller = startCameraShare();
    ASSERT_NE(controller, nullptr);
    auto window = controller->window();
    // Starting the share may prepare a render size as well; clearing the log makes the last calls
    // read below those of the resize.
    calls().clear();
    // The fractions tell truncation from rounding: 640.7 x 360.9 must render at 640 x 360, where
    // rounding would give 641 x 361.
    window->setContentSize(ui::Size { 640.7, 360.9 });
    const auto* state = confApp().video().viewState(controller->getRenderView().get());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->width, 640);
    EXPECT_EQ(state->height, 360);
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::PrepareRenderResize).template arg<1>(), 2);
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::NotifyRenderSizeChanged).template arg<1>(), 2);
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::NotifyRenderSizeChanged).template arg<4>(), 0);
}

TEST_F(VMShareCameraWindowControllerTest, ClosingTheWindowStopsTheShare)
{
    setCameras({ camera("a") });
    auto controller = startCameraShare();
    ASSERT_NE(controller, nullptr);
    // Status 2 makes the user count as sending, so that closing the window has a meeting share to
    // stop.
    share().setShareStatus(2);
    calls().clear();
    controller->window()->performClose();
    EXPECT_EQ(calls().calls(&IQorShareAPI::StopShare).size(), 1u) << "the meeting's sending stops";
    EXPECT_FALSE(controller->window()->isVisible());
}

// Without cameras, or without the video interface, nothing renders.
TEST_F(VMShareCameraWindowControllerTest, NoCameraOrNoVideoInterfaceRendersNothing)
{
    setCameras({});
    // The hub makes its camera window even when there is no camera to render, which is why the
    // controller can be asserted here.
    auto controller = startCameraShare();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->startShareCamera(true));
    EXPECT_FALSE(controller->curCameraId().has_value());
    setCameras({ camera("a") });
    // Starting by id needs both the id and the name; with either one empty the start is refused,
    // even though camera a exists.
    EXPECT_FALSE(controller->startShareCameraWithDeviceId("a", ""));
    EXPECT_FALSE(controller->startShareCameraWithDeviceId("", "Camera a"));
    EXPECT_TRUE(controller->startShareCameraWithDeviceId("a", "Camera a"));
    EXPECT_FALSE(controller->curCameraId().has_value()) << "rendering by id chooses no camera";
    // Camera a is listed and has just been started, so the missing video interface is what makes
    // both the start and the stop report false.
    confApp().setPartAvailable(sim::ConfPart::Video, false);
    EXPECT_FALSE(controller->startShareCamera(true));
    EXPECT_FALSE(controller->stopShareCamera());
}

} // namespace
} // namespace confui::test
