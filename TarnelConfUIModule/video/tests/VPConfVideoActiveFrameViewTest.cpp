// The active-speaker frame: the prompt above the video, full screen on a
// double click, the right-click menu of the active video; and the small
// views around videos.
#include <memory>
#include <string>
#include <vector>

#include "confui/test/LiveMeetingTestSupport.h"
#include "business/IQorConfMgrAPI.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "participants/VPMenuWindowController.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "ui/AttributedString.h"
#include "ui/TextMeasurer.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/Window.h"
#include "video/VMActiveSpeakerTextView.h"
#include "video/VMCameraControlHelper.h"
#include "sharing/VMConfSharingWaterMarkView.h"
#include "video/thumbnails/VMConfTrackingBaseView.h"
#include "video/render/VPConfVideoActiveFrameView.h"
#include "video/render/VPConfVideoActiveViewItem.h"
#include "video/VPConfVideoActiveFrameViewController.h"

namespace confui::test {
namespace {

// The speaker frame and video of the ready meeting's own speaker view, its
// camera controller, meeting preferences and participant menu.
class VPConfVideoActiveFrameViewTest : public LiveMeetingTest {
protected:
    // The meeting is made ready only if the base setup succeeded, since a fatal failure there
    // returns from that function alone and would not stop this one.
    void SetUp() override
    {
        LiveMeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        makeReady();
    }
    static VPConfVideoActiveFrameViewController& speaker()
    {
        auto controller = managers::activeVideoController();
        EXPECT_NE(controller, nullptr) << "the meeting has no speaker view";
        return *controller;
    }
    static VPMenuWindowController& menu()
    {
        auto* controller = VPMenuWindowController::sharedMenuWindowController();
        EXPECT_NE(controller, nullptr) << "the meeting has no participant menu";
        return *controller;
    }
    // The text is measured with the frame's own attributes, so the expected rectangles follow its
    // font and no text size is written into the tests.
    static ui::Size measured(const VPConfVideoActiveFrameView& frame, const std::string& text)
    {
        return ui::TextMeasurer::shared()->sizeOfString(ui::AttributedString(text, frame.attributes()));
    }
    // The view draws into a recording context that is current only while the scope object lives.
    // The operations are returned by value, so they outlast the context and two drawings can be
    // compared.
    std::vector<ui::DrawOperation> drawingOf(ui::View& view)
    {
        ui::GraphicsContext context;
        ui::GraphicsContext::CurrentScope scope(&context);
        view.drawRect(view.bounds());
        return context.operations();
    }
};

TEST_F(VPConfVideoActiveFrameViewTest, PromptIsCentredInTheBandAboveTheVideo)
{
    auto frame = speaker().frameView();
    ASSERT_NE(frame, nullptr);
    frame->setFrame(ui::Rect(0, 0, 880, 600));
    // The video is 880 by 495, which is 16:9, in a frame 600 high, so 105 remains beyond the
    // video's edge at 495 for the prompt.
    frame->updatePromptString(std::nullopt, ui::Rect(0, 0, 880, 495));
    EXPECT_EQ(frame->extraHeightBottomForController(), 36);
    const auto blackOnly = drawingOf(*frame);
    ASSERT_EQ(blackOnly.size(), 1u) << "no prompt: only the background";
    EXPECT_EQ(blackOnly[0].rect, frame->bounds());

    const std::string notice = "Your network bandwidth is low.";
    const ui::Size size = measured(*frame, notice);
    ASSERT_GT(size.width, 0);
    ASSERT_GT(size.height, 0);
    frame->updatePromptString(notice, ui::Rect(0, 0, 880, 495));
    // The prompt is centred on the video's width and within a band 50 high that starts at 495. A
    // text of 200 by 20 would sit at x (880 - 200) / 2 = 340 and y 495 + (50 - 20) / 2 = 510.
    const ui::Rect centred { (880 - size.width) / 2, 495 + (50 - size.height) / 2, size.width, size.height };
    EXPECT_EQ(frame->infoRect(), centred);
    const auto withPrompt = drawingOf(*frame);
    ASSERT_EQ(withPrompt.size(), 2u);
    EXPECT_EQ(withPrompt[1].kind, ui::DrawOperation::Kind::DrawText);
    EXPECT_EQ(withPrompt[1].rect, centred);

    const std::string wide(400, 'W');
    const double wideWidth = measured(*frame, wide).width;
    // The text must really be wider than the video for this step to mean anything. The same
    // formula then gives a negative x, for example -60 for a width of 1000, and the expectation
    // rules out clamping it to 0.
    ASSERT_GT(wideWidth, 880);
    frame->updatePromptString(wide, ui::Rect(0, 0, 880, 495));
    EXPECT_EQ(frame->infoRect().origin.x, (880 - wideWidth) / 2) << "a wide prompt stays centred on the video";
    frame->cleanUp();
    EXPECT_EQ(frame->infoRect(), ui::Rect());
}

// The meeting window's own case, which goes through the meeting's full
// screen, is MeetingFullScreenTest.DoubleClickOnTheSpeakerViewEntersTheMeetingsFullScreen.
TEST_F(VPConfVideoActiveFrameViewTest, DoubleClickTogglesFullScreenAndOnlyTheMeetingWindowStoresIt)
{
    struct Case {
        const char* what;
        ui::WindowRef window;
        bool stored;
    };
    const Case cases[] = {
        { "a window of no meeting manager", makeWindow(ui::Rect(0, 0, 800, 600)), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The preference starts as false, so a double click that wrongly stored full screen for
        // this window would show up as true.
        managers::userMeetingPreferences()->setMeetingMainWindowFullscreenStatusByUser(false);
        auto frame = VPConfVideoActiveFrameView::create(ui::Rect(0, 0, 400, 300));
        c.window->contentView()->addSubview(frame);
        c.window->makeKeyAndOrderFront();
        frame->mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, { 10, 10 }, c.window->windowNumber(), 1));
        EXPECT_FALSE(c.window->isFullScreen()) << "a single click";
        // The last argument is the click count, and it is the one thing that differs from the
        // event before. The short wait afterwards lets the window's change take effect before it
        // is checked.
        frame->mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, { 10, 10 }, c.window->windowNumber(), 2));
        advance(0.01);
        EXPECT_TRUE(c.window->isFullScreen());
        EXPECT_EQ(managers::userMeetingPreferences()->meetingMainWindowFullscreenStatusByUser(), c.stored);
        c.window->close();
    }
}

