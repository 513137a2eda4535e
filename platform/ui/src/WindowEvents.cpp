// How a window hands the events the application sends it to its views.
#include <functional>

#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Event.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace ui {

namespace {

bool isMouseDown(EventType type)
{
    return type == EventType::LeftMouseDown || type == EventType::RightMouseDown || type == EventType::OtherMouseDown;
}

bool isDragOrUp(EventType type)
{
    switch (type) {
    case EventType::LeftMouseUp:
    case EventType::LeftMouseDragged:
    case EventType::RightMouseUp:
    case EventType::RightMouseDragged:
    case EventType::OtherMouseUp:
    case EventType::OtherMouseDragged:
        return true;
    default:
        return false;
    }
}

bool isDrag(EventType type)
{
    return type == EventType::LeftMouseDragged || type == EventType::RightMouseDragged
        || type == EventType::OtherMouseDragged;
}

// Visits a parent before its subviews. A hidden view cuts off its whole subtree, even subviews
// that are not hidden themselves.
void forEachVisibleView(const ViewRef& view, const std::function<void(const ViewRef&)>& visit)
{
    if (!view || view->isHidden())
        return;
    visit(view);
    // Iterates over a copy because a visit runs event handlers, which may add or remove subviews.
    for (const auto& sub : std::vector<ViewRef>(view->subviews()))
        forEachVisibleView(sub, visit);
}

} // namespace

// Routes by event type: keys go to the first responder, enter and exit events to the owner of
// their tracking area, scrolling to the view under the pointer. Presses pick a target view, and
// later drags and releases follow that view wherever the pointer goes.
void Window::sendEvent(const Event& event)
{
    if (event.isMouseEvent() && m_ignoresMouseEvents)
        return;
    // A handler may close the window and drop the last outside reference, so this one keeps it
    // alive until the dispatch returns.
    auto keep = self<Window>();
    switch (event.type()) {
    case EventType::KeyDown:
    case EventType::KeyUp:
    case EventType::FlagsChanged:
        firstResponder()->dispatchEvent(event);
        return;
    case EventType::MouseMoved:
        // Tracking areas are served whether or not the window accepts mouse-moved events; that
        // setting only decides whether the first responder gets the event too.
        updateTrackingAreas(event);
        if (acceptsMouseMovedEvents())
            firstResponder()->mouseMoved(event);
        return;
    case EventType::MouseEntered:
    case EventType::MouseExited:
        if (auto area = event.trackingArea())
            if (auto owner = area->owner())
                owner->dispatchEvent(event);
        return;
    case EventType::ScrollWheel:
        if (auto view = contentView() ? contentView()->hitTest(event.locationInWindow()) : nullptr)
            view->scrollWheel(event);
        return;
    default:
        break;
    }
    // Enter and exit state is brought up to date before the dragged view sees the event.
    if (isDrag(event.type()))
        updateTrackingAreas(event);
    if (isDragOrUp(event.type()))
        sendToMouseDownView(event);
    else if (isMouseDown(event.type()))
        sendMouseEvent(event);
}

void Window::sendMouseEvent(const Event& event)
{
    // The toolbar strip is tried first, and the content view only when the strip has no view at
    // that point.
    ViewRef view = m_toolbarStripView ? m_toolbarStripView->hitTest(event.locationInWindow()) : nullptr;
    if (!view)
        if (auto content = contentView())
            view = content->hitTest(event.locationInWindow());
    if (event.type() == EventType::LeftMouseDown && !isKeyWindow() && canBecomeKeyWindow()) {
        // Asked before the window becomes key, as the answer decides below whether this click is
        // also delivered.
        bool firstMouse = view && view->acceptsFirstMouse(&event);
        auto* app = Application::sharedApplication();
        // A nonactivating panel can take key status while another application stays active.
        if (app && !app->isActive() && !(m_styleMask & WindowStyle::NonactivatingPanel))
            app->activateIgnoringOtherApps(true);
        makeKeyAndOrderFront();
        // The click that brings a window forward only activates it, unless
        // the view under it takes the first mouse.
        if (!firstMouse)
            return;
    }
    // Remembered for the drags and the release that follow. A press that hits no view stores null,
    // so its drags go nowhere.
    m_mouseDownView = view;
    if (!view)
        return;
    // Focus moves before the press is dispatched, so the view handles it as first responder if the
    // change was accepted. Only the left button moves focus.
    if (event.type() == EventType::LeftMouseDown && view->acceptsFirstResponder())
        makeFirstResponder(view);
    view->dispatchEvent(event);
}

