#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Date.h"
#include "base/Object.h"

class VMSIPCallItem;
class VMSIPConfiguration;

// The phone's call history.
//
// Not built yet: only what the module root, the chat manager and the SIP call
// helper ask of it, doing nothing.
class VMCallHistoryHelper : public base::Object {
public:
    // Records one meeting call (peer, meeting number, direction, status,
    // audio only, call ID, time).
    virtual void addMeetingCallHistory(const std::string& /*callJID*/, const std::string& /*meetingId*/,
                                       bool /*isIncoming*/, uint32_t /*status*/, int32_t /*isOnlyAudio*/,
                                       const std::string& /*callId*/, base::Date /*dateTime*/) { }
    virtual void cleanUp() { }
    // Starts hearing the business layer's call history changes.
    virtual void registerUICallBack() { }
    // The user's own SIP account, for the user's side of the phone calls recorded next.
    virtual void setSipConfig(const std::shared_ptr<VMSIPConfiguration>& /*configuration*/) { }
    // Records a phone call that ended in `serviceStatus`.
    virtual void addSipCallHistory(const std::shared_ptr<VMSIPCallItem>& /*call*/, int32_t /*serviceStatus*/,
                                   bool /*isCalleeDecline*/) { }
    // Records an incoming phone call nobody answered.
    virtual void addMissedCallIn(const std::string& /*callID*/, const std::string& /*callerURI*/, const std::string& /*phoneNum*/,
                                 const std::string& /*callerName*/) { }
    // The meeting number recorded for a call message. Not built yet: nil.
    virtual std::optional<std::string> getCallHistoryMeetingIDByID(const std::optional<std::string>& /*messageID*/)
    {
        return std::nullopt;
    }

protected:
    VMCallHistoryHelper() = default;
};
