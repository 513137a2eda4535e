#pragma once

#include <cstdint>
#include <vector>

#include "qorlib/QorString.h"

// One call of the history: a phone (SIP) call or a meeting call made with a
// contact. Texts are UTF-8; times and durations in milliseconds.
struct vCallHistory_s {
    int32_t callType { 0 };  // 1 meeting call, 2 audio-only meeting call, 3 phone call
    int32_t direction { 0 }; // 1 incoming, 2 outgoing
    Qor::CStringT<char> callID;
    Qor::CStringT<char> callNumber;
    Qor::CStringT<char> callerUri;
    Qor::CStringT<char> callerJid;
    Qor::CStringT<char> callerName;
    Qor::CStringT<char> calleeUri;
    Qor::CStringT<char> calleeJid;
    Qor::CStringT<char> calleeName;
    int64_t startTime { 0 };
    int32_t callState { 0 };
    int64_t callDuration { 0 };

    bool operator==(const vCallHistory_s&) const = default;
};

// The call history the business layer keeps. Implemented by the business
// layer; never deleted through this interface.
class CallHistoryMgr {
public:
    using QorString = Qor::CStringT<char>;

    // Fills `calls` with every stored call; non-zero when filled.
    virtual int32_t GetAllCallHistory(std::vector<vCallHistory_s>& calls) = 0;    // 0
    // Fills `call` with the call of that id; non-zero when found.
    virtual int32_t GetCallHistoryByID(const QorString& callID, vCallHistory_s& call) = 0; // 1
    virtual bool ClearAllCallHistory() = 0;                                         // 2
    virtual bool DeleteCallHistory(const QorString& callID) = 0;                    // 3
    virtual bool AddCallHistory(const vCallHistory_s& call) = 0;                    // 4
    // Fills `calls` with the incoming calls nobody answered; non-zero when filled.
    virtual int32_t GetMissedCallIn(std::vector<vCallHistory_s>& calls) = 0;       // 5
    virtual int32_t GetMissedCallInCount() = 0;                                     // 6
    virtual bool ClearMissedCallIn() = 0;                                           // 7

protected:
    CallHistoryMgr() = default;
    CallHistoryMgr(const CallHistoryMgr&) = default;
    CallHistoryMgr& operator=(const CallHistoryMgr&) = default;
    ~CallHistoryMgr() = default;
};
