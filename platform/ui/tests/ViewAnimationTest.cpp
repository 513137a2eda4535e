/*
 * Runs fades and a window move and reads back what they leave: alpha and hidden state for a view,
 * the frame for a window. The fixture's fade() builds a 0.3 second linear animation whose end
 * handler counts into m_ends, which is how a test tells a finished animation from a stopped one. A
 * test starts the animation, steps time with advance() and checks the state between steps.
 */
#include "ui/ViewAnimation.h"

#include <gtest/gtest.h>

#include "ui/View.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class ViewAnimationTest : public test::UITest {
protected:
    std::shared_ptr<ViewAnimation> fade(const ViewRef& view, ViewAnimation::Effect effect)
    {
        auto animation = ViewAnimation::create({ { view, nullptr, effect, std::nullopt, std::nullopt } });
        animation->setDuration(0.3);
        animation->setAnimationCurve(ViewAnimation::Curve::Linear);
        // The handler writes to the fixture through this, so the animation must not end after the
        // fixture is gone.
        animation->setDidEnd([this](ViewAnimation&) { ++m_ends; });
        return animation;
    }
    int m_ends { 0 };
};

TEST_F(ViewAnimationTest, AFadeInShowsTheViewAndEndsOnTheClock)
{
    auto view = View::create(Rect(0, 0, 10, 10));
    view->setHidden(true);
    auto animation = fade(view, ViewAnimation::Effect::FadeIn);
    animation->startAnimation();
    EXPECT_FALSE(view->isHidden());
    // Starting already unhides the view, at alpha 0, so it does not flash up fully opaque before
    // the first step.
    EXPECT_EQ(view->alphaValue(), 0.0);
    EXPECT_TRUE(animation->isAnimating());

    advance(0.15);
    // 0.15 of 0.3 seconds on a linear curve is one half. The tolerance of 0.12 equals 0.036
    // seconds of the fade, so the last step need not fall exactly on the half.
    EXPECT_NEAR(view->alphaValue(), 0.5, 0.12);
    EXPECT_EQ(m_ends, 0);
    // Brings the total to 0.35 seconds, past the duration of 0.3.
    advance(0.2);
    EXPECT_EQ(m_ends, 1);
    EXPECT_FALSE(animation->isAnimating());
    EXPECT_EQ(view->alphaValue(), 1.0);
    advance(1.0);
    EXPECT_EQ(m_ends, 1) << "ends once";
}

TEST_F(ViewAnimationTest, AFadeOutHidesAtTheEndWithFullOpacity)
{
    auto view = View::create(Rect(0, 0, 10, 10));
    auto animation = fade(view, ViewAnimation::Effect::FadeOut);
    animation->startAnimation();
    advance(0.1);
    EXPECT_FALSE(view->isHidden());
    EXPECT_LT(view->alphaValue(), 1.0);
    advance(0.3);
    EXPECT_TRUE(view->isHidden());
    // Hiding takes over from transparency at the end: alpha goes back to 1, so a later
    // setHidden(false) shows the view at full strength.
    EXPECT_EQ(view->alphaValue(), 1.0);
    EXPECT_EQ(m_ends, 1);
}

TEST_F(ViewAnimationTest, AStoppedAnimationStaysWhereItIsWithoutItsEnd)
{
    auto view = View::create(Rect(0, 0, 10, 10));
    auto animation = fade(view, ViewAnimation::Effect::FadeOut);
    animation->startAnimation();
    advance(0.1);
    animation->stopAnimation();
    // Taken after the stop and compared with itself later, so the test does not depend on which
    // step of the fade came last.
    const double alpha = view->alphaValue();
    advance(1.0);
    EXPECT_FALSE(animation->isAnimating());
    EXPECT_EQ(view->alphaValue(), alpha);
    EXPECT_FALSE(view->isHidden());
    EXPECT_EQ(m_ends, 0);
}

TEST_F(ViewAnimationTest, AWindowMovesFromItsStartToItsEndFrame)
{
    auto window = makeWindow();
    const Rect from(100, 100, 200, 100);
    const Rect to(150, 150, 400, 300);
    auto animation = ViewAnimation::create({ { nullptr, window, ViewAnimation::Effect::None, from, to } });
    animation->setDuration(1.0);
    animation->startAnimation();
    // The start frame is applied by startAnimation() itself, before time moves at all.
    EXPECT_EQ(window->frame(), from);
    advance(1.1);
    EXPECT_EQ(window->frame(), to);
}

TEST_F(ViewAnimationTest, ReleasingTheAnimationEndsItsTimer)
{
    auto view = View::create(Rect(0, 0, 10, 10));
    {
        auto animation = fade(view, ViewAnimation::Effect::FadeOut);
        animation->startAnimation();
        animation->stopAnimation();
    }
    advance(1.0);
    EXPECT_EQ(m_ends, 0);
    EXPECT_FALSE(view->isHidden());
}

} // namespace
} // namespace ui
