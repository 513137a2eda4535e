/*
 * Draws a history row itself and passes clicks and Space on to the menu item that encloses it. The
 * title and highlight state are read from that item at each draw, while the topic and the two row
 * flags are set on the view. The flags choose what drawRect shows: a link name across the row, or
 * a topic with the meeting ID beside it.
 */
#include "dialogs/join/VPHistoryMenuItemView.h"

#include "VCommonUI/VMStringAttributes.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

std::shared_ptr<VPHistoryMenuItemView> VPHistoryMenuItemView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPHistoryMenuItemView>(new VPHistoryMenuItemView(frame));
}

VPHistoryMenuItemView::VPHistoryMenuItemView(const ui::Rect& frame)
    : ui::View(frame)
{
}

ui::ColorRef VPHistoryMenuItemView::highlightColor() { return ui::Color::colorWithSRGBRed(45.0 / 255, 140.0 / 255, 1, 1); }

// Goes through the menu, so the item's own action runs as if it had been chosen there. A view
// outside a menu does nothing.
void VPHistoryMenuItemView::performItemAction() const
{
    auto item = enclosingMenuItem();
    auto menu = item ? item->menu() : nullptr;
    if (menu)
        menu->performActionForItemAtIndex(menu->indexOfItem(item.get()));
}

void VPHistoryMenuItemView::mouseUp(const ui::Event&)
{
    auto item = enclosingMenuItem();
    // Ends menu tracking before the action runs, so that the action does not start under an open
    // menu.
    if (auto menu = item ? item->menu() : nullptr)
        menu->cancelTracking();
    performItemAction();
}

void VPHistoryMenuItemView::keyDown(const ui::Event& event)
{
    if (event.keyCode() == kSpaceKeyCode)
        performItemAction();
    // The event goes on to the base class even when Space has already performed the item.
    ui::View::keyDown(event);
}

void VPHistoryMenuItemView::drawRect(const ui::Rect& dirtyRect)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    auto item = enclosingMenuItem();
    const bool highlighted = item && item->isHighlighted();
    const std::string title = item ? item->title() : std::string();
    if (highlighted) {
        context->setFillColor(highlightColor());
        context->fillRect(dirtyRect);
    }
    drawLeftText(title, highlighted);
    if (!m_isClearMenuItem && !m_isRoomName && !title.empty())
        drawMeetingID(title, highlighted);
}

void VPHistoryMenuItemView::drawLeftText(const std::string& title, bool highlighted) const
{
    const double h = bounds().size.height;
    // Highlighting wins over the Clear History colour, since that text has the same blue as the
    // highlight behind it.
    ui::ColorRef color = highlighted ? ui::Color::selectedMenuItemTextColor() : m_isClearMenuItem ? highlightColor() : ui::Color::blackColor();
    auto attributes = stringAttributesWithColor(color, ui::Font::systemFontOfSize(kFontSize), ui::TextAlignment::Left);
    // Half the 18-point text height is 9, so h / 2 - 9 centres the line: a row 22 high puts it at
    // y = 2. A topic ends at 15 + 220 = 235, clear of the ID column at 250.
    if (m_isRoomName && !title.empty())
        drawStringInRect(title, ui::Rect(kLeftX, h / 2 - 9, bounds().size.width - 2 * kLeftX, kTextHeight), &attributes);
    else if (!m_isRoomName && !m_meetingTopic.empty())
        drawStringInRect(m_meetingTopic, ui::Rect(kLeftX, h / 2 - 9, kTopicWidth, kTextHeight), &attributes);
}

void VPHistoryMenuItemView::drawMeetingID(const std::string& title, bool highlighted) const
{
    const double h = bounds().size.height;
    const double grey = (highlighted ? 240.0 : 160.0) / 255;
    auto attributes = stringAttributesWithColor(ui::Color::colorWithSRGBRed(grey, grey, grey, 1), ui::Font::systemFontOfSize(kFontSize),
                                                ui::TextAlignment::Right);
    // Truncating in the middle keeps both ends of a long ID readable.
    attributes.paragraphStyle->setLineBreakMode(ui::LineBreakMode::ByTruncatingMiddle);
    drawStringInRect(title, ui::Rect(kIDX, h / 2 - 9, kIDWidth, kTextHeight), &attributes);
}
