/*
 * Checks that changes made through animator proxies take effect immediately, whatever duration is
 * set, while the group's completion waits for a pass of the run loop. Proxies are tried on views,
 * on windows and on null, inside a group and outside one.
 */
#include "ui/Animator.h"

#include <gtest/gtest.h>

#include "ui/View.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class AnimatorTest : public test::UITest { };

TEST_F(AnimatorTest, ChangesLandAtOnceAndTheCompletionRunsOnTheNextPass)
{
    auto view = View::create(Rect(0, 0, 10, 10));
    auto window = makeWindow();
    int completions = 0;
    Animator::runAnimationGroup(
        [&](Animator::Context& context) {
            context.duration = 0.5;
            Animator::forView(view).setFrame(Rect(5, 5, 20, 30));
            Animator::forView(view).setAlphaValue(0.5);
            Animator::forWindow(window).setAlphaValue(0);
            Animator::forWindow(window).setFrameOrigin({ 50, 60 });
            // Checked inside the group, where the duration of 0.5 is already set: the view has its
            // final frame.
            EXPECT_EQ(view->frame(), Rect(5, 5, 20, 30)) << "no frame in between";
        },
        [&] { ++completions; });
    EXPECT_DOUBLE_EQ(view->alphaValue(), 0.5);
    EXPECT_DOUBLE_EQ(window->alphaValue(), 0);
    EXPECT_EQ(window->frame().origin, (Point { 50, 60 }));
    EXPECT_EQ(completions, 0) << "the completion waits for the caller to return";
    advance(0);
    // More time than the duration passes here, so a second completion at the animation's end would
    // be counted.
    advance(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimatorTest, CompletionAlsoRunsWhileAModalPanelRuns)
{
    int completions = 0;
    // A group without a changes function is allowed and still completes.
    Animator::runAnimationGroup(nullptr, [&] { ++completions; });
    // Only the modal panel mode runs here; a completion scheduled for the default mode alone would
    // stay pending.
    runLoop().runPending(base::kModalPanelRunLoopMode);
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimatorTest, ProxyOfNothingChangesNothingAndAWindowIgnoresHiding)
{
    auto window = makeWindow();
    window->makeKeyAndOrderFront();
    // Taken after the window is on screen, to compare with once the group is done.
    const Rect frame = window->frame();
    int completions = 0;
    Animator::runAnimationGroup(
        [&](Animator::Context&) {
            Animator::forView(nullptr).setFrame(Rect(0, 0, 1, 1));
            Animator::forWindow(nullptr).setAlphaValue(0.3);
            Animator::forView(nullptr).setHidden(true);
            Animator::forWindow(window).setHidden(true);
        },
        [&] { ++completions; });
    advance(0);
    EXPECT_EQ(completions, 1) << "a group of changes to nothing still completes";
    EXPECT_TRUE(window->isVisible()) << "hiding is for views only";
    EXPECT_EQ(window->frame(), frame);
    EXPECT_DOUBLE_EQ(window->alphaValue(), 1);
}

TEST_F(AnimatorTest, ViewAnimatorHidesAndResizes)
{
    auto view = View::create(Rect(1, 2, 10, 10));
    Animator::forView(view).setFrameSize({ 40, 50 });
    Animator::forView(view).setHidden(true);
    // Only the size changes; the origin (1, 2) stays.
    EXPECT_EQ(view->frame(), Rect(1, 2, 40, 50));
    EXPECT_TRUE(view->isHidden());
}

} // namespace
} // namespace ui
