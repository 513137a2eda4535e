#pragma once

#include <cstdint>
#include <vector>

#include "core/VPConfHelper.h"

namespace confui::test {

// The strip's list as the query helper derives it now, for the strip's
// active speaker.
inline std::vector<uint32_t> stripListDerivedNow(uint32_t activeId)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper->getVideoUserListWithActiveId(activeId, helper->isShowNoVideoUser(), helper->isShowMySelfVideo())
        .value_or(std::vector<uint32_t> {});
}

// The gallery's whole list as the query helper derives it now.
inline std::vector<uint32_t> galleryListDerivedNow(bool showPureCallIn)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper->getWallViewUserListShowPureCallInUser(showPureCallIn, helper->isShowNoVideoUser(), helper->isShowMySelfVideo())
        .value_or(std::vector<uint32_t> {});
}

} // namespace confui::test
