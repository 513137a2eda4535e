#include "meetingwindow/VMMeetingDisplaySingleStyle.h"

#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"

namespace {
constexpr double kAutoFullScreenDelay = 0.1;
} // namespace

std::shared_ptr<VMMeetingDisplaySingleStyle> VMMeetingDisplaySingleStyle::create()
{
    return std::shared_ptr<VMMeetingDisplaySingleStyle>(new VMMeetingDisplaySingleStyle());
}

void VMMeetingDisplaySingleStyle::initUI()
{
    if (auto manager = managers::uiMgr())
        manager->initMainUI();
}

void VMMeetingDisplaySingleStyle::switch2Sharing(bool sharing)
{
    if (auto main = managers::mainUIMgr())
        main->switchWindowVideo2Sharing(sharing);
}

void VMMeetingDisplaySingleStyle::onConfReady()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->isAutoFullscreenWhenStartingConferenceVideo() && !helper->isInSilentMode())
        m_subscriptions.afterDelay(kAutoFullScreenDelay, [] {
            if (auto main = managers::mainUIMgr())
                main->toggleFullScreen();
        });
    if (auto main = managers::mainUIMgr())
        main->onConfReady();
}

void VMMeetingDisplaySingleStyle::switchMinimalVideoAction()
{
    if (auto main = managers::mainUIMgr())
        main->switchMinimalVideoAction();
}

void VMMeetingDisplaySingleStyle::switchWallViewAction()
{
    if (auto main = managers::mainUIMgr())
        main->switchWallViewAction();
}

void VMMeetingDisplaySingleStyle::onConfUserUpdated()
{
    if (auto main = managers::mainUIMgr())
        main->onConfUserUpdated();
}

uint32_t VMMeetingDisplaySingleStyle::getFloatingSingleVideoID() const
{
    auto manager = managers::uiMgr();
    return manager ? manager->getFloatSingleVideoID() : 0;
}

std::shared_ptr<VMConfWallViewController> VMMeetingDisplaySingleStyle::getWallViewController() const
{
    return managers::wallViewController();
}

std::shared_ptr<VPConfVideoActiveFrameViewController> VMMeetingDisplaySingleStyle::getActiveVideoMgr() const
{
    return managers::activeVideoController();
}

bool VMMeetingDisplaySingleStyle::isFloatingVideosAllDisabled() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && (helper->shouldHideFloating4ProjectorMode() || helper->isInSilentMode());
}

void VMMeetingDisplaySingleStyle::switch2SilentMode(bool silent)
{
    if (auto main = managers::mainUIMgr())
        main->switch2SilentModeAction(silent);
}

void VMMeetingDisplaySingleStyle::forceUpdareAllVideos()
{
    if (auto main = managers::mainUIMgr())
        main->forceUpdareAllVideos();
}

void VMMeetingDisplaySingleStyle::destroyAllRenders()
{
    if (auto main = managers::mainUIMgr())
        main->destroyAllRenders();
}
