// The sharing hub's windows: the Share button's rules, the select, options
// and trust windows, the setting type, the status bar and the camera.
#include "sharing/VMShareMgr.h"

#include "business/IQorShareAPI.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "dialogs/VPAlertManager.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMShareAudioMgr.h"
#include "sharing/VMShareCameraMgr.h"
#include "sharing/VMTrustComputerIndication.h"
#include "sharing/VPShareSelectWindowController.h"
#include "sharing/VPShareSettingWndCtrl.h"
#include "sharing/camera/VMShareCameraWindowController.h"
#include "sharing/hub/ShareHubQueries.h"
#include "ui/Application.h"
#include "video/VPConfLayoutMgr.h"

namespace {

// The share setting types.
constexpr int32_t kSettingOneHostGrab = 0;
// Only the host may start a share. These values match those in the options window, which passes
// them to checkAndSetShareSettingType.
constexpr int32_t kSettingHostOnly = 1;
// One share at a time, which any participant may take over.
constexpr int32_t kSettingOneAnyoneGrab = 2;
// Several shares at once; only a received sound share stands in the way of a new one.
constexpr int32_t kSettingMulti = 3;
// The sharing error alert of a sound share in progress.
constexpr int32_t kErrorSoundShareInProgress = 2;

// Select opens the select window, Nothing does nothing, and each of the others stands for one
// alert in showSelectShareWindow.
enum class ShareButton { Select, StopOther, InProgress, SoundError, Locked, Nothing };

// What the Share button does for a setting type, as the rules give it.
ShareButton shareButtonFor(int32_t type, bool host, bool receiving, bool receivingSound, bool sendingAnything)
{
    // Host-only splits in two. An attendee who sends nothing gets -1 and so Locked. The host, or
    // someone already sending, follows the rules of type 2: a host who is receiving a share gets
    // StopOther.
    if (type == kSettingHostOnly)
        type = (!host && !sendingAnything) ? -1 : kSettingOneAnyoneGrab;
    switch (type) {
    case -1:
        return ShareButton::Locked;
    case kSettingOneHostGrab:
        // A received screen share is judged before received sound, so a host receiving both is
        // asked to stop the other share and doesn't see the sound error.
        if (receiving)
            return host ? ShareButton::StopOther : ShareButton::InProgress;
        if (!receivingSound)
            return ShareButton::Select;
        return host ? ShareButton::SoundError : ShareButton::InProgress;
    case kSettingOneAnyoneGrab:
        if (receiving)
            return ShareButton::StopOther;
        return receivingSound ? ShareButton::SoundError : ShareButton::Select;
    case kSettingMulti:
        // Received screen shares are not consulted here, since they can run beside a new one.
        return receivingSound ? ShareButton::SoundError : ShareButton::Select;
    default:
        return ShareButton::Nothing;
    }
}

// The camera and trust windows are made on first use: the real ones, unless
// a maker was given.
template <class T, class Real>
void makeOnFirstUse(std::shared_ptr<T>& object, const std::function<std::shared_ptr<T>()>& maker, Real real)
{
    // If the maker or the real factory returns null, the object stays null and the next call tries
    // again. Callers therefore test it after this.
    if (!object)
        object = maker ? maker() : real();
}

} // namespace

void VMShareMgr::showSelectShareWindow()
{
    if (isScreenShareDisabled())
        return;
    const bool sendingAnything = sharehub::isSending() || sharehub::isSendingSound();
    const ShareButton action = shareButtonFor(getShareSettingType(), sharehub::isHost(), sharehub::isReceiving(),
                                              sharehub::isReceivingSound(), sendingAnything);
    // Selecting is handled before the alert manager is fetched, so it works without one.
    if (action == ShareButton::Select) {
        showSelections(0);
        return;
    }
    auto alerts = managers::alertManager();
    if (!alerts)
        return;
    switch (action) {
    case ShareButton::StopOther:
        alerts->showStopOtherShareAlert();
        break;
    case ShareButton::InProgress:
        alerts->showShareInProgressAlert4Attendee();
        break;
    case ShareButton::SoundError:
        alerts->showSharingErrorAlert(kErrorSoundShareInProgress);
        break;
    case ShareButton::Locked:
        alerts->showShareLockedAlert();
        break;
    default:
        break;
    }
}

