#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Date.h"
#include "base/Object.h"
#include "base/Subscriptions.h"

class CallHistoryMgr;
class VMCallHistoryItem;
class VMSIPCallItem;
class VMSIPConfiguration;
struct vCallHistory_s;

// The module's one front for the call history: it turns the phone's calls
// and the meeting calls made with contacts into the business layer's call
// records, stores and queries them there, and hands them to the windows as
// items. It keeps no history of its own: every operation asks the business
// layer's history manager afresh, and answers NO, 0 or nil without one.
class VMCallHistoryHelper : public base::Object {
public:
    using Text = std::optional<std::string>;
    using Items = std::vector<std::shared_ptr<VMCallHistoryItem>>;

    // Posted after every call stored, with the call's outcome as object.
    static constexpr const char* kAddCallHistoryNotification = "AddCallHistoryNotification";
    // Posted by the main window when the user starts a meeting with a contact.
    static constexpr const char* kUserStartedMeetingNotification = "UserStartedMeetingNotification";
    // Call types and directions of a record.
    static constexpr int32_t kTypeMeeting = 1;
    static constexpr int32_t kTypeMeetingAudioOnly = 2;
    static constexpr int32_t kTypePhone = 3;
    static constexpr int32_t kIncoming = 1;
    static constexpr int32_t kOutgoing = 2;

    static std::shared_ptr<VMCallHistoryHelper> create();
    ~VMCallHistoryHelper() override;

    // Every stored call, newest first; nil when there is none.
    std::optional<Items> getCallHistory();
    std::optional<Items> getAllMissedCallIn();
    // 0 while the phone feature is off.
    int32_t getMissedCallInCount();
    bool clearMissedCallIn();
    bool clearAllCallHistory();
    bool deleteCallHistory(const Text& callId);
    // The meeting number stored for a call; nil for an empty id, an unknown
    // call or an empty number.
    virtual Text getCallHistoryMeetingIDByID(const Text& callId);

    // Records a phone call that ended while the phone service was in
    // `serviceStatus`; answers the history's result.
    virtual bool addSipCallHistory(const std::shared_ptr<VMSIPCallItem>& call, int32_t serviceStatus, bool isCalleeDecline);
    // Records an incoming phone call that never rang; the caller's name is
    // the contact's that owns the number, not `callerName`.
    virtual bool addMissedCallIn(const std::string& callID, const std::string& callerURI, const std::string& phoneNum,
                                 const std::string& callerName);
    // Records a meeting call with the contact of `callJID`; `status` is the
    // chat message type of the call (50 missed, 51 accepted, 52 declined);
    // no date stands for now.
    virtual void addMeetingCallHistory(const std::string& callJID, const std::string& meetingId, bool isIncoming, uint32_t status,
                                       int32_t isOnlyAudio, const std::string& callId, std::optional<base::Date> dateTime);

    static vCallHistory_s getCallHistoryFrom(int32_t callType, const Text& callID, const Text& callNumber, const Text& callerUri,
                                             const Text& callerJid, const Text& callerName, const Text& calleeUri,
                                             const Text& calleeJid, const Text& calleeName, int32_t callState, int64_t startTime,
                                             int32_t direction, int64_t callDuration);
    static std::shared_ptr<VMCallHistoryItem> getCallHistoryItem(const vCallHistory_s& call);
    static CallHistoryMgr* getCallHistoryMgr();

    // Calls are never changed once stored.
    bool updateMeetingCallHistory(const std::shared_ptr<VMCallHistoryItem>&) { return false; }
    // The history needs no callback from the business layer.
    virtual void registerUICallBack() { }
    virtual void cleanUp();

    // The user's own SIP account, for the user's side of the phone calls recorded next.
    const std::shared_ptr<VMSIPConfiguration>& sipConfig() const { return m_sipConfig; }
    virtual void setSipConfig(const std::shared_ptr<VMSIPConfiguration>& configuration) { m_sipConfig = configuration; }

protected:
    VMCallHistoryHelper() = default;

private:
    void addMeetingCall(const base::Notification& notification);
    bool addAndAnnounce(const vCallHistory_s& call);
    // The user's SIP URI: the account's user name followed by its domain.
    std::string ownURI() const;
    std::string ownDisplayName() const;

    std::shared_ptr<VMSIPConfiguration> m_sipConfig;
    base::Subscriptions m_subscriptions;
};
