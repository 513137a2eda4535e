#include "meetingwindow/VMMeetingDisplaySingleStyle.h"

#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"

namespace {
VMMainUIMgr* singleStyleMain() { return VPConfUIMgr::sharedMainUIMgr().get(); }
constexpr double kAutoFullScreenDelay = 0.1;
} // namespace

std::shared_ptr<VMMeetingDisplaySingleStyle> VMMeetingDisplaySingleStyle::create()
{
    return std::shared_ptr<VMMeetingDisplaySingleStyle>(new VMMeetingDisplaySingleStyle());
}

void VMMeetingDisplaySingleStyle::initUI()
{
    if (auto* manager = VPConfUIMgr::sharedUIMgr())
        manager->initMainUI();
}

void VMMeetingDisplaySingleStyle::switch2Sharing(bool sharing)
{
    if (auto* main = singleStyleMain())
        main->switchWindowVideo2Sharing(sharing);
}

void VMMeetingDisplaySingleStyle::onConfReady()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->isAutoFullscreenWhenStartingConferenceVideo() && !helper->isInSilentMode())
        m_subscriptions.afterDelay(kAutoFullScreenDelay, [] {
            if (auto* main = singleStyleMain())
                main->toggleFullScreen();
        });
    if (auto* main = singleStyleMain())
        main->onConfReady();
}

void VMMeetingDisplaySingleStyle::switchMinimalVideoAction()
{
    if (auto* main = singleStyleMain())
        main->switchMinimalVideoAction();
}

void VMMeetingDisplaySingleStyle::switchWallViewAction()
{
    if (auto* main = singleStyleMain())
        main->switchWallViewAction();
}

void VMMeetingDisplaySingleStyle::onConfUserUpdated()
{
    if (auto* main = singleStyleMain())
        main->onConfUserUpdated();
}

uint32_t VMMeetingDisplaySingleStyle::getFloatingSingleVideoID() const
{
    auto* manager = VPConfUIMgr::sharedUIMgr();
    return manager ? manager->getFloatSingleVideoID() : 0;
}

std::shared_ptr<VMConfWallViewController> VMMeetingDisplaySingleStyle::getWallViewController() const
{
    auto* main = singleStyleMain();
    return main ? main->wallViewController() : nullptr;
}

std::shared_ptr<VPConfVideoActiveFrameViewController> VMMeetingDisplaySingleStyle::getActiveVideoMgr() const
{
    auto* main = singleStyleMain();
    return main ? main->activeVideoController() : nullptr;
}

bool VMMeetingDisplaySingleStyle::isFloatingVideosAllDisabled() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && (helper->shouldHideFloating4ProjectorMode() || helper->isInSilentMode());
}

void VMMeetingDisplaySingleStyle::switch2SilentMode(bool silent)
{
    if (auto* main = singleStyleMain())
        main->switch2SilentModeAction(silent);
}

void VMMeetingDisplaySingleStyle::forceUpdareAllVideos()
{
    if (auto* main = singleStyleMain())
        main->forceUpdareAllVideos();
}

void VMMeetingDisplaySingleStyle::destroyAllRenders()
{
    if (auto* main = singleStyleMain())
        main->destroyAllRenders();
}
