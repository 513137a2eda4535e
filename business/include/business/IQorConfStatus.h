#pragma once

#include <cstdint>
#include <vector>

#include "business/QorConfRecords.h"
#include "qorlib/QorString.h"

// The running meeting's status: who the local user is and how users compare.
// User ids are compared through this interface, never by plain equality.
// Implemented by the business layer; never deleted through this interface.
class IQorConfStatus {
public:
    using QorString = Qor::CStringT<char>;

    virtual int Reserved_0() { return 0; }                          // 0
    virtual int Reserved_1() { return 0; }                          // 1
    // The local user is the host.
    virtual bool IsMyselfHost() = 0;                                // 2
    // The number the service called for the user's telephone audio; empty after dialling in.
    virtual QorString GetCallOutNumber() = 0;                       // 3
    // Status tips (audio connected ...) are not shown.
    virtual bool IsStatusTipSuppressed() = 0;                       // 4
    // Host of the main meeting while breakout rooms run; callers pass 0.
    virtual bool IsMasterConfHost(int32_t arg) = 0;                 // 5
    // The network's type (0 wired, 1 WiFi, 2 PPP, 3 3G) and the proxy in
    // use; answers non-zero when they are known.
    virtual int32_t GetNetworkInfo(int32_t& type, QorString& proxy) = 0; // 6
    // The meeting's media go straight to the peers rather than through the cloud.
    virtual bool IsDirectConnection() = 0;                          // 7
    virtual int Reserved_8() { return 0; }                          // 8
    virtual bool IsMyself(uint32_t userId) = 0;                  // 9
    virtual int Reserved_10() { return 0; }                         // 10
    virtual int Reserved_11() { return 0; }                         // 11
    virtual int Reserved_12() { return 0; }                         // 12
    virtual bool IsSameUser(uint32_t userId, uint32_t otherId) = 0; // 13
    virtual int Reserved_14() { return 0; }                         // 14
    virtual bool IsMeetingLocked() = 0;                             // 15
    // A webinar's practice session runs (attendees cannot join yet).
    virtual bool IsPracticeSessionOn() = 0;                         // 16
    virtual int Reserved_17() { return 0; }                         // 17
    virtual int Reserved_18() { return 0; }                         // 18
    virtual int Reserved_19() { return 0; }                         // 19
    virtual int Reserved_20() { return 0; }                         // 20
    virtual int Reserved_21() { return 0; }                         // 21
    virtual int Reserved_22() { return 0; }                         // 22
    virtual int Reserved_23() { return 0; }                         // 23
    virtual int Reserved_24() { return 0; }                         // 24
    virtual bool IsAllowAttendeeRaiseHand() = 0;                    // 25
    // Webinar attendees may see the attendee count.
    virtual bool NeedShowAttendeeNumber() = 0;                      // 26
    virtual int Reserved_27() { return 0; }                         // 27
    // Whether the meeting has a host now.
    virtual bool HasHostInMeeting() = 0;                            // 28
    virtual int32_t GetMeetingDuration() = 0;                       // 29
    virtual int Reserved_30() { return 0; }                         // 30
    virtual int Reserved_31() { return 0; }                         // 31
    virtual int Reserved_32() { return 0; }                         // 32
    virtual int Reserved_33() { return 0; }                         // 33
    virtual int Reserved_34() { return 0; }                         // 34
    virtual int Reserved_35() { return 0; }                         // 35
    virtual int Reserved_36() { return 0; }                         // 36
    virtual int Reserved_37() { return 0; }                         // 37
    virtual int Reserved_38() { return 0; }                         // 38
    virtual int Reserved_39() { return 0; }                         // 39
    virtual bool IsHostChangeTipSuppressed() = 0;                   // 40
    virtual int Reserved_41() { return 0; }                         // 41
    virtual int Reserved_42() { return 0; }                         // 42
    virtual int Reserved_43() { return 0; }                         // 43
    virtual int Reserved_44() { return 0; }                         // 44
    virtual int Reserved_45() { return 0; }                         // 45
    virtual int Reserved_46() { return 0; }                         // 46
    // The webinar attendees' video layout: 0 active speaker, 1 gallery, 2 follow the host.
    virtual int32_t GetAttendeeVideoLayout() = 0;                   // 47
    virtual bool HasLiveStreamOn() = 0;                             // 48
    virtual bool IsLiveStreamConnecting() = 0;                      // 49
    // The channels the meeting may stream to; answers their number.
    virtual int32_t GetLiveStreamChannels(std::vector<QorLiveStreamChannel_s>& channels) = 0; // 50
    // Seconds elapsed of a kind of time (1: the user's own connected time).
    virtual int32_t GetElapsedSeconds(int32_t kind) = 0;            // 51
    // The progress of the call the service places for the user's audio
    // (1 calling, 2 ringing, 3 accepted, 8 success, 11 ended ...).
    virtual int32_t GetCallOutStatus() = 0;                          // 52
    // Has the service call that number (UTF-8) for the user's audio; non-zero when
    // the request was taken.
    virtual int32_t StartCallOut(const QorString& number, const QorString& extra, int32_t arg1, int32_t arg2) = 0; // 53
    // Ends the call the service placed; non-zero on success.
    virtual int32_t HangUpCallOut() = 0;                             // 54
    virtual int32_t IsCallOutActive() = 0;                           // 55
    virtual int Reserved_56() { return 0; }                          // 56
    virtual int Reserved_57() { return 0; }                          // 57
    virtual int Reserved_58() { return 0; }                          // 58
    virtual int Reserved_59() { return 0; }                          // 59
    virtual int Reserved_60() { return 0; }                          // 60
    // The host has stopped participants from starting their video.
    virtual bool IsStartVideoDisabledByHost() = 0;                   // 61
    virtual int Reserved_62() { return 0; }                          // 62
    // The host's layout that attendees follow (1: gallery).
    virtual int32_t GetFollowedVideoLayout() = 0;                    // 63
    // The own cloud recording is still connecting to the cloud.
    virtual bool IsCloudRecordConnecting() = 0;                      // 64
    // Stops the meeting's live stream; answers whether the service took it.
    virtual bool StopLiveStream() = 0;                               // 65
    // Streams the gallery (true) or the speaker view.
    virtual bool SetLiveStreamLayout(bool gallery) = 0;              // 66
    // The video layout attendees of a webinar see (0 active speaker,
    // 1 gallery, 2 following the host).
    virtual bool SetAttendeeVideoLayout(int32_t mode) = 0;           // 67
    // Whom attendees may chat with: 1 everyone, 2 all panelists, 3 the host.
    virtual int SetAttendeeChatPriviledge(uint8_t privilege) = 0;    // 68
    virtual uint8_t GetAttendeeChatPriviledge() = 0;                 // 69
    // The user (0: the local user) hosts the main session.
    virtual bool IsMasterHost(uint32_t userId) = 0;                  // 70
    // The meeting is in its quiet period after a host change.
    virtual bool IsQuietPeriod() = 0;                                // 71

protected:
    IQorConfStatus() = default;
    IQorConfStatus(const IQorConfStatus&) = default;
    IQorConfStatus& operator=(const IQorConfStatus&) = default;
    ~IQorConfStatus() = default;
};
