#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/VPAppAdapterBase.h"

class ITTNPTBuddyHelper;
class VPPTBuddyItemAdapter;

// The helper adapter over the business layer's older pre-meeting buddy list.
// Without the helper every operation answers nil, 0 or NO.
class VPBuddyHelperAdapter : public VPAppAdapterBase {
public:
    using BuddyRef = std::shared_ptr<VPPTBuddyItemAdapter>;

    static std::shared_ptr<VPBuddyHelperAdapter> create();

    ITTNPTBuddyHelper* getBuddyHelper() const;

    int getBuddyItemAccount();
    // An adapter also over a null item.
    BuddyRef getBuddyItemByIndex(uint32_t index);
    uint32_t getIndexByBuddyItem(const BuddyRef& buddy);
    BuddyRef getBuddyItemByJidAndRes(std::string_view jid, std::string_view resource);
    // The items go in order; null items are left out.
    bool filterBuddyWithInput(std::string_view input, const std::vector<BuddyRef>& items);
    BuddyRef getBuddyMyself();

protected:
    VPBuddyHelperAdapter() = default;
};
