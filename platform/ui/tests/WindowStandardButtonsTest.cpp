/*
 * Exercises the close, minimise and zoom buttons that a titled window puts in its title bar. The
 * fixture shows one standard window with a recording delegate, and the tests fetch buttons by kind
 * and click them with performClick. The results are read from the window's state or from the
 * delegate's list of calls. The last tests cover the link from button to window: its action can be
 * replaced and sent by hand, and it does not keep the window alive.
 */
#include "WindowTestSupport.h"
#include "ui/Button.h"
#include "ui/View.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

using test::RecordingWindowDelegate;

class WindowStandardButtonsTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        window = makeWindow(Rect(100, 100, 400, 300));
        window->makeKeyAndOrderFront();
        delegate = std::make_shared<RecordingWindowDelegate>();
        // Set after the window is shown, so the recorded calls do not include those made while it
        // became key.
        window->setDelegate(delegate);
    }

    WindowRef window;
    std::shared_ptr<RecordingWindowDelegate> delegate;
};

TEST_F(WindowStandardButtonsTest, ATitledWindowHasItsThreeButtonsInItsTitleBarAndNoOthers)
{
    auto close = window->standardWindowButton(WindowButton::Close);
    auto minimise = window->standardWindowButton(WindowButton::Miniaturize);
    auto zoom = window->standardWindowButton(WindowButton::Zoom);
    ASSERT_TRUE(close && minimise && zoom);
    EXPECT_EQ(window->standardWindowButton(WindowButton::Close), close) << "the same button every time";
    EXPECT_EQ(close->superview(), minimise->superview());
    // The buttons share a parent that belongs to the window but is not its content view, so
    // replacing or searching the content does not touch them.
    EXPECT_NE(close->superview(), window->contentView());
    EXPECT_EQ(close->window(), window);
    EXPECT_EQ(close->superview()->window(), window);
    EXPECT_EQ(window->standardWindowButton(WindowButton::FullScreen), nullptr);
    EXPECT_EQ(window->standardWindowButton(WindowButton::Toolbar), nullptr);

    auto borderless = makeWindow(Rect(0, 0, 100, 100), WindowStyle::Borderless);
    EXPECT_EQ(borderless->standardWindowButton(WindowButton::Close), nullptr);
}

TEST_F(WindowStandardButtonsTest, EachButtonIsEnabledOnlyWhileTheStyleAllowsWhatItDoes)
{
    struct Case {
        uint32_t style;
        bool close, minimise, zoom;
    };
    // Close follows Closable, minimise follows Miniaturizable and zoom follows Resizable. A style
    // without the flag leaves the button in place but disabled, as the plain Titled row shows.
    const Case cases[] = {
        { kStandardStyle, true, true, true },
        { WindowStyle::Titled, false, false, false },
        { WindowStyle::Titled | WindowStyle::Closable, true, false, false },
        { WindowStyle::Titled | WindowStyle::Miniaturizable | WindowStyle::Resizable, false, true, true },
    };
    for (const Case& c : cases) {
        window->setStyleMask(c.style);
        // Fetched again for each style, so the check does not depend on a button taken before the
        // mask changed.
        EXPECT_EQ(window->standardWindowButton(WindowButton::Close)->isEnabled(), c.close) << c.style;
        EXPECT_EQ(window->standardWindowButton(WindowButton::Miniaturize)->isEnabled(), c.minimise) << c.style;
        EXPECT_EQ(window->standardWindowButton(WindowButton::Zoom)->isEnabled(), c.zoom) << c.style;
    }
}

TEST_F(WindowStandardButtonsTest, CloseAsksTheDelegateAndMinimiseMiniaturizes)
{
    delegate->shouldClose = false;
    window->standardWindowButton(WindowButton::Close)->performClick();
    EXPECT_TRUE(window->isVisible()) << "the delegate refused";
    EXPECT_EQ(delegate->calls.back(), "shouldClose");

    window->standardWindowButton(WindowButton::Miniaturize)->performClick();
    EXPECT_TRUE(window->isMiniaturized());
}

TEST_F(WindowStandardButtonsTest, ZoomTogglesFullScreenForAFullScreenWindowElseFillsTheScreen)
{
    // The second click must bring back this frame, so it is saved before the first.
    const Rect normal = window->frame();
    window->standardWindowButton(WindowButton::Zoom)->performClick();
    EXPECT_TRUE(window->isZoomed());
    EXPECT_EQ(window->frame(), window->screen()->visibleFrame());
    window->standardWindowButton(WindowButton::Zoom)->performClick();
    EXPECT_FALSE(window->isZoomed());
    EXPECT_EQ(window->frame(), normal);

    // The window is unzoomed again by now, so isZoomed() staying false shows that this click took
    // the full screen path. No pass is run, which leaves the transition under way.
    window->setCollectionBehavior(WindowCollectionBehavior::FullScreenPrimary);
    window->standardWindowButton(WindowButton::Zoom)->performClick();
    EXPECT_TRUE(window->isInFullScreenTransition());
    EXPECT_FALSE(window->isZoomed());
}

// A window can take its buttons over and later give the saved action back.
TEST_F(WindowStandardButtonsTest, ARedirectedButtonSendsItsNewActionAndTheOldOneCanBePutBack)
{
    auto minimise = window->standardWindowButton(WindowButton::Miniaturize);
    // Held by value, so the setAction call below cannot change it.
    const Control::Action saved = minimise->targetAction();
    EXPECT_EQ(minimise->action(), "performMiniaturize:");
    EXPECT_EQ(minimise->target(), window);

    int clicks = 0;
    minimise->setAction([&clicks](Control&) { ++clicks; }, "onMinimise:");
    minimise->performClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(window->isMiniaturized());

    // Sends the saved action with the button as sender while the button itself still carries the
    // new one; the window is minimised without a click.
    saved.send(*minimise);
    EXPECT_TRUE(window->isMiniaturized());
}

TEST_F(WindowStandardButtonsTest, TheButtonsDoNotKeepTheirWindowAndDoNothingOnceItIsGone)
{
    auto other = makeWindow(Rect(0, 0, 200, 200));
    auto close = other->standardWindowButton(WindowButton::Close);
    // The test holds the only lasting strong reference, so reset() ends the window, while the
    // button lives on through close. Its click then has to find the target gone.
    std::weak_ptr<Window> weak = other;
    other.reset();
    EXPECT_TRUE(weak.expired());
    close->performClick();
    EXPECT_FALSE(close->targetAction().canSend());
}

} // namespace
} // namespace ui
