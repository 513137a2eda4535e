#pragma once

#include <cstdint>
#include <vector>

#include "business/QorBORecords.h"
#include "qorlib/QorString.h"

class IQorBOObject;

// What the business layer tells the in-meeting module about breakout rooms.
// Implemented by the module and registered with the breakout interface; the
// layer calls it on the main thread, by position. The interface has no
// destructor: its owner deletes the implementation as a plain object.
class IQorBOEventSink {
public:
    using QorString = Qor::CStringT<char>;

    virtual void OnBOUserListUpdated(std::vector<tagQorBOUserUpdateInfo>& rooms) = 0;                  // 0
    // GUIDs of the main session's users added, removed and updated.
    virtual void OnMasterConfUserListUpdated(const std::vector<QorString>& added,                        // 1
                                             const std::vector<QorString>& removed,
                                             const std::vector<QorString>& updated) = 0;
    virtual void OnMasterConfHostChanged(const QorString& unused, bool isHost) = 0;                      // 2
    // The breakout status, 1 to 4.
    virtual void OnBOControlStatusChanged(int32_t status) = 0;                                           // 3
    virtual void OnBOControllerJoinedThisBO() = 0;                                                       // 4
    virtual void OnBOControllerLeftThisBO() = 0;                                                         // 5
    virtual void OnIgnoredEventA() = 0;                                                                  // 6
    virtual void OnBOStoppingTick(int32_t secondsLeft) = 0;                                              // 7
    virtual void OnHelpRequestReceived(const QorString& guid) = 0;                                       // 8
    // The room to join; may be null.
    virtual void OnBOStartRequestReceived(IQorBOObject* room) = 0;                                       // 9
    virtual void OnBOStopRequestReceived(int32_t seconds) = 0;                                           // 10
    // 0 invited, 1 busy, 2 later, 3 already in the room.
    virtual void OnHelpRequestHandleResultReceived(int32_t result) = 0;                                  // 11
    virtual void OnIgnoredEventB() = 0;                                                                  // 12
    virtual void OnNewBroadcastMessageReceived(const QorString& text, uint32_t senderId) = 0;            // 13
    // The newly assigned room; may be null.
    virtual void OnBOSwitchRequestReceived(IQorBOObject* room) = 0;                                      // 14

protected:
    IQorBOEventSink() = default;
    IQorBOEventSink(const IQorBOEventSink&) = default;
    IQorBOEventSink& operator=(const IQorBOEventSink&) = default;
    ~IQorBOEventSink() = default;
};
