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
    expectSlots({
        BUSINESS_SLOT(IQorConfMgrAPI, HandleUserCmd, 10),
        BUSINESS_SLOT(IQorConfMgrAPI, GetUserById, 58),
        BUSINESS_SLOT(IQorConfMgrAPI, CanShowCCButton, 64),
        BUSINESS_SLOT(IQorConfMgrAPI, GetClosedCaptionEditor, 65),
        BUSINESS_SLOT(IQorConfMgrAPI, GetRecordObj, 72),
        BUSINESS_SLOT(IQorConfMgrAPI, GetCCHistoryCount, 187),
        BUSINESS_SLOT(IQorConfMgrAPI, GetCCHistoryItem, 188),
        BUSINESS_SLOT(IQorConfMgrAPI, SendCCMessage, 189),
        BUSINESS_SLOT(IQorConfMgrAPI, SendCCRealtimeText, 190),
        BUSINESS_SLOT(IQorConfMgrAPI, SaveCCHistory, 191),
        BUSINESS_SLOT(IQorConfContext, IsCanSaveClosedCaption, 197),
        BUSINESS_SLOT(IQorConfContext, GetClosedCaptionGatewayURL, 220),
        BUSINESS_SLOT(IQorRecordAPI, GetRecordPath, 31),
    });
}

} // namespace
