// The active-speaker frame: the prompt above the video, full screen on a
// double click, the right-click menu of the active video; and the small
// views around videos.
#include <memory>
#include <string>
#include <vector>

#include "confui/test/QueryHelperTestSupport.h"
#include "confui/test/UIMgrStandIn.h"
#include "business/IQorConfMgrAPI.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "participants/VPMenuWindowController.h"
#include "sim/SimConfApp.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/Window.h"
#include "video/VMActiveSpeakerTextView.h"
#include "video/VMCameraControlHelper.h"
#include "sharing/VMConfSharingWaterMarkView.h"
#include "video/thumbnails/VMConfTrackingBaseView.h"
#include "video/render/VPConfVideoActiveFrameView.h"
#include "video/render/VPConfVideoActiveViewItem.h"

namespace confui::test {
namespace {

// A prompt that always measures 200 x 17, or as wide as set.
struct MeasuredFrameView final : VPConfVideoActiveFrameView {
    explicit MeasuredFrameView(const ui::Rect& frame) : VPConfVideoActiveFrameView(frame) { }
    double promptWidth { 200 };
    ui::Size measureInfo(const std::string&) const override { return { promptWidth, 17 }; }
};

struct FrameMenu final : VPMenuWindowController {
    std::vector<std::string> log;
    void setUserId(uint32_t userId) override { log.push_back("user " + std::to_string(userId)); }
    void postMenuEvent(ui::Point) override { log.push_back("post"); }
    void cancelMenuEvent() override { log.push_back("cancel"); }
};

class VPConfVideoActiveFrameViewTest : public MeetingTest, public QueryHelpers {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        // A UI manager with a camera controller and meeting preferences of its own.
        m_ui = UIMgrStandIn::install();
        m_ui->swap(&VPConfUIMgr::cameraRemoteController, VMCameraControlHelper::create());
        m_preferences = VMUserMeetingPreferences::create();
        m_ui->swap(&VPConfUIMgr::userMeetingPreferences, m_preferences);
        VPMenuWindowController::setSharedMenuWindowController(m_menu);
    }
    void TearDown() override
    {
        VPMenuWindowController::setSharedMenuWindowController(nullptr);
        UIMgrStandIn::uninstall();
        m_ui = nullptr;
        m_preferences = nullptr;
        MeetingTest::TearDown();
    }
    std::vector<ui::DrawOperation> drawingOf(ui::View& view)
    {
        ui::GraphicsContext context;
        ui::GraphicsContext::CurrentScope scope(&context);
        view.drawRect(view.bounds());
        return context.operations();
    }

    std::shared_ptr<UIMgrStandIn> m_ui;
    std::shared_ptr<VMUserMeetingPreferences> m_preferences;
    std::shared_ptr<FrameMenu> m_menu = std::make_shared<FrameMenu>();
};

TEST_F(VPConfVideoActiveFrameViewTest, PromptIsCentredInTheBandAboveTheVideo)
{
    auto frame = std::make_shared<MeasuredFrameView>(ui::Rect(0, 0, 880, 600));
    EXPECT_EQ(frame->extraHeightBottomForController(), 36);
    const auto blackOnly = drawingOf(*frame);
    ASSERT_EQ(blackOnly.size(), 1u) << "no prompt: only the background";
    EXPECT_EQ(blackOnly[0].rect, frame->bounds());

    frame->updatePromptString("Your network bandwidth is low.", ui::Rect(0, 0, 880, 495));
    EXPECT_EQ(frame->infoRect(), ui::Rect(340, 511.5, 200, 17));
    const auto withPrompt = drawingOf(*frame);
    ASSERT_EQ(withPrompt.size(), 2u);
    EXPECT_EQ(withPrompt[1].kind, ui::DrawOperation::Kind::DrawText);
    EXPECT_EQ(withPrompt[1].rect, ui::Rect(340, 511.5, 200, 17));

    frame->promptWidth = 1000;
    EXPECT_EQ(frame->infoRect().origin.x, -60) << "a wide prompt stays centred on the video";
    frame->cleanUp();
    EXPECT_EQ(frame->infoRect(), ui::Rect());
}

TEST_F(VPConfVideoActiveFrameViewTest, DoubleClickTogglesFullScreenAndOnlyTheMeetingWindowStoresIt)
{
    struct Case {
        const char* what;
        ui::WindowRef window;
        bool stored;
    };
    const Case cases[] = {
        { "meeting window", VPConfMainWindow::initWindow(), true },
        { "second-monitor window", makeWindow(ui::Rect(0, 0, 800, 600)), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_preferences->setMeetingMainWindowFullscreenStatusByUser(false);
        auto frame = VPConfVideoActiveFrameView::create(ui::Rect(0, 0, 400, 300));
        c.window->contentView()->addSubview(frame);
        c.window->makeKeyAndOrderFront();
        frame->mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, { 10, 10 }, c.window->windowNumber(), 1));
        EXPECT_FALSE(c.window->isFullScreen()) << "a single click";
        frame->mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, { 10, 10 }, c.window->windowNumber(), 2));
        advance(0.01);
        EXPECT_TRUE(c.window->isFullScreen());
        EXPECT_EQ(m_preferences->meetingMainWindowFullscreenStatusByUser(), c.stored);
        c.window->close();
    }
}

