/*
 * Presents a business-layer buddy item through read-only getters. Text getters pass a pointer to
 * the matching item method to text(), which calls it and converts the result to an optional
 * string; number and flag getters hand theirs to read(). No answer is cached here, so each call
 * reflects the item's current state.
 */
#include "core/VPPTBuddyItemAdapter.h"

#include "business/ITTNBuddyItem.h"
#include "core/AdapterText.h"

// A null item is accepted: the adapter is still created, and its text getters answer nil.
std::shared_ptr<VPPTBuddyItemAdapter> VPPTBuddyItemAdapter::initWithBuddyItem(ITTNBuddyItem* item)
{
    std::shared_ptr<VPPTBuddyItemAdapter> adapter(new VPPTBuddyItemAdapter());
    adapter->m_buddyItem = item;
    return adapter;
}

// The getters are non-const members of the item, yet can be called from this const method because
// constness covers the stored pointer and not the item it points to.
std::optional<std::string> VPPTBuddyItemAdapter::text(const Qor::CStringT<char>& (ITTNBuddyItem::*getter)()) const
{
    // The null check comes first because calling through a member pointer on a null item is
    // undefined behaviour.
    return m_buddyItem ? stringOrNilFromQorText((m_buddyItem->*getter)()) : std::nullopt;
}

std::optional<std::string> VPPTBuddyItemAdapter::getJid() const { return text(&ITTNBuddyItem::GetJid); }
std::optional<std::string> VPPTBuddyItemAdapter::getScreenName() const { return text(&ITTNBuddyItem::GetScreenName); }
std::optional<std::string> VPPTBuddyItemAdapter::getPicture() const { return text(&ITTNBuddyItem::GetPicture); }
std::optional<std::string> VPPTBuddyItemAdapter::getResourceID() const { return text(&ITTNBuddyItem::GetResourceID); }
std::optional<std::string> VPPTBuddyItemAdapter::getNickName() const { return text(&ITTNBuddyItem::GetNickName); }
std::optional<std::string> VPPTBuddyItemAdapter::getPictureUrl() const { return text(&ITTNBuddyItem::GetPictureUrl); }
std::optional<std::string> VPPTBuddyItemAdapter::getLocalPicturePath() const { return text(&ITTNBuddyItem::GetLocalPicturePath); }
std::optional<std::string> VPPTBuddyItemAdapter::getProfileUrl() const { return text(&ITTNBuddyItem::GetProfileUrl); }
std::optional<std::string> VPPTBuddyItemAdapter::getUserID() const { return text(&ITTNBuddyItem::GetUserID); }

// Presence and the flags below need no string conversion, so they bypass text().
int32_t VPPTBuddyItemAdapter::getPresence() const { return read(&ITTNBuddyItem::GetPresence); }
bool VPPTBuddyItemAdapter::isTarnelUser() const { return read(&ITTNBuddyItem::IsTarnelUser); }
bool VPPTBuddyItemAdapter::hasNoResource() const { return read(&ITTNBuddyItem::HasNoResource); }
bool VPPTBuddyItemAdapter::isOnline() const { return read(&ITTNBuddyItem::IsOnline); }
bool VPPTBuddyItemAdapter::isTarnelOnline() const { return read(&ITTNBuddyItem::IsTarnelOnline); }
bool VPPTBuddyItemAdapter::isPending() const { return read(&ITTNBuddyItem::IsPending); }
bool VPPTBuddyItemAdapter::isAvailable() const { return read(&ITTNBuddyItem::IsAvailable); }
bool VPPTBuddyItemAdapter::isNoneFriend() const { return read(&ITTNBuddyItem::IsNoneFriend); }
