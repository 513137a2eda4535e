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
#include "chatview/VMChatViewController.h"
#include "messaging/VMIMUserListEvents.h"
#include "sim/SimChatSession.h"
#include "sim/SimMessage.h"

namespace ptui::test {
namespace {

class SinkSessionsCallsTest : public MessagingSinkTest { };

TEST_F(SinkSessionsCallsTest, DownloadedFilesStopAtTheFirstEntryWithoutAnID)
{
    // The map is walked in key order, so A is reported, B has an empty message ID and ends the
    // walk, and C is not reached although its ID is valid.
    raise(&Messenger::OnFilesDownloaded, std::map<QorString, QorString> { { "A", "m1" }, { "B", "" }, { "C", "m3" } }, 2);
    const auto posted = notes->notifications("kIM_FileDownloadSuccess");
    ASSERT_EQ(posted.size(), 1u);
    // Compares the whole dictionary, so an extra key in the notification fails here as well as a
    // wrong value.
    EXPECT_EQ(*posted[0].userInfo(), (base::Dictionary { { "sessionID", "A" }, { "messageID", "m1" }, { "result", 2 } }));
}

TEST_F(SinkSessionsCallsTest, CallRecordsAreStoredReadOrUnreadByTheirType)
{
    // This registration is the only thing that sets the last case apart from the third: both have
    // type 2, but the room's record is stored as read and the ordinary contact's as unread.
    messenger().setVelaRoomContacts({ "room@x" });
    struct Case {
        const char* peer;
        int32_t type;
        bool read;
        bool meetingNotice;
    };
    // For an ordinary contact types 54 and 53 are stored as read and type 2 as unread. Only type
    // 54 also posts the call action notification.
    const std::vector<Case> cases = {
        { "p@x", 54, true, true },
        { "p@x", 53, true, false },
        { "p@x", 2, false, false },
        { "room@x", 2, true, false },
    };
    for (const Case& c : cases) {
        // Only the notifications are reset for each case. The history entries pile up over the
        // whole loop and are compared in order after it.
        notes->clear();
        CallActionInfo_s call;
        call.peerJID = c.peer;
        call.time = Qor::Time::FromSeconds(300);
        call.callType = c.type;
        call.messageID = "call-1";
        call.serverSideTime = 11;
        call.prevMsgTime = 12;
        // Larger than 32 bits can hold, so a narrowing conversion on the way to the notification
        // or to the history text would change the digits and fail the test.
        call.meetingNumber = 987654321012LL;
        call.isVideo = 1;
        raise(&Messenger::OnCallAction, call);
        // This takes the latest insert on record. If a case stored nothing, the previous case's
        // call would be read instead, and the peer or type check would then fail because
        // neighbouring cases differ in at least one of them.
        const auto args = calls().last(&IVelaMessenger::InsertSystemMessage).arguments;
        EXPECT_EQ(std::get<0>(args), QorString("")) << c.type;
        EXPECT_EQ(std::get<1>(args), QorString(c.peer)) << c.type;
        EXPECT_EQ(std::get<2>(args), QorString("call-1")) << "the message ID is the body";
        EXPECT_EQ(std::get<4>(args), c.type);
        // The read argument is a number, so it is reduced to zero or non-zero before it is
        // compared with the flag.
        EXPECT_EQ(std::get<5>(args) != 0, c.read) << c.peer << " " << c.type;
        EXPECT_EQ(notes->count("kIM_IndicationCallActionNotification"), c.meetingNotice ? 1u : 0u) << c.type;
        if (c.meetingNotice) {
            EXPECT_EQ(info("kIM_IndicationCallActionNotification")["meetingNumber"],
                      base::Value(int64_t(987654321012LL)));
        }
    }
    // The chat manager records each in the call history as an incoming
    // video call (audio-only 0) with the type as its status.
    EXPECT_EQ(history->entries, (std::vector<std::string> { "p@x|987654321012|YES|54|0|call-1",
                                                            "p@x|987654321012|YES|53|0|call-1",
                                                            "p@x|987654321012|YES|2|0|call-1",
                                                            "room@x|987654321012|YES|2|0|call-1" }));
    EXPECT_TRUE(shown().empty()) << "call records are not handed on to the chat window";
}

TEST_F(SinkSessionsCallsTest, ACallRecordWithoutAMessageIDIsDropped)
{
    // Type 54 with an ordinary peer is stored, recorded and announced when it has an ID, so the
    // absent message ID is what suppresses all three effects here.
    CallActionInfo_s call;
    call.peerJID = "p@x";
    call.callType = 54;
    raise(&Messenger::OnCallAction, call);
    EXPECT_EQ(calls().count(&IVelaMessenger::InsertSystemMessage), 0u);
    EXPECT_TRUE(history->entries.empty());
    EXPECT_TRUE(notes->empty());
}

TEST_F(SinkSessionsCallsTest, GifResultsTakeOneOfTwoShapes)
{
    // A success with an empty list is posted with the result code and a size of 0, and has no list
    // key.
    raise(&Messenger::OnGiphyInfoReturn, GiphyInfoResult_s { 0, "r1", {} });
    EXPECT_EQ(info("kIM_GiphyInfoGot"),
              (base::Dictionary { { "_result", 0 }, { "_req_id", "r1" }, { "_giphy_id_list_size", 0 } }));
    // A successful trending result is posted as the list itself, without result code or size. The
    // empty ID between g1 and g2 is left out and the later one is kept.
    raise(&Messenger::OnGiphyTrendingReturn, GiphyInfoResult_s { 0, "r2", { "g1", "", "g2" } });
    EXPECT_EQ(info("kIM_GiphyInfoGot"),
              (base::Dictionary { { "_giphy_id_list", base::Array { "g1", "g2" } }, { "_req_id", "r2" } }));
    // With result 5 the two IDs are reduced to their count. The notification goes out even though
    // the request ID is empty, unlike a file search, which posts nothing in that case.
    raise(&Messenger::OnGiphyInfoReturn, GiphyInfoResult_s { 5, "", { "g1", "g2" } });
    EXPECT_EQ(info("kIM_GiphyInfoGot"),
              (base::Dictionary { { "_result", 5 }, { "_req_id", "" }, { "_giphy_id_list_size", 2 } }));
}

TEST_F(SinkSessionsCallsTest, AFailedFileSearchReachesTheBridgeWithNilFiles)
{
    FileSearchResult_s found { "w1", "key", { { 1, { 4, 9 }, "a key here" } } };
    // The failed search is given a real hit on purpose, so the absence of files in its
    // notification comes from the result code 3 and not from an empty input.
    raise(&Messenger::OnFileSearchReturn, QorString("r1"), 3u, std::vector<FileSearchResult_s> { found });
    raise(&Messenger::OnFileSearchReturn, QorString("r2"), 0u, std::vector<FileSearchResult_s> { found });
    raise(&Messenger::OnFileSearchReturn, QorString(""), 0u, std::vector<FileSearchResult_s> { found });
    const auto posted = notes->notifications("kIM_SearchFile_back");
    ASSERT_EQ(posted.size(), 2u) << "no request ID: nothing";
    EXPECT_EQ(*posted[0].userInfo(), (base::Dictionary { { "requestID", "r1" }, { "result", 3u } }))
        << "a failed search carries no files";
    const base::Dictionary hits = *posted[1].userInfo();
    EXPECT_EQ(hits["requestID"], base::Value("r2"));
    EXPECT_EQ(hits["result"], base::Value(0u));
    // The array and its size are asserted before the first element is taken, as the lines after
    // this would otherwise dereference a null pointer or index an empty array.
    ASSERT_NE(hits["files"].array(), nullptr);
    ASSERT_EQ(hits["files"].array()->size(), 1u);
    const auto file = (*hits["files"].array())[0].objectAs<VMChatSearchFileInfo>();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->webFileID(), "w1");
    ASSERT_EQ(file->matchInfo().size(), 1u);
    // Start 4 and end 9 become start 4 and length 5.
    EXPECT_EQ(file->matchInfo()[0].positions, (std::vector<base::Range> { { 4, 5 } }));
}

TEST_F(SinkSessionsCallsTest, SynchronisedHistoryListsTheMessagesTheSessionHas)
{
    // Only m1 exists in the session, so of the three synchronised IDs the empty one and "missing"
    // find no message and the posted array has one element.
    messenger().addSession("s1").addMessage("m1");
    raise(&Messenger::OnHistorySynced, HistorySyncInfo_s { 0, "r1", "s1", true, { "m1", "", "missing" } });
    const base::Dictionary history = info("kIM_SyncHistoryMessages_back");
    EXPECT_EQ(history["sessionID"], base::Value("s1"));
    EXPECT_EQ(history["requestID"], base::Value("r1"));
    EXPECT_EQ(history["isFirst"], base::Value(true));
    ASSERT_EQ(history["array"].array()->size(), 1u);
    EXPECT_EQ((*history["array"].array())[0].objectAs<VMMessageAdapter>()->getMessageID(), "m1");
    // The recorder is not cleared in between, so a count of 1 means the first notification is
    // still the only one.
    raise(&Messenger::OnHistorySynced, HistorySyncInfo_s { 0, "r2", "nosuch", true, { "m1" } });
    EXPECT_EQ(notes->count("kIM_SyncHistoryMessages_back"), 1u) << "an unknown session: nothing";
}

TEST_F(SinkSessionsCallsTest, AProfileCarriesOnlyTheFieldsItHas)
{
    // The name is deliberately left unset. The card must answer it with no value at all, which a
    // reader can tell from an empty name.
    UserProfileInfo_s profile;
    profile.requestID = "r1";
    profile.peerJID = "p@x";
    profile.email = "p@example.com";
    profile.personalMeetingNumber = 1234567890123LL;
    profile.personalLink = "https://vela.example/my.link";
    raise(&Messenger::OnProfileDownloaded, profile);
    const base::Dictionary posted = info("kIM_UserProfileDownloaded");
    EXPECT_EQ(posted["requestID"], base::Value("r1"));
    auto card = posted["VMUserProfileInfo"].objectAs<VMUserProfileInfo>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->peerJid(), "p@x");
    EXPECT_EQ(card->email(), "p@example.com");
    // The meeting number is held as decimal text on the card, and this one needs more than 32
    // bits.
    EXPECT_EQ(card->pmn(), "1234567890123");
    EXPECT_EQ(card->purl(), "https://vela.example/my.link");
    EXPECT_EQ(card->name(), std::nullopt);
}

