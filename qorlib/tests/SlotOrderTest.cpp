// Pins the slot order of the library's interfaces: the host, the business
// layer and the modules call each other by slot, so the tables must not drift.
#include <gtest/gtest.h>

#include "qorlib/CTimerProc.h"
#include "qorlib/IQorAppContext.h"
#include "qorlib/IQorMessageQueueClient.h"
#include "qorlib/IQorMessageQueueModule.h"
#include "qorlib/IQorMessageQueueService.h"
#include "qorlib/ITNUIProvider.h"
#include "qorlib/IVelaAppPropData.h"
#include "qorlib/QorMQ_Msg.h"
#include "qorlib/test/SlotIndex.h"

namespace Qor {
namespace {

using test::slotIndex;

// A class with a known table. The virtual destructor comes first and takes slots 0 and 1 under the
// Itanium C++ ABI, one entry for destroying and one for deleting. That puts second() at 2 and
// third() at 3 in order of declaration, while plain() has no slot.
struct Sample {
    virtual ~Sample() = default;
    virtual int second() { return 0; }
    virtual int third() const { return 0; }
    int plain() { return 0; }
};

TEST(SlotIndexTest, CountsTheDestructorAsTwoSlotsAndSpotsNonVirtuals)
{
    EXPECT_EQ(slotIndex(&Sample::second), 2u);
    EXPECT_EQ(slotIndex(&Sample::third), 3u);
    EXPECT_EQ(slotIndex(&Sample::plain), test::kNotVirtual);
}

// The slots from 2 to 7 are pinned without a gap. The reserved methods count as much as the named
// ones: deleting MQClientReserved5 would move QueryInterface from 7 to 6, and callers built
// against the old table would land in the wrong method.
TEST(SlotOrderTest, MessageQueueClient)
{
    using C = IQorMessageQueueClient;
    EXPECT_EQ(slotIndex(&C::MQClientReserved2), 2u);
    EXPECT_EQ(slotIndex(&C::OnMessage), 3u);
    EXPECT_EQ(slotIndex(&C::GetClientName), 4u);
    EXPECT_EQ(slotIndex(&C::MQClientReserved5), 5u);
    EXPECT_EQ(slotIndex(&C::MQClientReserved6), 6u);
    EXPECT_EQ(slotIndex(&C::QueryInterface), 7u);
}

TEST(SlotOrderTest, UIProvider)
{
    using P = ITNUIProvider;
    EXPECT_EQ(slotIndex(&P::UIProviderReserved2), 2u);
    EXPECT_EQ(slotIndex(&P::createUI), 3u);
    EXPECT_EQ(slotIndex(&P::CleanUp), 4u);
    EXPECT_EQ(slotIndex(&P::UIProviderReserved5), 5u);
    EXPECT_EQ(slotIndex(&P::ShowUI), 6u);
    EXPECT_EQ(slotIndex(&P::UIProviderReserved7), 7u);
    EXPECT_EQ(slotIndex(&P::UIProviderReserved8), 8u);
}

// Only some slots are named here, but a later one also guards those before it. A method added
// between RegisterModule and SendMessageToClients would push the latter from 10 to 11.
TEST(SlotOrderTest, MessageQueueServiceModuleAndMessage)
{
    EXPECT_EQ(slotIndex(&IQorMessageQueueService::GetModule), 5u);
    EXPECT_EQ(slotIndex(&IQorMessageQueueService::RegisterModule), 6u);
    EXPECT_EQ(slotIndex(&IQorMessageQueueService::SendMessageToClients), 10u);
    EXPECT_EQ(slotIndex(&IQorMessageQueueModule::ModuleReserved6), 6u);
    EXPECT_EQ(slotIndex(&IQorMessageQueueModule::QueryInterface), 7u);
    EXPECT_EQ(slotIndex(&IQorMessageQueueModule::GetModuleName), 8u);
    EXPECT_EQ(slotIndex(&QorMQ_Msg::GetDataLength), 2u);
    EXPECT_EQ(slotIndex(&QorMQ_Msg::GetData), 3u);
    EXPECT_EQ(slotIndex(&QorMQ_Msg::GetType), 4u);
}

TEST(SlotOrderTest, ApplicationContext)
{
    using A = IQorAppContext;
    // The member pointers have different types and cannot share an array, so the table holds the
    // computed slot numbers.
    struct Case {
        size_t slot;
        size_t expected;
    } cases[] = {
        { slotIndex(&A::ReadString), 3 },  { slotIndex(&A::WriteString), 4 },  { slotIndex(&A::ReadInt), 5 },
        { slotIndex(&A::ReadBool), 6 },    { slotIndex(&A::WriteInt), 8 },     { slotIndex(&A::WriteBool), 9 },
        { slotIndex(&A::ReadRawItem), 13 }, { slotIndex(&A::ItemExists), 16 }, { slotIndex(&A::WriteRawItem), 17 },
        { slotIndex(&A::RemoveItem), 18 },  { slotIndex(&A::AppContextReserved15), 15 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.slot, c.expected) << "operation expected at slot " << c.expected;
}

// Methods with the same names sit at other slots than in IQorAppContext: ReadString is 11 here and
// 3 there, ReadInt 4 and 5. A pointer to one interface must never be used as the other.
TEST(SlotOrderTest, ApplicationPropertyData)
{
    using D = IVelaAppPropData;
    struct Case {
        size_t slot;
        size_t expected;
    } cases[] = {
        { slotIndex(&D::ReadInt), 4 },     { slotIndex(&D::ReadBool), 5 },     { slotIndex(&D::WriteInt), 7 },
        { slotIndex(&D::WriteBool), 8 },   { slotIndex(&D::ReadString), 11 },  { slotIndex(&D::WriteString), 12 },
        { slotIndex(&D::ItemExists), 13 }, { slotIndex(&D::RemoveItem), 14 },  { slotIndex(&D::PropDataReserved10), 10 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.slot, c.expected) << "operation expected at slot " << c.expected;
}

TEST(SlotOrderTest, TimerProcHasTheTickAsItsOnlySlot)
{
    // Slot 0 is possible only without a virtual destructor ahead of it, which would push OnTimer
    // to 2. As a result, deleting a derived object through a CTimerProc pointer is undefined
    // behaviour.
    EXPECT_EQ(slotIndex(&CTimerProc::OnTimer), 0u);
    EXPECT_FALSE(std::has_virtual_destructor_v<CTimerProc>);
    EXPECT_EQ(sizeof(CTimerProc), sizeof(void*)) << "one table pointer, no state";
}

} // namespace
} // namespace Qor
