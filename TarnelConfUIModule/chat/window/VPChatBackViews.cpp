/*
 * Draws the chat window's plain backgrounds: full fills, a band along the top, and a tile with
 * edge lines. The drawRect methods ignore the dirty rectangle and repaint from bounds(), through a
 * shared fill helper that needs a current graphics context and draws nothing without one. Colours
 * are given as 0 to 255 components and scaled to the 0 to 1 range. The create functions exist
 * because the constructors are protected.
 */
#include "chat/window/VPChatBackViews.h"

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

namespace {

ui::ColorRef chatDeviceColor(double red, double green, double blue)
{
    return ui::Color::colorWithDeviceRed(red / 255, green / 255, blue / 255, 1);
}

// Leaves the fill colour set on the current context; later drawing that needs another colour must
// set its own.
void fillChatRect(const ui::Rect& rect, const ui::ColorRef& color)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(color);
        context->fillRect(rect);
    }
}

} // namespace

std::shared_ptr<VPChatBackView> VPChatBackView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPChatBackView>(new VPChatBackView(frame));
}

void VPChatBackView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    fillChatRect(bounds(), ui::Color::whiteColor());
}

std::shared_ptr<VPChatTipSaveChatView> VPChatTipSaveChatView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPChatTipSaveChatView>(new VPChatTipSaveChatView(frame));
}

void VPChatTipSaveChatView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    fillChatRect(bounds(), chatDeviceColor(185, 235, 135));
}

std::shared_ptr<VPChatTipUserLeftView> VPChatTipUserLeftView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPChatTipUserLeftView>(new VPChatTipUserLeftView(frame));
}

void VPChatTipUserLeftView::fillTopBand(const ui::Rect& b)
{
    // The y axis runs upwards, so the band starts at the top edge minus its height: in a view 100
    // high it covers 60 to 100.
    fillChatRect(ui::Rect(b.origin.x, b.origin.y + b.size.height - kBandHeight, b.size.width, kBandHeight), chatDeviceColor(255, 240, 180));
}

void VPChatTipUserLeftView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    fillTopBand(bounds());
}

std::shared_ptr<VPChatUserBackView> VPChatUserBackView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPChatUserBackView>(new VPChatUserBackView(frame));
}

void VPChatUserBackView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect b = bounds();
    // The highlight is filled first so that the edge lines drawn below stay visible on top of it.
    if (m_selected)
        fillChatRect(b, chatDeviceColor(213, 237, 255));
    const double w = b.size.width;
    const double h = b.size.height;
    context->setStrokeColor(ui::Color::colorWithDeviceWhite(220.0 / 255, 1));
    // The strokes are centred on y = 0 and y = h, so half of each one-point line lies outside the
    // bounds.
    for (double y : { 0.0, h }) {
        auto line = ui::BezierPath::bezierPath();
        line->setLineWidth(1);
        line->moveToPoint({ 0, y });
        line->lineToPoint({ w, y });
        context->strokePath(*line);
    }
}
