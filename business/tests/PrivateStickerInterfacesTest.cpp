#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "business/IPrivateStickerMgr.h"

namespace {

using business::test::expectSlots;

TEST(PrivateStickerInterfacesTest, TheManagerTakesItsCallbackObjectInItsFirstSlot)
{
    expectSlots({
        BUSINESS_SLOT(IPrivateStickerMgr, SetUICallBack, 0),
    });
}

} // namespace
