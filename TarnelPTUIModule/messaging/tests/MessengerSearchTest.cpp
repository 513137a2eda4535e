// The messenger facade's search: buddies, groups, messages, files, jumps and
// public rooms, on the module brought up over the simulated messenger.
#include <gtest/gtest.h>

#include "business/FileContentMgr.h"
#include "business/IVelaGroup.h"
#include "business/IVelaMessenger.h"
#include "business/IVelaPublicRoomSearch.h"
#include "core/VMBuddyAdapter.h"
#include "MessengerTestSupport.h"
#include "messaging/VMPublicRoomInfo.h"
#include "messaging/VPFriend.h"

namespace ptui::test {
namespace {

using Messenger = IVelaMessenger;
using QorText = Qor::CStringT<char>;
using MessengerSearchTest = MessengerFacadeTest;

// The optional matches what the facade takes, and the helper lets the tables below list their
// entries inline.
std::optional<base::Dictionary> searchInfo(std::initializer_list<base::Dictionary::Entry> entries)
{
    return base::Dictionary(entries);
}

// A filter needs both a JID and one of the two flags; with either missing the search still runs,
// but over all conversations.
TEST_F(MessengerSearchTest, AMessageSearchFiltersByTheConversationItNames)
{
    messenger().setAnswer(&Messenger::SearchMessages, true);
    // If "isP2P" is present it decides, even against "isGroup", as the first row shows. If not,
    // "isGroup" does. Type 2 puts the JID in p2pJID and type 1 puts it in groupID. The filter's
    // own isP2P is 1 just in the first row, where the caller passed true.
    const struct {
        std::optional<base::Dictionary> info;
        std::vector<MessageSearchFilter_s> filters;
    } cases[] = {
        { searchInfo({ { "key", base::Value("k") }, { "jid", base::Value("j") }, { "isP2P", base::Value(true) }, { "isGroup", base::Value(true) } }),
          { { 2, 1, "j", "" } } },
        { searchInfo({ { "key", base::Value("k") }, { "jid", base::Value("j") }, { "isP2P", base::Value(false) } }), { { 1, 0, "", "j" } } },
        { searchInfo({ { "key", base::Value("k") }, { "jid", base::Value("j") }, { "isGroup", base::Value(true) } }), { { 1, 0, "", "j" } } },
        { searchInfo({ { "key", base::Value("k") }, { "jid", base::Value("j") }, { "isGroup", base::Value(false) } }), { { 2, 0, "j", "" } } },
        { searchInfo({ { "key", base::Value("k") }, { "jid", base::Value("j") } }), {} },
        { searchInfo({ { "key", base::Value("k") }, { "isGroup", base::Value(true) } }), {} },
    };
    for (const auto& c : cases) {
        std::optional<std::string> requestID;
        EXPECT_TRUE(facade().searchMessagesWithInfo(c.info, &requestID));
        EXPECT_FALSE(requestID.value_or("").empty());
        const MessageSearchRequest_s request = std::get<0>(calls().last(&Messenger::SearchMessages).arguments);
        EXPECT_EQ(request.key, "k");
        // The caller gives neither number; 99 and 1 are filled in by the facade for every search.
        EXPECT_EQ(request.first, 99);
        EXPECT_EQ(request.second, 1);
        // This has to stop the test on a mismatch, because the loop below indexes both lists by
        // the expected size.
        ASSERT_EQ(request.filters.size(), c.filters.size());
        for (size_t i = 0; i < c.filters.size(); ++i) {
            EXPECT_EQ(request.filters[i].type, c.filters[i].type);
            EXPECT_EQ(request.filters[i].isP2P, c.filters[i].isP2P);
            EXPECT_EQ(request.filters[i].p2pJID, c.filters[i].p2pJID);
            EXPECT_EQ(request.filters[i].groupID, c.filters[i].groupID);
        }
    }
    calls().clear();
    // Without a key the search is refused before the messenger is asked, whatever JID is given.
    EXPECT_FALSE(facade().searchMessagesWithInfo(searchInfo({ { "jid", base::Value("j") } }), nullptr));
    EXPECT_FALSE(facade().searchMessagesWithInfo(std::nullopt, nullptr));
    EXPECT_EQ(calls().count(&Messenger::SearchMessages), 0u);
}

// "isP2P" on its own is not enough to search by, but a key on its own is, and it then runs without
// a conversation.
TEST_F(MessengerSearchTest, AFileSearchNeedsAJIDAGroupFlagOrAKey)
{
    auto& files = ptApp().fileContentMgr();
    files.setAnswer(&FileContentMgr::SearchFiles, true);
    EXPECT_FALSE(facade().searchFileWithInfo(searchInfo({ { "isP2P", base::Value(true) } }), nullptr));
    EXPECT_EQ(calls().count(&FileContentMgr::SearchFiles), 0u);

    // The JID lands in groupID or p2pJID by the same precedence as in a message search. The isP2P
    // number differs: it is 1 whenever the caller passed the flag, even as false, as the second
    // row shows.
    const struct {
        std::optional<base::Dictionary> info;
        const char* groupID;
        const char* p2pJID;
        int32_t isP2P;
    } cases[] = {
        { searchInfo({ { "jid", base::Value("j") }, { "isP2P", base::Value(true) }, { "isGroup", base::Value(true) } }), "", "j", 1 },
        { searchInfo({ { "jid", base::Value("j") }, { "isP2P", base::Value(false) } }), "j", "", 1 },
        { searchInfo({ { "jid", base::Value("j") }, { "isGroup", base::Value(true) } }), "j", "", 0 },
        { searchInfo({ { "jid", base::Value("j") }, { "isGroup", base::Value(false) } }), "", "j", 0 },
        { searchInfo({ { "key", base::Value("k") } }), "", "", 0 },
    };
    for (const auto& c : cases) {
        std::optional<std::string> requestID;
        EXPECT_TRUE(facade().searchFileWithInfo(c.info, &requestID));
        const FileSearchRequest_s request = std::get<0>(calls().last(&FileContentMgr::SearchFiles).arguments);
        EXPECT_EQ(request.groupID, c.groupID);
        EXPECT_EQ(request.p2pJID, c.p2pJID);
        EXPECT_EQ(request.isP2P, c.isP2P);
        EXPECT_EQ(request.first, 99);
        EXPECT_EQ(request.scope, 0);
    }
    ptApp().setHelperAvailable(sim::PTAppHelper::FileContentMgr, false);
    EXPECT_FALSE(facade().searchFileWithInfo(searchInfo({ { "key", base::Value("k") } }), nullptr));
}

// Three contacts are set up of whom two match "an". A search without a match gives an absent list,
// not an empty one.
TEST_F(MessengerSearchTest, TheLocalBuddySearchAsksForAtMost256)
{
    contact("ann@x", "Ann");
    contact("andy@x", "Andy");
    contact("bob@x", "Bob");
    // Only Andy has a last message, which has to move him ahead of Ann although he was added after
    // her.
    lastMessageAt("andy@x", 100);
    const auto friends = facade().getMatchedFriendsByKey("an");
    EXPECT_EQ(std::get<1>(calls().last(&Messenger::SearchBuddiesByKey).arguments), 256);
    ASSERT_TRUE(friends.has_value());
    ASSERT_EQ(friends->size(), 2u);
    EXPECT_EQ((*friends)[0]->JID(), "andy@x") << "recent first";
    const auto buddies = facade().getMatchedBuddiesByKey("bo");
    ASSERT_TRUE(buddies.has_value());
    EXPECT_EQ((*buddies)[0]->m_jID, "bob@x");
    EXPECT_EQ(facade().getMatchedFriendsByKey("zz"), std::nullopt);
    EXPECT_EQ(facade().getMatchedFriendsByKey(""), std::nullopt);
}

// Both group names contain the search text, so membership is the one thing that tells the two
// apart.
TEST_F(MessengerSearchTest, MatchedGroupsAreThoseTheUserIsIn)
{
    // Both groups share this one buddy, so neither of them is empty.
    auto& member = messenger().addBuddy("m@x");
    for (const char* id : { "t1@conference.x", "t2@conference.x" }) {
        auto& group = messenger().addGroup(id, QorText(std::string("team ") + id));
        group.setAnswer(&IVelaGroup::AmIInGroup, std::string(id) == "t1@conference.x");
        group.setMembers({ &member });
        auto& session = messenger().addSession(id);
        // The cast makes the stored answer a pointer to the interface and not to the simulated
        // class.
        session.setAnswer(&IVelaChatSession::GetSessionGroup, static_cast<IVelaGroup*>(&group));
        session.setAnswer(&IVelaChatSession::IsGroup, true);
    }
    const auto groups = facade().getMatchedGroupsByKey("team");
    ASSERT_TRUE(groups.has_value());
    ASSERT_EQ(groups->size(), 1u);
    EXPECT_EQ((*groups)[0]->JID(), "t1@conference.x");
    EXPECT_TRUE((*groups)[0]->isGroup());
    EXPECT_EQ(facade().getMatchedGroupsByKey("nothing"), std::nullopt);
}

// The time is passed on as given, without scaling, and "isBack" is turned into a direction, with
// true giving 3.
TEST_F(MessengerSearchTest, JumpsAndContextsPassTheCallersNumbers)
{
    messenger().setAnswer(&Messenger::JumpToMessage, true);
    messenger().setAnswer(&Messenger::SearchMessageContext, true);
    std::optional<std::string> requestID;
    EXPECT_TRUE(facade().getJumpToMessageWithInfo(searchInfo({ { "sessionID", base::Value("s1") },
                                                         { "timeStamp", base::Value(int64_t(5000)) },
                                                         { "maxCount", base::Value(int32_t(20)) },
                                                         { "isBack", base::Value(true) } }),
                                                  &requestID));
    const JumpToMessageRequest_s jump = std::get<0>(calls().last(&Messenger::JumpToMessage).arguments);
    EXPECT_EQ(jump.direction, 3);
    EXPECT_EQ(jump.timeStamp, 5000);
    EXPECT_EQ(jump.maxCount, 20);
    // The messenger would accept the jump, so the refusal comes from the fields left out.
    EXPECT_FALSE(facade().getJumpToMessageWithInfo(searchInfo({ { "sessionID", base::Value("s1") } }), &requestID));

    // One large and one small limit are tried, so a fixed or minimum count put in by the facade
    // would be noticed.
    for (int32_t most : { 20, 5 }) {
        EXPECT_TRUE(facade().searchMessageContextWith("s1", &requestID, 7, most));
        EXPECT_EQ(std::get<2>(calls().last(&Messenger::SearchMessageContext).arguments), most);
    }
}

class MessengerPublicRoomTest : public MessengerFacadeTest {
protected:
    void SetUp() override
    {
        MessengerFacadeTest::SetUp();
        messenger().setPublicRoomSearchAvailable(true);
        // Fifteen results make the second page of ten a short one: it starts at index 10 and has
        // five rooms.
        std::vector<PublicRoomInfo_s> rooms(15);
        for (size_t i = 0; i < rooms.size(); ++i) {
            rooms[i].roomJID = QorText("room" + std::to_string(i) + "@conference.x");
            rooms[i].roomName = QorText("Room " + std::to_string(i));
        }
        // The results belong to this search text, and asking for a page under another one must not
        // return them.
        messenger().publicRoomSearch()->setResults("key", rooms);
    }
};

// The third argument is the index to start at. Ten rooms are asked for from index 10, but reading
// stops after 14, the last result. Room 12 is already joined and falls out, which leaves four.
TEST_F(MessengerPublicRoomTest, APageReadsOnlyTheResultsThereAndSkipsJoinedRooms)
{
    auto& joined = messenger().addGroup("room12@conference.x", "Room 12");
    joined.setAnswer(&IVelaGroup::AmIInGroup, true);
    const auto page = facade().getPublicRoomsWithKey("key", 10, 10);
    ASSERT_TRUE(page.has_value());
    std::vector<uint32_t> read;
    // The indexes are taken from the call log, since the page itself would not show a read past
    // the end.
    for (const auto& call : calls().calls(&IVelaPublicRoomSearch::GetResultAt))
        read.push_back(std::get<0>(call.arguments));
    EXPECT_EQ(read, (std::vector<uint32_t> { 10, 11, 12, 13, 14 }));
    EXPECT_EQ(page->size(), 4u) << "the joined room is left out, not replaced";
    EXPECT_EQ(facade().getPublicRoomsWithKey("other", 10, 0), std::nullopt) << "another search's key";
    EXPECT_EQ(facade().getPublicRoomsWithKey("key", 0, 0), std::nullopt);
    EXPECT_EQ(facade().getPublicRoomsWithKey("key", 10, -1), std::nullopt);
    // This comes last because a running search blocks pages that could be read before.
    messenger().publicRoomSearch()->setSearching(true);
    EXPECT_EQ(facade().getPublicRoomsWithKey("key", 10, 0), std::nullopt) << "still searching";
}

// The three joins counted are the single one and the two from the list; the empty ID is turned
// down before the search is asked.
TEST_F(MessengerPublicRoomTest, JoiningGoesThroughTheSearchAndSearchingThroughTheRootsBridge)
{
    messenger().publicRoomSearch()->setAnswer(&IVelaPublicRoomSearch::JoinRoom, true);
    EXPECT_TRUE(facade().joinPublicRoom("room1@conference.x"));
    EXPECT_FALSE(facade().joinPublicRoom(""));
    facade().joinPublicRooms({ "a@conference.x", "b@conference.x" });
    EXPECT_EQ(calls().count(&IVelaPublicRoomSearch::JoinRoom), 3u);
    EXPECT_TRUE(facade().searchPublicRoom("key")) << "the root's messaging helper made the bridge";
    // The caller passes just the key, so the 50 is added on the way to the search.
    EXPECT_EQ(calls().last(&IVelaPublicRoomSearch::Search).arguments, std::tuple(QorString("key"), 50));
    // The join answer is still set to true, so the failure below is due to the search being
    // unavailable.
    messenger().setPublicRoomSearchAvailable(false);
    EXPECT_FALSE(facade().joinPublicRoom("room1@conference.x"));
}

} // namespace
} // namespace ptui::test
