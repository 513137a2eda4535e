#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "qorlib/QorString.h"

class ITTNBuddyItem;

// A contact of the older pre-meeting buddy list: a live view over a borrowed
// item (null allowed) that answers nil, 0 or NO without one; empty texts read
// as nil.
class VPPTBuddyItemAdapter : public base::Object {
public:
    static std::shared_ptr<VPPTBuddyItemAdapter> initWithBuddyItem(ITTNBuddyItem* item);
    ITTNBuddyItem* getBuddyItem() const { return m_buddyItem; }

    std::optional<std::string> getJid() const;
    std::optional<std::string> getScreenName() const;
    std::optional<std::string> getPicture() const;
    int32_t getPresence() const;
    std::optional<std::string> getResourceID() const;
    std::optional<std::string> getNickName() const;
    bool isTarnelUser() const;
    bool hasNoResource() const;
    bool isOnline() const;
    bool isTarnelOnline() const;
    std::optional<std::string> getPictureUrl() const;
    std::optional<std::string> getLocalPicturePath() const;
    std::optional<std::string> getProfileUrl() const;
    std::optional<std::string> getUserID() const;
    bool isPending() const;
    bool isAvailable() const;
    bool isNoneFriend() const;

protected:
    VPPTBuddyItemAdapter() = default;

private:
    std::optional<std::string> text(const Qor::CStringT<char>& (ITTNBuddyItem::*getter)()) const;
    template <class R>
    R read(R (ITTNBuddyItem::*getter)()) const
    {
        return m_buddyItem ? (m_buddyItem->*getter)() : R {};
    }

    ITTNBuddyItem* m_buddyItem { nullptr };
};
