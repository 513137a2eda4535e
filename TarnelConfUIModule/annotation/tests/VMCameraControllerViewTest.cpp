// The far-end camera pad on its own, steering a participant's camera through
// the meeting's simulated video interface: presses and holds on the manual
// clock, the keys, its geometry on a video view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "TNConfUI/CTNConfUI.h"
#include "annotation/VMCameraControllerView.h"
#include "base/RunLoop.h"
#include "business/IQorVideoAPI.h"
#include "confui/test/LiveMeetingTestSupport.h"
#include "core/MeetingManagers.h"
#include "ui/Event.h"
#include "ui/View.h"
#include "video/VPConfVideoActiveFrameViewController.h"

namespace confui::test {
namespace {

// One camera command as the video interface got it, with the milliseconds
// since the test's start on the manual clock.
struct SentCommand {
    int32_t command;
    int32_t parameter;
    int64_t atMs;
    // Equality covers the time as well, so comparing whole lists checks the timing to the
    // millisecond.
    bool operator==(const SentCommand&) const = default;
};

// GoogleTest finds this through the type's namespace and uses it to print readable entries when a
// comparison of lists fails.
std::ostream& operator<<(std::ostream& out, const SentCommand& sent)
{
    return out << "(" << sent.command << ", " << sent.parameter << " at " << sent.atMs << " ms)";
}

class VMCameraControllerViewTest : public LiveMeetingTest {
protected:
    static constexpr uint32_t kSteered = kMe + 1;

    void SetUp() override
    {
        LiveMeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        makeReady();
        pad = VMCameraControllerView::create();
        parent = ui::View::create(ui::Rect(0, 0, 640, 360));
        pad->showZoomButtons();
        pad->showControllerWithParentView(parent, kSteered);
        // Times are counted from here. A test that begins a second measurement clears sent and
        // sets start again, so that its times begin at 0 too.
        start = base::RunLoop::main()->now();
        // The listener captures the fixture itself, so it must be removed before the fixture goes
        // away, which TearDown does.
        listener = layer().calls().addListener([this](const sim::CallRecord& call) {
            // The listener is told of other calls too. They have to be left out before the cast
            // below, which throws when the stored type is not exactly this tuple.
            if (call.operation != "SendCameraControlCommand")
                return;
            const auto [command, user, parameter] = std::any_cast<std::tuple<int32_t, uint32_t, int32_t>>(call.values);
            EXPECT_EQ(user, kSteered);
            const double elapsed = base::secondsFromTicks(base::RunLoop::main()->now() - start);
            // Rounding to the nearest millisecond keeps small floating-point errors in the seconds
            // from turning 330 into 329.
            sent.push_back({ command, parameter, std::llround(elapsed * 1000) });
        });
    }
    void TearDown() override
    {
        // The listener goes first, so that commands sent while the pad is cleaned up are no longer
        // recorded.
        layer().calls().removeListener(listener);
        // The pad is null when SetUp returned early.
        if (pad)
            pad->cleanup();
        LiveMeetingTest::TearDown();
    }

    VMContinuousControlButton& button(VMCameraControllerView::Tag tag) { return *pad->button(tag); }
    // Tests hand this event straight to a button's handler, so the point plays no part in choosing
    // the button.
    static ui::EventRef mouse(ui::EventType type) { return ui::Event::mouseEvent(type, ui::Point(5, 5), 0, 1); }
    static ui::EventRef key(ui::EventType type, uint16_t code, ui::ModifierFlags flags = 0, bool repeat = false)
    {
        return ui::Event::keyEvent(type, code, "", flags, 0, repeat);
    }

