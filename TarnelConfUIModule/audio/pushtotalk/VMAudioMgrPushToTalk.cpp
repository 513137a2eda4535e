// Push-to-talk: while a muted participant holds the space bar they are
// unmuted, with an indicator at the audio button; releasing it mutes them
// again. The host muting them, or any mute of their own, ends it.
#include "audio/VMAudioMgr.h"

#include "business/IQorConfMgrAPI.h"
#include "business/IQorUser.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMTimer.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "toolbar/VPConfToolbarTipsMgr.h"

namespace {

// The shared 0.1 s timer's observer that keeps the indicator on the audio button.
constexpr uint64_t kPushToTalkTimerTag = 15;
constexpr float kPushToTalkTimerInterval = 0.1f;

// A view-only attendee talks only when the host allowed it.
bool mayTalkWhileViewOnly()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper || !helper->isViewOnly())
        return true;
    VMUserHelper* users = VMUserHelper::sharedHelper();
    IQorUser* me = users ? users->getMySelf() : nullptr;
    return me && me->IsTempTalkAllowed();
}

bool isPushToTalkSilent()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isInSilentMode();
}

} // namespace

void VMAudioMgr::onStartPushToTalk()
{
    if (m_isUsingPushToTalk || isPushToTalkSilent() || !mayTalkWhileViewOnly())
        return;
    IQorConfMgrAPI* conf = VMConfHelper::getConfApi();
    if (!conf || conf->CanUnmuteSelf() == 0)
        return;
    if (!isJoinAudio() || !isSelfMuted())
        return;
    m_isUsingPushToTalk = true;
    m_hasUsedTempTalkFeature = true;
    onUnmuteAudio();
    if (auto tips = managers::tipsMgr())
        tips->showTempUnmuteTip();
    if (auto* timer = VMTimer::shareTimer_0_1())
        timer->addObserverFor(m_subscriptions, this, kPushToTalkTimerTag, kPushToTalkTimerInterval, 0, [](uint64_t, float) {
            if (auto tips = managers::tipsMgr())
                tips->updateIndicatorTipWithTag(VPConfToolbarTipsMgr::kTempUnmuteTipTag);
        });
}

// A user the host muted meanwhile stays muted: only the indicator goes.
void VMAudioMgr::onCancelPushToTalk()
{
    if (isJoinAudio() && !isSelfMuted() && m_isUsingPushToTalk)
        onMuteAudio();
    if (m_isUsingPushToTalk)
        endPushToTalk();
}

void VMAudioMgr::endPushToTalk()
{
    m_isUsingPushToTalk = false;
    if (auto* timer = VMTimer::shareTimer_0_1())
        timer->removeObserver(this, kPushToTalkTimerTag);
    if (auto tips = managers::tipsMgr())
        tips->hideTempUnmuteTip();
}
