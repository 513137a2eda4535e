// Slots and record layouts the contact-list and chat-list events read.
#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "business/MessageStyleRecords.h"

using business::test::expectSlots;

TEST(ContactEventsInterfacesTest, TheDirectoryModeQueryFollowsTheAccountPolicies)
{
    // Slots 146 to 148 lie between these two and are not named, but a method added or removed
    // among them still moves IsDirectoryModeON off 149.
    expectSlots({
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, IsAutoResponseON, 145),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, IsDirectoryModeON, 149),
    });
}

TEST(ContactEventsInterfacesTest, AStyleItemKeepsItsFieldsInTheMessengersOrder)
{
    MessageStyleItem_s item;
    const auto* base = reinterpret_cast<const char*>(&item);
    const auto offset = [base](const void* field) { return reinterpret_cast<const char*>(field) - base; };
    EXPECT_LT(offset(&item.text), offset(&item.start));
    // The four fields from start on are packed four bytes apart: with start at byte S, end is at
    // S+4, kind at S+8 and emojiIndex at S+12. The fields around them are compared for order only,
    // which leaves the size of text and name open.
    EXPECT_EQ(offset(&item.end), offset(&item.start) + 4);
    EXPECT_EQ(offset(&item.kind), offset(&item.end) + 4);
    EXPECT_EQ(offset(&item.emojiIndex), offset(&item.kind) + 4);
    EXPECT_LT(offset(&item.emojiIndex), offset(&item.name));
    EXPECT_LT(offset(&item.name), offset(&item.emojiCode));
}
