#include "business/IQorConfStatus.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMTimer.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMMeetingDisplayStyle.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "video/VMConfWallViewController.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

// The meeting window's view modes: speaker and gallery view, minimal video,
// full screen, the rules for entering each, and the saving and restoring of
// gallery view and full screen.
namespace {

VPConfHelper* modesHelper() { return VPConfHelper::sharedConfHelper(); }

bool modesConfReady() { return managers::uiMgr() && managers::uiMgr()->isConfReady(); }
bool modesRespondsEvents() { return managers::uiMgr() && managers::uiMgr()->respondsMeetingUIEvents(); }
bool modesSilent() { return modesHelper() && modesHelper()->isInSilentMode(); }
bool modesSending() { return modesHelper() && modesHelper()->isSendingSharing(); }
bool modesReceiving() { return modesHelper() && modesHelper()->isReceivingSharing(); }
bool modesDual() { return managers::uiMgr() && managers::uiMgr()->isDualMode(); }
// Whether anyone else sends video is all the view modes ask: the count stops at one.
int32_t otherVideoSenders() { return modesHelper() ? modesHelper()->countVideoUsersWithoutMyselfUpTo(1) : 0; }

bool sendingWithOwnWindows()
{
    auto share = managers::shareMgr();
    return share && share->isEnableShareVelaWindows();
}

// The webinar's attendee layout: 0 speaker, 1 gallery, 2 as the host has it.
constexpr int32_t kAttendeeLayoutGallery = 1;
constexpr int32_t kAttendeeLayoutFollow = 2;
constexpr float kAttendeeLayoutCheckDelay = 1.0f;

} // namespace

// Speaker and gallery view ------------------------------------------------------------------------

void VMMainUIMgr::toggleWallViewMode()
{
    if (managers::uiMgr())
        managers::uiMgr()->switchWallViewAction();
    updateButtonsAfterViewModeSwitch();
}

void VMMainUIMgr::updateButtonsAfterViewModeSwitch()
{
    auto buttons = m_toolbarController ? m_toolbarController->buttonContainer() : nullptr;
    if (!buttons)
        return;
    buttons->updateCameraButton();
    buttons->updateKubiButton();
    buttons->updateShowSelfView();
}

void VMMainUIMgr::switchWallViewAction()
{
    const bool wasGallery = m_isWallViewMode;
    m_isWallViewMode = !wasGallery;
    if (wasGallery) {
        exitTypeGalleryVideo();
        startNormalViewMode();
    } else {
        stopNormalViewMode();
        showTypeGalleryVideo();
    }
    if (auto strip = managers::thumbnailController())
        strip->onSwitch2WallView(m_isWallViewMode);
    if (!modesDual() && m_wallViewController)
        m_wallViewController->setShowVideoAsWallView(m_isWallViewMode);
    if (m_toolbarController)
        m_toolbarController->onSwitchWallViewMode();
}

void VMMainUIMgr::enterWallViewMode()
{
    if (!m_isWallViewMode)
        toggleWallViewMode();
}

void VMMainUIMgr::exitWallViewMode()
{
    if (isWallViewMode())
        toggleWallViewMode();
}

// Entry rules ------------------------------------------------------------------------------------------

bool VMMainUIMgr::isAble2EnterWallViewModeAsViewOnly() const
{
    auto* helper = modesHelper();
    auto* users = VMUserHelper::sharedHelper();
    if (!helper || !users || !helper->hasEnoughPerformanceForWallView() || !helper->isViewOnlyClientOnMMR()
        || helper->isReceivingSharing2MainWnd())
        return false;
    int32_t withVideo = 0;
    int32_t noVideo = 0;
    users->getAllUserCount(&withVideo, &noVideo);
    int32_t host = 0;
    int32_t coHost = 0;
    int32_t waiting = 0;
    int32_t tempTalk = 0;
    const int64_t total = users->getAllUserCount(&host, &coHost, &waiting, &tempTalk);
    return withVideo > 0 && total - waiting > 1;
}

bool VMMainUIMgr::isAble2EnterWallViewMode() const
{
    auto* helper = modesHelper();
    if (!helper)
        return false;
    if (helper->isViewOnly())
        return isAble2EnterWallViewModeAsViewOnly();
    auto style = managers::displayStyle();
    const bool legalCount = style && style->isLegalCount4WallView(otherVideoSenders());
    const bool shareFits = !helper->isReceivingSharing2MainWnd() || isShowSharingWithSplitView();
    return legalCount && m_isWindowShowingVideo && helper->hasEnoughPerformanceForWallView() && !m_isMinimalVideoMode
        && (!modesSending() || sendingWithOwnWindows()) && m_windowContentType != QuickStart && modesConfReady()
        && modesRespondsEvents() && !modesSilent() && shareFits;
}

