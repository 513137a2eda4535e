#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/Object.h"
#include "base/Timer.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

namespace ui {

// A timed animation of views and windows on the main run loop's clock: each
// target fades in or out and/or moves from a start frame to an end frame
// over the duration. A fade-in shows a hidden view first; a fade-out hides
// the view at the end and gives it back its full opacity. It runs in the
// common modes (non-blocking); `didEnd` runs once when it reaches its end, not
// when it is stopped. Main thread only.
class ViewAnimation final : public base::Object {
public:
    enum class Effect { None, FadeIn, FadeOut };
    enum class Curve { EaseInOut, EaseIn, EaseOut, Linear };

    // One target: a view or a window.
    struct Target {
        ViewRef view;
        WindowRef window;
        Effect effect { Effect::None };
        std::optional<Rect> startFrame;
        std::optional<Rect> endFrame;
    };

    // The time between two steps of a running animation.
    static constexpr double kFrameInterval = 1.0 / 30.0;

    static std::shared_ptr<ViewAnimation> create(std::vector<Target> targets);
    ~ViewAnimation() override { stopAnimation(); }

    const std::vector<Target>& viewAnimations() const { return m_targets; }
    double duration() const { return m_duration; }
    void setDuration(double seconds) { m_duration = seconds; }
    Curve animationCurve() const { return m_curve; }
    void setAnimationCurve(Curve curve) { m_curve = curve; }
    void setDidEnd(std::function<void(ViewAnimation&)> didEnd) { m_didEnd = std::move(didEnd); }

    void startAnimation();
    // Leaves the targets where they are now; didEnd does not run.
    void stopAnimation();
    bool isAnimating() const { return m_timer != nullptr; }
    // 0 to 1 of the way through.
    double currentProgress() const { return m_progress; }

private:
    explicit ViewAnimation(std::vector<Target> targets) : m_targets(std::move(targets)) { }
    void step();
    void apply(double progress);
    void finish();
    double curved(double progress) const;

    std::vector<Target> m_targets;
    double m_duration { 0.5 };
    Curve m_curve { Curve::EaseInOut };
    std::function<void(ViewAnimation&)> m_didEnd;
    std::shared_ptr<base::Timer> m_timer;
    base::TimeTicks m_start { 0 };
    double m_progress { 0 };
};

} // namespace ui
