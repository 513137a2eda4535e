#pragma once

#include <cstdint>

#include "business/IVelaPollingDoc.h"
#include "business/IVelaPollUI.h"
#include "qorlib/QorString.h"

// Polls of the running meeting: the poll documents written on the web page,
// the requests that launch, end, share and submit them (each answers only
// whether it was accepted; its outcome comes later through the sink
// IVelaPollUI), and the local user's role in them. Poll ids are UTF-8 texts.
// Implemented by the business layer; never deleted through this interface.
class IQorPollAPI {
public:
    using QorString = Qor::CStringT<char>;

    virtual bool StartPoll(const QorString& pollId) = 0;                       // 0
    virtual bool RestartPoll(const QorString& pollId) = 0;                     // 1
    virtual bool ClosePoll(const QorString& pollId) = 0;                       // 2
    virtual bool SharePollResult(const QorString& pollId) = 0;                 // 3
    virtual bool SubmitPoll(const QorString& pollId) = 0;                      // 4
    virtual bool StopPollSharing(const QorString& pollId) = 0;                 // 5
    virtual bool FetchPoll() = 0;                                              // 6
    // The address of the page where the meeting's polls are written.
    virtual bool GetPollingEditUrl(QorString& url) = 0;                        // 7
    virtual bool IsWebinarHost() = 0;                                          // 8
    virtual bool IsWebinarPanelist() = 0;                                      // 9
    virtual bool IsWebinarAttendee() = 0;                                      // 10
    // The account may run polls.
    virtual bool HasPollCapability() = 0;                                      // 11
    virtual int32_t GetPollingCount() = 0;                                     // 12
    // Null out of range.
    virtual IVelaPollingDoc* GetPollingByIndex(int32_t index) = 0;             // 13
    virtual IVelaPollingDoc* GetPollingByID(const QorString& pollId) = 0;      // 14
    // Writes the 0-based index of the poll; false when there is none.
    virtual bool GetPollingIndexByID(const QorString& pollId, int32_t& index) = 0; // 15
    // The sink told about documents, states, results and requests (null: none).
    virtual int SetPollUI(IVelaPollUI* sink) = 0;                              // 16

protected:
    IQorPollAPI() = default;
    IQorPollAPI(const IQorPollAPI&) = default;
    IQorPollAPI& operator=(const IQorPollAPI&) = default;
    ~IQorPollAPI() = default;
};
