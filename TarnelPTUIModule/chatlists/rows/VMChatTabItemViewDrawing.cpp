// How a conversation row of the chat window's outline draws itself.
#include "chatlists/VMChatTabItemView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/rows/ChatListColors.h"
#include "base/Strings.h"
#include "messaging/VMChatTabItemInfo.h"
#include "messaging/VPFriend.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

namespace {

constexpr double kTabBadgeHeight = 14;
constexpr double kTabBadgeRadius = 7;
constexpr double kNarrowTextWidth = 6;
constexpr double kNarrowBadgeWidth = 18;
constexpr double kBadgePadding = 12;
constexpr int64_t kTabMaxShownUnread = 99;

ui::Size measuredTitle(const std::string& text, const ui::FontRef& font)
{
    return ui::TextMeasurer::shared()->sizeOfString(text, font);
}

ui::TextAttributes rowTextAttributes(const ui::ColorRef& color, const ui::FontRef& font, bool truncatesTail = false)
{
    auto result = stringAttributesWithColor(color, font, ui::TextAlignment::Natural);
    if (truncatesTail)
        result.paragraphStyle->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    return result;
}

} // namespace

void VMChatTabItemView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context || !m_tabItemInfo)
        return;
    const ui::Rect box = bounds();
    drawBackground(box);
    drawDisclosureMark(box);
    const double inset = drawUnreadBadge(box, tabType() == kRecentChatsHeader ? 30.0f : 15.0f);
    drawTitle(box, inset);
}

void VMChatTabItemView::drawBackground(const ui::Rect& box) const
{
    auto* context = ui::GraphicsContext::current();
    const double w = box.size.width;
    const double h = box.size.height;
    auto shape = ui::BezierPath::bezierPathWithRoundedRect(ui::Rect(0, 0, w - 8, h), 3, 3);
    shape->appendBezierPath(*ui::BezierPath::bezierPathWithRect(ui::Rect(0, 0, 9, h)));
    const auto type = tabType();
    const bool sectionHeader = type == kRecentChatsHeader || type == kGroupsHeader || type == kFloatingGroupsHeader;
    if (m_tabItemInfo->isSelected()) {
        context->setFillColor(chatlists::calibratedRGB(70, 142, 200));
        context->fillPath(*shape);
    } else if (entered() && !sectionHeader) {
        if (type == kFloatingContents) {
            context->setFillColor(chatlists::calibratedRGB(43, 42, 61));
            context->fillRect(box);
        }
        context->setFillColor(ui::Color::whiteColor()->colorWithAlphaComponent(0.15));
        context->fillPath(*shape);
    } else {
        context->setFillColor(type == kSearchHit ? chatlists::calibratedRGB(43, 43, 43) : chatlists::calibratedRGB(43, 42, 61));
        context->fillRect(box);
    }
}

void VMChatTabItemView::drawDisclosureMark(const ui::Rect& box) const
{
    const auto type = tabType();
    if (type != kRecentChatsHeader && type != kGroupsHeader && type != kFloatingGroupsHeader)
        return;
    const double m = std::floor(box.size.height / 2);
    auto mark = ui::BezierPath::bezierPath();
    mark->setLineWidth(2);
    if (m_tabItemInfo->isExpanded()) {
        mark->moveToPoint({ 12, m + 2 });
        mark->lineToPoint({ 16, m - 2 });
        mark->lineToPoint({ 20, m + 2 });
    } else {
        mark->moveToPoint({ 13, m + 4 });
        mark->lineToPoint({ 17, m });
        mark->lineToPoint({ 13, m - 4 });
    }
    auto* context = ui::GraphicsContext::current();
    context->setStrokeColor(ui::Color::whiteColor()->colorWithAlphaComponent(0.8));
    context->strokePath(*mark);
}

