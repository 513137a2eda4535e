#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// What the business layer tells the in-meeting module about polls, on the
// main thread. Request codes of OnPollingRequestResult: 0 fetch, 1 launch
// (also a re-launch), 2 end, 3 submit, 4 share results, 5 stop sharing;
// result 0 is success, and for a submit 1 means the poll closed first.
// Implemented by the module; the business layer never deletes it.
class IVelaPollUI {
public:
    using QorString = Qor::CStringT<char>;

    virtual void OnPollingDocReceived() = 0;                                      // 0
    virtual void OnPollingStatusChanged(int32_t state, const QorString& pollId) = 0; // 1
    virtual void OnPollingResultUpdated(const QorString& pollId) = 0;             // 2
    virtual void OnPollingRequestResult(int32_t request, const QorString& pollId, int32_t result) = 0; // 3
    virtual ~IVelaPollUI() = default;                                             // 4, 5
};