bool VMMainUIMgr::isAble2EnterSpeakerViewMode() const
{
    return m_isWindowShowingVideo && !modesSending() && !m_isMinimalVideoMode && !modesSilent() && modesRespondsEvents();
}

bool VMMainUIMgr::isAble2EnterMinimalVideo() const
{
    auto main = managers::mainUIMgr();
    return !modesSending() && !(main && main->isFullScreen()) && !modesSilent();
}

void VMMainUIMgr::enableFullscreen(bool enable)
{
    if (m_confWindow)
        m_confWindow->enableFullscreen(enable);
}

// Minimal video ----------------------------------------------------------------------------------------

void VMMainUIMgr::switchMinimalVideoAction()
{
    if (m_isMinimalVideoMode) {
        saveCurrentWallViewStatusThenExit();
        saveCurrentFullscreenStatusThenExit();
        showNormalVideo(false);
        showMinimalVideo(true);
        if (m_toolbarController)
            m_toolbarController->onSwitchMinimalVideoMode(true);
        return;
    }
    showMinimalVideo(false);
    showNormalVideo(true);
    restorePreviousWallViewStatus();
    restorePreviousFullscreenStatus();
    if (!m_isWallViewMode)
        if (auto strip = managers::thumbnailController())
            strip->updateVideoListStatus();
}

// User list and attendee layout -------------------------------------------------------------------------

void VMMainUIMgr::onConfUserUpdated()
{
    auto* helper = modesHelper();
    if (helper && helper->isViewOnly()) {
        updateAttendeeVideoLayoutMode(false);
        return;
    }
    const bool able = isAble2EnterWallViewMode();
    if (!able && m_isWallViewMode) {
        exitWallViewMode();
        m_isWallViewModeBeforeMulti2Single = true;
    } else if (m_isWallViewModeBeforeMulti2Single && able && !m_isWallViewMode) {
        enterWallViewMode();
        m_isWallViewModeBeforeMulti2Single = false;
    }
}

void VMMainUIMgr::updateAttendeeVideoLayoutMode(bool delayed)
{
    auto* helper = modesHelper();
    if (!helper || !helper->isViewOnlyClientOnMMR())
        return;
    auto* timer = VMTimer::shareTimer_0_1();
    if (delayed) {
        std::weak_ptr<VMMainUIMgr> weak = self<VMMainUIMgr>();
        if (timer)
            timer->addObserverFor(m_timerEntries, this, kTimerTag, kAttendeeLayoutCheckDelay, 1, [weak](uint64_t, float) {
                if (auto manager = weak.lock())
                    manager->checkAttendeeVideoLayout();
            });
        return;
    }
    if (timer)
        timer->removeObserver(this, kTimerTag);
    checkAttendeeVideoLayout();
}

void VMMainUIMgr::checkAttendeeVideoLayout()
{
    auto* status = VMConfHelper::getConfStatusObject();
    if (!status)
        return;
    const int32_t layout = status->GetAttendeeVideoLayout();
    const bool wanted = layout == kAttendeeLayoutGallery
        || (layout == kAttendeeLayoutFollow && status->GetFollowedVideoLayout() == kAttendeeLayoutGallery);
    const bool target = wanted && isAble2EnterWallViewMode();
    if (m_isWallViewMode != target)
        toggleWallViewMode();
}

// Saving and restoring ------------------------------------------------------------------------------------

void VMMainUIMgr::saveCurrentWallViewStatusThenExit()
{
    if (!m_isWallViewMode)
        return;
    m_isWallViewModeBeforeExiting = true;
    exitWallViewMode();
}

// The saved flag is consumed even when nobody else sends video.
void VMMainUIMgr::restorePreviousWallViewStatus()
{
    if (modesSilent() || modesReceiving() || !m_isWallViewModeBeforeExiting || m_isMinimalVideoMode || !modesRespondsEvents())
        return;
    m_isWallViewModeBeforeExiting = false;
    if (otherVideoSenders() >= 1)
        enterWallViewMode();
}

void VMMainUIMgr::saveCurrentFullscreenStatusThenExit()
{
    auto main = managers::mainUIMgr();
    m_isFullscreenBeforeExiting = main && main->isFullScreen();
    if (m_isFullscreenBeforeExiting)
        exitFullScreen();
}

void VMMainUIMgr::restorePreviousFullscreenStatus()
{
    if (!m_isFullscreenBeforeExiting)
        return;
    m_isFullscreenBeforeExiting = false;
    enterFullScreen();
}

void VMMainUIMgr::restoreMeetingMainWindowUserStatus()
{
    auto main = managers::mainUIMgr();
    auto preferences = managers::userMeetingPreferences();
    if (!main)
        return;
    if (preferences && preferences->meetingMainWindowFullscreenStatusByUser())
        main->enterFullScreen();
    else
        main->exitFullScreen();
}