TEST_F(VPConfVideoActiveFrameViewTest, WatermarkIsMadeOnceAndReused)
{
    auto frame = speaker().frameView();
    ASSERT_NE(frame, nullptr);
    frame->setFrame(ui::Rect(0, 0, 400, 300));
    // Hiding first gives a known start, whatever the meeting's setup did with the watermark. The
    // first view is then held in a local, so the comparison at the end is between two live objects
    // and shows reuse.
    frame->hideWaterMarkView();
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
    othersSendVideo(1);
    struct Case {
        const char* what;
        bool thirdPerson;
        bool cameraControl;
        bool viewOnly;
        bool menu;
    };
    // Each later row changes one value of the first, so every refusal has a single cause: a third
    // person, no camera control, or a view-only user.
    const Case cases[] = {
        { "two, camera control", false, true, false, true },
        { "three", true, true, false, false },
        { "no camera control", false, false, false, false },
        { "view-only", false, true, true, false },
    };
    auto window = meetingWindow(880, 600);
    auto item = speaker().videoView();
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->window(), window) << "the speaker video is in the meeting window";
    // Mouse events take window coordinates, so the middle of the video is converted from the
    // item's own; a null target view means the window.
    const ui::Point inside = item->convertPointToView(ui::Point { item->bounds().midX(), item->bounds().midY() }, nullptr);
    // This id is put into the menu before each click. If it is still there afterwards, no menu was
    // opened for the video's user.
    constexpr uint32_t kNobody = 99;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one meeting, so the third person who joined for an earlier row has to
        // leave before a row that expects two people. The lookup skips this when that person is
        // not there.
        if (c.thirdPerson) {
            othersSendVideo(2);
        } else if (confApp().user(kMe + 2)) {
            ASSERT_TRUE(sim::SimMeetingRoster::participantLeaves(layer(), kMe + 2));
        }
        confApp().confContext().flags().cameraControlAllowed = c.cameraControl;
        confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, c.viewOnly);
        advance(1.0);
        menu().setUserId(kNobody);
        item->rightMouseDown(*ui::Event::mouseEvent(ui::EventType::RightMouseDown, inside, window->windowNumber(), 1));
        item->rightMouseUp(*ui::Event::mouseEvent(ui::EventType::RightMouseUp, inside, window->windowNumber(), 1));
        EXPECT_EQ(menu().userId(), c.menu ? static_cast<int32_t>(item->userID()) : static_cast<int32_t>(kNobody));
        // The menu is cancelled in each round, so one opened by this case does not stay up for the
        // next.
        menu().cancelMenuEvent();
    }
}

