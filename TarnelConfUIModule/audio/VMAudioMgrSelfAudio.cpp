// The audio manager's joining and muting: the own audio button (join first,
// then mute or unmute, refused when the host keeps the user muted), the
// audio buttons of other participants, muting and unmuting everyone, and the
// host's audio options.
#include "audio/VMAudioMgr.h"

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorUser.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "dialogs/VPAlertManager.h"
#include "toolbar/VPConfToolbarController.h"

namespace {

// User commands: mute, ask to unmute, unmute everyone.
constexpr int32_t kCmdMuteUser = 46;
constexpr int32_t kCmdUnmuteUser = 47;
constexpr int32_t kCmdUnmuteAll = 49;
constexpr uint32_t kAllUsers = 0xFFFFFFFF;
// Conference commands: participants may (may not) unmute themselves.
constexpr int32_t kCmdAllowUnmuteSelf = 83;
constexpr int32_t kCmdDisallowUnmuteSelf = 84;
// A mute or unmute result that ends the host's ask-to-unmute question.
constexpr int32_t kResultCloseAskUnmute = 1;

void closeTempTalkAlertIfViewOnly()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper || !helper->isViewOnly())
        return;
    if (auto alerts = managers::alertManager())
        alerts->closeAllowTemporaryTalkAlert();
}

IQorUser* audioUserById(uint32_t userId)
{
    VMUserHelper* users = VMUserHelper::sharedHelper();
    return users ? users->getQorUserById(userId) : nullptr;
}

bool isAudioMySelf(uint32_t userId)
{
    VMUserHelper* users = VMUserHelper::sharedHelper();
    return users && users->isMySelfForUserId(userId);
}

void syncMeetingAudioToHeadset()
{
    auto* bridge = VMUIInterfaceBridge::sharedBridge();
    if (auto device = bridge ? bridge->vmPExternalDeviceHelper() : nullptr)
        device->syncMeetingAudioStatus2Device();
}

} // namespace

void VMAudioMgr::onJoinVoip()
{
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    if (!audio)
        return;
    audio->ConnectComputerAudio(true);
    syncMeetingAudioToHeadset();
}

void VMAudioMgr::onLeaveVoip()
{
    if (IQorAudioAPI* audio = VMConfHelper::getAudioApi())
        audio->ConnectComputerAudio(false);
}

void VMAudioMgr::onAudio()
{
    closeTempTalkAlertIfViewOnly();
    VMUserHelper* users = VMUserHelper::sharedHelper();
    if (!users || !users->getMySelf())
        return;
    if (!isJoinAudio()) {
        // The same manager, reached as the rest of the meeting reaches it.
        if (auto audio = managers::audioMgr())
            audio->showAudioInfoWindow();
        return;
    }
    if (isSelfMuted())
        onUnmuteAudio();
    else
        onMuteAudio();
}

void VMAudioMgr::onMuteAudio()
{
    if (m_isUsingPushToTalk)
        endPushToTalk();
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    if (!VMConfHelper::getConfApi() || !audio)
        return;
    audio->MuteMyAudio(true);
    if (audio->GetSelfMuteResult() == kResultCloseAskUnmute)
        closeHostAskUnmuteAlert();
}

// A user the host muted without letting them unmute stays muted and is told so.
void VMAudioMgr::onUnmuteAudio()
{
    closeTempTalkAlertIfViewOnly();
    IQorConfMgrAPI* conf = VMConfHelper::getConfApi();
    if (!conf)
        return;
    if (conf->CanUnmuteSelf() == 0) {
        if (auto alerts = managers::alertManager())
            alerts->showForbidUnmuteAudioWhenAudioSharingAlert();
        return;
    }
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    if (!audio)
        return;
    audio->MuteMyAudio(false);
    if (audio->GetSelfUnmuteResult() == kResultCloseAskUnmute)
        closeHostAskUnmuteAlert();
}

