// The audio manager's own-audio button: joining is offered while the user has
// no audio, else the user mutes or unmutes, and a change of the user's
// audio state reaches the controls that show it.
#include "audio/VMAudioMgr.h"

#include "business/IQorAudioAPI.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorUser.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "dialogs/VPAlertManager.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarView.h"
#include "video/VMConfMinimalVideoMgr.h"

namespace {

constexpr int32_t kNoAudio = 2;
constexpr int32_t kComputerAudio = 0;
constexpr int32_t kTelephoneAudio = 1;

int32_t ownAudioType()
{
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    return audio ? audio->GetAudioType() : kNoAudio;
}

void closeTemporaryTalkAlertForViewOnly()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper || !helper->isViewOnly())
        return;
    if (auto alerts = managers::alertManager())
        alerts->closeAllowTemporaryTalkAlert();
}

} // namespace

std::shared_ptr<VMAudioMgr> VMAudioMgr::create() { return std::shared_ptr<VMAudioMgr>(new VMAudioMgr()); }

bool VMAudioMgr::isJoinAudio() const { return ownAudioType() != kNoAudio; }
bool VMAudioMgr::isJoinAudioByVoip() const { return ownAudioType() == kComputerAudio; }
bool VMAudioMgr::isJoinAudioByTelephone() const { return ownAudioType() == kTelephoneAudio; }

bool VMAudioMgr::isSelfMuted() const
{
    VMUserHelper* users = VMUserHelper::sharedHelper();
    IQorUser* me = users ? users->getMySelf() : nullptr;
    const QorAudioStatus_s* status = me ? me->GetAudioStatus() : nullptr;
    return status && status->isMuted;
}

void VMAudioMgr::onAudio()
{
    closeTemporaryTalkAlertForViewOnly();
    VMUserHelper* users = VMUserHelper::sharedHelper();
    if (!users || !users->getMySelf())
        return;
    if (!isJoinAudio()) {
        showAudioInfoWindow();
        return;
    }
    if (isSelfMuted())
        onUnmuteAudio();
    else
        onMuteAudio();
}

void VMAudioMgr::onMuteAudio()
{
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    if (!VMConfHelper::getConfApi() || !audio)
        return;
    audio->MuteMyAudio(true);
}

// A user the host muted without letting them unmute stays muted and is told so.
void VMAudioMgr::onUnmuteAudio()
{
    closeTemporaryTalkAlertForViewOnly();
    IQorConfMgrAPI* conf = VMConfHelper::getConfApi();
    if (!conf)
        return;
    if (conf->CanUnmuteSelf() == 0) {
        if (auto alerts = managers::alertManager())
            alerts->showForbidUnmuteAudioWhenAudioSharingAlert();
        return;
    }
    if (IQorAudioAPI* audio = VMConfHelper::getAudioApi())
        audio->MuteMyAudio(false);
}

void VMAudioMgr::userAudioStatusChangedWithId(uint32_t userId)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->isSameUser(userId, helper->getMyUserID())) {
        auto toolbar = managers::toolbarController();
        if (auto view = toolbar ? toolbar->toolbarView() : nullptr)
            view->updateAudio();
        if (auto fit = managers::getFitMgr())
            fit->updateAudio();
        if (auto minimal = managers::minimalVideoMgr())
            minimal->updateAudio();
    }
    auto toolbar = managers::toolbarController();
    if (auto strip = toolbar ? toolbar->buttonContainer() : nullptr)
        strip->updateNoVideoTalkingUserWhenAudioChanged(userId);
}
