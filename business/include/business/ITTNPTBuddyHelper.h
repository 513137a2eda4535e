#pragma once

#include <cstdint>
#include <vector>

#include "business/Forward.h"
#include "qorlib/QorString.h"

// The business layer's buddy helper: the user's contacts and their groups.
// Implemented by the business layer; never deleted through this interface.
class ITTNPTBuddyHelper {
public:
    using QorString = Qor::CStringT<char>;

    virtual int32_t GetBuddyItemCount() = 0;                        // 0
    virtual ITTNBuddyItem* GetBuddyItemByIndex(uint32_t index) = 0; // 1
    virtual uint32_t GetIndexByBuddyItem(ITTNBuddyItem* item) = 0;  // 2
    virtual ITTNBuddyItem* GetBuddyItemByJidAndRes(const QorString& jid, const QorString& resource) = 0; // 3
    virtual bool FilterBuddyWithInput(const QorString& input, const std::vector<ITTNBuddyItem*>& items) = 0; // 4
    virtual ITTNBuddyItem* GetBuddyMyself() = 0;                    // 5

protected:
    ITTNPTBuddyHelper() = default;
    ITTNPTBuddyHelper(const ITTNPTBuddyHelper&) = default;
    ITTNPTBuddyHelper& operator=(const ITTNPTBuddyHelper&) = default;
    ~ITTNPTBuddyHelper() = default;
};

