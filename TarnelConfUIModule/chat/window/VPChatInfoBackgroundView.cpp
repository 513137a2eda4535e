/*
 * Paints a white background and, while the tip flag is set, a band with a notice across the top.
 * Changing the flag requests a redraw, and drawRect reads it on the next pass. Separately, the
 * pointer entering or leaving switches a setting shared by the message headers, then passes the
 * event on to the base class.
 */
#include "chat/window/VPChatInfoBackgroundView.h"

#include "VCommonUI/VMChatTextView.h"
#include "VCommonUI/VMPTIMInMeetingHeaderCell.h"
#include "VCommonUI/VPBundleHelper.h"
#include "chat/window/VPChatBackViews.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"

std::shared_ptr<VPChatInfoBackgroundView> VPChatInfoBackgroundView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPChatInfoBackgroundView>(new VPChatInfoBackgroundView(frame));
}

VPChatInfoBackgroundView::~VPChatInfoBackgroundView()
{
    setTextView(nullptr);
}

void VPChatInfoBackgroundView::setIsShowTip(bool show)
{
    m_isShowTip = show;
    setNeedsDisplay(true);
}

void VPChatInfoBackgroundView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::whiteColor());
    context->fillRect(bounds());
    // The band must come after the white fill, which would otherwise cover it.
    if (m_isShowTip)
        drawAttendeeChatBand(bounds());
}

// The text takes one line when it fits beside the margins, else two.
void VPChatInfoBackgroundView::drawAttendeeChatBand(const ui::Rect& b) const
{
    VPChatTipUserLeftView::fillTopBand(b);
    const std::string text = VPBundleHelper::localizedString("The host has disabled attendee chat.");
    ui::TextDrawingAttributes drawing;
    drawing.font = ui::Font::systemFontOfSize(13);
    // At a width of 400 the room is 344, and text of exactly that width already wraps.
    const double room = b.size.width - kTextRoomLess;
    const double bandTop = b.origin.y + b.size.height - kBandHeight;
    const bool oneLine = ui::TextMeasurer::shared()->sizeOfString(text, drawing.font).width < room;
    drawing.wraps = !oneLine;
    const ui::Rect rect = oneLine ? ui::Rect(b.origin.x + kTextLeft, bandTop + 12, room, 18)
                                  : ui::Rect(b.origin.x + kTextLeft, bandTop + 3, room, 36);
    // Not checked again, because drawRect has already returned if there is no current context.
    auto* context = ui::GraphicsContext::current();
    context->setFillColor(ui::Color::colorWithDeviceRed(160.0 / 255, 135.0 / 255, 100.0 / 255, 1));
    context->drawText(text, rect, drawing.toDictionary());
}

void VPChatInfoBackgroundView::mouseEntered(const ui::Event& event)
{
    // A static setting, so it affects the header cells as a whole rather than the one under the
    // pointer.
    VMPTIMInMeetingHeaderCell::setShowingDateTime(true);
    VMTrackingViewOutSide::mouseEntered(event);
}

void VPChatInfoBackgroundView::mouseExited(const ui::Event& event)
{
    VMPTIMInMeetingHeaderCell::setShowingDateTime(false);
    VMTrackingViewOutSide::mouseExited(event);
}
