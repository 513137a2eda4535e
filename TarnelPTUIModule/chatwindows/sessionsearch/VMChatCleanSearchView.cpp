/*
 * Turns pointer movement and clicks on the clear button into a choice of picture and a message to
 * its owner. Entering and leaving the tracking area flip the hover flag, which drawRect reads
 * through imageName(), so the handlers ask for a redraw after changing state. A press only marks
 * the button; the owner is told on release.
 */
#include "chatwindows/sessionsearch/VMChatCleanSearchView.h"

#include "VCommonUI/VPBundleHelper.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"

std::shared_ptr<VMChatCleanSearchView> VMChatCleanSearchView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatCleanSearchView>(new VMChatCleanSearchView(frame));
}

VMChatCleanSearchView::VMChatCleanSearchView(const ui::Rect& frame)
    : ui::ImageView(frame)
{
}

VMChatCleanSearchView::~VMChatCleanSearchView() { removeTracking(); }

void VMChatCleanSearchView::removeTracking()
{
    if (m_trackingArea)
        removeTrackingArea(m_trackingArea.get());
    m_trackingArea.reset();
}

// The bounds less a point on each side, whatever window is key.
void VMChatCleanSearchView::updateTrackingAreas()
{
    // Dropping the old area first means repeated calls never stack up areas, and a button without
    // a window ends up with none.
    removeTracking();
    if (!window())
        return;
    const ui::Rect b = bounds();
    // shared_from_this() needs a living shared owner, which create() provides; this must not run
    // from the constructor or destructor.
    m_trackingArea = ui::TrackingArea::create(
        ui::Rect(b.origin.x + 1, b.origin.y + 1, b.size.width - 2, b.size.height - 2),
        ui::TrackingOption::MouseEnteredAndExited | ui::TrackingOption::CursorUpdate | ui::TrackingOption::ActiveAlways,
        std::static_pointer_cast<ui::Responder>(shared_from_this()));
    addTrackingArea(m_trackingArea);
}

// Made when the button is placed in a window, dropped when it leaves it.
void VMChatCleanSearchView::viewDidMoveToWindow() { updateTrackingAreas(); }

void VMChatCleanSearchView::mouseEntered(const ui::Event&)
{
    m_entered = true;
    setNeedsDisplay(true);
}

void VMChatCleanSearchView::mouseExited(const ui::Event&)
{
    m_entered = false;
    setNeedsDisplay(true);
}

void VMChatCleanSearchView::mouseDown(const ui::Event& event)
{
    m_highlighted = true;
    ui::ImageView::mouseDown(event);
    setNeedsDisplay(true);
}

void VMChatCleanSearchView::mouseUp(const ui::Event& event)
{
    m_highlighted = false;
    const ui::Point at = convertPointFromView(event.locationInWindow(), nullptr);
    // Dragging out before release cancels the click. The owner is held weakly, so a click after it
    // has gone tells nobody.
    if (ui::rectContainsPoint(bounds(), at))
        if (auto owner = delegate())
            owner->cleanSearch(this);
    ui::ImageView::mouseUp(event);
    setNeedsDisplay(true);
}

void VMChatCleanSearchView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    auto image = VPBundleHelper::getImageByName(imageName());
    if (!context || !image)
        return;
    const ui::Rect b = bounds();
    const ui::Size size = image->size();
    // Centres the picture at its own size: 14 wide in bounds 20 wide starts 3 in. A larger picture
    // gets a negative offset and overhangs equally on both sides.
    const ui::Rect place(b.origin.x + (b.size.width - size.width) / 2, b.origin.y + (b.size.height - size.height) / 2,
                         size.width, size.height);
    context->drawImage(image, place, {}, 1.0, ui::CompositingOperation::SourceOver, true);
}
