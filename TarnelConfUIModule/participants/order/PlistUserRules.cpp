/*
 * Reads live state from the business objects on each call and stores nothing. The lookups return
 * null and the session checks return false when their manager is absent, so a caller has to test a
 * looked-up pointer before passing it as a reference to the predicates. Ranking as a talker rests
 * on the talking test, which rests on the test for unmuted audio.
 */
#include "participants/order/PlistUserRules.h"

#include "audio/VMRecordMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorUser.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"

namespace plist_rules {

namespace {

constexpr int32_t kNoAudioType = 2;

bool unmutedWithAudio(const QorAudioStatus_s* audio) { return audio && audio->audioType != kNoAudioType && !audio->isMuted; }

} // namespace

IQorUser* qorUser(uint32_t userId)
{
    auto* users = VMUserHelper::sharedHelper();
    return users ? users->getQorUserById(userId) : nullptr;
}

IQorUserList* qorUserList()
{
    auto* users = VMUserHelper::sharedHelper();
    return users ? users->getQorUserList() : nullptr;
}

bool inBreakoutSession()
{
    auto breakout = managers::BOMgr();
    return breakout && breakout->isBOSession();
}

bool isListedUser(IQorUser& user, bool inBreakoutSession)
{
    // The breakout room excludes a user just while the caller is outside a breakout session;
    // inside one that test is skipped.
    return !user.IsHiddenUser() && user.GetSilentModeState() == 0 && (inBreakoutSession || !user.IsInBreakoutRoom())
        && !user.IsViewOnlyAttendee();
}

bool isUnmutedWithAudio(IQorUser& user) { return unmutedWithAudio(user.GetAudioStatus()); }

std::optional<int32_t> talkingAudioType(IQorUser& user)
{
    const QorAudioStatus_s* audio = user.GetAudioStatus();
    if (!unmutedWithAudio(audio) || !audio->isTalking)
        return std::nullopt;
    // The check above has already returned for a null status, so the pointer can be read.
    return audio->audioType;
}

bool isRankedTalker(IQorUser& user)
{
    return !user.IsHostOrCoHost() && !user.IsModerator() && !user.IsHandRaised() && talkingAudioType(user).has_value();
}

bool isCloudRecording()
{
    auto record = managers::recordMgr();
    return record && record->isCMRStart();
}

bool isRecorder(IQorUser& user, bool cloudRecording)
{
    return user.GetSilentModeState() == 0 && ((cloudRecording && user.IsHostOrCoHost()) || user.IsRecording());
}

} // namespace plist_rules
