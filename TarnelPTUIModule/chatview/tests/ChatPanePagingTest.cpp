// A chat pane loading older history page by page and fresh pages of the
// newest messages: one request at a time, the 15-second time-out, older pages
// in front without moving what the user reads, rebuilds and merges, the
// separator at the top, and going offline and back.
#include "core/PTManagers.h"
#include "messaging/VMChatGroupListInfo.h"
#include "chatview/tests/ChatPaneReceiveTestSupport.h"

#include "VCommonUI/VMPTIMNoticeCells.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "base/StringFormat.h"
#include "messaging/VPFriend.h"
#include "ui/ImageView.h"
#include "ui/LayoutManager.h"

namespace ptui::test {
namespace {

using IDs = std::vector<std::string>;

class ChatPanePagingTest : public ChatPaneMessagesTest {
protected:
    void SetUp() override
    {
        ChatPaneMessagesTest::SetUp();
        m_session->setAnswer(&IVelaChatSession::ContainMoreMessages, true);
        messenger().setConnected(true);
    }
    // The messaging layer's next answer to a page request: the cached
    // messages it hands back at once, and the request ID (empty: none went out).
    void nextPage(IDs cached, const std::string& requestID)
    {
        sim::SimChatSession::Page page;
        for (const auto& id : cached)
            page.messageIds.emplace_back(id);
        page.requestId = QorString(requestID);
        m_session->setPage(page);
    }
    // "kIM_SyncHistoryMessages_back" for the pane's request, with the session's messages of those IDs.
    void answer(const IDs& ids, bool isFirst, int32_t result = 0)
    {
        base::Array messages;
        for (const auto& id : ids)
            messages.emplace_back(pane->getChatSession()->getMessageByID(id));
        pane->onSyncMessagesBack(base::Notification("kIM_SyncHistoryMessages_back", {},
                                                    base::Dictionary { { "sessionID", kSession },
                                                                       { "requestID", pane->syncRequestID() },
                                                                       { "array", std::move(messages) },
                                                                       { "isFirst", isFirst },
                                                                       { "result", result } }));
    }
    // Older messages o0 .. o(count-1), a day before the chat's start.
    void older(int count)
    {
        for (int i = 0; i < count; ++i)
            simMessage("o" + std::to_string(i), Sim().at(-86400.0 + i));
    }
    IDs range(const char* prefix, int from, int to)
    {
        IDs ids;
        for (int i = from; i < to; ++i)
            ids.push_back(prefix + std::to_string(i));
        return ids;
    }
    int separators()
    {
        int count = 0;
        const auto& storage = list().textStorage();
        storage->enumerateAttribute("UIType", { 0, storage->length() }, ui::TextStorage::Direction::Forwards,
                                    [&](const ui::TextAttributes& attributes, base::Range) {
                                        count += attributes.customValue("UIType").intValue() == VMChatMessagesTextView::kTimedChat;
                                        return true;
                                    });
        return count;
    }
};

TEST_F(ChatPanePagingTest, OneRequestAtATimeWithTheLoadingNotice)
{
    fill(5);
    nextPage({}, "req-7");

    EXPECT_TRUE(pane->scrollToShowMoreMessages());
    EXPECT_EQ(pane->syncRequestID(), "req-7");
    EXPECT_EQ(calls().last(&IVelaChatSession::GetPrePageMessages).arguments, std::tuple(QorString("m0"), 20));
    EXPECT_FALSE(notifyView().isHidden());
    EXPECT_EQ(notifyView().notifyInfo(), VMChatViewController::kNoticeLoading);

    // While it is outstanding, scrolling up asks nothing.
    EXPECT_FALSE(pane->scrollToShowMoreMessages());
    EXPECT_EQ(calls().count(&IVelaChatSession::GetPrePageMessages), 1u);

    // The answer ends the load: the notice goes, the next scroll may ask again.
    older(3);
    answer({ "o0", "o1", "o2" }, false);
    EXPECT_TRUE(notifyView().isHidden());
    EXPECT_EQ(listedIDs(), (IDs { "o0", "o1", "o2", "m0", "m1", "m2", "m3", "m4" }));
    EXPECT_TRUE(pane->scrollToShowMoreMessages());
    EXPECT_EQ(calls().last(&IVelaChatSession::GetPrePageMessages).arguments, std::tuple(QorString("o0"), 20));
}

TEST_F(ChatPanePagingTest, WithNothingOlderTheSeparatorIsShownOnceAtTheTop)
{
    messenger().setRetention(std::array<int64_t, 3> { 0, 6, 0 });
    fill(3);
    m_session->setAnswer(&IVelaChatSession::ContainMoreMessages, false);

    EXPECT_FALSE(pane->scrollToShowMoreMessages());
    EXPECT_FALSE(pane->scrollToShowMoreMessages());

    EXPECT_EQ(separators(), 1);
    EXPECT_EQ(list().uiTypeAtIndex(0), VMChatMessagesTextView::kTimedChat);
    const std::string text = base::stringWithFormat(VPBundleHelper::localizedString("LN_Older_%@_Msg_Removed_33477"),
                                                    { ptmanagers::messengerAdapter()->localStorageTimeString() });
    EXPECT_EQ(list().textStorage()->valueOfAttribute("messageID", 0).stringValue(), "temp_0");
    const auto& attachment = list().textStorage()->attributesAtIndex(0).attachment;
    auto cell = attachment ? std::dynamic_pointer_cast<VMPTTimedChatSperatorCell>(attachment->cell) : nullptr;
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->title(), text);
    EXPECT_EQ(pane->messageCount(), 3u) << "the separator is not a message of the filter";

