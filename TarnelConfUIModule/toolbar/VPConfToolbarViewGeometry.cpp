// Where the toolbar's buttons are on the screen (tips and menus hang from
// them), closing menus on a click elsewhere, and the Leave button's edges.
#include "toolbar/VPConfToolbarView.h"

#include "meetingwindow/VMMenu.h"
#include "ui/Event.h"
#include "ui/Window.h"

namespace {

using namespace toolbar_tag;

// The Leave button's outer strips, in points from its far edges.
constexpr double kLeaveEdge = 4;
constexpr double kLeaveCorner = 12;

bool isToolbarButtonDown(ui::EventType type)
{
    return type == ui::EventType::LeftMouseDown || type == ui::EventType::RightMouseDown || type == ui::EventType::OtherMouseDown;
}

ui::Point toolbarRectCentre(const ui::Rect& rect) { return { rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2 }; }

} // namespace

// The frame is read in this toolbar's own coordinates, so the view must be one of its direct
// subviews. It is converted to window and then to screen coordinates; while the toolbar is in no
// window the result is an empty rect.
ui::Rect VPConfToolbarView::screenFrameOf(const ui::View& view) const
{
    auto ownWindow = window();
    if (!ownWindow)
        return {};
    return ownWindow->convertRectToScreen(convertRectToView(view.frame(), nullptr));
}

// A button that is missing or hidden answers with the More button's frame, so whatever hangs from
// it moves to More. If More is hidden too, the rect is empty.
ui::Rect VPConfToolbarView::screenFrameOfButton(long tag)
{
    auto found = button(tag);
    if (!found || found->isHidden())
        return moreButtonFrame();
    return screenFrameOf(*found);
}

// Looks the button up itself instead of calling `screenFrameOfButton(kMore)`, which falls back to
// this method and would recurse without end while More is hidden.
ui::Rect VPConfToolbarView::moreButtonFrame()
{
    auto more = button(kMore);
    return more && !more->isHidden() ? screenFrameOf(*more) : ui::Rect {};
}

ui::Rect VPConfToolbarView::audioButtonFrame() { return screenFrameOfButton(kAudio); }
ui::Rect VPConfToolbarView::audioOptionMenuButtonFrame() { return screenFrameOfButton(kAudioArrow); }
ui::Rect VPConfToolbarView::videoButtonFrame() { return screenFrameOfButton(kVideo); }
ui::Rect VPConfToolbarView::videoOptionMenuButtonFrame() { return screenFrameOfButton(kVideoArrow); }
ui::Rect VPConfToolbarView::inviteButtonFrame() { return screenFrameOfButton(kInvite); }
ui::Rect VPConfToolbarView::shareButtonFrame() { return screenFrameOfButton(kShare); }
ui::Rect VPConfToolbarView::shareMenuButtonFrame() { return screenFrameOfButton(kShareArrow); }
ui::Rect VPConfToolbarView::chatButtonFrame() { return screenFrameOfButton(kChat); }
ui::Rect VPConfToolbarView::recordButtonFrame() { return screenFrameOfButton(kRecord); }
ui::Rect VPConfToolbarView::participantButtonFrame() { return screenFrameOfButton(kParticipants); }
ui::Rect VPConfToolbarView::boButtonFrame() { return screenFrameOfButton(kBreakoutRooms); }
ui::Rect VPConfToolbarView::closedCaptionButtonFrame() { return screenFrameOfButton(kClosedCaption); }
ui::Rect VPConfToolbarView::supportButtonFrame() { return screenFrameOfButton(kSupport); }

// Unlike `inviteButtonFrame`, this has no fallback to More: a hidden or missing button gives the
// zero point.
ui::Point VPConfToolbarView::inviteButtonPosition()
{
    auto invite = button(kInvite);
    if (!invite || invite->isHidden())
        return {};
    return toolbarRectCentre(screenFrameOf(*invite));
}

ui::Point VPConfToolbarView::chatButtonPosition()
{
    auto chat = button(kChat);
    if (chat && !chat->isHidden())
        return toolbarRectCentre(screenFrameOf(*chat));
    // With the chat button hidden this is the More button's frame, and its origin is returned
    // rather than its centre.
    return chatButtonFrame().origin;
}

// A click on a menu or on its own button is left to the menu and to the
// button's toggle; a button press anywhere else closes the menu.
void VPConfToolbarView::receiveCGEvent(const ui::Event& event)
{
    const ui::Point mouse = ui::Event::mouseLocation();
    std::vector<const ToolbarMenuOps*> away;
    for (const auto& ops : menuTable()) {
        if (!isShowing(ops.menu))
            continue;
        // `isShowing` has just proved the reference non-null, so it can be dereferenced here. The
        // anchor is a screen rect like the mouse position, and is More's frame when the menu's own
        // button is hidden.
        const bool onMenu = (this->*ops.reference)->isMouseOnMenu();
        if (!onMenu && !ui::rectContainsPoint((this->*ops.anchor)(), mouse))
            away.push_back(&ops);
    }
    if (!isToolbarButtonDown(event.type()))
        return;
    // Closing waits until the table has been walked. The stored pointers stay valid because the
    // table is static.
    for (const auto* ops : away)
        (this->*ops->close)();
}

// Presses on the Leave button's far strips are answered with the toolbar itself, so they do not
// reach the button. Any other hit passes through unchanged.
ui::ViewRef VPConfToolbarView::hitTest(ui::Point pointInSuperview)
{
    auto hit = VPConfView::hitTest(pointInSuperview);
    auto leave = button(kLeave);
    if (!hit || hit != leave || leave->isHidden())
        return hit;
    auto parent = superview();
    // The point arrives in the superview's coordinates and has to be in the button's own before it
    // is measured against its bounds.
    const ui::Point at = leave->convertPointFromView(pointInSuperview, parent.get());
    const ui::Size size = leave->bounds().size;
    const double fromFarX = size.width - at.x;
    const double fromFarY = size.height - at.y;
    // For a 60 by 30 button, (57, 10) is 3 from the far side and counts as edge; (50, 20) is 10
    // from both sides and counts as corner; (50, 10) is 10 and 20 away and stays with Leave.
    // Exactly 4 is no longer edge.
    const bool edge = fromFarX < kLeaveEdge || fromFarY < kLeaveEdge;
    const bool corner = fromFarX < kLeaveCorner && fromFarY < kLeaveCorner;
    return edge || corner ? self<ui::View>() : hit;
}
