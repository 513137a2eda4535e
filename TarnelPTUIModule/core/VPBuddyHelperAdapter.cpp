#include "core/VPBuddyHelperAdapter.h"

#include "business/ITNPTAppAPI.h"
#include "business/ITTNPTBuddyHelper.h"
#include "core/AdapterText.h"
#include "core/VPPTBuddyItemAdapter.h"

namespace {

ITTNBuddyItem* buddyItemOf(const VPBuddyHelperAdapter::BuddyRef& buddy) { return buddy ? buddy->getBuddyItem() : nullptr; }

} // namespace

std::shared_ptr<VPBuddyHelperAdapter> VPBuddyHelperAdapter::create()
{
    return std::shared_ptr<VPBuddyHelperAdapter>(new VPBuddyHelperAdapter());
}

ITTNPTBuddyHelper* VPBuddyHelperAdapter::getBuddyHelper() const
{
    ITNPTAppAPI* app = getptAppAPI();
    return app ? app->GetBuddyHelper() : nullptr;
}

int VPBuddyHelperAdapter::getBuddyItemAccount()
{
    ITTNPTBuddyHelper* helper = getBuddyHelper();
    return helper ? helper->GetBuddyItemCount() : 0;
}

VPBuddyHelperAdapter::BuddyRef VPBuddyHelperAdapter::getBuddyItemByIndex(uint32_t index)
{
    ITTNPTBuddyHelper* helper = getBuddyHelper();
    return helper ? VPPTBuddyItemAdapter::initWithBuddyItem(helper->GetBuddyItemByIndex(index)) : nullptr;
}

uint32_t VPBuddyHelperAdapter::getIndexByBuddyItem(const BuddyRef& buddy)
{
    ITTNPTBuddyHelper* helper = getBuddyHelper();
    return helper ? helper->GetIndexByBuddyItem(buddyItemOf(buddy)) : 0;
}

VPBuddyHelperAdapter::BuddyRef VPBuddyHelperAdapter::getBuddyItemByJidAndRes(std::string_view jid,
                                                                             std::string_view resource)
{
    ITTNPTBuddyHelper* helper = getBuddyHelper();
    if (!helper)
        return nullptr;
    return VPPTBuddyItemAdapter::initWithBuddyItem(
        helper->GetBuddyItemByJidAndRes(qorTextFromString(jid), qorTextFromString(resource)));
}

bool VPBuddyHelperAdapter::filterBuddyWithInput(std::string_view input, const std::vector<BuddyRef>& items)
{
    ITTNPTBuddyHelper* helper = getBuddyHelper();
    if (!helper)
        return false;
    std::vector<ITTNBuddyItem*> list;
    for (const BuddyRef& buddy : items) {
        if (ITTNBuddyItem* item = buddyItemOf(buddy))
            list.push_back(item);
    }
    return helper->FilterBuddyWithInput(qorTextFromString(input), list);
}

VPBuddyHelperAdapter::BuddyRef VPBuddyHelperAdapter::getBuddyMyself()
{
    ITTNPTBuddyHelper* helper = getBuddyHelper();
    return helper ? VPPTBuddyItemAdapter::initWithBuddyItem(helper->GetBuddyMyself()) : nullptr;
}
