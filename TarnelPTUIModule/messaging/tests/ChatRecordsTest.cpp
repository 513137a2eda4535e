// The records that carry chat-list rows and contact requests to the lists.
#include <gtest/gtest.h>

#include "MessengerTestSupport.h"
#include "business/IVelaSubscribeRequest.h"
#include "messaging/VMChatContactItemInfo.h"
#include "messaging/VMChatFileItemInfo.h"
#include "messaging/VMChatGroupListInfo.h"
#include "messaging/VMChatMessageItemInfo.h"
#include "messaging/VMChatSearchTitleInfo.h"
#include "messaging/VMChatTabItemInfo.h"
#include "messaging/VMChatTabSearchItemInfo.h"
#include "messaging/VMChatTitleInfo.h"
#include "messaging/VMChatsItemInfo.h"
#include "messaging/VMSubscribeRequestAdapter.h"
#include "sim/SimContactItems.h"

namespace ptui::test {
namespace {

// Each row type is read straight after init(), so these are the values a list sees before anything
// fills the row. The last two steps change one file row and then make another, which would show a
// default held in shared state.
TEST(ChatListRecordsTest, NewRowsStartEmptyAndAFileRowStartsElsewhereThanAOneToOneChat)
{
    auto file = VMChatFileItemInfo::init();
    EXPECT_EQ(file->timeStamp(), 0);
    EXPECT_EQ(file->locationType(), 1u);
    EXPECT_EQ(file->fileItem(), nullptr);
    // The request ID has to be absent: an empty string held in the optional would fail this
    // comparison.
    EXPECT_EQ(file->requestID(), std::nullopt);

    auto tab = VMChatTabItemInfo::init();
    EXPECT_EQ(tab->tabType(), 0u);
    EXPECT_EQ(tab->unreadCount(), 0);
    EXPECT_FALSE(tab->isExpanded());
    EXPECT_EQ(tab->sessionID(), std::nullopt);
    EXPECT_EQ(VMChatMessageItemInfo::init()->contextInfo(), std::nullopt);
    EXPECT_EQ(VMChatMessageItemInfo::init()->height(), 0.0f);
    EXPECT_FALSE(VMChatsItemInfo::init()->isNoitfied());
    EXPECT_EQ(VMChatTitleInfo::init()->count(), 0);
    EXPECT_FALSE(VMChatSearchTitleInfo::init()->hasAnimation());
    EXPECT_EQ(VMChatTabSearchItemInfo::init()->type(), 0u);
    EXPECT_EQ(VMChatContactItemInfo::init()->friendInfo(), nullptr);
    EXPECT_FALSE(VMChatGroupListInfo::init()->isAdmin());

    // A row's own setting does not leak into a new one.
    file->setLocationType(0);
    EXPECT_EQ(VMChatFileItemInfo::init()->locationType(), 1u);
}

class ContactRequestRecordsTest : public MessengerFacadeTest { };

// The adapter is checked first over a real request and then over none, with the recorded business
// calls showing what reached the request.
TEST_F(ContactRequestRecordsTest, EmptyTextsStayNilAndTheReadStateGoesThroughToTheRequest)
{
    // The empty argument is what the adapter must turn into an absent value rather than pass on as
    // "".
    sim::SimSubscribeRequest& request = messenger().addContactRequest("");
    request.setAnswer(&IVelaSubscribeRequest::GetTime, int64_t { 1700000000 });
    request.setAnswer(&IVelaSubscribeRequest::GetStatus, 2);
    auto adapter = VMSubscribeRequestAdapter::initWithVelaSubscribeRequest(&request);
    EXPECT_EQ(adapter->requestID(), std::nullopt);
    EXPECT_EQ(adapter->requestMsg(), std::nullopt);
    EXPECT_EQ(adapter->timeStamp()->timeIntervalSince1970(), 1700000000);
    EXPECT_EQ(adapter->requestStatus(), 2);

    EXPECT_FALSE(adapter->isRead());
    adapter->setAsRead(true);
    EXPECT_TRUE(adapter->isRead());
    adapter->setAsRead(false);
    // One call of each kind matches the one setAsRead(true) and the one setAsRead(false). An
    // adapter that only kept a flag of its own would pass the isRead() checks and fail here.
    EXPECT_EQ(calls().count(&IVelaSubscribeRequest::MarkAsUnread), 1u);
    EXPECT_EQ(calls().count(&IVelaSubscribeRequest::MarkAsRead), 1u);
    EXPECT_FALSE(adapter->isRead());

    auto none = VMSubscribeRequestAdapter::initWithVelaSubscribeRequest(nullptr);
    // Counted after the adapter is made, so only setAsRead and isRead are measured.
    const size_t callsBefore = calls().size();
    none->setAsRead(true);
    EXPECT_FALSE(none->isRead());
    EXPECT_EQ(calls().size(), callsBefore) << "no request to mark";
}

} // namespace
} // namespace ptui::test
