/*
 * Pins the positions of the caption operations in three interface tables, so that a change to an
 * interface which moves one of them fails here and not in a caller that relies on the position.
 */
#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"

using business::test::expectSlots;

namespace {

// The closed-caption operations: history, sending, saving, the captioning
// service's address and the folder the saved history is revealed in.
TEST(CaptionInterfacesTest, CaptionSlots)
{
    // The five history and sending operations sit side by side at 188 to 192, so one insertion
    // before them shifts all five and shows up as five wrong slots.
    expectSlots({
        BUSINESS_SLOT(IQorConfMgrAPI, HandleUserCmd, 10),
        BUSINESS_SLOT(IQorConfMgrAPI, GetUserById, 58),
        BUSINESS_SLOT(IQorConfMgrAPI, CanShowCCButton, 64),
        BUSINESS_SLOT(IQorConfMgrAPI, GetClosedCaptionEditor, 65),
        BUSINESS_SLOT(IQorConfMgrAPI, GetRecordObj, 72),
        BUSINESS_SLOT(IQorConfMgrAPI, GetCCHistoryCount, 188),
        BUSINESS_SLOT(IQorConfMgrAPI, GetCCHistoryItem, 189),
        BUSINESS_SLOT(IQorConfMgrAPI, SendCCMessage, 190),
        BUSINESS_SLOT(IQorConfMgrAPI, SendCCRealtimeText, 191),
        BUSINESS_SLOT(IQorConfMgrAPI, SaveCCHistory, 192),
        BUSINESS_SLOT(IQorConfContext, IsCanSaveClosedCaption, 197),
        BUSINESS_SLOT(IQorConfContext, GetClosedCaptionGatewayURL, 226),
        BUSINESS_SLOT(IQorRecordAPI, GetRecordPath, 40),
    });
}

} // namespace
