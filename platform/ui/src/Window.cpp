/*
 * Runs a window without a real display: its frame and content layout, its screen, its first
 * responder and its drawing pass. A frame change is applied in full, content and child windows
 * included, before the delegate and then the notification observers hear of it. User moves and
 * resizes are limited first and then take the same path. The content view fills the frame below
 * the title bar and toolbar strip, and the window holds its first responder weakly, standing in
 * itself when there is none.
 */
#include "ui/Window.h"

#include <algorithm>

#include "base/Log.h"
#include "base/NotificationCenter.h"
#include "ui/Application.h"
#include "ui/Event.h"
#include "ui/Screen.h"
#include "ui/View.h"
#include "ui/ViewController.h"
#include "ui/WindowController.h"

namespace ui {

namespace {

// Content that fills the frame, or a full-screen window, leaves no height for a bar even when the
// style is titled.
bool hasTitleBar(uint32_t styleMask)
{
    return (styleMask & WindowStyle::Titled) && !(styleMask & WindowStyle::FullSizeContentView)
        && !(styleMask & WindowStyle::FullScreen);
}

} // namespace

WindowRef Window::create(const Rect& contentRect, uint32_t styleMask, bool defer)
{
    (void)defer; // a headless window has no backing store to defer
    return WindowRef(new Window(contentRect, styleMask));
}

Window::Window(const Rect& contentRect, uint32_t styleMask)
    : m_frame(frameRectForContentRect(contentRect, styleMask))
    , m_styleMask(styleMask)
{
    // Only the address is registered, so the destructor has to take it out again.
    if (auto* app = Application::sharedApplication())
        m_windowNumber = app->registerWindow(this);
}

ViewRef Window::makeDefaultContentView() const
{
    // Needs an owning shared pointer, which does not exist yet in the constructor; the default
    // view therefore cannot be made there.
    auto me = std::const_pointer_cast<Window>(std::static_pointer_cast<const Window>(shared_from_this()));
    auto view = View::create(Rect(Point {}, contentRectForFrameRect(m_frame).size));
    view->setAutoresizingMask(Autoresizing::WidthSizable | Autoresizing::HeightSizable);
    // Stored before the view learns of its window, so hooks that ask for the content view find
    // this one.
    m_contentView = view;
    m_hasContentView = true;
    view->setWindowRecursively(me);
    return view;
}

Window::~Window()
{
    base::RunLoop::main()->cancelPerforms(this);
    if (auto* app = Application::existingApplication())
        app->unregisterWindow(this);
}

Rect Window::frameRectForContentRect(const Rect& contentRect, uint32_t styleMask)
{
    Rect frame = contentRect;
    if (hasTitleBar(styleMask))
        frame.size.height += kTitleBarHeight;
    return frame;
}

// Only the height shrinks: y grows upwards, so the bar comes off the top and the origin stays. A
// frame lower than the bar gives zero height, not a negative one.
Rect Window::contentRectForFrameRect(const Rect& frameRect, uint32_t styleMask)
{
    Rect content = frameRect;
    if (hasTitleBar(styleMask))
        content.size.height = std::max(0.0, content.size.height - kTitleBarHeight);
    return content;
}

double Window::toolbarStripHeight() const { return m_toolbar && hasTitleBar(m_styleMask) ? kToolbarStripHeight : 0; }

Rect Window::frameRectForContentRect(const Rect& contentRect) const
{
    Rect frame = frameRectForContentRect(contentRect, m_styleMask);
    frame.size.height += toolbarStripHeight();
    return frame;
}

Rect Window::contentRectForFrameRect(const Rect& frameRect) const
{
    Rect content = contentRectForFrameRect(frameRect, m_styleMask);
    content.size.height = std::max(0.0, content.size.height - toolbarStripHeight());
    return content;
}

// Telling the delegate and the observers ---------------------------------------

void Window::tell(DelegateMethod method, const char* notification)
{
    // The delegate or an observer may let the window go, so it is held until both have been told.
    auto keep = self<Window>();
    if (auto d = delegate())
        ((*d).*method)(*this);
    if (auto* center = base::NotificationCenter::defaultCenter(); center && notification)
        center->post(notification, base::Value(keep));
}

// Geometry ------------------------------------------------------------------

void Window::setFrame(const Rect& frame, bool display, bool animate)
{
    (void)animate; // nothing animates headless: the frame is there at once
    Rect old = m_frame;
    // An unchanged frame tells nobody, though display is still honoured. A change of both size and
    // origin is told as a resize first, then as a move.
    if (frame != old) {
        auto keep = self<Window>();
        applyFrame(frame);
        if (old.size != frame.size)
            tell(&WindowDelegate::windowDidResize, WindowNotification::DidResize);
        if (old.origin != frame.origin)
            tell(&WindowDelegate::windowDidMove, WindowNotification::DidMove);
        noteScreenChange();
    }
    if (display)
        this->display();
}

void Window::applyFrame(const Rect& frame)
{
    // Taken before the frame is overwritten. A move from (100, 100) to (130, 90) shifts each child
    // window by 30 and -10, and their own children follow through the same path.
    double dx = frame.origin.x - m_frame.origin.x;
    double dy = frame.origin.y - m_frame.origin.y;
    bool resized = frame.size != m_frame.size;
    m_frame = frame;
    if (resized)
        lookChanged();
    layoutContentView();
    if (resized && m_visible)
        if (auto* app = Application::existingApplication())
            app->snapshotWindow(*this);
    if (dx != 0 || dy != 0)
        for (const auto& child : std::vector<WindowRef>(m_childWindows))
            child->setFrameOrigin({ child->frame().origin.x + dx, child->frame().origin.y + dy });
}

void Window::layoutContentView()
{
    if (m_contentView)
        m_contentView->setFrame(Rect(Point {}, contentRectForFrameRect(m_frame).size));
    layoutToolbarStrip();
}

void Window::noteScreenChange()
{
    auto now = screen();
    if (now == m_lastScreen.lock())
        return;
    // Only a change from one screen to another is told. Getting a first screen, leaving all
    // screens and coming back are recorded silently.
    bool hadScreen = !m_lastScreen.expired();
    m_lastScreen = now;
    if (hadScreen && now)
        tell(&WindowDelegate::windowDidChangeScreen, WindowNotification::DidChangeScreen);
}

void Window::setFrameOrigin(Point origin) { setFrame(Rect(origin, m_frame.size), false); }

void Window::setFrameTopLeftPoint(Point topLeft)
{
    setFrameOrigin({ topLeft.x, topLeft.y - m_frame.size.height });
}

void Window::setContentSize(Size size)
{
    Rect frame = frameRectForContentRect(Rect(m_frame.origin, size));
    // The top edge stays put: with the top at 500 and a new frame height of 300, the origin goes
    // to 200.
    frame.origin.y = m_frame.maxY() - frame.size.height;
    setFrame(frame, true);
}

void Window::center()
{
    auto s = screen() ? screen() : Screen::mainScreen();
    if (!s)
        return;
    const Rect& visible = s->visibleFrame();
    // The platform puts a centred window a little high: a third of the free
    // height above it, two thirds below.
    double x = visible.minX() + (visible.width() - m_frame.width()) / 2;
    // With 900 visible from 0 and a window 300 high, 600 are free; y becomes 400, leaving 200
    // above.
    double y = visible.minY() + (visible.height() - m_frame.height()) * 2 / 3;
    setFrameOrigin({ std::floor(x), std::floor(y) });
}

void Window::resizeByUser(Size frameSize)
{
    Size size = frameSize;
    if (auto d = delegate())
        size = d->windowWillResize(*this, size);
    // Applied after the delegate's answer, so the limits hold over it. The inner max keeps the
    // upper bound from falling below the lower one, which std::clamp requires.
    size.width = std::clamp(size.width, m_minSize.width, std::max(m_minSize.width, m_maxSize.width));
    size.height = std::clamp(size.height, m_minSize.height, std::max(m_minSize.height, m_maxSize.height));
    // The top-left corner stays where it is.
    setFrame(constrainedFrame(Rect(m_frame.origin.x, m_frame.maxY() - size.height, size.width, size.height)), true);
}

void Window::moveByUser(Point origin)
{
    // Binds only moves by the user; setFrame does not look at this flag.
    if (!m_movable)
        return;
    tell(&WindowDelegate::windowWillMove, WindowNotification::WillMove);
    setFrame(constrainedFrame(Rect(origin, m_frame.size)), false);
}

Rect Window::constrainFrameRect(const Rect& frame, const std::shared_ptr<Screen>& screen) const
{
    const auto shown = screen ? screen : this->screen();
    if (!shown || !(m_styleMask & WindowStyle::Titled) || isFullScreen())
        return frame;
    const Rect& visible = shown->visibleFrame();
    Rect constrained = frame;
    if ((m_styleMask & WindowStyle::Resizable) && constrained.height() > visible.height()) {
        // Cuts from the bottom and keeps the top, which the next step may lower. With 0 to 800
        // visible, a frame from 100 to 1100 first becomes 300 to 1100, then 0 to 800. The sides
        // and bottom are not checked.
        constrained.origin.y = constrained.maxY() - visible.height();
        constrained.size.height = visible.height();
    }
    if (constrained.maxY() > visible.maxY())
        constrained.origin.y -= constrained.maxY() - visible.maxY();
    return constrained;
}

Rect Window::constrainedFrame(const Rect& frame) const
{
    // The screen under the proposed frame counts, so a window can move to another screen; the
    // current one serves when the frame is on none.
    const auto onScreen = Screen::screenForRect(frame);
    return constrainFrameRect(frame, onScreen ? onScreen : screen());
}

std::shared_ptr<Screen> Window::screen() const { return Screen::screenForRect(m_frame); }

double Window::backingScaleFactor() const
{
    auto s = screen();
    if (!s)
        s = Screen::mainScreen();
    return s ? s->backingScaleFactor() : 1;
}

Rect Window::convertRectToScreen(const Rect& rect) const
{
    // Window coordinates start at the frame's lower-left corner, so the conversion is a plain
    // shift.
    return rectOffset(rect, m_frame.origin.x, m_frame.origin.y);
}

Rect Window::convertRectFromScreen(const Rect& rect) const
{
    return rectOffset(rect, -m_frame.origin.x, -m_frame.origin.y);
}

Point Window::convertPointToScreen(Point p) const { return { p.x + m_frame.origin.x, p.y + m_frame.origin.y }; }

Point Window::convertPointFromScreen(Point p) const { return { p.x - m_frame.origin.x, p.y - m_frame.origin.y }; }

Point Window::mouseLocationOutsideOfEventStream() const { return convertPointFromScreen(Event::mouseLocation()); }

void Window::setStyleMask(uint32_t styleMask)
{
    m_styleMask = styleMask;
    lookChanged();
    // The frame stays the same, but a title bar that comes or goes changes the height left for the
    // content.
    layoutContentView();
}

void Window::setLevel(int level)
{
    if (level == m_level)
        return;
    m_level = level;
    // The window moves to the front of its new level.
    if (m_visible)
        if (auto* app = Application::sharedApplication())
            app->placeWindow(self<Window>(), WindowOrderingMode::Above, 0);
}

// First responder and content -------------------------------------------------

ResponderRef Window::firstResponder() const
{
    if (auto responder = m_firstResponder.lock())
        return responder;
    // The window itself stands in when no responder is set or the last one is gone, so callers
    // always get one.
    return std::const_pointer_cast<Window>(std::static_pointer_cast<const Window>(shared_from_this()));
}

bool Window::makeFirstResponder(const ResponderRef& responder)
{
    auto current = firstResponder();
    if (responder == current)
        return true;
    if (responder && responder.get() != this) {
        // These refusals come before the current responder is asked to resign, so a failed request
        // changes nothing. A null responder means the window itself.
        auto view = std::dynamic_pointer_cast<View>(responder);
        if (view && view->window().get() != this)
            return false;
        if (!responder->acceptsFirstResponder())
            return false;
    }
    if (!current->resignFirstResponder())
        return false;
    // Cleared before the new responder is asked, so during that call the window is the first
    // responder.
    m_firstResponder.reset();
    // A responder that refuses leaves the window as first responder; the
    // platform still answers true then.
    if (responder && responder.get() != this && responder->becomeFirstResponder())
        m_firstResponder = responder;
    if (auto now = firstResponder(); now != current)
        m_firstResponderObservers.notify(now);
    return true;
}

void Window::addFirstResponderObserver(const std::shared_ptr<const void>& observer, FirstResponderObserver callback)
{
    m_firstResponderObservers.add(observer, std::move(callback));
}

void Window::removeFirstResponderObserver(const void* observer) { m_firstResponderObservers.remove(observer); }

// Called on hiding, detaching and a change of content view. The weak links alone would not do, as
// the view may live on elsewhere. The responder is dropped without being asked to resign.
void Window::viewWillLeave(const View& view)
{
    auto responder = std::dynamic_pointer_cast<View>(m_firstResponder.lock());
    if (responder && responder->isDescendantOf(&view))
        m_firstResponder.reset();
    auto down = m_mouseDownView.lock();
    if (down && down->isDescendantOf(&view))
        m_mouseDownView.reset();
}

void Window::setContentView(const ViewRef& view)
{
    m_hasContentView = true;
    if (view == m_contentView)
        return;
    if (m_contentView) {
        // The old view must leave while it is still in this window, or its responder would remain
        // set.
        viewWillLeave(*m_contentView);
        m_contentView->setWindowRecursively(nullptr);
    }
    m_contentView = view;
    lookChanged();
    if (!view)
        return;
    // The new view may sit in another tree. It gets its final size before the window, so the
    // window hooks see the right frame.
    view->removeFromSuperview();
    view->setFrame(Rect(Point {}, contentRectForFrameRect(m_frame).size));
    view->setWindowRecursively(self<Window>());
}

void Window::setContentViewController(const std::shared_ptr<ViewController>& controller)
{
    m_contentViewController = controller;
    // A null controller leaves the present content view in place.
    if (controller)
        setContentView(controller->view());
}

void Window::setWindowController(const std::shared_ptr<WindowController>& controller)
{
    m_windowController = controller;
}

ResponderRef Window::nextResponder() const
{
    if (auto next = Responder::nextResponder())
        return next;
    return m_windowController.lock();
}

// Drawing ----------------------------------------------------------------------

void Window::display()
{
    if (m_contentView)
        m_contentView->display();
    m_viewsNeedDisplay = false;
}

void Window::displayIfNeeded()
{
    if (!m_viewsNeedDisplay)
        return;
    // Cleared before drawing, so that a view marked during the pass sets it again for the next
    // one.
    m_viewsNeedDisplay = false;
    if (m_contentView)
        m_contentView->displayIfNeeded();
}

} // namespace ui
