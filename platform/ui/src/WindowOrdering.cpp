// Where a window stands: its place in the order, key and main status,
// closing, miniaturising, child windows and sheets.
#include "ui/Window.h"

#include <algorithm>

#include "UnattendedAnswer.h"
#include "base/Log.h"
#include "base/RunLoop.h"
#include "ui/Application.h"
#include "ui/Screen.h"
#include "ui/UserPresence.h"
#include "ui/View.h"

namespace ui {

// Ordering and status ---------------------------------------------------------

void Window::orderFront() { orderWindow(WindowOrderingMode::Above, 0); }

void Window::orderBack() { orderWindow(WindowOrderingMode::Below, 0); }

void Window::orderFrontRegardless() { orderWindow(WindowOrderingMode::Above, 0); }

void Window::orderOut() { orderWindow(WindowOrderingMode::Out, 0); }

// The ordering methods above all end here. Ordering out takes the children down first; ordering in
// places the window, then its children relative to it, and the sheet last.
void Window::orderWindow(WindowOrderingMode mode, int relativeTo)
{
    auto* app = Application::sharedApplication();
    if (!app)
        return;
    auto keep = self<Window>();
    if (mode == WindowOrderingMode::Out) {
        if (!m_visible)
            return;
        // Works on a copy, since ordering a child out may change the list.
        for (const auto& child : std::vector<WindowRef>(m_childWindows)) {
            // Remembers which children were showing, so that one hidden on its own earlier does
            // not reappear with the parent.
            child->m_orderedOutWithParent = child->m_visible;
            child->orderOut();
        }
        app->removeFromScreen(this);
        return;
    }
    // Putting the window on screen ends its miniaturised state; deminiaturize() relies on this.
    m_miniaturized = false;
    // A sheet hangs where its parent puts it. A frame that stays is not set
    // again (a window may do more when its frame is set).
    if (const Rect constrained = constrainedFrame(m_frame); !isSheet() && constrained != m_frame)
        setFrame(constrained, false);
    app->placeWindow(keep, mode, relativeTo);
    // Filled in only when no living screen is recorded.
    if (!m_lastScreen.lock())
        m_lastScreen = screen();
    for (const auto& child : std::vector<WindowRef>(m_childWindows))
        if (child->m_visible || child->m_orderedOutWithParent) {
            // The mark is used up here; a later return needs a new order-out to set it.
            child->m_orderedOutWithParent = false;
            app->placeWindow(child, child->m_childPlace, m_windowNumber);
        }
    // Placed after the children, so the sheet is ordered directly above the window once they have
    // their places.
    if (m_attachedSheet)
        app->placeWindow(m_attachedSheet, WindowOrderingMode::Above, m_windowNumber);
}

void Window::makeKeyAndOrderFront()
{
    // Ordering comes first because main status requires a visible window.
    orderFront();
    makeKeyWindow();
}

void Window::makeKeyWindow()
{
    auto* app = Application::sharedApplication();
    if (!app || !canBecomeKeyWindow())
        return;
    app->setKeyWindow(self<Window>());
    // Key and main status are separate: a sheet can become key but not main, so the main window
    // stays as it was.
    if (canBecomeMainWindow())
        app->setMainWindow(self<Window>());
}

void Window::makeMainWindow()
{
    auto* app = Application::sharedApplication();
    if (app && canBecomeMainWindow())
        app->setMainWindow(self<Window>());
}

bool Window::isKeyWindow() const
{
    auto* app = Application::sharedApplication();
    return app && app->keyWindow().get() == this;
}

bool Window::isMainWindow() const
{
    auto* app = Application::sharedApplication();
    return app && app->mainWindow().get() == this;
}

bool Window::canBecomeKeyWindow() const
{
    // A window that is neither titled nor resizable cannot become key unless it is a sheet.
    return (m_styleMask & (WindowStyle::Titled | WindowStyle::Resizable)) != 0 || isSheet();
}

bool Window::canBecomeMainWindow() const
{
    return m_visible && (m_styleMask & (WindowStyle::Titled | WindowStyle::Resizable)) != 0 && !isSheet();
}

void Window::becomeKeyWindow()
{
    // The initial responder is used only when none is alive, so a window that regains key status
    // keeps its focus.
    if (m_firstResponder.expired())
        if (auto initial = initialFirstResponder())
            makeFirstResponder(initial);
    tell(&WindowDelegate::windowDidBecomeKey, WindowNotification::DidBecomeKey);
}

void Window::resignKeyWindow() { tell(&WindowDelegate::windowDidResignKey, WindowNotification::DidResignKey); }

void Window::becomeMainWindow() { tell(&WindowDelegate::windowDidBecomeMain, WindowNotification::DidBecomeMain); }

void Window::resignMainWindow() { tell(&WindowDelegate::windowDidResignMain, WindowNotification::DidResignMain); }

// Closing and miniaturising -----------------------------------------------------

void Window::close()
{
    // Set only for windows released when closed; others can be shown and closed again, with the
    // delegate told each time.
    if (m_closed)
        return;
    // Leaving the parent and the application may drop the last references, so the window holds
    // itself until the end.
    auto keep = self<Window>();
    tell(&WindowDelegate::windowWillClose, WindowNotification::WillClose);
    // The sheet ends before the window leaves the screen, and its completion handler receives
    // Abort.
    if (m_attachedSheet)
        endSheet(m_attachedSheet.get(), ModalResponseCode::Abort);
    orderOut();
    // The parent's list owns its children, so a closed child has to be taken out of it.
    if (auto parent = parentWindow())
        parent->removeChildWindow(this);
    if (m_releasedWhenClosed) {
        // The application lets go of a window that is released when closed.
        m_closed = true;
        if (auto* app = Application::sharedApplication())
            app->unregisterWindow(this);
    }
}

void Window::performClose()
{
    if (!(m_styleMask & WindowStyle::Closable)) {
        base::Log::info("ui", "performClose on a window without a close button ignored");
        return;
    }
    // The delegate can refuse here. A direct close() does not ask.
    if (auto d = delegate(); d && !d->windowShouldClose(*this))
        return;
    close();
}

void Window::miniaturize()
{
    if (m_miniaturized)
        return;
    auto keep = self<Window>();
    tell(&WindowDelegate::windowWillMiniaturize, WindowNotification::WillMiniaturize);
    orderOut();
    // Set after ordering out, so the flag is up by the time the delegate hears that the window is
    // miniaturised.
    m_miniaturized = true;
    tell(&WindowDelegate::windowDidMiniaturize, WindowNotification::DidMiniaturize);
}

void Window::deminiaturize()
{
    if (!m_miniaturized)
        return;
    auto keep = self<Window>();
    // Goes through orderWindow, which clears the flag and brings back the children that went out
    // with the window.
    makeKeyAndOrderFront();
    tell(&WindowDelegate::windowDidDeminiaturize, WindowNotification::DidDeminiaturize);
}

// Child windows and sheets -------------------------------------------------------

void Window::addChildWindow(const WindowRef& child, WindowOrderingMode place)
{
    // Out is no position relative to a parent, and a window cannot be its own child.
    if (!child || child.get() == this || place == WindowOrderingMode::Out)
        return;
    // A child has one parent at a time. Adding it again to the same parent moves it to the end of
    // the list.
    if (auto oldParent = child->parentWindow())
        oldParent->removeChildWindow(child.get());
    child->m_parentWindow = self<Window>();
    child->m_childPlace = place;
    m_childWindows.push_back(child);
    // A visible parent shows the child at once, even if it was hidden; otherwise the child keeps
    // its state until the parent is ordered in.
    if (m_visible)
        if (auto* app = Application::sharedApplication())
            app->placeWindow(child, place, m_windowNumber);
}

void Window::removeChildWindow(const Window* child)
{
    auto it = std::find_if(m_childWindows.begin(), m_childWindows.end(), [&](const WindowRef& w) { return w.get() == child; });
    if (it == m_childWindows.end())
        return;
    (*it)->m_parentWindow.reset();
    // The parent link is cleared before this, while the list still holds the child, since erasing
    // may destroy it.
    m_childWindows.erase(it);
}

void Window::beginSheet(const WindowRef& sheet, SheetHandler completion)
{
    if (!sheet || sheet.get() == this)
        return;
    // One sheet at a time. The refused call drops its completion handler without running it.
    if (m_attachedSheet) {
        base::Log::error("ui", "beginSheet while a sheet is attached ignored");
        return;
    }
    auto keep = self<Window>();
    tell(&WindowDelegate::windowWillBeginSheet, WindowNotification::WillBeginSheet);
    m_attachedSheet = sheet;
    m_sheetHandler = std::move(completion);
    sheet->m_sheetParent = keep;
    // The sheet hangs from the top of the content area, centred.
    Rect content = contentRectForFrameRect(m_frame);
    Rect frame = sheet->frame();
    // Y grows upwards, so the top of the sheet meets the top of the content. With a window at x
    // 100, 800 wide, content up to y 700 and a sheet of 400 by 250, the origin is (300, 450).
    sheet->setFrameOrigin({ m_frame.minX() + (m_frame.width() - frame.width()) / 2, content.maxY() - frame.height() });
    if (auto* app = Application::sharedApplication())
        app->placeWindow(sheet, WindowOrderingMode::Above, m_windowNumber);
    sheet->makeKeyWindow();
    // With nobody there to answer, the sheet is handed over to be answered when idle. The callback
    // holds weak pointers, so it keeps neither window alive, and it returns true only while this
    // same sheet is still attached.
    if (!UserPresence::isInteractive()) {
        std::weak_ptr<Window> parent = keep;
        std::weak_ptr<Window> asking = sheet;
        unattended::answerWhenIdle(sheet, [parent, asking] {
            auto window = parent.lock();
            return window && window->m_attachedSheet && window->m_attachedSheet == asking.lock();
        });
    }
}

void Window::endSheet(const Window* sheet, ModalResponse returnCode)
{
    // Ending a sheet that is not the attached one does nothing, so a second call for the same
    // sheet is harmless.
    if (!m_attachedSheet || m_attachedSheet.get() != sheet)
        return;
    auto keep = self<Window>();
    // Sheet and handler move into locals and the members are emptied before outside code runs. The
    // delegate or the handler can then begin a new sheet without this call wiping it.
    WindowRef ended = std::move(m_attachedSheet);
    SheetHandler handler = std::move(m_sheetHandler);
    m_attachedSheet.reset();
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly.
    m_sheetHandler = nullptr;
    ended->orderOut();
    ended->m_sheetParent.reset();
    tell(&WindowDelegate::windowDidEndSheet, WindowNotification::DidEndSheet);
    // Takes key status back only if no window holds it after the sheet has gone.
    if (auto* app = Application::sharedApplication(); app && m_visible && !app->keyWindow())
        makeKeyWindow();
    // Runs last, when the sheet is detached and the delegate has been told.
    if (handler)
        handler(returnCode);
}

} // namespace ui