    std::shared_ptr<VMCameraControllerView> pad;
    ui::ViewRef parent;
    base::TimeTicks start { 0 };
    sim::CallLog::ListenerId listener { 0 };
    std::vector<SentCommand> sent;
};

TEST_F(VMCameraControllerViewTest, HoldingAButtonSendsStartThenContinuesEvery330msThenStop)
{
    auto& up = button(VMCameraControllerView::Up);
    up.mouseDown(*mouse(ui::EventType::LeftMouseDown));
    // 0.2 s is shorter than the 330 ms interval, so the release comes before the first continue
    // command.
    advance(0.2);
    up.mouseUp(*mouse(ui::EventType::LeftMouseUp));
    // Command 15 starts a movement, 16 continues it and 17 stops it. The parameter gives the
    // direction, 48 for up.
    EXPECT_EQ(sent, (std::vector<SentCommand> { { 15, 48, 0 }, { 17, 48, 200 } })) << "a short click: start and stop";
    EXPECT_FALSE(up.isTimerRunning());

    sent.clear();
    start = base::RunLoop::main()->now();
    up.mouseDown(*mouse(ui::EventType::LeftMouseDown));
    advance(1.0);
    up.mouseUp(*mouse(ui::EventType::LeftMouseUp));
    advance(1.0);
    // Continues fall at 330, 660 and 990 ms. The next would be due at 1320, but the release at
    // 1000 ends the timer, and the extra second that passes afterwards adds nothing.
    EXPECT_EQ(sent, (std::vector<SentCommand> { { 15, 48, 0 }, { 16, 48, 330 }, { 16, 48, 660 }, { 16, 48, 990 }, { 17, 48, 1000 } }));
}

TEST_F(VMCameraControllerViewTest, ASecondPressWhileTimingStopsFirstAndTheVideoStoppingEndsHeldButtons)
{
    auto& left = button(VMCameraControllerView::Left);
    left.mouseDown(*mouse(ui::EventType::LeftMouseDown));
    // A second press with no release in between. The movement under way has to be stopped before a
    // new one starts, so the camera gets start, stop, start, all at 0 ms because the clock has not
    // moved.
    left.mouseDown(*mouse(ui::EventType::LeftMouseDown));
    EXPECT_EQ(sent, (std::vector<SentCommand> { { 15, 128, 0 }, { 17, 128, 0 }, { 15, 128, 0 } }));

    sent.clear();
    pad->hideController();
    EXPECT_TRUE(sent.empty()) << "hiding the pad does not end the press";
    // Unlike hiding the pad, this ends the press. The other buttons are not held and so send no
    // stop of their own.
    pad->superViewDidHidden();
    EXPECT_EQ(sent, (std::vector<SentCommand> { { 17, 128, 0 } })) << "one stop, for the held button only";
    // A timer still running would send continues at 330, 660 and 990 ms in this second.
    advance(1.0);
    EXPECT_EQ(sent.size(), 1u) << "the timer ended with the press";
}

TEST_F(VMCameraControllerViewTest, WithoutTheVideoInterfaceNothingIsSentAndTheTimerStillRuns)
{
    g_pConfUI->SetConfMgrAPI(nullptr);
    auto& right = button(VMCameraControllerView::Right);
    right.mouseDown(*mouse(ui::EventType::LeftMouseDown));
    // Long enough for one tick at 330 ms, which must cope with the missing interface and leave the
    // timer running.
    advance(0.5);
    EXPECT_TRUE(right.isTimerRunning());
    right.mouseUp(*mouse(ui::EventType::LeftMouseUp));
    EXPECT_TRUE(sent.empty());
}

TEST_F(VMCameraControllerViewTest, ArrowKeysStartContinueAndStopWithOrWithoutCommand)
{
    struct Case {
        uint16_t code;
        int32_t parameter;
    };
    // The key codes are those of the up, left, right and down arrows on a Mac keyboard. 48 and 128
    // are the same parameters that the Up and Left buttons send above.
    const Case cases[] = { { 126, 48 }, { 123, 128 }, { 124, 192 }, { 125, 32 } };
    for (const auto& c : cases) {
        for (ui::ModifierFlags flags : { ui::ModifierFlags(0), ui::Modifier::Command }) {
            SCOPED_TRACE(testing::Message() << "key " << c.code << " flags " << flags);
            sent.clear();
            pad->receiveEvent(*key(ui::EventType::KeyDown, c.code, flags));
            // The repeat flag is what turns a key-down into a continue. The keyboard's own repeats
            // take the place of the button timer, so all three commands come at 0 ms.
            pad->receiveEvent(*key(ui::EventType::KeyDown, c.code, flags, true));
            pad->receiveEvent(*key(ui::EventType::KeyUp, c.code, flags));
            EXPECT_EQ(sent, (std::vector<SentCommand> { { 15, c.parameter, 0 }, { 16, c.parameter, 0 }, { 17, c.parameter, 0 } }));
        }
    }
    // Tags 0 to 5 cover the four arrows and the two zoom buttons.
    for (long tag = 0; tag <= 5; ++tag)
        EXPECT_FALSE(pad->button(VMCameraControllerView::Tag(tag))->isTimerRunning()) << "keys never start the timer";
}

TEST_F(VMCameraControllerViewTest, ZoomKeysStartAtEachEventAndStopOnce200msAfterTheLast)
{
    pad->receiveEvent(*key(ui::EventType::KeyDown, 24, ui::Modifier::Command));
    advance(0.05);
    pad->receiveEvent(*key(ui::EventType::KeyUp, 24, ui::Modifier::Command));
    advance(1.0);
    // Both the key-down at 0 and the key-up at 50 send a start, and each puts the stop off again.
    // It comes once, at 50 + 200 = 250 ms.
    EXPECT_EQ(sent, (std::vector<SentCommand> { { 15, 12, 0 }, { 15, 12, 50 }, { 17, 12, 250 } }));

    sent.clear();
    start = base::RunLoop::main()->now();
    pad->hideZoomButtons();
    // The key events come at 0, 50 and 100 ms. These gaps are shorter than 200 ms, so no stop
    // falls between the presses. Six events give six starts, and the single stop follows at 100 +
    // 200 = 300 ms, seven commands in all.
    for (int press = 0; press < 3; ++press) {
        pad->receiveEvent(*key(ui::EventType::KeyDown, 27, ui::Modifier::Command));
        pad->receiveEvent(*key(ui::EventType::KeyUp, 27, ui::Modifier::Command));
        advance(0.05);
    }
    advance(1.0);
    ASSERT_EQ(sent.size(), 7u) << "hidden zoom buttons still zoom";
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const SentCommand& s) { return s.command == 15 && s.parameter == 8; }), 6);
    EXPECT_EQ(sent.back(), (SentCommand { 17, 8, 300 })) << "one stop 0.2 s after the last key";

    sent.clear();
    // Neither the key-up nor the key-down may start a zoom here, so there is no stop to wait for
    // either.
    pad->receiveEvent(*key(ui::EventType::KeyUp, 24));
    pad->receiveEvent(*key(ui::EventType::KeyDown, 24));
    advance(1.0);
    EXPECT_TRUE(sent.empty()) << "without Command the equals key is no zoom key";
}

