/*
 * Moves and fades views or windows over time, driven by a repeating timer on the main run loop.
 * Each step turns the elapsed time into a progress from 0 to 1, bends it by the curve and applies
 * it to the targets; reaching 1 stops the timer and calls the end handler.
 */
#include "ui/ViewAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/RunLoop.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace ui {

namespace {

Rect interpolateFrame(const Rect& from, const Rect& to, double t)
{
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return Rect(mix(from.origin.x, to.origin.x), mix(from.origin.y, to.origin.y), mix(from.size.width, to.size.width),
                mix(from.size.height, to.size.height));
}

void setTargetFrame(const ViewAnimation::Target& target, const Rect& frame)
{
    if (target.view)
        target.view->setFrame(frame);
    else if (target.window)
        target.window->setFrame(frame, false);
}

void setTargetAlpha(const ViewAnimation::Target& target, double alpha)
{
    if (target.view)
        target.view->setAlphaValue(alpha);
    else if (target.window)
        target.window->setAlphaValue(alpha);
}

} // namespace

std::shared_ptr<ViewAnimation> ViewAnimation::create(std::vector<Target> targets)
{
    return std::shared_ptr<ViewAnimation>(new ViewAnimation(std::move(targets)));
}

void ViewAnimation::startAnimation()
{
    if (isAnimating())
        return;
    for (const auto& target : m_targets)
        if (target.effect == Effect::FadeIn && target.view && target.view->isHidden()) {
            // Made transparent before it is shown, so that it does not appear at its old alpha.
            target.view->setAlphaValue(0);
            target.view->setHidden(false);
        }
    auto* loop = base::RunLoop::main();
    m_start = loop->now();
    m_progress = 0;
    apply(0);
    // The animation holds the timer, so a strong capture would form a cycle and keep both alive.
    std::weak_ptr<ViewAnimation> weak = std::static_pointer_cast<ViewAnimation>(shared_from_this());
    m_timer = base::Timer::create(kFrameInterval, true, [weak](base::Timer&) {
        if (auto self = weak.lock())
            self->step();
    });
    loop->addTimer(m_timer, { base::kRunLoopCommonModes });
}

// Leaves the targets where they are and does not call the end handler; only finish does.
void ViewAnimation::stopAnimation()
{
    if (auto timer = std::exchange(m_timer, nullptr))
        timer->invalidate();
}

void ViewAnimation::step()
{
    const double elapsed = base::secondsFromTicks(base::RunLoop::main()->now() - m_start);
    // With a duration of 0.5 seconds, 0.2 elapsed gives 0.4. A duration of zero or less ends at
    // the first step.
    m_progress = m_duration <= 0 ? 1.0 : std::clamp(elapsed / m_duration, 0.0, 1.0);
    apply(curved(m_progress));
    if (m_progress >= 1.0)
        finish();
}

void ViewAnimation::apply(double t)
{
    for (const auto& target : m_targets) {
        if (target.startFrame && target.endFrame)
            setTargetFrame(target, interpolateFrame(*target.startFrame, *target.endFrame, t));
        if (target.effect == Effect::FadeIn)
            setTargetAlpha(target, t);
        else if (target.effect == Effect::FadeOut)
            setTargetAlpha(target, 1.0 - t);
    }
}

void ViewAnimation::finish()
{
    stopAnimation();
    for (const auto& target : m_targets)
        if (target.effect == Effect::FadeOut && target.view) {
            // Hidden first, then made opaque again, so that showing the view later needs no alpha
            // change.
            target.view->setHidden(true);
            target.view->setAlphaValue(1.0);
        }
    auto keep = shared_from_this();
    if (m_didEnd)
        m_didEnd(*this);
}

// Halfway, at 0.5, EaseIn gives 0.25, EaseOut 0.75 and the other two 0.5; each curve runs from 0
// to 1.
double ViewAnimation::curved(double p) const
{
    switch (m_curve) {
    case Curve::Linear:
        return p;
    case Curve::EaseIn:
        return p * p;
    case Curve::EaseOut:
        return p * (2 - p);
    case Curve::EaseInOut:
        break;
    }
    return 0.5 - 0.5 * std::cos(p * std::numbers::pi);
}

} // namespace ui
