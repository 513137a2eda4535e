#include "meetingwindow/VMMeetingDisplayDualStyle.h"

#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "sharing/VMShareMgr.h"

namespace {


// Both window managers, the second one after the meeting window's.
template <class MainCall, class AuxCall>
void mainThenAux(MainCall mainCall, AuxCall auxCall)
{
    if (auto main = managers::mainUIMgr())
        mainCall(*main);
    if (auto aux = managers::auxUIMgr())
        auxCall(*aux);
}

} // namespace

std::shared_ptr<VMMeetingDisplayDualStyle> VMMeetingDisplayDualStyle::create()
{
    return std::shared_ptr<VMMeetingDisplayDualStyle>(new VMMeetingDisplayDualStyle());
}

void VMMeetingDisplayDualStyle::initUI()
{
    if (auto manager = managers::uiMgr()) {
        manager->initMainUI();
        manager->initAuxUI();
    }
}

void VMMeetingDisplayDualStyle::switch2Sharing(bool /*sharing*/)
{
    auto share = managers::shareMgr();
    const int32_t sources = share ? share->getShareSourceCount() : 0;
    if (auto aux = managers::auxUIMgr())
        aux->switchWindowVideo2Sharing(sources >= 1);
    if (auto main = managers::mainUIMgr())
        main->switchWindowVideo2Sharing(sources >= 2);
}

// Both windows go to full screen at once; the meeting window's change counts
// as the user's choice.
void VMMeetingDisplayDualStyle::onConfReady()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    auto main = managers::mainUIMgr();
    if (helper && helper->isAutoFullscreenWhenStartingConferenceVideo()) {
        const bool wasFullScreen = main && main->isFullScreen();
        if (main)
            main->toggleFullScreen();
        if (auto preferences = managers::userMeetingPreferences())
            preferences->setMeetingMainWindowFullscreenStatusByUser(!wasFullScreen);
        if (auto aux = managers::auxUIMgr())
            aux->toggleFullScreen();
    }
    mainThenAux([](VMMainUIMgr& m) { m.onConfReady(); }, [](VMAuxUIMgr& a) { a.onConfReady(); });
    m_shouldAutoEnterWallView = true;
}

void VMMeetingDisplayDualStyle::onOtherUserJoined()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    const int32_t others = helper ? helper->countVideoUsersWithoutMyselfUpTo(2) : 0;
    if (others < 2 || !m_shouldAutoEnterWallView)
        return;
    m_shouldAutoEnterWallView = false;
    if (auto main = managers::mainUIMgr())
        main->enterWallViewMode();
}

void VMMeetingDisplayDualStyle::switchMinimalVideoAction()
{
    if (auto aux = managers::auxUIMgr())
        aux->switchMinimalVideoAction();
    if (auto main = managers::mainUIMgr())
        main->switchMinimalVideoAction();
}

void VMMeetingDisplayDualStyle::switchWallViewAction()
{
    if (auto main = managers::mainUIMgr())
        main->switchWallViewAction();
}

void VMMeetingDisplayDualStyle::onSendingSharingStopped()
{
    if (auto main = managers::mainUIMgr())
        main->onSendingSharingStoppedOnAuxWindow();
}

void VMMeetingDisplayDualStyle::onConfUserUpdated()
{
    mainThenAux([](VMMainUIMgr& m) { m.onConfUserUpdated(); }, [](VMAuxUIMgr& a) { a.onConfUserUpdated(); });
}

uint32_t VMMeetingDisplayDualStyle::getFloatingSingleVideoID() const
{
    auto aux = managers::auxUIMgr();
    auto* helper = VPConfHelper::sharedConfHelper();
    if (aux && aux->isCurrentActiveVideoInSendingSharing())
        return helper ? helper->getMyUserID() : 0;
    auto manager = managers::uiMgr();
    return manager ? manager->getFloatSingleVideoID() : 0;
}

std::shared_ptr<VMConfWallViewController> VMMeetingDisplayDualStyle::getWallViewController() const
{
    return managers::wallViewController();
}

std::shared_ptr<VPConfVideoActiveFrameViewController> VMMeetingDisplayDualStyle::getActiveVideoMgr() const
{
    auto aux = managers::auxUIMgr();
    return aux ? aux->activeVideoController() : nullptr;
}

// With nobody else on video there is nothing to float; with exactly one and
// no share of the meeting's own windows, floating needs a received share.
bool VMMeetingDisplayDualStyle::isFloatingVideosAllDisabled() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper)
        return false;
    auto share = managers::shareMgr();
    const bool sendingWithoutOwnWindows = helper->isSendingSharing() && !(share && share->isEnableShareVelaWindows());
    // None, one or more: the count stops at two.
    const int32_t others = helper->countVideoUsersWithoutMyselfUpTo(2);
    const bool projector = helper->shouldHideFloating4ProjectorMode();
    if (others < 1)
        return true;
    if (!sendingWithoutOwnWindows && others == 1)
        return projector || !helper->isReceivingSharing() || helper->isInSilentMode();
    return projector || helper->isInSilentMode();
}

void VMMeetingDisplayDualStyle::switch2SilentMode(bool silent)
{
    if (auto aux = managers::auxUIMgr())
        aux->switch2SilentModeAction(silent);
    if (auto main = managers::mainUIMgr())
        main->switch2SilentModeAction(silent);
}

void VMMeetingDisplayDualStyle::forceUpdareAllVideos()
{
    mainThenAux([](VMMainUIMgr& m) { m.forceUpdareAllVideos(); }, [](VMAuxUIMgr& a) { a.forceUpdareAllVideos(); });
}

void VMMeetingDisplayDualStyle::destroyAllRenders()
{
    mainThenAux([](VMMainUIMgr& m) { m.destroyAllRenders(); }, [](VMAuxUIMgr& a) { a.destroyAllRenders(); });
}
