/*
 * Makes the tooltip texts of the list rows and shows them through one shared floating tooltip.
 * Member names are read from the messenger's group, trimmed, sorted and arranged by the
 * conversation title, then joined up to a limit. Showing is separate from making the text: a row
 * passes its stored text with each pointer check, and that text also identifies which tooltip is
 * its own.
 */
#include "chatlists/rows/ChatListToolTips.h"

#include <algorithm>
#include <span>

#include "VCommonUI/VMTooltipMgr.h"
#include "VCommonUI/VMViewLocation.h"
#include "base/Strings.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "ui/Event.h"
#include "ui/TextField.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace chatlists {
namespace {

constexpr uint64_t kMaxNameLength = 80;
constexpr size_t kMaxListedMembers = 8;
constexpr double kToolTipOffset = 15;

std::string trimmed(std::string_view text, const base::CharacterSet& set)
{
    return base::stringByTrimmingCharactersInSet(text, set);
}

// A buddy with neither a screen name nor an e-mail gives an empty string, which orderedMemberNames
// drops later.
std::vector<std::string> memberNames(const VMSessionGroupAdapter& group)
{
    std::vector<std::string> names;
    for (const auto& buddy : group.getBuddies()) {
        if (!buddy)
            continue;
        const auto& screenName = buddy->getScreenName();
        names.push_back(screenName && !screenName->empty() ? *screenName : buddy->getEmail().value_or(""));
    }
    return names;
}

} // namespace

std::string cutToolTipName(const std::string& name)
{
    // Lengths are in UTF-16 units: a name of 80 is returned whole, one of 81 loses its last unit
    // and gains the dots.
    if (base::utf16Length(name) <= kMaxNameLength)
        return name;
    return base::substringWithRange(name, base::Range { 0, kMaxNameLength }) + " ... ";
}

std::vector<std::string> orderedMemberNames(std::vector<std::string> names, const std::string& title)
{
    std::vector<std::string> members;
    for (const auto& name : names)
        if (auto text = trimmed(name, base::CharacterSet::whitespaceAndNewlineCharacterSet()); !text.empty())
            members.push_back(std::move(text));
    std::sort(members.begin(), members.end());

    // Only the part before the first '&' holds names: "Zed, Amy & 3 others" gives "Zed" and " Amy
    // ", trimmed below. Without an '&' the whole title is split.
    const std::string named = title.substr(0, title.find('&'));
    const auto parts = base::componentsSeparatedByString(named, ",");
    size_t front = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto part = trimmed(parts[i], base::CharacterSet::whitespaceCharacterSet());
        const auto found = std::find(members.begin(), members.end(), part);
        if (found == members.end())
            continue;
        const auto k = static_cast<size_t>(found - members.begin());
        if (k == i)
            continue;
        // The name is moved out first, because erasing destroys the element and invalidates the
        // iterator.
        std::string moved = std::move(*found);
        members.erase(found);
        // Erasing has shortened the list, so the position is limited to its end.
        const auto at = std::min(front, members.size());
        members.insert(members.begin() + static_cast<std::ptrdiff_t>(at), std::move(moved));
        ++front;
    }
    return members;
}

std::string memberListToolTip(const std::string& name, const std::string& sessionID, bool listsMembers)
{
    if (name.empty() || sessionID.empty())
        return {};
    if (!listsMembers)
        return cutToolTipName(name);
    auto facade = ptmanagers::messengerAdapter();
    auto group = facade ? facade->getGroupByID(sessionID) : nullptr;
    auto names = group ? memberNames(*group) : std::vector<std::string> {};
    // Either there is no such group or it has no members yet. The refresh is only requested here,
    // so the names can appear in a later call.
    if (names.empty()) {
        if (facade)
            facade->refreshGroupMemberList(sessionID);
        return {};
    }
    const auto members = orderedMemberNames(std::move(names), name);
    // With 10 members the first 8 are joined and the dots follow; with exactly 8 there are no
    // dots.
    const size_t listed = std::min(members.size(), kMaxListedMembers);
    std::string text = base::componentsJoinedByString(std::span(members.data(), listed), ", ");
    if (members.size() > kMaxListedMembers)
        text += " ... ";
    return text;
}

// The frame is in the coordinates of the field's parent, so the field must be a direct subview of
// the row.
bool isMouseOnTextField(const ui::View& row, const ui::TextField* textField)
{
    return textField && ui::rectContainsPoint(textField->frame(), VMViewLocation::locationInView(row));
}

void checkFloatingToolTip(const ui::View& row, const ui::TextField* textField, const std::string& text, bool show)
{
    auto window = row.window();
    if (text.empty() || !window || !window->isKeyWindow())
        return;
    auto* tooltips = VMTooltipMgr::sharedMgr();
    if (!tooltips)
        return;
    // The tooltip is shared by all rows, so a row recognises its own by the text and leaves one
    // with another text open.
    const bool showsThis = tooltips->isTooltipShowingWith(text);
    // A tooltip already showing this text is left where it is, so it does not follow the pointer.
    if (show && textField) {
        if (showsThis)
            return;
        const ui::Point pointer = ui::Event::mouseLocation();
        const ui::Rect effect = row.convertRectToScreen(textField->frame());
        // Screen y grows upwards, so a pointer at (400, 300) puts the tooltip at (415, 285).
        tooltips->showTooltipWithString(text, ui::Point { pointer.x + kToolTipOffset, pointer.y - kToolTipOffset }, effect,
                                        window);
        return;
    }
    if (showsThis)
        tooltips->closeTooltip();
}

} // namespace chatlists