// The select and options windows are made on first use: the real ones,
// unless a maker was given.
void VMShareMgr::makeSelectShareMgr()
{
    // The controller is kept once made. Hiding the window does not drop it, and later calls reuse
    // it.
    if (!m_selectShareMgr)
        m_selectShareMgr = m_makers.selectShareMgr ? m_makers.selectShareMgr() : VPShareSelectWindowController::create();
}

void VMShareMgr::makeShareSettingMgr()
{
    if (!m_shareSettingMgr)
        m_shareSettingMgr = m_makers.shareSettingMgr ? m_makers.shareSettingMgr() : VPShareSettingWndCtrl::create();
}

void VMShareMgr::showSelections(int tab)
{
    makeSelectShareMgr();
    if (m_selectShareMgr)
        m_selectShareMgr->showSelections(tab);
}

void VMShareMgr::closeSelectShareWindow()
{
    if (m_selectShareMgr)
        m_selectShareMgr->hideSelections();
}

// Asking never creates the window: one that was not made yet counts as not showing.
bool VMShareMgr::isSelectShareWindowShowing() const { return m_selectShareMgr && m_selectShareMgr->isWindowVisible(); }

// The select window closes when the share it would start is no longer allowed.
void VMShareMgr::closeSelectShareWindowIfNeed()
{
    if (!isSelectShareWindowShowing())
        return;
    // A disabled screen share closes the window for everyone, senders and the host included. The
    // setting type is only weighed when sharing is enabled.
    bool close = isScreenShareDisabled();
    const int32_t type = getShareSettingType();
    const bool sendingAnything = sharehub::isSending() || sharehub::isSendingSound();
    // Senders and hosts keep the window, as does anyone under the several-sharers type. An
    // attendee loses it under type 1, and under type 0 once a screen or sound share is received.
    // Type 2 closes nothing, because an attendee may take over there.
    if (!close && !sendingAnything && type != kSettingMulti && !sharehub::isHost()) {
        if (type == kSettingHostOnly)
            close = true;
        else if (type == kSettingOneHostGrab)
            close = sharehub::isReceiving() || sharehub::isReceivingSound();
    }
    if (close)
        closeSelectShareWindow();
}

void VMShareMgr::showShareSettingWindow()
{
    makeShareSettingMgr();
    if (m_shareSettingMgr)
        m_shareSettingMgr->showShareSettingWnd();
}

void VMShareMgr::closeShareSettingWindow()
{
    if (m_shareSettingMgr)
        m_shareSettingMgr->closeShareSettingWnd();
}

// Refreshes an options window that exists; it is not created just to be updated.
void VMShareMgr::updateShareSettingWindow()
{
    if (m_shareSettingMgr)
        m_shareSettingMgr->updateUI();
}

bool VMShareMgr::isShareSettingWindowShowing() const { return m_shareSettingMgr && m_shareSettingMgr->isWindowVisible(); }

// Going from several sharers to one with two or more shares running asks first.
void VMShareMgr::checkAndSetShareSettingType(int32_t type)
{
    // The user's own share is added to the source count: one source plus the own share makes 2, so
    // leaving type 3 raises the alert. The method then returns with the type unchanged, and the
    // alert carries the wanted type. With only one share running, the type is set at once.
    const int32_t running = getShareSourceCount() + (sharehub::isSending() ? 1 : 0);
    if (type != kSettingMulti && getShareSettingType() == kSettingMulti && running >= 2) {
        if (auto alerts = managers::alertManager())
            alerts->showMulti2SingleShareAlert(type);
        return;
    }
    setShareSettingType(type);
}

// The argument decides only whether the pending question is withdrawn. The three steps after it
// read the type through getShareSettingType, so the new type must already be stored when this is
// called.
void VMShareMgr::shareSettingTypeChangedWithNewType(int32_t type)
{
    if (type != kSettingMulti)
        if (auto alerts = managers::alertManager())
            alerts->closeMulti2SingleShareAlert();
    closeSelectShareWindowIfNeed();
    updateShareSettingWindow();
    resetWindowFilterStatus();
}

void VMShareMgr::showCableShareTrustWindow()
{
    makeOnFirstUse(m_cableShareTrustWindow, m_makers.cableShareTrustWindow, &VMTrustComputerIndication::create);
    if (!m_cableShareTrustWindow)
        return;
    // The window is placed before it is ordered front, so it does not appear in one spot and jump
    // to another. Without a layout manager it opens where it last was.
    if (auto layout = managers::layoutMgr())
        m_cableShareTrustWindow->setFrameOrigin(layout->calcWindowPoint(m_cableShareTrustWindow, nullptr, getFITScreen()));
    m_cableShareTrustWindow->makeKeyAndOrderFront();
}

