// The operations the phone reaches in the business layer, at their slots,
// and the layouts of its records.
#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "business/CallHistoryMgr.h"
#include "business/IQorAudioAPI.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITTNPTUserProfile.h"
#include "business/IVelaWebService.h"

using business::test::expectFieldsInOrder;
using business::test::expectSlots;

TEST(PhoneInterfacesTest, ApplicationProfileAndWebServiceSlots)
{
    // These are the low places of ITNPTAppPrimaryAPI; the meeting tests pin entries from 100 to
    // 177 of the same interface. Inserting a virtual function near its start would therefore fail
    // rows in both tables.
    expectSlots({
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, DataOperation, 2),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetCallHistoryMgr, 3),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetWebService, 13),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, HasVelaIM, 17),
        BUSINESS_SLOT(ITTNPTUserProfile, GetWebSipConfig, 3),
        BUSINESS_SLOT(IVelaWebService, CheckPackageUpdate, 0),
    });
}

TEST(PhoneInterfacesTest, AudioSlots)
{
    // StopSound at 39 comes directly before PlaySound at 40, while PlayRingSound stands apart at
    // 33. Places 34 to 38 are not pinned by a row, but five entries must still fill them.
    expectSlots({
        BUSINESS_SLOT(IQorAudioAPI, GetAudioType, 2),
        BUSINESS_SLOT(IQorAudioAPI, GetMicAGCOption, 29),
        BUSINESS_SLOT(IQorAudioAPI, GetMicAECOption, 30),
        BUSINESS_SLOT(IQorAudioAPI, GetSpeakerVolume, 31),
        BUSINESS_SLOT(IQorAudioAPI, GetMicVolume, 32),
        BUSINESS_SLOT(IQorAudioAPI, PlayRingSound, 33),
        BUSINESS_SLOT(IQorAudioAPI, StopSound, 39),
        BUSINESS_SLOT(IQorAudioAPI, PlaySound, 40),
    });
}

TEST(PhoneInterfacesTest, CallHistorySlotsInTheirOrder)
{
    // The rows run from 0 to 7 without a gap, so swapping or inserting a method within this range
    // shows up. GetAllCallHistory at 0 also leaves no room for a virtual destructor declared ahead
    // of it.
    expectSlots({
        BUSINESS_SLOT(CallHistoryMgr, GetAllCallHistory, 0),
        BUSINESS_SLOT(CallHistoryMgr, GetCallHistoryByID, 1),
        BUSINESS_SLOT(CallHistoryMgr, ClearAllCallHistory, 2),
        BUSINESS_SLOT(CallHistoryMgr, DeleteCallHistory, 3),
        BUSINESS_SLOT(CallHistoryMgr, AddCallHistory, 4),
        BUSINESS_SLOT(CallHistoryMgr, GetMissedCallIn, 5),
        BUSINESS_SLOT(CallHistoryMgr, GetMissedCallInCount, 6),
        BUSINESS_SLOT(CallHistoryMgr, ClearMissedCallIn, 7),
    });
}

TEST(PhoneInterfacesTest, RecordsHoldTheirFieldsInOrder)
{
    const vCallHistory_s call;
    // The caller's and the callee's details are two runs in the same inner order: Uri, Jid, Name.
    // With matching types, exchanging the runs would compile and silently swap the two parties.
    expectFieldsInOrder({ BUSINESS_FIELD(call, callType), BUSINESS_FIELD(call, direction), BUSINESS_FIELD(call, callID),
                          BUSINESS_FIELD(call, callNumber), BUSINESS_FIELD(call, callerUri), BUSINESS_FIELD(call, callerJid),
                          BUSINESS_FIELD(call, callerName), BUSINESS_FIELD(call, calleeUri), BUSINESS_FIELD(call, calleeJid),
                          BUSINESS_FIELD(call, calleeName), BUSINESS_FIELD(call, startTime), BUSINESS_FIELD(call, callState),
                          BUSINESS_FIELD(call, callDuration) });
    const WebSipConfig_s config;
    // The password lies between domain and authName, not next to userName.
    expectFieldsInOrder({ BUSINESS_FIELD(config, enabled), BUSINESS_FIELD(config, userName), BUSINESS_FIELD(config, domain),
                          BUSINESS_FIELD(config, password), BUSINESS_FIELD(config, authName),
                          BUSINESS_FIELD(config, registrarAddress), BUSINESS_FIELD(config, proxy),
                          BUSINESS_FIELD(config, protocol), BUSINESS_FIELD(config, registrationExpiry) });
}