void VMAudioMgr::onUserAudioById(uint32_t userId)
{
    IQorUser* user = audioUserById(userId);
    const QorAudioStatus_s* status = user ? user->GetAudioStatus() : nullptr;
    if (!status || status->audioType == kAudioTypeNone)
        return;
    if (isAudioMySelf(userId))
        onAudio();
    else if (status->isMuted)
        onUnmuteUserById(userId);
    else
        onMuteUserById(userId);
}

// The own user is muted locally, never by the host's command.
void VMAudioMgr::onMuteUserById(uint32_t userId)
{
    if (isAudioMySelf(userId)) {
        onMuteAudio();
        return;
    }
    if (IQorConfMgrAPI* conf = VMConfHelper::getConfApi())
        conf->HandleUserCmd(kCmdMuteUser, userId);
}

void VMAudioMgr::onUnmuteUserById(uint32_t userId)
{
    if (isAudioMySelf(userId)) {
        onUnmuteAudio();
        return;
    }
    if (IQorConfMgrAPI* conf = VMConfHelper::getConfApi())
        conf->HandleUserCmd(kCmdUnmuteUser, userId);
}

// Host and co-host, and a breakout room's moderator inside the room; nobody
// in the waiting room.
bool VMAudioMgr::canMuteAll() const
{
    if (isSilentMode())
        return false;
    VMUserHelper* users = VMUserHelper::sharedHelper();
    if (users && (users->amIHost() || users->amICoHost()))
        return true;
    auto breakout = managers::BOMgr();
    return breakout && breakout->isBOSession() && breakout->isBOModerator();
}

bool VMAudioMgr::canUnmuteAll() const { return VMAudioMgr::canMuteAll(); }

// The Mute All dialog sends the command.
void VMAudioMgr::onMuteAllAudio()
{
    if (auto alerts = managers::alertManager())
        alerts->showMuteAllAlert();
}

bool VMAudioMgr::onUnmuteAllAudio()
{
    IQorConfMgrAPI* conf = VMConfHelper::getConfApi();
    return conf && conf->HandleUserCmd(kCmdUnmuteAll, kAllUsers) != 0;
}

void VMAudioMgr::showHostAskUnmuteAlert()
{
    if (auto alerts = managers::alertManager())
        alerts->showHostAskUnmuteAlert();
}

void VMAudioMgr::closeHostAskUnmuteAlert()
{
    if (auto alerts = managers::alertManager())
        alerts->closeHostAskUnmuteAlert();
}

// ---- Host audio options ----

bool VMAudioMgr::isAllowParticipantUnmuteSelf() const
{
    IQorConfMgrAPI* conf = VMConfHelper::getConfApi();
    return !conf || conf->IsUnmuteSelfDisallowed() == 0;
}

void VMAudioMgr::setAllowParticipantUnmuteSelf(bool allow)
{
    if (IQorConfMgrAPI* conf = VMConfHelper::getConfApi())
        conf->HandleConfCmd(allow ? kCmdAllowUnmuteSelf : kCmdDisallowUnmuteSelf);
}

bool VMAudioMgr::isMuteOnEntry() const
{
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    return audio && audio->IsMuteOnEntry();
}

void VMAudioMgr::setMuteOnEntry(bool on)
{
    if (IQorAudioAPI* audio = VMConfHelper::getAudioApi())
        audio->SetMuteOnEntry(on);
}

// Turning it on asks first (the dialog turns it on); turning it off does not.
void VMAudioMgr::onMuteOnEntry()
{
    if (isMuteOnEntry()) {
        setMuteOnEntry(false);
        return;
    }
    if (auto alerts = managers::alertManager())
        alerts->showMuteOnEntryAlert();
}

bool VMAudioMgr::isPlayChimeOn() const
{
    IQorConfMgrAPI* conf = VMConfHelper::getConfApi();
    return conf && conf->IsPlayChimeOn();
}

void VMAudioMgr::setPlayChime(bool on)
{
    if (IQorConfMgrAPI* conf = VMConfHelper::getConfApi())
        conf->SetPlayChime(on);
}
