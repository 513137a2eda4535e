// What the toolbar view does when the meeting changes around it: host
// changes, the live microphone level on the Audio button, recording and full
// screen, the chat and breakout badges and the phone-call audio notice.
#include "toolbar/VPConfToolbarView.h"

#include <string>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorUser.h"
#include "chat/VPConfChatMgr.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "video/VPConfImageHelper.h"

namespace {

using namespace toolbar_tag;

// In seconds: the level is read ten times a second while the timer runs.
constexpr double kMicLevelInterval = 0.1;
constexpr double kAudioAccessibilityDelay = 1.0;
constexpr int32_t kToolbarComputerAudio = 0;

// The user's own audio record; null without the participant record.
const QorAudioStatus_s* toolbarAudioStatus()
{
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* me = users ? users->getMySelf() : nullptr;
    return me ? me->GetAudioStatus() : nullptr;
}

} // namespace

// Runs for losing the role too, as loseHost ends here, so nothing in it may assume that the user
// is now host. The layout comes last, after the buttons have been refreshed.
void VPConfToolbarView::becomeHost()
{
    updateLeaveButton();
    updateParticipantButton();
    updatePollingButton();
    updateRecordButton();
    updateBOButton();
    updateClosedCaptionButton();
    updateSupportButton();
    updateShareMenuButton();
    updateMoreButton();
    closeAllSupportDialog();
    relayoutUI();
}

void VPConfToolbarView::loseHost()
{
    // Ticket 0 is even and so switches the orange look off.
    flashParticipantButtonWithTimerTicket(0);
    // The caption click opens this option window for hosts, so it goes with the role.
    if (auto captions = managers::closedCaptionMgr())
        captions->closeCCOptionWindow();
    becomeHost();
}

void VPConfToolbarView::becomeBOHost()
{
    if (auto found = std::dynamic_pointer_cast<VMButton>(button(kBreakoutRooms))) {
        found->setTitle(VPBundleHelper::localizedString("Breakout Rooms"));
        found->setNormalImage(VPConfImageHelper::getConfImage("toolbar_bo_normal"));
        found->setPressImage(VPConfImageHelper::getConfImage("toolbar_bo_press"));
    }
}

// Button, tag and click handler stay the same; only title and pictures change. becomeBOHost puts
// back what the button table gave at the start.
void VPConfToolbarView::loseBOHost()
{
    if (auto found = std::dynamic_pointer_cast<VMButton>(button(kBreakoutRooms))) {
        found->setTitle(VPBundleHelper::localizedString("Ask for Help"));
        found->setNormalImage(VPConfImageHelper::getConfImage("toolbar_askhelp_normal"));
        found->setPressImage(VPConfImageHelper::getConfImage("toolbar_askhelp_press"));
    }
}

// The level shows only while the user talks on unmuted computer audio.
void VPConfToolbarView::activeSpeakerChanged()
{
    const QorAudioStatus_s* audio = toolbarAudioStatus();
    if (!button(kAudio) || !audio)
        return;
    if (audio->audioType == kToolbarComputerAudio && !audio->isMuted)
        startAudioTimer();
    else
        stopAudioTimer();
    updateAudioButton();
}

void VPConfToolbarView::startAudioTimer()
{
    // A valid timer is left running, so activeSpeakerChanged can call this on each change without
    // starting a second one.
    if (m_timer && m_timer->isValid())
        return;
    m_timer = m_levelTimer.timer(kMicLevelInterval, true, [this](base::Timer&) { onTimer(); });
    // Fired once by hand so that the level shows now rather than after the first 0.1 seconds.
    m_timer->fire();
}

// Does nothing without a timer. Otherwise the timer is cancelled and dropped before the button is
// updated, so that no later tick paints a level over the result.
void VPConfToolbarView::stopAudioTimer()
{
    if (!m_timer)
        return;
    m_levelTimer.cancelAll();
    m_timer.reset();
    updateAudioButton();
    relayoutUI();
}