TEST_F(SinkSessionsCallsTest, OutdatedHistoryGoesToTheChatManager)
{
    // The chat window holds s1 (shown), s2 and s3.
    for (const char* id : { "s3", "s2", "s1" })
        chatWindow->addSession(id, true);
    // Setting up the window may log lines of its own, and the log is compared as a whole below.
    log->lines.clear();
    // The empty ID is skipped without ending the walk: s2 comes after it and still gets its reload
    // flags. s3 is not in the list and keeps a flag value of 0.
    raise(&Messenger::OnOutdatedHistoryRemoved, std::vector<QorString> { "s1", "", "s2" });
    const uint64_t reload = VMChatViewController::kReloadMessagesFlag | VMChatViewController::kReloadContentsFlag;
    EXPECT_EQ(chatWindow->views.at("s2")->iChatViewFlag(), reload) << "reloaded when it is shown next";
    EXPECT_EQ(chatWindow->views.at("s3")->iChatViewFlag(), 0u);
    EXPECT_EQ(log->lines, std::vector<std::string> { "chat onReloadFileContents" });
    // Only the contents flag is tested here, so other flags on the visible chat do not matter to
    // this check.
    EXPECT_EQ(chatWindow->views.at("s1")->iChatViewFlag() & VMChatViewController::kReloadContentsFlag, 0u)
        << "the one on screen reloads now";
}

TEST_F(SinkSessionsCallsTest, AReceivedMessageAlsoRefreshesTheSessionList)
{
    raise(&Messenger::OnMessageReceived, QorString("p@x"), QorString(""), QorString("m1"));
    // The full delay has to pass before the check, or a refresh that was merely pending would go
    // unnoticed.
    advance(VMIMUserListEvents::kRefreshDelay);
    EXPECT_EQ(log->count("updateHistoryChatList"), 0u) << "no sender: nothing";
    raise(&Messenger::OnMessageReceived, QorString("p@x"), QorString("p@x"), QorString("m1"));
    EXPECT_EQ(log->count("updateHistoryChatList"), 0u) << "the chats list is rebuilt after a burst";
    // The refresh runs off the simulated clock, so nothing happens until the test moves it past
    // the delay. The single message then gives exactly one rebuild.
    advance(VMIMUserListEvents::kRefreshDelay);
    EXPECT_EQ(log->count("updateHistoryChatList"), 1u);
}

} // namespace
} // namespace ptui::test