TEST_F(VPConfVideoActiveFrameViewTest, TalkingLineNamesTheSpeakerOrNobody)
{
    auto line = VMActiveSpeakerTextView::create(ui::Rect(0, 0, 240, 60));
    // The text field starts 20 from the left and takes the rest of the 240 wide view, hence 220.
    // Nobody has spoken in this meeting, so the update below leaves the prefix with no name after
    // it.
    EXPECT_EQ(line->speakingTextField()->frame(), ui::Rect(20, 22, 220, 25));
    line->updateActiveSpeakerName();
    EXPECT_EQ(line->speakingTextField()->stringValue(), "Talking: ");

    const auto rounded = drawingOf(*line);
    line->setDisplayMode(1);
    const auto squared = drawingOf(*line);
    ASSERT_EQ(rounded.size(), 1u);
    ASSERT_EQ(squared.size(), 1u);
    // The two outlines are told apart by their number of path elements, because squaring corners
    // changes how many pieces the path has; no coordinates are compared.
    EXPECT_NE(rounded[0].path->elements().size(), squared[0].path->elements().size()) << "the top band squares the corners";
    line->cleanUp();
    EXPECT_EQ(line->speakingTextField(), nullptr);
}

TEST_F(VPConfVideoActiveFrameViewTest, TrackingViewFollowsThePointerAndRemakesItsRectangle)
{
    auto window = makeWindow(ui::Rect(0, 0, 400, 300));
    window->makeKeyAndOrderFront();
    auto view = VMConfTrackingBaseView::create(ui::Rect(0, 0, 100, 100));
    // The view already has a rectangle before it joins a window. The tag is kept so that the one
    // made on joining can be seen to be new, while the count of one area shows that the old one
    // was replaced and not added to.
    const long before = view->trackingTag();
    EXPECT_NE(before, 0);
    window->contentView()->addSubview(view);
    EXPECT_NE(view->trackingTag(), before) << "joining a window sets the rectangle up again";
    EXPECT_EQ(view->trackingAreas().size(), 1u);

    // The view covers 0 to 100 both ways at the window's origin, so the point 50, 50 lies in its
    // middle.
    sendMouse(window, ui::EventType::MouseMoved, { 50, 50 });
    EXPECT_TRUE(view->hovered());
    window->invalidateCursorRectsForView(view.get());
    EXPECT_FALSE(view->hovered()) << "a reset forgets the hover";
    EXPECT_EQ(view->trackingAreas().size(), 1u);

    // Leaving the window must drop the rectangle altogether: the tag goes back to 0, which stands
    // for none, and no tracking area remains.
    view->removeFromSuperview();
    EXPECT_EQ(view->trackingTag(), 0);
    EXPECT_TRUE(view->trackingAreas().empty());
}

} // namespace
} // namespace confui::test