TEST_F(VPConfVideoActiveFrameViewTest, WatermarkIsMadeOnceAndReused)
{
    auto frame = VPConfVideoActiveFrameView::create(ui::Rect(0, 0, 400, 300));
    frame->showWaterMarkView();
    auto first = frame->waterMarkView();
    ASSERT_TRUE(frame->isWaterMarkShown());
    EXPECT_EQ(first->frame(), frame->bounds());
    frame->hideWaterMarkView();
    EXPECT_FALSE(frame->isWaterMarkShown());
    frame->showWaterMarkView();
    EXPECT_EQ(frame->waterMarkView(), first);
}

TEST_F(VPConfVideoActiveFrameViewTest, RightClickMenuOnlyInATwoPersonMeetingWithCameraControl)
{
    confApp().setMyUserId(16);
    confApp().confStatus().setMyUserId(16);
    participant(16);
    participant(2);
    struct Case {
        const char* what;
        bool thirdPerson;
        bool cameraControl;
        bool viewOnly;
        bool menu;
    };
    const Case cases[] = {
        { "two, camera control", false, true, false, true },
        { "three", true, true, false, false },
        { "no camera control", false, false, false, false },
        { "view-only", false, true, true, false },
    };
    auto window = makeWindow(ui::Rect(0, 0, 880, 495));
    auto item = VPConfVideoActiveViewItem::create(ui::Rect(0, 0, 880, 495));
    window->contentView()->addSubview(item);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.thirdPerson)
            participant(3);
        else
            confApp().removeUser(3);
        confApp().confContext().flags().cameraControlAllowed = c.cameraControl;
        confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, c.viewOnly);
        m_menu->log.clear();
        item->rightMouseDown(*ui::Event::mouseEvent(ui::EventType::RightMouseDown, { 20, 20 }, window->windowNumber(), 1));
        item->rightMouseUp(*ui::Event::mouseEvent(ui::EventType::RightMouseUp, { 20, 20 }, window->windowNumber(), 1));
        const std::vector<std::string> expected = c.menu ? std::vector<std::string> { "cancel", "user 0", "post" }
                                                         : std::vector<std::string> { "cancel" };
        EXPECT_EQ(m_menu->log, expected);
    }
}

TEST_F(VPConfVideoActiveFrameViewTest, TalkingLineNamesTheSpeakerOrNobody)
{
    auto line = VMActiveSpeakerTextView::create(ui::Rect(0, 0, 240, 60));
    EXPECT_EQ(line->speakingTextField()->frame(), ui::Rect(20, 22, 220, 25));
    line->updateActiveSpeakerName();
    EXPECT_EQ(line->speakingTextField()->stringValue(), "Talking: ");

    const auto rounded = drawingOf(*line);
    line->setDisplayMode(1);
    const auto squared = drawingOf(*line);
    ASSERT_EQ(rounded.size(), 1u);
    ASSERT_EQ(squared.size(), 1u);
    EXPECT_NE(rounded[0].path->elements().size(), squared[0].path->elements().size()) << "the top band squares the corners";
    line->cleanUp();
    EXPECT_EQ(line->speakingTextField(), nullptr);
}

TEST_F(VPConfVideoActiveFrameViewTest, TrackingViewFollowsThePointerAndRemakesItsRectangle)
{
    auto window = makeWindow(ui::Rect(0, 0, 400, 300));
    window->makeKeyAndOrderFront();
    auto view = VMConfTrackingBaseView::create(ui::Rect(0, 0, 100, 100));
    const long before = view->trackingTag();
    EXPECT_NE(before, 0);
    window->contentView()->addSubview(view);
    EXPECT_NE(view->trackingTag(), before) << "joining a window sets the rectangle up again";
    EXPECT_EQ(view->trackingAreas().size(), 1u);

    sendMouse(window, ui::EventType::MouseMoved, { 50, 50 });
    EXPECT_TRUE(view->hovered());
    window->invalidateCursorRectsForView(view.get());
    EXPECT_FALSE(view->hovered()) << "a reset forgets the hover";
    EXPECT_EQ(view->trackingAreas().size(), 1u);

    view->removeFromSuperview();
    EXPECT_EQ(view->trackingTag(), 0);
    EXPECT_TRUE(view->trackingAreas().empty());
}

} // namespace
} // namespace confui::test
