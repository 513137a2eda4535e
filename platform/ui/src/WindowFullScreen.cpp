// The asynchronous full-screen transitions of a window.
#include "ui/Window.h"

#include <algorithm>

#include "base/Log.h"
#include "base/RunLoop.h"
#include "ui/Application.h"
#include "ui/Screen.h"
#include "ui/View.h"

namespace ui {

// Full screen -------------------------------------------------------------------

void Window::toggleFullScreen()
{
    // One transition at a time: a toggle during a running one is dropped, not queued.
    if (m_fullScreenTransition)
        return;
    bool entering = !isFullScreen();
    if (entering && (m_collectionBehavior & WindowCollectionBehavior::FullScreenNone)) {
        base::Log::info("ui", "toggleFullScreen on a window that cannot go full screen ignored");
        return;
    }
    m_fullScreenTransition = true;
    if (entering)
        tell(&WindowDelegate::windowWillEnterFullScreen, WindowNotification::WillEnterFullScreen);
    else
        tell(&WindowDelegate::windowWillExitFullScreen, WindowNotification::WillExitFullScreen);
    std::weak_ptr<Window> weak = self<Window>();
    // The change itself is left to the run loop, so toggleFullScreen returns after the "will"
    // message and before the frame changes. The weak pointer lets the window go away in between,
    // in which case nothing happens.
    base::RunLoop::main()->performAfterDelay(this, "finishFullScreenTransition", {}, 0, [weak, entering] {
        if (auto window = weak.lock())
            window->finishFullScreenTransition(entering);
    }, { base::kRunLoopCommonModes });
}

void Window::finishFullScreenTransition(bool entering)
{
    // Cleared first so that a delegate told of the result can toggle again at once.
    m_fullScreenTransition = false;
    auto s = screen() ? screen() : Screen::mainScreen();
    if (entering) {
        if (!s) {
            // Without a screen, neither the style nor the frame has been touched yet.
            tell(&WindowDelegate::windowDidFailToEnterFullScreen, nullptr);
            return;
        }
        // Saved for the way back: an 800 by 600 window that grows to 1920 by 1080 returns to 800
        // by 600 at its old origin.
        m_frameBeforeFullScreen = m_frame;
        Size size = s->frame().size;
        if (auto d = delegate())
            size = d->willUseFullScreenContentSize(*this, size);
        // Set before the frame changes, so code run by setFrame already sees the full-screen
        // style.
        m_styleMask |= WindowStyle::FullScreen;
        setFrame(Rect(s->frame().origin, size), true);
        tell(&WindowDelegate::windowDidEnterFullScreen, WindowNotification::DidEnterFullScreen);
    } else {
        m_styleMask &= ~WindowStyle::FullScreen;
        setFrame(m_frameBeforeFullScreen, true);
        tell(&WindowDelegate::windowDidExitFullScreen, WindowNotification::DidExitFullScreen);
    }
}

} // namespace ui
