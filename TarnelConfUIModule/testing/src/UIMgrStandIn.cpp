#include "confui/test/UIMgrStandIn.h"

#include "core/MeetingManagers.h"
#include "core/VPConfUILoader.h"

namespace confui::test {

std::shared_ptr<UIMgrStandIn> UIMgrStandIn::create(std::shared_ptr<VPConfUIMgrFactory> factory)
{
    std::shared_ptr<UIMgrStandIn> manager(new UIMgrStandIn(std::move(factory)));
    manager->initNotification();
    return manager;
}

std::shared_ptr<UIMgrStandIn> UIMgrStandIn::install(std::shared_ptr<VPConfUIMgrFactory> factory)
{
    auto manager = create(std::move(factory));
    VPConfUIMgr::setSharedInstance(manager);
    return manager;
}

std::shared_ptr<UIMgrStandIn> UIMgrStandIn::takeOver(std::shared_ptr<VPConfUIMgrFactory> factory)
{
    if (auto plain = managers::uiMgr()) {
        plain->cleanUp();
        VPConfUIMgr::uninitUIMgr();
    }
    auto manager = install(std::move(factory));
    if (auto* loader = VPConfUILoader::sharedInstance())
        loader->createUI();
    return manager;
}

// Leaves no shared manager; one replaced by takeOver does not come back.
void UIMgrStandIn::uninstall() { VPConfUIMgr::setSharedInstance(nullptr); }

} // namespace confui::test