void Window::sendToMouseDownView(const Event& event)
{
    auto view = m_mouseDownView.lock();
    // The view may have been destroyed or moved to another window since the press; the event is
    // then dropped.
    if (!view || view->window().get() != this)
        return;
    bool up = event.type() == EventType::LeftMouseUp || event.type() == EventType::RightMouseUp
        || event.type() == EventType::OtherMouseUp;
    // Cleared before the dispatch, so a press handled from inside the release handler can store
    // its own target without losing it afterwards.
    if (up)
        m_mouseDownView.reset();
    view->dispatchEvent(event);
}

// Compares each area's stored inside state with the pointer position and sends an enter or exit
// event only when the two differ. An area at x 0 to 100 with the pointer going 90, 95, 110 sends
// nothing for the second position and one exit for the third.
void Window::updateTrackingAreas(const Event& event)
{
    auto* app = Application::sharedApplication();
    bool active = app && app->isActive();
    bool key = isKeyWindow();
    auto first = firstResponder();
    bool dragging = isDrag(event.type());
    forEachVisibleView(contentView(), [&](const ViewRef& view) {
        // The copy allows areas to be removed during the loop, both here and by an owner's
        // handler.
        for (const auto& area : std::vector<TrackingAreaRef>(view->trackingAreas())) {
            auto owner = area->owner();
            if (!owner) {
                view->removeTrackingArea(area.get());
                continue;
            }
            uint32_t options = area->options();
            // A skipped area keeps its old inside state during the drag, so the difference is
            // reported by the next event that is not a drag.
            if (dragging && !(options & TrackingOption::EnabledDuringMouseDrag))
                continue;
            // One satisfied option is enough. The key window and first responder options also need
            // the application to be active.
            bool enabled = (options & TrackingOption::ActiveAlways)
                || ((options & TrackingOption::ActiveInActiveApp) && active)
                || ((options & TrackingOption::ActiveInKeyWindow) && key && active)
                || ((options & TrackingOption::ActiveWhenFirstResponder) && first == view && key && active);
            Rect rect = (options & TrackingOption::InVisibleRect) ? view->visibleRect() : area->rect();
            Point local = view->convertPointFromView(event.locationInWindow(), nullptr);
            // A disabled area counts as outside, so one that held the pointer sends its exit at
            // the next update after it is disabled.
            bool inside = enabled && rectContainsPoint(rect, local);
            if (inside != area->mouseInside()) {
                // Stored before the dispatch, so an event handled from inside the owner's handler
                // does not report the same crossing again.
                area->setMouseInside(inside);
                if (options & TrackingOption::MouseEnteredAndExited) {
                    auto type = inside ? EventType::MouseEntered : EventType::MouseExited;
                    owner->dispatchEvent(*Event::enterExitEvent(type, event.locationInWindow(), m_windowNumber, area));
                }
            }
            // The move that enters an area is delivered too, after its enter event. Drags do not
            // reach this call.
            if (inside && (options & TrackingOption::MouseMoved) && event.type() == EventType::MouseMoved)
                owner->mouseMoved(event);
        }
    });
}

void Window::keyDown(const Event& event)
{
    // The end of the responder chain: buttons with plain key equivalents
    // (Return, Escape) get the key, then Escape cancels.
    bool triedEquivalents = event.hasModifiers(Modifier::Command) || event.hasModifiers(Modifier::Control);
    auto content = contentView();
    // Skipped with Command or Control held. A view that handles the key ends the search, even for
    // Tab or Escape.
    if (!triedEquivalents && content && content->performKeyEquivalent(event))
        return;
    if (event.keyCode() == KeyCode::Tab && !triedEquivalents) {
        if (event.hasModifiers(Modifier::Shift))
            selectPreviousKeyView();
        else
            selectNextKeyView();
        return;
    }
    if (event.keyCode() == KeyCode::Escape) {
        // Calls its own method directly when the window is first responder; otherwise the focused
        // responder gets the cancel.
        if (firstResponder().get() == this)
            cancelOperation();
        else
            firstResponder()->cancelOperation();
        return;
    }
    Responder::keyDown(event);
}

namespace {

// Depth-first search, so the first match in subview order wins. Only an enabled button with Return
// and no modifiers counts, and hidden subtrees are skipped.
ButtonRef findDefaultButton(const ViewRef& view)
{
    if (!view || view->isHidden())
        return nullptr;
    if (auto button = std::dynamic_pointer_cast<Button>(view);
        button && button->isEnabled() && button->keyEquivalent() == "\r" && button->keyEquivalentModifierMask() == 0)
        return button;
    for (const auto& sub : view->subviews())
        if (auto found = findDefaultButton(sub))
            return found;
    return nullptr;
}

} // namespace

ButtonRef Window::defaultButton() const { return findDefaultButton(m_hasContentView ? m_contentView : nullptr); }

} // namespace ui