    // Without local storage there is none.
    messenger().setRetention(std::nullopt);
    openPane();
    fill(1);
    EXPECT_FALSE(pane->scrollToShowMoreMessages());
    EXPECT_EQ(separators(), 0);
}

TEST_F(ChatPanePagingTest, AfterFifteenSecondsTheCachedPartIsShownAndTheLateAnswerIsNotForThePane)
{
    older(2);
    fill(3);
    nextPage({ "o0", "o1" }, "req-9");
    ASSERT_TRUE(pane->scrollToShowMoreMessages());

    advance(14.9);
    EXPECT_EQ(calls().count(&IVelaChatSession::CancelMessagesRequest), 0u);
    EXPECT_EQ(listedIDs(), (IDs { "m0", "m1", "m2" }));

    advance(0.1);
    EXPECT_EQ(calls().last(&IVelaChatSession::CancelMessagesRequest).arguments, std::tuple(QorString("req-9")));
    EXPECT_EQ(listedIDs(), (IDs { "o0", "o1", "m0", "m1", "m2" }));
    EXPECT_TRUE(notifyView().isHidden());
    // The chat manager hands an answer only to the pane waiting for that request.
    EXPECT_NE(pane->syncRequestID(), "req-9");
    advance(60);
    EXPECT_EQ(calls().count(&IVelaChatSession::CancelMessagesRequest), 1u);
}

TEST_F(ChatPanePagingTest, AnOverlappingOlderPageInsertsOnlyNewMessagesAndKeepsTheViewStill)
{
    older(8);
    fill(40);
    list().scrollPoint({ 0, 300 });
    list().setShouldAutoScroll(false);
    auto picture = ui::ImageView::create(ui::Rect(10, 400, 20, 20));
    list().addSubview(picture);
    nextPage({}, "req-1");
    ASSERT_TRUE(pane->scrollToShowMoreMessages());
    const ui::Rect before = list().visibleRect();
    const uint64_t oldLength = list().textStorage()->length();

    // o4 .. o7 with o5 twice, then m0 and m1: only o4 .. o7 are new, once each.
    answer({ "o4", "o5", "o5", "o6", "o7", "m0", "m1" }, false);

    IDs expected = range("o", 4, 8);
    for (const auto& id : range("m", 0, 40))
        expected.push_back(id);
    EXPECT_EQ(listedIDs(), expected);
    EXPECT_EQ(pane->messageCount(), 44u);
    auto layout = list().layoutManager();
    const double inserted = layout->boundingRectForGlyphRange(
        layout->glyphRangeForCharacterRange({ 0, list().textStorage()->length() - oldLength }),
        list().textContainer().get()).height();
    EXPECT_GT(inserted, 0);
    EXPECT_DOUBLE_EQ(list().visibleRect().origin.y, before.origin.y + inserted);
    EXPECT_DOUBLE_EQ(picture->frame().origin.y, 400 + inserted);

    // A page of known messages only changes nothing.
    nextPage({}, "req-2");
    ASSERT_TRUE(pane->scrollToShowMoreMessages());
    const double top = list().visibleRect().origin.y;
    answer({ "o4", "m3" }, false);
    EXPECT_EQ(listedIDs(), expected);
    EXPECT_DOUBLE_EQ(list().visibleRect().origin.y, top);
}

TEST_F(ChatPanePagingTest, TheFirstNewestPageRebuildsTheListLaterOnesMerge)
{
    pane->receiveMessage(simMessage("live", Sim().at(5)), true, true);
    simMessage("n1", Sim().at(1));
    simMessage("n2", Sim().at(2));
    simMessage("n3", Sim().at(10));
    nextPage({}, "req-3");
    ASSERT_TRUE(pane->reqestNewPageAfterOnlineAgain());
    EXPECT_EQ(pane->syncRequestID(), "req-3");

    answer({ "n1", "n2" }, true);
    EXPECT_EQ(listedIDs(), (IDs { "n1", "n2" })) << "the first page rebuilds the list";

    nextPage({}, "req-4");
    ASSERT_TRUE(pane->reqestNewPageAfterOnlineAgain());
    answer({ "n2", "n3" }, true);
    EXPECT_EQ(listedIDs(), (IDs { "n1", "n2", "n3" })) << "later pages merge";

    // A page starting before the last message shown rebuilds again.
    nextPage({}, "req-5");
    ASSERT_TRUE(pane->reqestNewPageAfterOnlineAgain());
    answer({ "n2", "live" }, true);
    EXPECT_EQ(listedIDs(), (IDs { "n2", "live" }));
}

TEST_F(ChatPanePagingTest, AFailedNewestPageIsAskedForAgainOnceAfterGoingOffline)
{
    fill(2);
    nextPage({}, "req-1");
    ASSERT_TRUE(pane->reqestNewPageAfterOnlineAgain());
    const size_t asked = calls().count(&IVelaChatSession::GetNewestMessagesPage);
    answer({}, true, 1);
    EXPECT_EQ(calls().count(&IVelaChatSession::GetNewestMessagesPage), asked + 1) << "asked again once";
    answer({}, true, 1);
    EXPECT_EQ(calls().count(&IVelaChatSession::GetNewestMessagesPage), asked + 1);
    EXPECT_EQ(listedIDs(), (IDs { "m0", "m1" })) << "a failed newest page leaves the list";
}

TEST_F(ChatPanePagingTest, TheReloadFlagStaysUntilTheNewestPageCanBeAskedFor)
{
    nextPage({}, "req-1");
    messenger().setConnected(false);
    pane->setIChatViewFlag(VMChatViewController::kReloadMessagesFlag);
    pane->updateUIByChatViewFlag();
    EXPECT_EQ(pane->iChatViewFlag(), VMChatViewController::kReloadMessagesFlag);
    EXPECT_EQ(calls().count(&IVelaChatSession::GetNewestMessagesPage), 0u);

    messenger().setConnected(true);
    pane->updateUIByChatViewFlag();
    EXPECT_EQ(pane->iChatViewFlag(), 0u);
    EXPECT_EQ(calls().count(&IVelaChatSession::GetNewestMessagesPage), 1u);
    EXPECT_EQ(pane->syncRequestID(), "req-1");
}

TEST_F(ChatPanePagingTest, OfflineInAGroupMarksEveryMembersPresenceUnknown)
{
    group("g1");
    auto groupPane = makePane("g1");
    std::vector<std::shared_ptr<VPFriend>> members { VPFriend::init(), VPFriend::init() };
    for (const auto& member : members) {
        member->setPresence(3);
        member->setIsPresenceSynced(true);
    }
    groupPane->setAllMembers(memberRecords(members));
    nextPage({}, "req-1");
    groupPane->setSyncRequestID(std::string("req-0"));

    groupPane->offline();

    for (const auto& member : members) {
        EXPECT_EQ(member->presence(), 0);
        EXPECT_FALSE(member->isPresenceSynced());
    }
    EXPECT_EQ(groupPane->iChatViewFlag() & VMChatViewController::kCheckConnectionFlag,
              VMChatViewController::kCheckConnectionFlag);
    EXPECT_FALSE(groupPane->isOnline());
    EXPECT_EQ(groupPane->syncRequestID(), "");
    // Back online, the newest page is asked for and the offline mark goes.
    EXPECT_TRUE(groupPane->reqestNewPageAfterOnlineAgain());
    EXPECT_EQ(groupPane->iChatViewFlag() & VMChatViewController::kCheckConnectionFlag, 0u);
    groupPane->cleanUp();
}

} // namespace
} // namespace ptui::test
