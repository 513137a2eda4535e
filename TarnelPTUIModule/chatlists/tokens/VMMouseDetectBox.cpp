/*
 * Turns a borderless button into a box with two states, selected and hovered. Clicks and the Space
 * key flip the selection, while the pointer sets the hover through a tracking area that is renewed
 * as the box moves between windows. Both states run through update(), which hands them to a
 * replaceable handler, and a click then also tells the delegate. Colours are optional, and a box
 * with neither fill nor border draws nothing of its own.
 */
#include "chatlists/VMMouseDetectBox.h"

#include "ui/BezierPath.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/SystemInfo.h"
#include "ui/Window.h"

namespace {

// Enter and exit, whether the window is key or not, and also while a drag runs.
constexpr uint32_t kTrackingOptions = ui::TrackingOption::MouseEnteredAndExited | ui::TrackingOption::ActiveAlways
    | ui::TrackingOption::EnabledDuringMouseDrag;

} // namespace

std::shared_ptr<VMMouseDetectBox> VMMouseDetectBox::create(const ui::Rect& frame)
{
    std::shared_ptr<VMMouseDetectBox> box(new VMMouseDetectBox(frame));
    box->update();
    return box;
}

VMMouseDetectBox::VMMouseDetectBox(const ui::Rect& frame)
    : ui::Button(frame)
{
    setBordered(false);
    setTitle(std::string());
}

VMMouseDetectBox::~VMMouseDetectBox()
{
    m_delegate.reset();
    m_updateHandle = nullptr;
}

void VMMouseDetectBox::setSelected(bool selected)
{
    // Setting the same value again does not run the handler. setHovered() has no such check and
    // runs it on every call.
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

void VMMouseDetectBox::setHovered(bool hovered)
{
    m_hovered = hovered;
    update();
}

void VMMouseDetectBox::update()
{
    // A copy is called: the handler may replace itself.
    if (UpdateHandle handle = m_updateHandle)
        handle(m_selected, m_hovered);
}

void VMMouseDetectBox::setFillColor(const ui::ColorRef& color)
{
    m_fillColor = color;
    setNeedsDisplay(true);
}

void VMMouseDetectBox::setBorderColor(const ui::ColorRef& color)
{
    m_borderColor = color;
    setNeedsDisplay(true);
}

void VMMouseDetectBox::setCursor(ui::CursorRef cursor)
{
    m_cursor = std::move(cursor);
    if (auto host = window())
        host->invalidateCursorRectsForView(this);
}

void VMMouseDetectBox::performClick()
{
    // The handler runs inside setSelected(), so it has seen the new selection before the delegate
    // hears of it.
    setSelected(!m_selected);
    if (auto owner = delegate())
        owner->mouseDetectBoxSelectionDidChange(*this);
}

bool VMMouseDetectBox::acceptsFirstResponder() { return ui::SystemInfo::shared()->isFullKeyboardAccessEnabled(); }

ui::ViewRef VMMouseDetectBox::hitTest(ui::Point pointInSuperview)
{
    ui::ViewRef hit = ui::Button::hitTest(pointInSuperview);
    // A hit on a plain child view, such as a label, counts as a hit on the box, so a click there
    // selects it. Child buttons keep their own clicks, as the remove mark of a token does.
    if (!hit || hit.get() == this || std::dynamic_pointer_cast<ui::Button>(hit))
        return hit;
    return self<VMMouseDetectBox>();
}

void VMMouseDetectBox::mouseDown(const ui::Event& event)
{
    ui::Button::mouseDown(event);
    performClick();
}

void VMMouseDetectBox::mouseEntered(const ui::Event& /*event*/) { setHovered(true); }

void VMMouseDetectBox::mouseExited(const ui::Event& /*event*/) { setHovered(false); }

void VMMouseDetectBox::keyDown(const ui::Event& event)
{
    if (event.keyCode() == kSpaceKeyCode)
        return performClick();
    ui::Button::keyDown(event);
}

// ---- Tracking ----

void VMMouseDetectBox::addTrackingAreaOverBounds()
{
    // The old area goes first, so that the box has at most one and a crossing is not reported
    // twice.
    dropTrackingArea();
    m_trackingArea = ui::TrackingArea::create(bounds(), kTrackingOptions, self<VMMouseDetectBox>());
    addTrackingArea(m_trackingArea);
}

void VMMouseDetectBox::dropTrackingArea()
{
    if (!m_trackingArea)
        return;
    removeTrackingArea(m_trackingArea.get());
    m_trackingArea.reset();
}

bool VMMouseDetectBox::isPointerInside() const
{
    auto host = window();
    if (!host)
        return false;
    // The window gives the pointer in its own coordinates, which are converted to the box's before
    // the comparison with bounds().
    const ui::Point pointer = convertPointFromView(host->mouseLocationOutsideOfEventStream(), nullptr);
    return ui::rectContainsPoint(bounds(), pointer);
}

void VMMouseDetectBox::updateTrackingAreas()
{
    ui::Button::updateTrackingAreas();
    if (window())
        addTrackingAreaOverBounds();
}

void VMMouseDetectBox::viewWillMoveToWindow(ui::Window* newWindow)
{
    // The area is dropped while the box is still in its old window. A move within the same window
    // keeps it.
    if (newWindow != window().get())
        dropTrackingArea();
    ui::Button::viewWillMoveToWindow(newWindow);
}

// In a new window the pointer may already be over the box: it counts as entered.
void VMMouseDetectBox::viewDidMoveToWindow()
{
    ui::Button::viewDidMoveToWindow();
    if (!window())
        return;
    addTrackingAreaOverBounds();
    const bool inside = isPointerInside();
    // Corrects a hover state carried over from before the move, in either direction, and spares
    // the handler a call when nothing changed.
    if (inside != m_hovered)
        setHovered(inside);
}

void VMMouseDetectBox::resetCursorRects()
{
    if (m_cursor)
        addCursorRect(bounds(), m_cursor);
}

void VMMouseDetectBox::drawRect(const ui::Rect& /*dirtyRect*/)
{
    if (!m_fillColor && !m_borderColor)
        return;
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // A stroke lies half outside its path, so the inset leaves room for it at the edges.
    auto path = ui::BezierPath::bezierPathWithRoundedRect(ui::rectInset(bounds(), kBorderInset, kBorderInset),
                                                          kCornerRadius, kCornerRadius);
    path->setLineWidth(kLineWidth);
    // The fill comes first, as the border would otherwise lose its inner half under it.
    if (m_fillColor) {
        context->setFillColor(m_fillColor);
        context->fillPath(*path);
    }
    if (m_borderColor) {
        context->setStrokeColor(m_borderColor);
        context->strokePath(*path);
    }
}
