#pragma once

#include <cstdint>
#include <vector>

#include "business/Forward.h"
#include "business/DirectShareRecords.h"
#include "qorlib/QorString.h"

// The third table of the pre-meeting application interface: calls,
// invitations, joining and starting meetings. Its operations are declared
// with the features that call them. Implemented by the business layer; never
// deleted through it.
class ITNPTAppMeetingAPI {
public:
    using QorString = Qor::CStringT<char>;

    virtual uint32_t GetCallStatus() = 0;                           // 0
    virtual bool ProbeUserStatus(const QorString& jid) = 0;         // 1
    // The number of the meeting the user is in, as text; false when none.
    virtual bool GetActiveMeetingNumber(QorString& number) = 0;     // 2
    virtual uint64_t GetActiveMeetingId() = 0;                      // 3
    virtual int MeetingReserved_4() { return 0; }                   // 4
    virtual int32_t InviteToVideoCall(ITTNBuddyItem* buddy, const QorString& templ, int32_t kind) = 0; // 5
    // Kind 1 a video call, 2 a screen share.
    virtual int32_t InviteToVideoCallByJID(const QorString& jid, const QorString& templ, int32_t kind) = 0; // 6
    virtual int32_t AcceptVideoCall(InvitationItem* invitation, const QorString& templ, int32_t flags) = 0; // 7
    virtual int32_t DeclineVideoCall(InvitationItem* invitation, const QorString& templ) = 0; // 8
    virtual int32_t HangupVideoCall(InvitationItem* invitation, const QorString& templ) = 0; // 9
    virtual int32_t InviteToScreenShare(ITTNBuddyItem* buddy, const QorString& templ) = 0; // 10
    virtual int MeetingReserved_11() { return 0; }                  // 11
    virtual int32_t AcceptScreenShare(InvitationItem* invitation, const QorString& templ) = 0; // 12
    virtual int32_t DeclineScreenShare(InvitationItem* invitation, const QorString& templ) = 0; // 13
    virtual int32_t HangupScreenShare(InvitationItem* invitation, const QorString& templ) = 0; // 14
    virtual int32_t StartGroupVideoCall(const std::vector<ITTNBuddyItem*>& buddies, const std::vector<QorString>& emails, const QorString& templ, int32_t kind) = 0; // 15
    // Kind 3 a video call, 4 a screen share.
    virtual int32_t StartGroupVideoCallByJIDs(const std::vector<QorString>& jids, const std::vector<QorString>& emails, const QorString& templ, int32_t flags, int32_t kind) = 0; // 16
    virtual int32_t JoinGroupVideoCall(InvitationItem* invitation) = 0; // 17
    virtual int32_t InviteBuddiesToConf(const std::vector<ITTNBuddyItem*>& buddies, const std::vector<QorString>& emails, const QorString& meetingId, uint64_t meetingNumber, const QorString& templ, const QorString& extra) = 0; // 18
    virtual int32_t InviteBuddiesToConfByJIDs(const std::vector<QorString>& jids, const std::vector<QorString>& emails, const QorString& meetingId, uint64_t meetingNumber, const QorString& templ, const QorString& extra) = 0; // 19
    virtual int MeetingReserved_20() { return 0; }                  // 20
    virtual void CleanUpAllCalls() = 0;                             // 21
    virtual QorString GetJoinMeetingURL(int64_t number) = 0;        // 22
    virtual int MeetingReserved_23() { return 0; }                  // 23
    virtual QorString GetMeetingInvitationURL(int64_t number) = 0;  // 24
    virtual bool HasPrescheduleMeeting() = 0;                       // 25
    // Accepted only with the error left 0.
    virtual bool JoinMeeting(int32_t& error, const QorString& userName, int64_t number, const QorString& extra, int32_t flags, int32_t options) = 0; // 26
    virtual int MeetingReserved_27() { return 0; }                  // 27
    virtual void WebJoinConfirm(ITNMeetingItem* meeting, bool join, int32_t inSIP) = 0; // 28
    virtual bool ActivateConferenceWindow(const QorString& first, const QorString& reason) = 0; // 29
    virtual QorString GetCurrentMeetingID() = 0;                    // 30
    virtual bool StartMeeting(int64_t number) = 0;                  // 31
    virtual void StartScheduleConfirm(int64_t number, bool join) = 0; // 32
    virtual int Reserved_33() { return 0; }                         // 33
    virtual int Reserved_34() { return 0; }                         // 34
    // Starts (by detection, key or meeting ID) or cancels a share to a room
    // system; nonzero when the request was taken.
    virtual int32_t SendDirectShareRequest(const DirectShareRequest_s& request) = 0; // 35
    // 0 no presentation share, 50 ended, 20 and 21 connected to a meeting,
    // anything else a share in progress.
    virtual int32_t GetPresentationStatus() = 0;                    // 36
    virtual QorString GetDirectShareRoomName() = 0;                 // 37
    // A meeting link the user chose in a chat (UTF-8); true when the business
    // layer took it (it then joins or starts that meeting itself).
    virtual bool OpenMeetingLink(const QorString& url) = 0;         // 38

protected:
    ITNPTAppMeetingAPI() = default;
    ITNPTAppMeetingAPI(const ITNPTAppMeetingAPI&) = default;
    ITNPTAppMeetingAPI& operator=(const ITNPTAppMeetingAPI&) = default;
    ~ITNPTAppMeetingAPI() = default;
};
