#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Date.h"
#include "base/Object.h"

// The phone's call history.
//
// Not built yet: only what the module root and the chat manager ask of it,
// doing nothing.
class VMCallHistoryHelper : public base::Object {
public:
    // Records one meeting call (peer, meeting number, direction, status,
    // audio only, call ID, time).
    virtual void addMeetingCallHistory(const std::string& /*callJID*/, const std::string& /*meetingId*/,
                                       bool /*isIncoming*/, uint32_t /*status*/, int32_t /*isOnlyAudio*/,
                                       const std::string& /*callId*/, base::Date /*dateTime*/) { }
    virtual void cleanUp() { }
    // The meeting number recorded for a call message. Not built yet: nil.
    virtual std::optional<std::string> getCallHistoryMeetingIDByID(const std::optional<std::string>& /*messageID*/)
    {
        return std::nullopt;
    }

protected:
    VMCallHistoryHelper() = default;
};