void VPConfToolbarView::onTimer()
{
    const int32_t level = getMicLevel();
    // Level 0 uses the plain picture, and other levels carry their number: level 3 gives
    // toolbar_mic_active3.
    const std::string name = level == 0 ? "toolbar_mute_voip_normal" : "toolbar_mic_active" + std::to_string(level);
    auto audio = std::dynamic_pointer_cast<VMButton>(button(kAudio));
    // An unchanged level would only redraw the button with the same picture.
    if (!audio || (m_micLevelImage && audio->normalImage() == m_micLevelImage && name == m_micLevelImageName))
        return;
    auto image = VPConfImageHelper::getConfImage(name);
    // A picture that cannot be found leaves the present one and the remembered name in place, so
    // the next tick tries again.
    if (!image)
        return;
    audio->setNormalImage(image);
    // Image and name are remembered together. If other code swaps the button's picture meanwhile,
    // the comparison above fails and the next tick sets the level again, even at the same number.
    m_micLevelImage = image;
    m_micLevelImageName = name;
}

int32_t VPConfToolbarView::getMicLevel() const
{
    auto* audio = VMConfHelper::getAudioApi();
    return audio ? audio->GetMicLevel() : 0;
}

void VPConfToolbarView::updateAudio()
{
    activeSpeakerChanged();
    relayoutUI();
    // Runs a second later and reads the audio status then, not the status at this call.
    m_delayedCalls.afterDelay(kAudioAccessibilityDelay, [this] { updateAudioButtonAccessibility(); });
}

void VPConfToolbarView::updateAudioButtonAccessibility()
{
    const QorAudioStatus_s* audio = toolbarAudioStatus();
    auto found = button(kAudio);
    if (!audio || !found)
        return;
    // Types 0 and 1 both count as joined. Type 0 and muted gives Unmute My Audio, type 1 and
    // unmuted gives Mute My Audio, and another type gives Join Audio whatever isMuted says: the
    // text names the action, not the state.
    const bool joined = audio->audioType == kToolbarComputerAudio || audio->audioType == 1;
    const char* text = !joined ? "Join Audio" : audio->isMuted ? "Unmute My Audio" : "Mute My Audio";
    found->setAccessibilityDescription(VPBundleHelper::localizedString(text));
}

void VPConfToolbarView::updateVideoButtonAccessibility(bool videoOff)
{
    if (auto found = button(kVideo))
        found->setAccessibilityDescription(VPBundleHelper::localizedString(videoOff ? "Start Video" : "Stop Video"));
}

void VPConfToolbarView::recordStarted()
{
    updateRecordButton();
    relayoutUI();
}

void VPConfToolbarView::recordStopped() { recordStarted(); }

void VPConfToolbarView::windowDidEnterFullscreen() { updateAllButtons(); }

void VPConfToolbarView::windowDidExitFullscreen() { updateAllButtons(); }

void VPConfToolbarView::onPTSIPCallStatusChanged()
{
    auto tips = managers::tipsMgr();
    if (!tips)
        return;
    auto* helper = VPConfHelper::sharedConfHelper();
    auto audio = managers::audioMgr();
    // The notice needs both settings on and a user who has not joined by telephone. A missing
    // audio manager counts as not joined by telephone, a missing helper as not blocked, which
    // hides the notice.
    const bool blocked = helper && helper->isDisableAudioForInSipCall() && helper->isTurnoffComputerAudioInSipCall()
        && !(audio && audio->isJoinAudioByTelephone());
    if (blocked)
        tips->showCannotJoinAudioTipInToolBar();
    else
        tips->hideCannotJoinAudioTipInToolBar();
}

void VPConfToolbarView::updateChatBadge()
{
    auto chat = managers::chatMgr();
    // No chat manager counts as nothing unread, which clears the badge.
    const int32_t count = chat ? chat->getUnreadChatCount() : 0;
    if (count < 1)
        hideChatBadge();
    else
        showChatBadgeWithNumber(count);
}

void VPConfToolbarView::showChatBadgeWithNumber(int32_t number)
{
    auto chat = std::dynamic_pointer_cast<VMButton>(button(kChat));
    if (!chat)
        return;
    if (number < 1)
        chat->hideBadge();
    else
        chat->showBadgeWithNumber(number, false);
}

void VPConfToolbarView::hideChatBadge()
{
    if (auto chat = std::dynamic_pointer_cast<VMButton>(button(kChat)))
        chat->hideBadge();
}

void VPConfToolbarView::updateBOBadge()
{
    auto found = std::dynamic_pointer_cast<VMButton>(button(kBreakoutRooms));
    // A hidden button keeps the badge it has until a later call finds it visible.
    if (!found || found->isHidden())
        return;
    auto breakout = managers::BOMgr();
    const int32_t unassigned = breakout ? breakout->unsignedAttendeeCount() : 0;
    if (unassigned < 1)
        found->hideBadge();
    else
        found->showBadgeWithNumber(unassigned, true);
}
