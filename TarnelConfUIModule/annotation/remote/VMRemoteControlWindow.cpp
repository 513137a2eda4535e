/*
 * Provides the floating panel of the remote-control card, the views that paint it and its button
 * class. The panel is transparent, so its visible shape is that of the content view, a dark fill
 * in a rounded layer. The head and bottom areas draw only a separator line and let the card's
 * colour show behind them. Closing by the cancel key goes through the remote-control manager.
 */
#include "annotation/remote/VMRemoteControlWindow.h"

#include "VCommonUI/VMAXHelper.h"
#include "VCommonUI/VMColor.h"
#include "core/MeetingManagers.h"
#include "sharing/VMRemoteControlMgr.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"

namespace {

constexpr double kRemoteCardCornerRadius = 6;

ui::ColorRef remoteCardDark() { return NSColorRGB(38, 39, 42); }

} // namespace

VMRemoteControlWindow::VMRemoteControlWindow()
    : ui::Panel(ui::Rect(0, 0, kInitialWidth, kInitialHeight), ui::WindowStyle::UtilityWindow | ui::WindowStyle::NonactivatingPanel)
{
    setReleasedWhenClosed(false);
    setAutorecalculatesKeyViewLoop(true);
    setHasShadow(true);
    setBackgroundColor(ui::Color::clearColor());
    // Goes with the clear background: an opaque window could not show what lies behind the card's
    // rounded corners.
    setOpaque(false);
}

std::shared_ptr<VMRemoteControlWindow> VMRemoteControlWindow::create()
{
    return std::shared_ptr<VMRemoteControlWindow>(new VMRemoteControlWindow());
}

void VMRemoteControlWindow::sendEvent(const ui::Event& event)
{
    // Stopped before dispatch, so no view in the panel receives it; other events pass on
    // unchanged.
    if (event.type() == ui::EventType::RightMouseDown)
        return;
    ui::Panel::sendEvent(event);
}

void VMRemoteControlWindow::cancelOperation()
{
    if (auto remote = managers::getRemoteControlMgr())
        remote->closeRemoteControlWindow();
}

VMContentView::VMContentView(const ui::Rect& frame)
    : ui::View(frame)
{
}

std::shared_ptr<VMContentView> VMContentView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMContentView> view(new VMContentView(frame));
    // Must come before layer() is used, since the view may have no layer until it asks for one.
    view->setWantsLayer(true);
    view->layer()->cornerRadius = kRemoteCardCornerRadius;
    return view;
}

void VMContentView::drawRect(const ui::Rect&)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(remoteCardDark());
        context->fillRect(bounds());
    }
}

void VMContentView::drawSeparatorAt(double y, const ui::Rect& dirtyRect) const
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(NSColorRGB(88, 89, 91));
        context->fillRect(ui::Rect(0, y, dirtyRect.size.width, 1));
    }
}

// Does not go through VMContentView::create, so this area gets no rounded corners of its own.
std::shared_ptr<VMHeadView> VMHeadView::create(const ui::Rect& frame) { return std::shared_ptr<VMHeadView>(new VMHeadView(frame)); }

// The view is flipped, so for a height of 91 the line at 90 fills the last row.
void VMHeadView::drawRect(const ui::Rect& dirtyRect) { drawSeparatorAt(bounds().size.height - 1, dirtyRect); }

std::shared_ptr<VMBottomView> VMBottomView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMBottomView>(new VMBottomView(frame));
}

void VMBottomView::drawRect(const ui::Rect& dirtyRect) { drawSeparatorAt(kSeparatorY, dirtyRect); }

std::shared_ptr<VMRemoteControlCardButton> VMRemoteControlCardButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMRemoteControlCardButton>(new VMRemoteControlCardButton(frame));
}

bool VMRemoteControlCardButton::acceptsFirstResponder() { return isEnabled() && VMAXHelper::isTabToAllControlOptionOn(); }