double VMChatTabItemView::drawUnreadBadge(const ui::Rect& box, double inset)
{
    const auto& person = m_tabItemInfo->friendInfo();
    const int64_t unread = m_tabItemInfo->unreadCount();
    if (unread < 1) {
        // A stale mention must not show with the next unread message.
        if (person)
            person->setMentionType(0);
        return inset;
    }
    auto* context = ui::GraphicsContext::current();
    const double w = box.size.width;
    const double h = box.size.height;
    const bool selected = m_tabItemInfo->isSelected();
    char count[32];
    std::snprintf(count, sizeof count, "%ld", static_cast<long>(unread));
    const std::string text = unread <= kTabMaxShownUnread ? count : "99+";
    const auto font = ui::Font::fontWithNameOrSystemFont("Helvetica Neue", 9);
    const ui::Size textSize = measuredTitle(text, font);
    const double badgeWidth = textSize.width > kNarrowTextWidth ? textSize.width + kBadgePadding : kNarrowBadgeWidth;
    const ui::Rect badge(w - badgeWidth - inset, (h - kTabBadgeHeight) / 2, badgeWidth, kTabBadgeHeight);
    context->setFillColor(selected ? ui::Color::whiteColor() : chatlists::calibratedRGB(230, 78, 78));
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(badge, kTabBadgeRadius, kTabBadgeRadius));
    const auto textAttributes = rowTextAttributes(selected ? chatlists::calibratedRGB(85, 160, 210) : ui::Color::whiteColor(), font);
    drawStringInRect(text,
                     ui::Rect(badge.origin.x + (badgeWidth - textSize.width) / 2 + 0.3,
                              badge.origin.y + 2 + (kTabBadgeHeight - textSize.height) / 2, textSize.width, textSize.height),
                     &textAttributes);
    inset += badgeWidth + 6;

    if (!person || person->mentionType() == 0)
        return inset;
    const std::string label = VPBundleHelper::localizedString(person->mentionType() == 1 ? "@me" : "@all");
    const auto labelFont = ui::Font::systemFontOfSize(11);
    const ui::Size labelSize = measuredTitle(label, labelFont);
    const auto labelAttributes = rowTextAttributes(selected ? ui::Color::whiteColor() : chatlists::calibratedRGB(245, 95, 95), labelFont);
    drawStringInRect(label,
                     ui::Rect(w - inset - labelSize.width, (h - labelSize.height) / 2, labelSize.width, labelSize.height),
                     &labelAttributes);
    return inset + labelSize.width;
}

void VMChatTabItemView::drawTitle(const ui::Rect& box, double inset)
{
    m_isShowTip = false;
    const auto plain = tabTitle();
    if (!plain || plain->empty())
        return;
    const auto type = tabType();
    const double w = box.size.width;
    const bool dimmed = (type == kOneToOne || type == kGroup || type == kSearchHit) && !m_tabItemInfo->isSelected();
    const auto font = ui::Font::systemFontOfSize(13);
    const auto textAttributes = rowTextAttributes(dimmed ? ui::Color::whiteColor()->colorWithAlphaComponent(0.5)
                                                  : ui::Color::whiteColor(),
                                           font, true);
    std::string title = *plain;
    if (m_tabItemInfo->friendInfo() && m_tabItemInfo->isPublicGroup()) {
        const std::string suffix = VPBundleHelper::localizedString("(Public)");
        title = *plain + " " + suffix;
        const double room = w - (type == kGroup ? 27 : 45) - inset;
        const auto length = static_cast<int64_t>(base::utf16Length(*plain));
        int64_t n = length < 4 ? 1 : length - 3;
        while (measuredTitle(title, font).width > room) {
            m_isShowTip = true;
            const auto kept = static_cast<uint64_t>(std::max<int64_t>(n, 1));
            title = base::substringWithRange(*plain, base::Range { 0, kept }) + "... " + suffix;
            if (n <= 1)
                break;
            --n;
        }
    }
    const double x = (type == kOneToOne || type == kSearchHit) ? 45 : 27;
    const double height = measuredTitle(*plain, font).height;
    const ui::Rect rect(x, (box.size.height - height) / 2 + 1, w - inset - x, height);
    drawStringInRect(title, rect, &textAttributes);
    if (!m_isShowTip && measuredTitle(title, font).width > rect.size.width)
        m_isShowTip = true;
}
