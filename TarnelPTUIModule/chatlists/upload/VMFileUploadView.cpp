/*
 * Paints the backgrounds used in the upload window and follows the pointer over a row. Enter and
 * exit events, and the pointer position read after the tracking area is rebuilt, set one hover
 * flag unless the row is held on. Setting the flag only asks for a redraw; drawRect then picks the
 * colours and calls the delegate, so hover news comes from drawing and not from the mouse events.
 */
#include "chatlists/upload/VMFileUploadView.h"

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/TrackingArea.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

namespace {

constexpr double kInsetX = 16;
constexpr double kInsetY = 2;
constexpr double kRadius = 3;

ui::BezierPathRef rowShape(const ui::Rect& rect)
{
    // Both sides lose the inset: a 400 by 34 rectangle at the origin becomes 368 by 30 at (16, 2).
    const ui::Rect inset(rect.origin.x + kInsetX, rect.origin.y + kInsetY, rect.size.width - 2 * kInsetX, rect.size.height - 2 * kInsetY);
    return ui::BezierPath::bezierPathWithRoundedRect(inset, kRadius, kRadius);
}

} // namespace

std::shared_ptr<VMFileUploadView> VMFileUploadView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMFileUploadView>(new VMFileUploadView(frame));
}

VMFileUploadView::~VMFileUploadView()
{
    if (m_trackingArea)
        removeTrackingArea(m_trackingArea.get());
    // The redraw handlers capture a plain this, so they must be cancelled before the view is gone.
    m_windowSubscriptions.cancelAll();
}

void VMFileUploadView::drawRect(const ui::Rect& dirtyRect)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // White goes down first, so the area outside the rounded shape is covered and an earlier hover
    // outline does not remain.
    context->setFillColor(ui::Color::whiteColor());
    context->fillRect(dirtyRect);
    auto shape = rowShape(dirtyRect);
    if (m_mouseIn) {
        if (m_delegate)
            m_delegate->fileUploadViewHoverOn(*this);
        context->setStrokeColor(ui::Color::colorWithCalibratedRed(0.7890625, 0.7890625, 0.81640625, 1.0));
        // The outline is stroked before the shared fill below, which then covers its inner half.
        context->strokePath(*shape);
        context->setFillColor(ui::Color::colorWithCalibratedRed(0.92578125, 0.92578125, 0.9453125, 1.0));
    } else {
        if (m_delegate)
            m_delegate->fileUploadViewHoverOut(*this);
        context->setFillColor(ui::Color::colorWithCalibratedRed(0.96484375, 0.96484375, 0.984375, 1.0));
    }
    context->fillPath(*shape);
}

// Right after the area is replaced, the pointer counts as in or out by where it is now.
void VMFileUploadView::updateTrackingAreas()
{
    // The old area goes first, otherwise both would report the pointer.
    if (m_trackingArea)
        removeTrackingArea(m_trackingArea.get());
    m_trackingArea = ui::TrackingArea::create(bounds(), kTrackingOptions, self<VMFileUploadView>());
    addTrackingArea(m_trackingArea);
    ui::WindowRef shown = window();
    if (!shown || m_holdon)
        return;
    // The pointer is converted into the view's own coordinates, the ones bounds() uses.
    const ui::Point mouse = convertPointFromView(shown->mouseLocationOutsideOfEventStream(), nullptr);
    setMouseIn(ui::rectContainsPoint(bounds(), mouse));
}

void VMFileUploadView::mouseEntered(const ui::Event& /*event*/)
{
    if (!m_holdon)
        setMouseIn(true);
}

void VMFileUploadView::mouseExited(const ui::Event& /*event*/)
{
    if (!m_holdon)
        setMouseIn(false);
}

void VMFileUploadView::setMouseIn(bool in)
{
    m_mouseIn = in;
    setNeedsDisplay(true);
}

void VMFileUploadView::setHighlight(bool highlight)
{
    m_highlight = highlight;
    // Highlighting takes the same path as the pointer, so on a held-on row the flag is recorded
    // but the look stays.
    highlight ? mouseEntered(*ui::Event::mouseEvent(ui::EventType::MouseEntered, {})) : mouseExited(*ui::Event::mouseEvent(ui::EventType::MouseExited, {}));
}

void VMFileUploadView::viewDidMoveToWindow()
{
    // Hover from the former window no longer counts. This clears it even on a held-on row, where
    // updateTrackingAreas does not set it again.
    m_mouseIn = false;
    m_windowSubscriptions.cancelAll();
    updateTrackingAreas();
    setNeedsDisplay(true);
    ui::WindowRef shown = window();
    if (!shown)
        return;
    auto redraw = [this](const base::Notification&) { setNeedsDisplay(true); };
    m_windowSubscriptions.observe(ui::WindowNotification::DidBecomeKey, shown.get(), redraw);
    m_windowSubscriptions.observe(ui::WindowNotification::DidResignKey, shown.get(), redraw);
}

std::shared_ptr<VMFileUploadColorfulView> VMFileUploadColorfulView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMFileUploadColorfulView>(new VMFileUploadColorfulView(frame));
}

void VMFileUploadColorfulView::drawRect(const ui::Rect& dirtyRect)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(ui::Color::systemBlueColor());
        context->fillRect(dirtyRect);
    }
}

std::shared_ptr<VMFileUploadExceedView> VMFileUploadExceedView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMFileUploadExceedView>(new VMFileUploadExceedView(frame));
}

void VMFileUploadExceedView::drawRect(const ui::Rect& dirtyRect)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(ui::Color::colorWithCalibratedRed(0.98828125, 0.9296875, 0.9296875, 1.0));
        context->fillPath(*rowShape(dirtyRect));
    }
}
