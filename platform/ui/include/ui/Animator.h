#pragma once

#include <functional>
#include <memory>

#include "ui/Forward.h"
#include "ui/Geometry.h"

namespace ui {

// Animation of views and windows. The headless window system has nothing to
// show between the start and the end of an animation, so every change lands
// at once; what stays asynchronous is the group's completion, which runs on
// the next pass of the main run loop (in every mode), after the code that
// started the group has returned, as it would once an animation ended.
class Animator {
public:
    // The settings of the group being built; kept for callers that set them.
    struct Context {
        double duration { 0.25 };
        bool allowsImplicitAnimation { false };
    };

    static void runAnimationGroup(const std::function<void(Context&)>& changes, std::function<void()> completion = nullptr);

    // The animating proxy of a view or a window: its setters change the
    // target at once. A proxy of nothing changes nothing.
    static Animator forView(const ViewRef& view);
    static Animator forWindow(const WindowRef& window);

    void setFrame(const Rect& frame);
    void setFrameOrigin(Point origin);
    void setFrameSize(Size size);
    void setAlphaValue(double alpha);
    void setHidden(bool hidden); // views only

private:
    Animator(ViewRef view, WindowRef window);

    ViewRef m_view;
    WindowRef m_window;
};

} // namespace ui
