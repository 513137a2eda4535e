/*
 * Paints the bubble's background and passes pointer entry and exit on to the window's controller.
 * At most one tracking area is kept in m_area. It is made when the view joins a window, replaced
 * when tracking areas are updated, and taken off before the view changes window or is destroyed.
 */
#include "chatlists/notify/VMChatNotificationView.h"

#include "chatlists/VMChatNotificationWindowController.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/Window.h"

namespace {

// Gives null when the view is in no window or the window has another kind of controller, and the
// pointer event is then dropped.
std::shared_ptr<VMChatNotificationWindowController> bubbleOf(const ui::View& view)
{
    ui::WindowRef window = view.window();
    return window ? std::dynamic_pointer_cast<VMChatNotificationWindowController>(window->windowController()) : nullptr;
}

} // namespace

std::shared_ptr<VMChatNotificationView> VMChatNotificationView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatNotificationView>(new VMChatNotificationView(frame));
}

VMChatNotificationView::~VMChatNotificationView() { removeArea(); }

void VMChatNotificationView::viewWillMoveToWindow(ui::Window*) { removeArea(); }

void VMChatNotificationView::viewDidMoveToWindow()
{
    // This is also called when the view has been taken out of a window, and then there is nothing
    // to track.
    if (window())
        addArea();
}

void VMChatNotificationView::updateTrackingAreas() { addArea(); }

void VMChatNotificationView::removeArea()
{
    // The member is emptied before the area is removed, so calling this again does nothing.
    if (auto area = std::exchange(m_area, nullptr))
        removeTrackingArea(area.get());
}

// Over the bounds as they are now, while the application is active.
void VMChatNotificationView::addArea()
{
    // Null when no shared_ptr owns the view, and then no area is made.
    auto owner = std::dynamic_pointer_cast<ui::Responder>(weak_from_this().lock());
    if (!owner)
        return;
    // Without this each update would leave another area behind, and one entry would be reported
    // several times.
    removeArea();
    m_area = ui::TrackingArea::create(
        bounds(), ui::TrackingOption::MouseEnteredAndExited | ui::TrackingOption::ActiveInActiveApp, owner);
    addTrackingArea(m_area);
}

void VMChatNotificationView::mouseEntered(const ui::Event&)
{
    if (auto bubble = bubbleOf(*this))
        bubble->mouseEntered();
}

void VMChatNotificationView::mouseExited(const ui::Event&)
{
    if (auto bubble = bubbleOf(*this))
        bubble->mouseExited();
}

void VMChatNotificationView::drawRect(const ui::Rect& dirtyRect)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::clearColor());
    context->setCompositingOperation(ui::CompositingOperation::SourceOver);
    context->fillRect(dirtyRect);
    context->setFillColor(ui::Color::colorWithCalibratedRed(kGrey, kGrey, kGrey, 1.0));
    // Uses the whole bounds, not dirtyRect, so that a partial redraw still puts the round corners
    // in the right place.
    ui::BezierPath::bezierPathWithRoundedRect(bounds(), kCornerRadius, kCornerRadius)->fill();
}
