// The operations the telephone audio (dial in, call me) calls, at their slots.
#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/ITNMeetingItem.h"

using business::test::expectSlots;

namespace {

// Pins call-in, call-me history, password and call-out operations of four interfaces to fixed slot
// numbers. Inserting, removing or reordering a virtual operation ahead of one of them moves its
// slot and fails here.
TEST(TelephoneAudioInterfacesTest, CountryHistoryAndCallOutSlots)
{
    // Each row is checked even after an earlier one fails, so one run shows how far a shift
    // reaches. The failure text holds the operation's name without its class.
    expectSlots({
        BUSINESS_SLOT(ITNMeetingItem, GetCallInCountries, 136),
        BUSINESS_SLOT(ITNMeetingItem, GetDefaultCallInCountry, 137),
        BUSINESS_SLOT(ITNMeetingItem, GetTspAudioInfo, 138),
        BUSINESS_SLOT(ITNMeetingItem, GetTspCallInInfo, 139),
        BUSINESS_SLOT(IQorConfMgrAPI, GetCallMeHistory, 150),
        BUSINESS_SLOT(IQorConfMgrAPI, AddCallMeHistory, 152),
        BUSINESS_SLOT(IQorConfMgrAPI, ClearCallMeHistory, 153),
        BUSINESS_SLOT(IQorConfContext, HasPSTNPassword, 76),
        BUSINESS_SLOT(IQorConfContext, GetPSTNPassword, 77),
        BUSINESS_SLOT(IQorConfContext, GetTeleconferenceURL, 78),
        BUSINESS_SLOT(IQorConfStatus, GetCallOutStatus, 52),
        BUSINESS_SLOT(IQorConfStatus, StartCallOut, 53),
        BUSINESS_SLOT(IQorConfStatus, HangUpCallOut, 54),
        BUSINESS_SLOT(IQorConfStatus, IsCallOutActive, 55),
    });
}

} // namespace
