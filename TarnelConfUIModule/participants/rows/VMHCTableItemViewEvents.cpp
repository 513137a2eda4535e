// The participant row as a view of the window: hit testing, its drawing, a
// click on it and what assistive technology finds in it.
#include "participants/VMHCTableItemView.h"

#include <algorithm>

#include "VCommonUI/VMAXHelper.h"
#include "business/IQorUser.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "participants/VPHCWindowController.h"
#include "participants/rows/VMHCImageView.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

namespace {

void eventsFillBounds(const ui::Rect& bounds, const ui::ColorRef& color)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(color);
    context->fillRect(bounds);
}

void eventsAppendOnce(std::vector<ui::ViewRef>& children, const ui::ViewRef& view)
{
    if (view && std::find(children.begin(), children.end(), view) == children.end())
        children.push_back(view);
}

} // namespace

// A click on the name is a click on the row, unless a screen reader needs
// the name itself.
ui::ViewRef VMHCTableItemView::hitTest(ui::Point pointInSuperview)
{
    auto hit = ui::TableRowView::hitTest(pointInSuperview);
    auto name = viewWithTag(kNameTag);
    if (hit && hit == name && !name->isHidden() && !VMAXHelper::isVoiceOverOn())
        return self<VMHCTableItemView>();
    return hit;
}

void VMHCTableItemView::drawSelectionInRect(const ui::Rect&)
{
    if (selectionHighlightStyle() != ui::TableViewSelectionHighlightStyle::None && m_itemType != kTelephoneCount)
        eventsFillBounds(bounds(), ui::Color::colorWithSRGBRed(236 / 255.0, 236 / 255.0, 236 / 255.0, 1));
}

// Guests have a pale orange row.
void VMHCTableItemView::drawBackgroundInRect(const ui::Rect& dirtyRect)
{
    auto* users = VMUserHelper::sharedHelper();
    if (users && users->needShowUserAsGuest(m_userId))
        eventsFillBounds(bounds(), ui::Color::colorWithSRGBRed(1, 247 / 255.0, 244 / 255.0, 1));
    else
        ui::TableRowView::drawBackgroundInRect(dirtyRect);
}

// The table selects the row first; a click on a participant opens a chat
// with them where a chat can be had.
void VMHCTableItemView::mouseDown(const ui::Event& event)
{
    auto keepAlive = self<VMHCTableItemView>();
    ui::TableRowView::mouseDown(event);
    if (m_itemType != kParticipant)
        return;
    auto* users = VMUserHelper::sharedHelper();
    auto* conf = VPConfHelper::sharedConfHelper();
    IQorUser* user = users ? users->getQorUserById(m_userId) : nullptr;
    if (!user || !conf || conf->isChatOff() || user->GetSilentModeState() != 0 || user->IsH323User() || user->IsPureCallInUser())
        return;
    if (auto panel = managers::plistMgr())
        panel->onChatById(m_userId);
}

std::vector<ui::ViewRef> VMHCTableItemView::accessibilityChildren()
{
    std::vector<ui::ViewRef> children;
    for (const auto& view : subviews()) {
        if (!view->isHidden())
            children.push_back(view);
    }
    const bool participant = m_itemType == kParticipant;
    const bool attendee = m_itemType == kAttendee;
    auto withImage = [this](long tag) -> ui::ViewRef {
        auto icon = viewOf<VMHCImageView>(tag);
        return icon && icon->image() ? icon : nullptr;
    };
    if (participant)
        eventsAppendOnce(children, withImage(kCaptionTag));
    if (participant || attendee)
        eventsAppendOnce(children, withImage(kHandTag));
    if (participant) {
        eventsAppendOnce(children, withImage(kRecordTag));
        eventsAppendOnce(children, withImage(kShareAudioTag));
    }
    if (participant || (attendee && m_isAttendeeCanTempTalking))
        eventsAppendOnce(children, viewWithTag(kAudioTag));
    if (participant)
        eventsAppendOnce(children, viewWithTag(kVideoTag));
    return children;
}
