#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "business/IQorConfStatus.h"
#include "sim/Recorder.h"
#include "sim/Answers.h"

namespace sim {

// The running meeting's status: the local user's id and which ids are the
// same person (an id equals itself; other pairs are linked by a test, as the
// business layer links a user who rejoined under a new id), whether there is
// a host, the practice session, live streaming and the elapsed times.
class SimConfStatus final : public IQorConfStatus {
public:
    explicit SimConfStatus(CallLog& log);

    bool IsMyself(uint32_t userId) override;
    bool IsSameUser(uint32_t userId, uint32_t otherId) override;
    bool IsPracticeSessionOn() override;
    bool HasHostInMeeting() override;
    bool HasLiveStreamOn() override;
    bool IsLiveStreamConnecting() override;
    int32_t GetLiveStreamChannels(std::vector<QorLiveStreamChannel_s>& channels) override;
    int32_t GetElapsedSeconds(int32_t kind) override;
    bool IsMyselfHost() override;
    bool IsMasterConfHost(int32_t arg) override;
    bool IsMeetingLocked() override;
    QorString GetCallOutNumber() override;
    bool IsStatusTipSuppressed() override;
    bool IsAllowAttendeeRaiseHand() override;
    bool NeedShowAttendeeNumber() override;
    int32_t GetMeetingDuration() override;
    int32_t GetAttendeeVideoLayout() override;
    bool IsHostChangeTipSuppressed() override;

    // What the plain queries answer.
    Answers& answers() { return m_answers; }

    // Answers 0 (not known) until a test sets the network.
    int32_t GetNetworkInfo(int32_t& type, QorString& proxy) override;
    bool IsDirectConnection() override;
    void setNetworkInfo(int32_t type, std::string proxy) { m_network = { type, std::move(proxy) }; }
    void setDirectConnection(bool direct) { m_directConnection = direct; }
    bool IsStartVideoDisabledByHost() override;
    int32_t GetFollowedVideoLayout() override;
    // The attendee chat privilege set last is read back (0 until set).
    int SetAttendeeChatPriviledge(uint8_t privilege) override;
    uint8_t GetAttendeeChatPriviledge() override;
    bool IsMasterHost(uint32_t userId) override;
    bool IsQuietPeriod() override;
    bool IsCloudRecordConnecting() override;
    bool StopLiveStream() override;
    bool SetLiveStreamLayout(bool gallery) override;
    // The call the service places for the user: a request is taken (status
    // 1, active) unless refused; a hang-up ends an active call (status 11)
    // unless refused; without an active call it answers 0.
    int32_t GetCallOutStatus() override;
    int32_t StartCallOut(const QorString& number, const QorString& extra, int32_t arg1, int32_t arg2) override;
    int32_t HangUpCallOut() override;
    int32_t IsCallOutActive() override;
    void setCallOutStatus(int32_t status) { m_callOutStatus = status; }
    void setCallOutActive(bool active) { m_callOutActive = active; }
    void setCallOutRefused(bool refused) { m_callOutRefused = refused; }
    void setHangUpRefused(bool refused) { m_hangUpRefused = refused; }
    bool SetAttendeeVideoLayout(int32_t mode) override;

    void setMyUserId(uint32_t userId) { m_myUserId = userId; }
    uint32_t myUserId() const { return m_myUserId; }
    // From now on the two ids compare as the same user, in either order.
    void linkSameUser(uint32_t userId, uint32_t otherId);
    void setPracticeSessionOn(bool on) { m_practiceSessionOn = on; }
    void setHasHostInMeeting(bool has) { m_hasHost = has; }
    void setLiveStreamOn(bool on) { m_liveStreamOn = on; }
    void setLiveStreamConnecting(bool connecting) { m_liveStreamConnecting = connecting; }
    void setLiveStreamChannels(std::vector<QorLiveStreamChannel_s> channels) { m_channels = std::move(channels); }
    // What the channel query answers, whatever it fills in: 0 for a refusal
    // (the list is filled all the same), 1 with no channels for a YES
    // without any; unset (null) it answers the number of channels.
    void setLiveStreamChannelsAnswer(std::optional<int32_t> answer) { m_channelsAnswer = answer; }
    // Seconds of a kind of elapsed time (1: the user's connected time); 0
    // for a kind never set.
    void setElapsedSeconds(int32_t kind, int32_t seconds) { m_elapsed[kind] = seconds; }
    void setMeetingLocked(bool locked) { m_answers.set(&IQorConfStatus::IsMeetingLocked, locked); }
    void setStartVideoDisabledByHost(bool disabled) { m_startVideoDisabled = disabled; }
    // What a webinar's attendees see (0 speaker, 1 gallery, 2 the host's
    // layout) and the host's layout they then follow.
    void setAttendeeVideoLayout(int32_t layout, int32_t followed = 0)
    {
        m_answers.set(&IQorConfStatus::GetAttendeeVideoLayout, layout);
        m_followedLayout = followed;
    }

private:
    bool same(uint32_t userId, uint32_t otherId) const;

    Recorder m_recorder;
    Answers m_answers;
    std::optional<std::pair<int32_t, std::string>> m_network;
    bool m_directConnection { false };
    uint32_t m_myUserId { 0 };
    int32_t m_callOutStatus { 0 };
    bool m_callOutActive { false };
    bool m_callOutRefused { false };
    bool m_hangUpRefused { false };
    std::set<std::pair<uint32_t, uint32_t>> m_links;
    bool m_practiceSessionOn { false };
    bool m_hasHost { true };
    bool m_liveStreamOn { false };
    bool m_liveStreamConnecting { false };
    std::vector<QorLiveStreamChannel_s> m_channels;
    std::optional<int32_t> m_channelsAnswer;
    std::map<int32_t, int32_t> m_elapsed;
    bool m_startVideoDisabled { false };
    int32_t m_followedLayout { 0 };
};

} // namespace sim
