#include "confui/test/StandInUIMgr.h"

namespace confui::test {

std::shared_ptr<StandInUIMgr> StandInUIMgr::create(std::shared_ptr<VPConfUIMgrFactory> factory)
{
    std::shared_ptr<StandInUIMgr> manager(new StandInUIMgr(std::move(factory)));
    manager->initNotification();
    return manager;
}

std::shared_ptr<StandInUIMgr> StandInUIMgr::install(std::shared_ptr<VPConfUIMgrFactory> factory)
{
    auto manager = create(std::move(factory));
    VPConfUIMgr::setSharedInstance(manager);
    return manager;
}

void StandInUIMgr::uninstall() { VPConfUIMgr::setSharedInstance(nullptr); }

} // namespace confui::test
