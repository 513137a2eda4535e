// The mention popup of a group chat: the entries for the key typed after
// "@" (everybody, then the matching members), and the popup shown under the
// key in the input box or in the in-place edit panel's box.
#include <algorithm>
#include <iterator>
#include <string_view>
#include <variant>

#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/TextCompare.h"
#include "chatview/VMChatInputBaseTextView.h"
#include "chatview/VMChatViewController.h"

#include "chatview/members/MembersSupport.h"
#include "chatlists/VMChatGroupListItemView.h"
#include "chatwindows/VMChatGroupListWindowController.h"
#include "chatwindows/VMChatInputTextView.h"
#include "core/PTManagers.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/ImageView.h"
#include "ui/LayoutManager.h"
#include "ui/TextContainer.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace {

// The popup's corner from the key's place on the screen.
constexpr double kPopupOffsetX = -12;
constexpr double kPopupOffsetY = 15;
// The entry for everybody: its picture and name (the ID is the mention list's marker).
constexpr const char* kEveryoneImage = "everyone";
constexpr const char* kEveryoneName = "all";
// The words that the key may begin to ask for everybody.
constexpr std::string_view kEveryoneWords[] = { "all", "everyone" };

// The key is the start of the word without regard to case; a longer key is not.
bool keyBeginsWord(const std::string& key, std::string_view word)
{
    return base::rangeOfString(word, key, base::CompareOptions::CaseInsensitive | base::CompareOptions::Anchored).found();
}

bool keyAsksForEverybody(const std::string& key)
{
    return key.empty()
        || std::any_of(std::begin(kEveryoneWords), std::end(kEveryoneWords),
                       [&](std::string_view word) { return keyBeginsWord(key, word); });
}

base::Dictionary everybodyEntry()
{
    base::Dictionary entry;
    if (ui::ImageRef image = VPBundleHelper::getImageByName(kEveryoneImage))
        entry.set("image", image);
    entry.set("name", kEveryoneName);
    entry.set("jid", VMMessageSessionAdapter::kEveryoneMarker);
    return entry;
}

// The range inside the view's text.
base::Range clampedToText(base::Range range, uint64_t length)
{
    const uint64_t location = range.found() ? std::min(range.location, length) : length;
    return { location, std::min(range.length, length - location) };
}

} // namespace

bool VMChatViewController::initGroupListWithString(const Text& key, const std::shared_ptr<VMChatInputBaseTextView>& view)
{
    VMChatGroupListWindowController* popup = VMChatGroupListWindowController::defaultWindowController();
    if (!key || !popup || !view) {
        closeMentionPopup();
        return false;
    }
    // Open for this kind of view of this pane: kept open; at the same "@" too: kept in place.
    const bool forEditView = view != m_inputTextView;
    auto host = std::dynamic_pointer_cast<VMChatGroupListWindowControllerDelegate>(fatherWindow());
    const bool servesView = popup->isVisible() && host && popup->delegate() == host && popup->isInEditView() == forEditView;
    const bool inPlace = servesView && view->atLocation() == static_cast<int64_t>(view->keyRange().location);
    if (!servesView)
        m_mentionAvatars.clear();
    base::Array entries = mentionEntriesForKey(*key);
    if (entries.empty()) {
        closeMentionPopup();
        return false;
    }
    popup->setData(entries);
    if (inPlace)
        return true;
    popup->setIsInEditView(forEditView);
    showGroupListWindowForView(view);
    view->setAtLocation(static_cast<int64_t>(view->keyRange().location));
    return true;
}

void VMChatViewController::closeMentionPopup()
{
    m_mentionAvatars.clear();
    VMChatGroupListWindowController* popup = VMChatGroupListWindowController::defaultWindowController();
    if (popup && popup->isVisible())
        popup->removeFromPrarentWindow(view() ? view()->window() : nullptr);
}

// Everybody when the key fits, then the members but me and robots that the
// key matches, most recently talked to first.
base::Array VMChatViewController::mentionEntriesForKey(const std::string& key)
{
    base::Array entries;
    if (keyAsksForEverybody(key))
        entries.emplace_back(everybodyEntry());
    const std::string me = getMyJID();
    IDs candidates;
    for (const auto& record : m_allMembers) {
        const auto member = record ? record->friendInfo() : nullptr;
        if (member && member->JID() && !member->isRobot() && *member->JID() != me && member->isConformToSearchKey(key))
            candidates.push_back(*member->JID());
    }
    auto adapter = ptmanagers::messengerAdapter();
    if (candidates.empty() || !adapter)
        return entries;
    for (const auto& sorted : adapter->sortBudddies(candidates, false).value_or(std::vector<VMMessengerAdapter::FriendEntry> {})) {
        if (const auto* member = std::get_if<std::shared_ptr<VPFriend>>(&sorted); member && *member)
            entries.emplace_back(mentionEntryOfMember(*member));
    }
    return entries;
}

// The member's picture as its row shows it, else the avatar made for the
// member; no picture when neither has one.
base::Dictionary VMChatViewController::mentionEntryOfMember(const std::shared_ptr<VPFriend>& member)
{
    base::Dictionary entry;
    const std::string jid = member->JID().value_or("");
    ui::ImageRef image = memberRowImage(jid);
    if (!image) {
        auto [avatar, drawn] = m_mentionAvatars.try_emplace(jid);
        if (drawn)
            avatar->second = getImageWithFriendInfo(member);
        image = avatar->second;
    }
    if (image)
        entry.set("image", image);
    entry.set("name", member->friendName().value_or(""));
    entry.set("jid", jid);
    return entry;
}

// Only rows the table has made a view for show a picture.
ui::ImageRef VMChatViewController::memberRowImage(const std::string& jid)
{
    const auto& rows = m_isSearchMember ? m_searchNumbers : m_allMembers;
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return chat_members::jidOf(row) == jid; });
    if (found == rows.end())
        return nullptr;
    VMChatGroupListItemView* rowView = memberRowView(static_cast<long>(std::distance(rows.begin(), found)));
    auto picture = rowView ? rowView->avatarImageView() : nullptr;
    return picture ? picture->image() : nullptr;
}

// Under the key, moved a little left and up; attached over the window of
// the pane's host, whose controller hears of clicked rows.
void VMChatViewController::showGroupListWindowForView(const std::shared_ptr<VMChatInputBaseTextView>& view)
{
    VMChatGroupListWindowController* popup = VMChatGroupListWindowController::defaultWindowController();
    ui::WindowRef window = view ? view->window() : nullptr;
    auto layout = view ? view->layoutManager() : nullptr;
    if (!popup || !window || !layout)
        return;
    const base::Range key = clampedToText(view->keyRange(), view->textStorage()->length());
    ui::Rect rect = layout->boundingRectForGlyphRange(layout->glyphRangeForCharacterRange(key), view->textContainer().get());
    if (auto superview = view->superview())
        rect = superview->convertRectToView(rect, nullptr);
    rect = window->convertRectToScreen(rect);
    popup->removeFromPrarentWindow(nullptr);
    popup->window()->setFrameOrigin({ rect.origin.x + kPopupOffsetX, rect.origin.y + kPopupOffsetY });
    if (popup->window()->isVisible())
        return;
    popup->showWindow();
    auto host = fatherWindow();
    popup->setDelegate(std::dynamic_pointer_cast<VMChatGroupListWindowControllerDelegate>(host));
    if (ui::WindowRef hostWindow = host ? host->window() : nullptr)
        hostWindow->addChildWindow(popup->window(), ui::WindowOrderingMode::Above);
}
