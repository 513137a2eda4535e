// Sessions, messages, calls, history, search, profiles and GIFs as the sink
// passes them on.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "MessagingSinkTestSupport.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaMessage.h"
#include "chatlists/VMChatSearchFileInfo.h"
#include "chatlists/VMUserProfileInfo.h"
#include "sim/SimChatSession.h"
#include "sim/SimMessage.h"

namespace ptui::test {
namespace {

class SinkSessionsCallsTest : public MessagingSinkTest { };

TEST_F(SinkSessionsCallsTest, DownloadedFilesStopAtTheFirstEntryWithoutAnID)
{
    raise(&Messenger::OnFilesDownloaded, std::map<QorString, QorString> { { "A", "m1" }, { "B", "" }, { "C", "m3" } }, 2);
    const auto posted = notes->notifications("kIM_FileDownloadSuccess");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(*posted[0].userInfo(), (base::Dictionary { { "sessionID", "A" }, { "messageID", "m1" }, { "result", 2 } }));
}

TEST_F(SinkSessionsCallsTest, CallRecordsAreStoredReadOrUnreadByTheirType)
{
    messenger().setVelaRoomContacts({ "room@x" });
    struct Case {
        const char* peer;
        int32_t type;
        bool read;
        bool meetingNotice;
    };
    const std::vector<Case> cases = {
        { "p@x", 54, true, true },
        { "p@x", 53, true, false },
        { "p@x", 2, false, false },
        { "room@x", 2, true, false },
    };
    for (const Case& c : cases) {
        notes->clear();
        CallActionInfo_s call;
        call.peerJID = c.peer;
        call.time = Qor::Time::FromSeconds(300);
        call.callType = c.type;
        call.messageID = "call-1";
        call.serverSideTime = 11;
        call.prevMsgTime = 12;
        call.meetingNumber = 987654321012LL;
        call.isVideo = 1;
        raise(&Messenger::OnCallAction, call);
        const auto args = calls().last(&IVelaMessenger::InsertSystemMessage).arguments;
        EXPECT_EQ(std::get<0>(args), QorString("")) << c.type;
        EXPECT_EQ(std::get<1>(args), QorString(c.peer)) << c.type;
        EXPECT_EQ(std::get<2>(args), QorString("call-1")) << "the message ID is the body";
        EXPECT_EQ(std::get<4>(args), c.type);
        EXPECT_EQ(std::get<5>(args) != 0, c.read) << c.peer << " " << c.type;
        EXPECT_EQ(notes->count("kIM_IndicationCallActionNotification"), c.meetingNotice ? 1u : 0u) << c.type;
        if (c.meetingNotice) {
            EXPECT_EQ(info("kIM_IndicationCallActionNotification")["meetingNumber"],
                      base::Value(int64_t(987654321012LL)));
        }
    }
    ASSERT_EQ(chats->calls.size(), 4u);
    EXPECT_EQ(chats->calls[0].meetingID, "987654321012");
    EXPECT_FALSE(chats->calls[0].isAudio) << "a video call";
    EXPECT_TRUE(bridge->systemMessages.empty()) << "call records are not handed on";
}

TEST_F(SinkSessionsCallsTest, ACallRecordWithoutAMessageIDIsDropped)
{
    CallActionInfo_s call;
    call.peerJID = "p@x";
    call.callType = 54;
    raise(&Messenger::OnCallAction, call);
    EXPECT_EQ(calls().count(&IVelaMessenger::InsertSystemMessage), 0u);
    EXPECT_TRUE(chats->calls.empty());
    EXPECT_TRUE(notes->empty());
}

TEST_F(SinkSessionsCallsTest, GifResultsTakeOneOfTwoShapes)
{
    raise(&Messenger::OnGiphyInfoReturn, GiphyInfoResult_s { 0, "r1", {} });
    EXPECT_EQ(info("kIM_GiphyInfoGot"),
              (base::Dictionary { { "_result", 0 }, { "_req_id", "r1" }, { "_giphy_id_list_size", 0 } }));
    raise(&Messenger::OnGiphyTrendingReturn, GiphyInfoResult_s { 0, "r2", { "g1", "", "g2" } });
    EXPECT_EQ(info("kIM_GiphyInfoGot"),
              (base::Dictionary { { "_giphy_id_list", base::Array { "g1", "g2" } }, { "_req_id", "r2" } }));
    raise(&Messenger::OnGiphyInfoReturn, GiphyInfoResult_s { 5, "", { "g1", "g2" } });
    EXPECT_EQ(info("kIM_GiphyInfoGot"),
              (base::Dictionary { { "_result", 5 }, { "_req_id", "" }, { "_giphy_id_list_size", 2 } }));
}

TEST_F(SinkSessionsCallsTest, AFailedFileSearchReachesTheBridgeWithNilFiles)
{
    FileSearchResult_s found { "w1", "key", { { 1, { 4, 9 }, "a key here" } } };
    raise(&Messenger::OnFileSearchReturn, QorString("r1"), 3u, std::vector<FileSearchResult_s> { found });
    raise(&Messenger::OnFileSearchReturn, QorString("r2"), 0u, std::vector<FileSearchResult_s> { found });
    raise(&Messenger::OnFileSearchReturn, QorString(""), 0u, std::vector<FileSearchResult_s> { found });
    EXPECT_EQ(bridge->log, (std::vector<std::string> { "onFileSearchBack r1 3", "onFileSearchBack r2 0" }));
    ASSERT_EQ(bridge->fileHits.size(), 2u);
    EXPECT_FALSE(bridge->fileHits[0].has_value());
    ASSERT_TRUE(bridge->fileHits[1].has_value());
    ASSERT_EQ(bridge->fileHits[1]->size(), 1u);
    EXPECT_EQ((*bridge->fileHits[1])[0]->webFileID(), "w1");
    EXPECT_EQ((*bridge->fileHits[1])[0]->matches()[0].positions, (std::vector<int64_t> { 4, 9 }));
}

TEST_F(SinkSessionsCallsTest, SynchronisedHistoryListsTheMessagesTheSessionHas)
{
    messenger().addSession("s1").addMessage("m1");
    raise(&Messenger::OnHistorySynced, HistorySyncInfo_s { 0, "r1", "s1", true, { "m1", "", "missing" } });
    const base::Dictionary history = info("kIM_SyncHistoryMessages_back");
    EXPECT_EQ(history["sessionID"], base::Value("s1"));
    EXPECT_EQ(history["requestID"], base::Value("r1"));
    EXPECT_EQ(history["isFirst"], base::Value(true));
    ASSERT_EQ(history["array"].array()->size(), 1u);
    EXPECT_EQ((*history["array"].array())[0].objectAs<VMMessageAdapter>()->getMessageID(), "m1");
    raise(&Messenger::OnHistorySynced, HistorySyncInfo_s { 0, "r2", "nosuch", true, { "m1" } });
    EXPECT_EQ(notes->count("kIM_SyncHistoryMessages_back"), 1u) << "an unknown session: nothing";
}

TEST_F(SinkSessionsCallsTest, AProfileCarriesOnlyTheFieldsItHas)
{
    UserProfileInfo_s profile;
    profile.requestID = "r1";
    profile.peerJID = "p@x";
    profile.email = "p@example.com";
    profile.personalMeetingNumber = 1234567890123LL;
    raise(&Messenger::OnProfileDownloaded, profile);
    const base::Dictionary posted = info("kIM_UserProfileDownloaded");
    EXPECT_EQ(posted["requestID"], base::Value("r1"));
    auto card = posted["VMUserProfileInfo"].objectAs<VMUserProfileInfo>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->peerJid(), "p@x");
    EXPECT_EQ(card->email(), "p@example.com");
    EXPECT_EQ(card->pmn(), "1234567890123");
    EXPECT_EQ(card->name(), std::nullopt);
}

TEST_F(SinkSessionsCallsTest, OutdatedHistoryGoesToTheChatManager)
{
    raise(&Messenger::OnOutdatedHistoryRemoved, std::vector<QorString> { "s1", "", "s2" });
    EXPECT_EQ(chats->removedHistories, (std::vector<std::vector<std::string>> { { "s1", "s2" } }));
}

TEST_F(SinkSessionsCallsTest, AReceivedMessageAlsoRefreshesTheSessionList)
{
    raise(&Messenger::OnMessageReceived, QorString("s1"), QorString("p@x"), QorString("m1"));
    raise(&Messenger::OnMessageReceived, QorString("s1"), QorString(""), QorString("m1"));
    EXPECT_EQ(bridge->log, (std::vector<std::string> { "onChatSessionListUpdated" }));
}

} // namespace
} // namespace ptui::test