TEST_F(VMCameraControllerViewTest, ThePadAndItsButtonsSitWhereTheyShould)
{
    struct Place {
        VMCameraControllerView::Tag tag;
        ui::Point origin;
    };
    // With the pad at this size the arrows sit 23 points from the centre image at (134, 42): Right
    // at 157, Left at 111, Up at 65 and Down at 19. The y axis points up, so ZoomIn at 54 is above
    // ZoomOut at 18.
    pad->setFrame(ui::Rect(0, 0, 200, 108));
    pad->relayoutUI();
    const Place places[] = { { VMCameraControllerView::ZoomIn, { 40, 54 } }, { VMCameraControllerView::ZoomOut, { 40, 18 } },
                             { VMCameraControllerView::Right, { 157, 42 } }, { VMCameraControllerView::Left, { 111, 42 } },
                             { VMCameraControllerView::Up, { 134, 65 } },     { VMCameraControllerView::Down, { 134, 19 } } };
    for (const auto& place : places)
        EXPECT_EQ(button(place.tag).frame().origin, place.origin) << "tag " << place.tag;
    EXPECT_EQ(pad->directionBkImage()->frame().origin, ui::Point(134, 42));

    struct Case {
        const char* name;
        ui::Size parent;
        bool zoom;
        ui::Rect frame;
    };
    // The pad keeps 20 points from the right and lower edges: 640 - 200 - 20 = 420, or 640 - 110 -
    // 20 = 510 without the zoom buttons. A parent too small in one direction centres it in that
    // direction alone: (230 - 200) / 2 = 15 across, and (100 - 108) / 2 = -4 up, where the pad
    // sticks out of the parent.
    const Case cases[] = {
        { "lower right with zoom", { 640, 360 }, true, { 420, 20, 200, 108 } },
        { "without zoom buttons", { 640, 360 }, false, { 510, 20, 110, 108 } },
        { "narrow parent: centred", { 230, 360 }, true, { 15, 20, 200, 108 } },
        { "low parent: centred", { 640, 100 }, true, { 420, -4, 200, 108 } },
    };
    for (const auto& c : cases) {
        // The zoom buttons decide the pad's width, so they are switched before the frame is asked
        // for.
        c.zoom ? pad->showZoomButtons() : pad->hideZoomButtons();
        EXPECT_EQ(pad->getControlRectFromParentRect(*ui::View::create(ui::Rect(ui::Point {}, c.parent))), c.frame) << c.name;
    }
}

TEST_F(VMCameraControllerViewTest, OverTheSpeakerVideoThePadSits56PointsUp)
{
    othersSendVideo(1);
    auto speaker = managers::activeVideoController();
    ASSERT_NE(speaker, nullptr);
    auto view = speaker->view();
    // The same size as the first case of the previous test, so the frames differ only in y: 56
    // here in place of 20.
    view->setFrameSize(ui::Size(640, 360));
    pad->showZoomButtons();
    EXPECT_EQ(pad->getControlRectFromParentRect(*view), ui::Rect(420, 56, 200, 108));
}

TEST_F(VMCameraControllerViewTest, TheMouseIsNeverInAHiddenPad)
{
    pad->hideController();
    EXPECT_FALSE(pad->isMouseInControllerView());
    // The size comes from the background image when that has a width, and is 200 by 108 otherwise.
    // The expectation makes the same choice, so the test holds with or without the image.
    EXPECT_EQ(pad->getInitControllerSize(), pad->bkImage() && pad->bkImage()->size().width > 0 ? pad->bkImage()->size() : ui::Size(200, 108));
}

} // namespace
} // namespace confui::test
