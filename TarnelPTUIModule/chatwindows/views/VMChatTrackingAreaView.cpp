/*
 * Shows a strip that reports the mouse entering and leaving it, and turns into a yellow notice
 * when the user has been removed from the group. One tracking area at a time feeds mouseEntered
 * and mouseExited, which pass true or false to the delegate. The area is rebuilt when the view
 * changes window, and dropped by cleanUp or the destructor.
 */
#include "chatwindows/VMChatTrackingAreaView.h"

#include "chatwindows/views/ChatWindowViewDrawing.h"

#include "VCommonUI/VPBundleHelper.h"
#include "VCommonUI/VMStringAttributes.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/TrackingArea.h"
#include "ui/Window.h"

std::shared_ptr<VMChatTrackingAreaView> VMChatTrackingAreaView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatTrackingAreaView>(new VMChatTrackingAreaView(frame));
}

VMChatTrackingAreaView::~VMChatTrackingAreaView() { removeTracking(); }

void VMChatTrackingAreaView::setIsRemoved(bool removed)
{
    m_isRemoved = removed;
    setNeedsDisplay(true);
}

void VMChatTrackingAreaView::removeTracking()
{
    // The view lets go of the area before the pointer is reset, as the call needs the object
    // alive. Calling this with no area does nothing.
    if (m_trackingArea)
        removeTrackingArea(m_trackingArea.get());
    m_trackingArea.reset();
}

void VMChatTrackingAreaView::cleanUp()
{
    removeTracking();
    m_delegate.reset();
}

void VMChatTrackingAreaView::updateTrackingAreas()
{
    // The old area goes first so that two never report the same movement. Without a window the
    // view is left untracked.
    removeTracking();
    if (!window())
        return;
    // shared_from_this needs the view to be owned by a shared pointer already, which create
    // provides.
    m_trackingArea = ui::TrackingArea::create(visibleRect(),
                                              ui::TrackingOption::MouseEnteredAndExited | ui::TrackingOption::ActiveAlways
                                                  | ui::TrackingOption::InVisibleRect,
                                              std::static_pointer_cast<ui::Responder>(shared_from_this()));
    addTrackingArea(m_trackingArea);
}

void VMChatTrackingAreaView::viewDidMoveToWindow() { updateTrackingAreas(); }

void VMChatTrackingAreaView::mouseEntered(const ui::Event&)
{
    if (auto listener = delegate())
        listener->shouldShowPopButton(true);
}

void VMChatTrackingAreaView::mouseExited(const ui::Event&)
{
    if (auto listener = delegate())
        listener->shouldShowPopButton(false);
}

void VMChatTrackingAreaView::drawRect(const ui::Rect&)
{
    const ui::Size box = bounds().size;
    if (m_isRemoved) {
        chat_view_drawing::fill(bounds(), chat_view_drawing::rgb(255, 235, 150));
        const auto attributes = stringAttributesWithColor(ui::Color::blackColor(), ui::Font::systemFontOfSize(13),
                                                          ui::TextAlignment::Center);
        // The text is inset by 10 points on both sides, so a width of 300 leaves 280 to centre it
        // in.
        drawStringInRect(VPBundleHelper::localizedString("You have been removed from this group."),
                         ui::Rect(10, 12, box.width - 20, 16), &attributes);
    } else {
        chat_view_drawing::fill(bounds(), chat_view_drawing::grey(248));
    }
    chat_view_drawing::horizontalRule(box.height - 39.5, box.width, 1, chat_view_drawing::grey(220));
}
