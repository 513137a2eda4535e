/*
 * Builds a window's title bar with its three buttons on first request, looks buttons up for
 * callers, and zooms the window to the screen's visible frame and back. Each button carries its
 * kind as its tag, which the lookup matches against, and its action leads to
 * performStandardButton, which picks the window method. Zooming rests on one optional saved frame.
 */
#include <array>

#include "ui/Button.h"
#include "ui/Screen.h"
#include "ui/View.h"
#include "ui/Window.h"

// The title bar's standard buttons and zooming.
namespace ui {

namespace {

struct StandardButtonLayout {
    WindowButton kind;
    double x;
    const char* selector;
};

// Left to right, as the title bar shows them; 14 x 16 points each.
constexpr std::array<StandardButtonLayout, 3> kStandardButtons { {
    { WindowButton::Close, 7, "performClose:" },
    { WindowButton::Miniaturize, 27, "performMiniaturize:" },
    { WindowButton::Zoom, 47, "performZoom:" },
} };

// Zoom falls to the default case and needs Resizable, the bit isZoomable also asks for.
bool standardButtonAllowed(WindowButton kind, uint32_t styleMask)
{
    switch (kind) {
    case WindowButton::Close:
        return styleMask & WindowStyle::Closable;
    case WindowButton::Miniaturize:
        return styleMask & WindowStyle::Miniaturizable;
    default:
        return styleMask & WindowStyle::Resizable;
    }
}

// What the button does until someone redirects it.
void performStandardButton(Window& window, WindowButton kind)
{
    if (kind == WindowButton::Close)
        window.performClose();
    else if (kind == WindowButton::Miniaturize)
        window.miniaturize();
    else if (window.collectionBehavior() & WindowCollectionBehavior::FullScreenPrimary)
        window.toggleFullScreen();
    else
        window.zoom();
}

} // namespace

// The title bar holds the buttons, so that a button's superview is the title
// bar and its window this window, as callers expect of them.
ViewRef Window::titleBarView() const
{
    if (m_titleBarView)
        return m_titleBarView;
    // Needs a window owned by a shared_ptr, since shared_from_this throws otherwise.
    auto me = std::const_pointer_cast<Window>(std::static_pointer_cast<const Window>(shared_from_this()));
    m_titleBarView = View::create(Rect(0, m_frame.size.height - kTitleBarHeight, m_frame.size.width, kTitleBarHeight));
    m_titleBarView->setAutoresizingMask(Autoresizing::WidthSizable | Autoresizing::MinYMargin);
    for (const StandardButtonLayout& layout : kStandardButtons) {
        auto button = Button::create(Rect(layout.x, 3, 14, 16));
        button->setTag(static_cast<int>(layout.kind));
        button->setBordered(false);
        const WindowButton kind = layout.kind;
        // The window owns the bar, and through it the buttons and their actions, so a strong
        // capture would be a cycle that keeps the window alive.
        std::weak_ptr<Window> weakWindow = me;
        button->setAction(
            [weakWindow, kind](Control&) {
                if (auto window = weakWindow.lock())
                    performStandardButton(*window, kind);
            },
            layout.selector);
        button->setTarget(me);
        m_titleBarView->addSubview(button);
    }
    // Runs after the buttons are added so that the recursion reaches them too.
    m_titleBarView->setWindowRecursively(me);
    return m_titleBarView;
}

std::shared_ptr<Button> Window::standardWindowButton(WindowButton kind) const
{
    if (!(m_styleMask & WindowStyle::Titled))
        return nullptr;
    for (const auto& view : titleBarView()->subviews()) {
        if (view->tag() != static_cast<int>(kind))
            continue;
        auto button = std::static_pointer_cast<Button>(view);
        // Set afresh at each lookup, so the button follows the current style mask and a caller's
        // own setEnabled lasts only until the next lookup.
        button->setEnabled(standardButtonAllowed(kind, m_styleMask));
        return button;
    }
    return nullptr;
}

void Window::zoom()
{
    if (!isZoomable())
        return;
    if (isZoomed()) {
        // Copied out first, because reset destroys the stored frame.
        const Rect before = *m_frameBeforeZoom;
        m_frameBeforeZoom.reset();
        setFrame(before, true);
        return;
    }
    if (auto shown = screen()) {
        m_frameBeforeZoom = m_frame;
        setFrame(shown->visibleFrame(), true);
    }
}

bool Window::isZoomed() const
{
    // A saved frame alone is not enough: a window moved after zooming no longer counts as zoomed,
    // and the next zoom() saves its new frame over the old one.
    auto shown = screen();
    return m_frameBeforeZoom && shown && m_frame == shown->visibleFrame();
}

bool Window::isZoomable() const
{
    return (m_styleMask & WindowStyle::Titled) && (m_styleMask & WindowStyle::Resizable) && !isFullScreen();
}

} // namespace ui
