/*
 * Stands in for the meeting status interface, writing each interface call to a call log and then
 * producing an answer. Some answers come from members such as m_hasHost or m_elapsed. The rest
 * come from m_answers, a store keyed by the interface method, through logAndAnswer. Two setters of
 * the interface write into that same store, so the matching getters report the new value on the
 * next call. User identity questions share one helper, same(), which also honours links between
 * two ids.
 */
#include "sim/SimConfStatus.h"

#include <algorithm>

namespace sim {

namespace {

// What the meeting status answers from its own state.
const OwnAnswers& simConfStatusOwnAnswers()
{
    // Built once, on the first call, and then shared by reference. It lists the methods below that
    // do not read their result from m_answers, and the text beside a field entry names the setter
    // that steers it. A method moved between a member and m_answers needs its entry here added or
    // removed to match.
    static const OwnAnswers table("meeting status", {
        answeredByField<&IQorConfStatus::GetNetworkInfo>("setNetworkInfo(...)"),
        answeredByField<&IQorConfStatus::IsDirectConnection>("setDirectConnection(...)"),
        answeredByField<&IQorConfStatus::IsMyself>("setMyUserId(...)"),
        answeredByField<&IQorConfStatus::IsSameUser>("linkSameUser(...)"),
        answeredByField<&IQorConfStatus::IsPracticeSessionOn>("setPracticeSessionOn(...)"),
        answeredByField<&IQorConfStatus::HasHostInMeeting>("setHasHostInMeeting(...)"),
        answeredByField<&IQorConfStatus::HasLiveStreamOn>("setLiveStreamOn(...)"),
        answeredByField<&IQorConfStatus::IsLiveStreamConnecting>("setLiveStreamConnecting(...)"),
        answeredByField<&IQorConfStatus::GetLiveStreamChannels>("setLiveStreamChannels(...) and setLiveStreamChannelsAnswer(...)"),
        answeredByField<&IQorConfStatus::GetElapsedSeconds>("setElapsedSeconds(...)"),
        answeredByField<&IQorConfStatus::IsStartVideoDisabledByHost>("setStartVideoDisabledByHost(...)"),
        answeredByField<&IQorConfStatus::GetFollowedVideoLayout>("setAttendeeVideoLayout(layout, followed)"),
        answeredByCall<&IQorConfStatus::SetLiveStreamLayout>(),
        answeredByField<&IQorConfStatus::GetCallOutStatus>("setCallOutStatus(...)"),
        answeredByField<&IQorConfStatus::IsCallOutActive>("setCallOutActive(...)"),
        answeredByField<&IQorConfStatus::StartCallOut>("setCallOutRefused(...)"),
        answeredByField<&IQorConfStatus::HangUpCallOut>("setHangUpRefused(...)"),
        answeredByCall<&IQorConfStatus::SetAttendeeVideoLayout>(),
        answeredByCall<&IQorConfStatus::SetAttendeeChatPriviledge>(),
    });
    return table;
}

} // namespace

SimConfStatus::SimConfStatus(CallLog& log)
    : m_recorder(log)
    , m_answers(simConfStatusOwnAnswers())
{
}

bool SimConfStatus::IsMyself(uint32_t userId)
{
    // The call is logged before the answer is worked out, an order that the other methods here
    // keep too.
    m_recorder.log<&IQorConfStatus::IsMyself>(userId);
    // Goes through same() rather than a plain comparison, so an id linked to m_myUserId also
    // counts as myself. With m_myUserId 5 and a link between 5 and 9, IsMyself(9) is true.
    return same(userId, m_myUserId);
}

bool SimConfStatus::IsSameUser(uint32_t userId, uint32_t otherId)
{
    m_recorder.log<&IQorConfStatus::IsSameUser>(userId, otherId);
    return same(userId, otherId);
}

bool SimConfStatus::IsPracticeSessionOn()
{
    m_recorder.log<&IQorConfStatus::IsPracticeSessionOn>();
    return m_practiceSessionOn;
}

bool SimConfStatus::HasHostInMeeting()
{
    m_recorder.log<&IQorConfStatus::HasHostInMeeting>();
    return m_hasHost;
}

bool SimConfStatus::HasLiveStreamOn()
{
    m_recorder.log<&IQorConfStatus::HasLiveStreamOn>();
    return m_liveStreamOn;
}

bool SimConfStatus::IsLiveStreamConnecting()
{
    m_recorder.log<&IQorConfStatus::IsLiveStreamConnecting>();
    return m_liveStreamConnecting;
}

int32_t SimConfStatus::GetLiveStreamChannels(std::vector<QorLiveStreamChannel_s>& channels)
{
    m_recorder.log<&IQorConfStatus::GetLiveStreamChannels>();
    // The list is copied out even when m_channelsAnswer overrides the return value, so the two can
    // differ on purpose. With three channels and an override of 0, the caller gets 0 and a vector
    // of three. Without an override the result is the channel count.
    channels = m_channels;
    return m_channelsAnswer.value_or(static_cast<int32_t>(channels.size()));
}

int32_t SimConfStatus::GetElapsedSeconds(int32_t kind)
{
    m_recorder.log<&IQorConfStatus::GetElapsedSeconds>(kind);
    const auto found = m_elapsed.find(kind);
    // A kind that has no entry reads as 0 seconds. Using find instead of operator[] keeps a query
    // from adding an entry to m_elapsed.
    return found == m_elapsed.end() ? 0 : found->second;
}

void SimConfStatus::linkSameUser(uint32_t userId, uint32_t otherId)
{
    // Stored with the smaller id first, so linking (7, 3) and linking (3, 7) both give the pair
    // (3, 7). same() must order its lookup the same way or it would miss links made in the other
    // direction.
    m_links.insert(std::minmax(userId, otherId));
}

bool SimConfStatus::same(uint32_t userId, uint32_t otherId) const
{
    // An id matches itself without a link. Links are not followed onwards: with 1-2 and 2-3
    // linked, same(1, 3) is still false, because just the exact pair is looked up.
    return userId == otherId || m_links.contains(std::minmax(userId, otherId));
}

bool SimConfStatus::IsMyselfHost()
{
    return logAndAnswer<&IQorConfStatus::IsMyselfHost>(m_recorder, m_answers);
}

bool SimConfStatus::IsMasterConfHost(int32_t arg)
{
    return logAndAnswer<&IQorConfStatus::IsMasterConfHost>(m_recorder, m_answers, arg);
}

SimConfStatus::QorString SimConfStatus::GetCallOutNumber()
{
    return logAndAnswer<&IQorConfStatus::GetCallOutNumber>(m_recorder, m_answers);
}

bool SimConfStatus::IsStatusTipSuppressed()
{
    return logAndAnswer<&IQorConfStatus::IsStatusTipSuppressed>(m_recorder, m_answers);
}

bool SimConfStatus::IsMeetingLocked()
{
    return logAndAnswer<&IQorConfStatus::IsMeetingLocked>(m_recorder, m_answers);
}

bool SimConfStatus::IsAllowAttendeeRaiseHand()
{
    return logAndAnswer<&IQorConfStatus::IsAllowAttendeeRaiseHand>(m_recorder, m_answers);
}

bool SimConfStatus::NeedShowAttendeeNumber()
{
    return logAndAnswer<&IQorConfStatus::NeedShowAttendeeNumber>(m_recorder, m_answers);
}

int32_t SimConfStatus::GetMeetingDuration()
{
    return logAndAnswer<&IQorConfStatus::GetMeetingDuration>(m_recorder, m_answers);
}

int32_t SimConfStatus::GetAttendeeVideoLayout()
{
    // Reads m_answers, where SetAttendeeVideoLayout leaves its mode, which is why this getter has
    // no entry in the table of own answers.
    return logAndAnswer<&IQorConfStatus::GetAttendeeVideoLayout>(m_recorder, m_answers);
}

bool SimConfStatus::IsStartVideoDisabledByHost()
{
    m_recorder.log<&IQorConfStatus::IsStartVideoDisabledByHost>();
    return m_startVideoDisabled;
}

int32_t SimConfStatus::GetFollowedVideoLayout()
{
    m_recorder.log<&IQorConfStatus::GetFollowedVideoLayout>();
    // Kept apart from the layout in m_answers, so a call to SetAttendeeVideoLayout(mode) does not
    // change it.
    return m_followedLayout;
}

bool SimConfStatus::IsHostChangeTipSuppressed()
{
    return logAndAnswer<&IQorConfStatus::IsHostChangeTipSuppressed>(m_recorder, m_answers);
}

bool SimConfStatus::IsCloudRecordConnecting()
{
    return logAndAnswer<&IQorConfStatus::IsCloudRecordConnecting>(m_recorder, m_answers);
}

// Refused unless a test answers true.
bool SimConfStatus::StopLiveStream() { return logAndAnswer<&IQorConfStatus::StopLiveStream>(m_recorder, m_answers); }

bool SimConfStatus::SetLiveStreamLayout(bool gallery)
{
    // The layout is logged but not stored, so the log is where a test can see which value was
    // asked for.
    m_recorder.log<&IQorConfStatus::SetLiveStreamLayout>(gallery);
    return true;
}

// The attendees' layout follows the last setting.
bool SimConfStatus::SetAttendeeVideoLayout(int32_t mode)
{
    m_recorder.log<&IQorConfStatus::SetAttendeeVideoLayout>(mode);
    // Uses the getter's own key, so this replaces an answer set there earlier. After a call with
    // mode 2, GetAttendeeVideoLayout() returns 2. The mode is not range checked.
    m_answers.set(&IQorConfStatus::GetAttendeeVideoLayout, mode);
    return true;
}

int SimConfStatus::SetAttendeeChatPriviledge(uint8_t privilege)
{
    m_recorder.log<&IQorConfStatus::SetAttendeeChatPriviledge>(privilege);
    // Stored under the getter's key, so GetAttendeeChatPriviledge() returns this privilege next.
    // The call itself answers 0 for any value passed.
    m_answers.set(&IQorConfStatus::GetAttendeeChatPriviledge, privilege);
    return 0;
}

uint8_t SimConfStatus::GetAttendeeChatPriviledge()
{
    return logAndAnswer<&IQorConfStatus::GetAttendeeChatPriviledge>(m_recorder, m_answers);
}

int32_t SimConfStatus::GetNetworkInfo(int32_t& type, QorString& proxy)
{
    m_recorder.log<&IQorConfStatus::GetNetworkInfo>();
    // Without network information both output arguments keep what the caller put in them, so the
    // return value has to be checked before they are read.
    if (!m_network)
        return 0;
    type = m_network->first;
    proxy = QorString(m_network->second.c_str());
    return 1;
}

bool SimConfStatus::IsDirectConnection()
{
    m_recorder.log<&IQorConfStatus::IsDirectConnection>();
    return m_directConnection;
}

bool SimConfStatus::IsMasterHost(uint32_t userId) { return logAndAnswer<&IQorConfStatus::IsMasterHost>(m_recorder, m_answers, userId); }

bool SimConfStatus::IsQuietPeriod() { return logAndAnswer<&IQorConfStatus::IsQuietPeriod>(m_recorder, m_answers); }

} // namespace sim
