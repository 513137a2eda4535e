/*
 * Gives views and windows the interface of animated changes but sets each new value at once, with
 * no steps between. An Animator from forView or forWindow holds one target, and the setters pass
 * the value to whichever is present.
 */
#include "ui/Animator.h"

#include "base/RunLoop.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace ui {

Animator::Animator(ViewRef view, WindowRef window)
    : m_view(std::move(view))
    , m_window(std::move(window))
{
}

void Animator::runAnimationGroup(const std::function<void(Context&)>& changes, std::function<void()> completion)
{
    Context context;
    if (changes)
        changes(context);
    // The changes have already run by now. The completion is queued with no delay in the common
    // modes, so it runs from the main run loop after this call has returned, not inside it.
    auto* loop = base::RunLoop::main();
    if (completion && loop)
        loop->performAfterDelay(nullptr, "animationGroupCompletion", {}, 0, std::move(completion), { base::kRunLoopCommonModes });
}

Animator Animator::forView(const ViewRef& view) { return Animator(view, nullptr); }
Animator Animator::forWindow(const WindowRef& window) { return Animator(nullptr, window); }

void Animator::setFrame(const Rect& frame)
{
    if (m_view)
        m_view->setFrame(frame);
    if (m_window)
        m_window->setFrame(frame, true);
}

void Animator::setFrameOrigin(Point origin)
{
    if (m_view)
        m_view->setFrameOrigin(origin);
    if (m_window)
        m_window->setFrameOrigin(origin);
}

void Animator::setFrameSize(Size size)
{
    if (m_view)
        m_view->setFrameSize(size);
    // A window has its whole frame set here; keeping the origin leaves the lower left corner in
    // place while the size changes.
    if (m_window)
        m_window->setFrame(Rect(m_window->frame().origin, size), true);
}

void Animator::setAlphaValue(double alpha)
{
    if (m_view)
        m_view->setAlphaValue(alpha);
    if (m_window)
        m_window->setAlphaValue(alpha);
}

void Animator::setHidden(bool hidden)
{
    if (m_view)
        m_view->setHidden(hidden);
}

} // namespace ui