void VMShareMgr::closeCableShareTrustWindow()
{
    if (m_cableShareTrustWindow)
        m_cableShareTrustWindow->close();
}

bool VMShareMgr::isCableShareWindowShowing() const { return m_cableShareTrustWindow && m_cableShareTrustWindow->isVisible(); }

// The camera window is not among these; stopShareCamera puts that one away.
void VMShareMgr::closeAllWindows()
{
    closeSelectShareWindow();
    closeShareSettingWindow();
    closeCableShareTrustWindow();
}

// ---- Status bar ----

std::shared_ptr<ui::Screen> VMShareMgr::getFITScreen() const { return m_fitMgr ? m_fitMgr->getFITScreen() : nullptr; }

// The status bar methods here all hand over to m_fitMgr and do nothing while it is null.
void VMShareMgr::showFitBar()
{
    if (m_fitMgr)
        m_fitMgr->showToolbarWindow();
}

void VMShareMgr::showFitBarForNotify()
{
    if (m_fitMgr)
        m_fitMgr->showToolbarWindowForNotify();
}

void VMShareMgr::hideFitBar()
{
    if (m_fitMgr)
        m_fitMgr->hideToolbarWindow();
}

void VMShareMgr::resetFitLocationIfNeeded()
{
    if (m_fitMgr)
        m_fitMgr->resetFitLocationIfNeeded();
}

void VMShareMgr::updateBadge()
{
    if (m_fitMgr)
        m_fitMgr->updateBadge();
}

void VMShareMgr::shareCaptureChanged()
{
    if (m_fitMgr)
        m_fitMgr->updateUI();
}

ui::WindowRef VMShareMgr::sharingStatusWindow() const { return m_fitMgr ? m_fitMgr->statusWindow() : nullptr; }

// ---- Camera ----

void VMShareMgr::startShareCurrentCamera(bool current)
{
    // The lambda converts the window controller to a pointer to VMShareCameraMgr, giving the maker
    // and the real factory the same result type.
    makeOnFirstUse(m_shareCameraMgr, m_makers.shareCameraMgr,
                   [] { return std::shared_ptr<VMShareCameraMgr>(VMShareCameraWindowController::create()); });
    if (!m_shareCameraMgr)
        return;
    // The camera is started and the frame adjusted before the window is shown, so it first appears
    // at its adjusted frame.
    m_shareCameraMgr->startShareCamera(current);
    m_shareCameraMgr->adjustWindowFrame();
    m_shareCameraMgr->showWindow();
    // The user may be working in another application at this point, so this one is brought forward
    // regardless.
    if (auto* app = ui::Application::sharedApplication())
        app->activateIgnoringOtherApps(true);
}

// The window is only ordered out and the object kept, so the next camera share uses it again.
void VMShareMgr::stopShareCamera()
{
    if (!m_shareCameraMgr)
        return;
    m_shareCameraMgr->stopShareCamera();
    m_shareCameraMgr->orderOut();
}

// ---- Computer sound ----

void VMShareMgr::onStartSendPureComputerAudio()
{
    // The sound manager is not made on demand here. Without one, the sound notices are dropped.
    if (m_shareAudioMgr)
        m_shareAudioMgr->onStartSendPureComputerAudio();
}

void VMShareMgr::onStopSendPureComputerAudio()
{
    if (m_shareAudioMgr)
        m_shareAudioMgr->onStopSendPureComputerAudio();
}

void VMShareMgr::onStartViewPureComputerAudio(uint32_t userId)
{
    if (m_shareAudioMgr)
        m_shareAudioMgr->onStartViewPureComputerAudio(userId);
    // Incoming sound can take away an attendee's right to start a share under type 0, so the
    // select window is checked again.
    closeSelectShareWindowIfNeed();
}

// No check of the select window is needed here, as the end of a sound share only loosens the
// rules.
void VMShareMgr::onStopViewPureComputerAudio(uint32_t userId)
{
    if (m_shareAudioMgr)
        m_shareAudioMgr->onStopViewPureComputerAudio(userId);
}
