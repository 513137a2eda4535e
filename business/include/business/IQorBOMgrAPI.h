#pragma once

#include <cstdint>
#include <vector>

#include "business/QorBORecords.h"
#include "qorlib/QorString.h"

class IQorBOEventSink;
class IQorBOObject;
class IQorBOUser;
class IQorUserList;

// Breakout rooms of the running meeting: the rooms, who is assigned to and
// inside which room, the breakout status (1 not started, 2 open, 3 closing,
// 4 closed again) and the host's and participants' requests. Requests answer
// at once whether they were accepted; their outcome arrives as events on the
// registered sink. Implemented by the business layer; never deleted through
// this interface.
class IQorBOMgrAPI {
public:
    using QorString = Qor::CStringT<char>;

    virtual int Reserved_0() { return 0; }                                        // 0
    virtual int Reserved_1() { return 0; }                                        // 1
    // Null removes the sink.
    virtual bool SetEventSink(IQorBOEventSink* sink) = 0;                         // 2
    virtual uint32_t GetBOCount() = 0;                                            // 3
    virtual IQorBOObject* GetBOByIndex(uint32_t index) = 0;                       // 4
    // Type 1: the room the local user is to join; 2: the room it is in. The
    // local user's entry comes back in `user`.
    virtual IQorBOObject* GetMyBOByType(IQorBOUser*& user, int32_t type) = 0;     // 5
    // The room the local user is assigned to, with its entry in `user`.
    virtual IQorBOObject* GetMyBO(IQorBOUser*& user) = 0;                         // 6
    virtual int Reserved_7() { return 0; }                                        // 7
    // Not 0 while this client is inside a room.
    virtual int32_t IsInBOMeeting() = 0;                                          // 8
    virtual int32_t GetBOStatus() = 0;                                            // 9
    virtual bool IsBOHost() = 0;                                                  // 10
    virtual int32_t CanCoHostManageBO() = 0;                                      // 11
    // The main session's users.
    virtual IQorUserList* GetMasterConfUserList() = 0;                            // 12
    virtual int32_t IsBOControllerInThisBO() = 0;                                 // 13
    virtual bool IsBOModerator() = 0;                                             // 14
    // The new room, or null.
    virtual IQorBOObject* CreateBO(const tagQorBOInfo& info) = 0;                 // 15
    virtual bool UpdateBO(const QorString& bid, const tagQorBOInfo& info) = 0;    // 16
    virtual bool DeleteBO(const QorString& bid) = 0;                              // 17
    // False when refused.
    virtual bool StartBO() = 0;                                                   // 18
    virtual bool StopBO(int32_t seconds) = 0;                                     // 19
    virtual bool ResetBO() = 0;                                                   // 20
    virtual bool HandleHelpRequest(const QorString& guid, int32_t result) = 0;    // 21
    virtual int32_t GetNextBOIndex() = 0;                                         // 22
    virtual bool DeleteAllBO() = 0;                                               // 23
    virtual bool AssignUsersToBO(const QorString& bid, const std::vector<QorString>& guids) = 0; // 24
    virtual bool SwitchUserToBO(const QorString& bid, const QorString& guid) = 0; // 25
    virtual bool BroadcastMessage(const QorString& text) = 0;                     // 26
    // `switching` 1 moves from one open room to another.
    virtual bool JoinBO(const QorString& bid, int32_t switching) = 0;             // 27
    virtual bool LeaveBO() = 0;                                                   // 28
    virtual bool RequestForHelp() = 0;                                            // 29
    virtual bool SwitchToBO(const QorString& bid) = 0;                            // 30

protected:
    IQorBOMgrAPI() = default;
    IQorBOMgrAPI(const IQorBOMgrAPI&) = default;
    IQorBOMgrAPI& operator=(const IQorBOMgrAPI&) = default;
    ~IQorBOMgrAPI() = default;
};
