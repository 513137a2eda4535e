#include "core/VPConfUIMgr.h"

#include "base/Singleton.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "ui/Window.h"
#include "video/VPConfLayoutMgr.h"

namespace {
// Where the UI manager lives once it is made: never made on first use, so
// calls before it exists reach nothing. A reset of the process state between
// tests empties it.
std::shared_ptr<VPConfUIMgr>& sharedManager()
{
    static base::Singleton<std::shared_ptr<VPConfUIMgr>> slot(
        [] { return std::make_shared<std::shared_ptr<VPConfUIMgr>>(); });
    return *slot.get();
}
} // namespace

VPConfUIMgr* VPConfUIMgr::sharedUIMgr() { return sharedManager().get(); }

void VPConfUIMgr::setSharedInstance(std::shared_ptr<VPConfUIMgr> manager) { sharedManager() = std::move(manager); }

VMMainUIMgr* VPConfUIMgr::sharedMainUIMgr()
{
    auto* manager = sharedUIMgr();
    return manager ? manager->mainUIMgr().get() : nullptr;
}

VMAuxUIMgr* VPConfUIMgr::sharedAuxUIMgr()
{
    auto* manager = sharedUIMgr();
    return manager ? manager->auxUIMgr().get() : nullptr;
}

VPConfLayoutMgr* VPConfUIMgr::sharedLayoutMgr()
{
    auto* manager = sharedUIMgr();
    return manager ? manager->layoutMgr().get() : nullptr;
}

VPConfVideoThumbnailViewBarController* VPConfUIMgr::sharedThumbnailController()
{
    auto* manager = sharedUIMgr();
    return manager ? manager->thumbnailController().get() : nullptr;
}

std::shared_ptr<ui::Window> VPConfUIMgr::sharedMainWindow()
{
    auto* main = sharedMainUIMgr();
    return main ? main->confWindow() : nullptr;
}

std::shared_ptr<ui::Window> VPConfUIMgr::sharedAuxWindow()
{
    auto* aux = sharedAuxUIMgr();
    return aux ? aux->auxWindow() : nullptr;
}

void VPConfUIMgr::createLayoutMgr() { m_layoutMgr = VPConfLayoutMgr::create(); }
