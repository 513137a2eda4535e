#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Object.h"

// The user interface's copy of one call of the history: a phone call or a
// meeting call made with a contact. Texts are never nil (an empty text
// stands for a value the call did not have); times are in milliseconds
// since 1970.
class VMCallHistoryItem : public base::Object {
public:
    static std::shared_ptr<VMCallHistoryItem> create();
    static std::shared_ptr<VMCallHistoryItem> getCallHistoryItemWithCall(
        int callType, std::string callId, std::string callNumber, std::string callerURI, std::string callerJid,
        std::string callerDisplayName, std::string calleeURI, std::string calleeJid, std::string calleeDisplayName,
        int64_t startTime, int callStatus, int64_t callDuration, int callDirection);

    int callType { 0 };
    std::string callId;
    std::string callNumber;
    std::string callerURI;
    std::string callerJid;
    std::string callerDisplayName;
    std::string calleeURI;
    std::string calleeJid;
    std::string calleeDisplayName;
    int64_t callStartTime { 0 };
    int callStatus { 0 };
    int64_t callDuration { 0 };
    int callDirection { 0 };

protected:
    VMCallHistoryItem() = default;
};
