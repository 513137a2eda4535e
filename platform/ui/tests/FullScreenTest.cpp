/*
 * Walks a window into and out of full screen and checks that its state changes only when the run
 * loop finishes the transition. Toggling announces the change at once and leaves the rest as
 * pending work; running that work resizes the window, flips the state and sends the closing call.
 * Delegate calls and notifications are compared as whole lists, so their order matters as well as
 * their presence.
 */
#include "WindowTestSupport.h"
#include "ui/View.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

using test::namesWithPrefix;
using test::RecordingWindowDelegate;
using Names = std::vector<std::string>;

class FullScreenTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        window = makeWindow(Rect(100, 100, 400, 300));
        window->setCollectionBehavior(WindowCollectionBehavior::FullScreenPrimary);
        window->makeKeyAndOrderFront();
        delegate = std::make_shared<RecordingWindowDelegate>();
        // Set after the window has become key, so the calls from that step do not land in the
        // recorded list.
        window->setDelegate(delegate);
    }

    // Held by the fixture so that a test can let go of it in the middle of a transition.
    WindowRef window;
    std::shared_ptr<RecordingWindowDelegate> delegate;
};

TEST_F(FullScreenTest, StateChangesOnlyWhenTheTransitionFinishes)
{
    // Made after the set-up, so it records only what this test causes.
    base::test::NotificationRecorder notes;
    Rect normalFrame = window->frame();
    window->toggleFullScreen();
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_TRUE(window->isInFullScreenTransition());
    EXPECT_EQ(delegate->calls, (Names { "willEnterFullScreen" }));

    // A toggle during the transition is ignored.
    window->toggleFullScreen();
    runLoop().runPending();
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_FALSE(window->isInFullScreenTransition());
    EXPECT_EQ(window->frame(), Rect(0, 0, 1440, 900));
    EXPECT_EQ(window->contentView()->frame().size, (Size { 1440, 900 }));
    EXPECT_EQ(delegate->calls, (Names { "willEnterFullScreen", "didResize", "didMove", "didEnterFullScreen" }));

    window->toggleFullScreen();
    // Leaving is delayed in the same way: until the run loop turns, the window still counts as
    // full screen.
    EXPECT_TRUE(window->isFullScreen());
    runLoop().runPending();
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_EQ(window->frame(), normalFrame);
    EXPECT_EQ(namesWithPrefix(notes, "NSWindow"),
              (Names { "NSWindowWillEnterFullScreenNotification", "NSWindowDidResizeNotification",
                       "NSWindowDidMoveNotification", "NSWindowDidEnterFullScreenNotification",
                       "NSWindowWillExitFullScreenNotification", "NSWindowDidResizeNotification",
                       "NSWindowDidMoveNotification", "NSWindowDidExitFullScreenNotification" }));
}

TEST_F(FullScreenTest, TransitionFinishesDuringAModalSessionToo)
{
    window->toggleFullScreen();
    // Runs only work scheduled for the modal mode; a transition tied to the default mode would
    // hang while a modal panel is up.
    runLoop().runPending(base::kModalPanelRunLoopMode);
    EXPECT_TRUE(window->isFullScreen());
}

TEST_F(FullScreenTest, WindowThatCannotGoFullScreenStaysAsItIs)
{
    window->setCollectionBehavior(WindowCollectionBehavior::FullScreenNone);
    window->toggleFullScreen();
    runLoop().runPending();
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_TRUE(delegate->calls.empty());
}

TEST_F(FullScreenTest, WindowReleasedDuringTheTransitionIsNotTouched)
{
    window->toggleFullScreen();
    window->orderOut();
    // The finishing step is still queued when the test drops its reference. Only the calls from
    // toggling and ordering out may appear, with no resize and no "did enter".
    window.reset();
    runLoop().runPending();
    EXPECT_EQ(delegate->calls, (Names { "willEnterFullScreen", "didResignKey", "didResignMain" }));
}

} // namespace
} // namespace ui
