#include "chatlists/VMChatLoadingInfoViewCtrl.h"

namespace {

VMChatLoadingInfoViewCtrl::Loader& loadingInfoLoader()
{
    static VMChatLoadingInfoViewCtrl::Loader shared;
    return shared;
}

} // namespace

std::shared_ptr<VMChatLoadingInfoViewCtrl> VMChatLoadingInfoViewCtrl::loadFromInterfaceFile()
{
    return loadingInfoLoader() ? loadingInfoLoader()() : nullptr;
}

void VMChatLoadingInfoViewCtrl::setLoader(Loader made)
{
    loadingInfoLoader() = std::move(made);
}
