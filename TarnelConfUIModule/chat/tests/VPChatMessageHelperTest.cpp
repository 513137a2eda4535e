// The chat's road to the conference: the message record made from the
// conference's item, and the helper's calls with and without the conference.
#include "confui/test/QueryHelperTestSupport.h"

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

#include "business/IQorConfStatus.h"
#include "chat/VPChatInMeeting.h"
#include "chat/VPChatMessageHelper.h"

namespace confui::test {
namespace {

using QorString = Qor::CStringT<char>;

// Runs the helper against a simulated meeting and reads the call log to see what reached the
// conference. Tests that count calls clear the log first, since their preparation can leave
// entries too.
class VPChatMessageHelperTest : public MeetingTest, public QueryHelpers {
protected:
    sim::SimChatStore& chat() { return meeting().chat(); }
    // Adds a message and hands back a reference to its stored contents, so a test can fill in the
    // fields afterwards and the helper sees them.
    sim::SimChatMessageItem::Contents& message(const std::string& id) { return chat().addMessage(id).contents(); }
    // Counts the logged operations with "Chat" in their name, upper-case C included:
    // DownloadChatFile counts, GetUserById does not.
    size_t chatCalls()
    {
        size_t count = 0;
        for (const auto& entry : calls().entries())
            count += entry.operation.find("Chat") != std::string::npos ? 1 : 0;
        return count;
    }

    std::shared_ptr<VPChatMessageHelper> helper { VPChatMessageHelper::create() };
};

TEST_F(VPChatMessageHelperTest, TheRecordTakesTheItemAsItStandsWithNilJIDsAndNoTransferAsError1)
{
    struct Case {
        const char* what;
        std::function<void(sim::SimChatMessageItem::Contents&)> item;
        std::function<void(const VPChatInMeeting&)> check;
    };
    const Case cases[] = {
        { "empty JIDs stay nil",
          [](auto& m) { m.senderName = "Ada"; },
          [](const VPChatInMeeting& r) {
              EXPECT_EQ(r.sendJID(), std::nullopt);
              EXPECT_EQ(r.receiveJID(), std::nullopt);
              EXPECT_EQ(r.sendName(), "Ada");
              EXPECT_EQ(r.messageContent(), "") << "texts other than the JIDs are always set";
          } },
        { "JIDs given are kept",
          [](auto& m) { m.senderJID = "a@x"; m.receiverJID = "b@x"; },
          [](const VPChatInMeeting& r) {
              EXPECT_EQ(r.sendJID(), "a@x");
              EXPECT_EQ(r.receiveJID(), "b@x");
          } },
        { "no transfer information, whatever else the item carries",
          [](auto& m) { m.isFile = true; m.uploaded = true; m.fileSize = 77; },
          [](const VPChatInMeeting& r) {
              // Without a transfer record the error reads 1 and the other transfer values are
              // zero. The item's own size of 77 does not leak into the transferred size.
              EXPECT_EQ(std::tuple(r.error(), r.fileState(), r.percentage(), r.bitsPerSecond(), r.transferredSize()),
                        std::tuple(1, 0, 0u, 0u, 0u));
              EXPECT_TRUE(r.isUploaded());
          } },
        { "a transfer record is copied whole",
          [](auto& m) { m.transfer = QorChatFileTransferInfo_s { 28, 40, 8000, 4096, 0 }; },
          [](const VPChatInMeeting& r) {
              // The error stands last in the conference's record but first in this tuple. A copied
              // record brings its own error of 0, which replaces the 1 used when there is none.
              EXPECT_EQ(std::tuple(r.error(), r.fileState(), r.percentage(), r.bitsPerSecond(), r.transferredSize()),
                        std::tuple(0, 28, 40u, 8000u, 4096u));
          } },
        { "a size above 4 GiB keeps all its bits",
          [](auto& m) { m.isFile = true; m.fileSize = 4294967301ull; m.fileName = "big.mov"; },
          [](const VPChatInMeeting& r) {
              // 4294967301 is 2^32 + 5, so a size squeezed into 32 bits would come back as 5.
              EXPECT_EQ(r.fileSize(), 4294967301ull);
              EXPECT_EQ(r.fileName(), "big.mov");
          } },
        { "a fresh record has no photo and is not marked as to me",
          [](auto& m) { m.messageType = VPChatInMeeting::kPrivately; m.receiverId = 9; m.sendTime = 1700000000; },
          [](const VPChatInMeeting& r) {
              EXPECT_EQ(r.photoURL(), std::nullopt);
              EXPECT_FALSE(r.isSendToMe());
              EXPECT_EQ(r.receiveID(), 9);
              // The conference's send time is taken as seconds since 1970, without any shift.
              EXPECT_EQ(r.date()->timeIntervalSince1970(), 1700000000.0);
          } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The row's description is also the message id. This gives each row a message of its own,
        // so the descriptions must differ from one another.
        c.item(message(c.what));
        auto record = helper->getMessageByID(c.what);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->messageID(), c.what);
        c.check(*record);
    }
}

TEST_F(VPChatMessageHelperTest, WithoutTheConferenceEveryCallAnswersItsFailureAndCallsNothing)
{
    // The message is stored while the conference is still bound, so the failures below come from
    // the missing conference and not from an unknown id.
    message("m1").content = "hi";
    unbind();
    // Cleared after unbinding, so that calls made while unbinding do not count.
    calls().clear();
    // Starts as true because a careless reset would write false; the failing lookup must not touch
    // it.
    bool notification = true;
    VPChatMessageInfo info;
    EXPECT_FALSE(helper->sendChatMsg("hi", 0));
    EXPECT_FALSE(helper->sendXmppChatToAllPanelists("hi"));
    EXPECT_EQ(helper->getMessageCount(), 0);
    EXPECT_EQ(helper->getMessageIDByIndex(0, &notification), std::nullopt);
    EXPECT_TRUE(notification) << "left untouched";
    EXPECT_EQ(helper->getMessageByID("m1"), nullptr);
    EXPECT_FALSE(helper->getChatMsgInfoByID("m1", &info));
    EXPECT_EQ(helper->getSenderNameByMsgID("m1"), std::nullopt);
    // Uploads and downloads answer with a code where 1 is failure and 0 success, the reverse of
    // the bool results around them.
    EXPECT_EQ(helper->uploadFile("/tmp/a.txt", 0), 1u);
    EXPECT_EQ(helper->downloadFile("/tmp/a.txt", "m1"), 1u);
    EXPECT_FALSE(helper->filePause("m1"));
    EXPECT_FALSE(helper->isAllowAttendeeChat());
    EXPECT_FALSE(helper->setAllowAttendeeChat(true));
    // This call and the next return nothing, so the empty call log at the end is the proof that
    // they did nothing.
    helper->changeAttendeeChatPrivilege(3);
    helper->updateChattedAttendees();
    EXPECT_EQ(calls().size(), 0u);
}

TEST_F(VPChatMessageHelperTest, EmptyPathsAndIdsAreRefusedBeforeTheConferenceIsAsked)
{
    calls().clear();
    // The refusals look just like those without a conference, but here it is bound; the count at
    // the end shows it was not asked.
    EXPECT_EQ(helper->uploadFile("", 5), 1u);
    EXPECT_EQ(helper->downloadFile("", "m1"), 1u);
    EXPECT_EQ(helper->downloadFile("/tmp/x", ""), 1u);
    EXPECT_FALSE(helper->filePause(""));
    EXPECT_FALSE(helper->fileResume(""));
    EXPECT_FALSE(helper->fileCancel(""));
    EXPECT_EQ(chatCalls(), 0u);
}

TEST_F(VPChatMessageHelperTest, CallsReachTheConferenceWithTheirArgumentsInTheConferencesOrder)
{
    meeting().chatInWebinar().addChattedAttendee(40, "Bo", "bo@x");
    EXPECT_TRUE(helper->sendXmppChatToIndividual("bo@x", "hello", true));
    // The helper takes the messaging id before the text, while the conference wants the text
    // first. Both are strings, so the compiler would not notice a mix-up.
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::SendWebinarChatToIndividual).arguments,
              std::tuple(QorString("hello"), QorString("bo@x"), true));

    auto& file = message("f1");
    file.isFile = true;
    EXPECT_EQ(helper->downloadFile("/tmp/target.pdf", "f1"), 0u);
    // Here too the order turns round: the helper takes path then id, the conference id then path.
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::DownloadChatFile).arguments, std::tuple(QorString("f1"), QorString("/tmp/target.pdf")));
    // A started download leaves its target path on the message, where the next record made from it
    // can read it.
    EXPECT_EQ(helper->getMessageByID("f1")->localFilePath(), "/tmp/target.pdf");

    EXPECT_TRUE(helper->sendChatTo(7, "psst", false, true, 12));
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::SendChat).arguments, std::tuple(7u, QorString("psst"), false, true, 12u));
}

TEST_F(VPChatMessageHelperTest, AllowingAttendeeChatSendsCommand106AndDisallowing107)
{
    for (const auto& [allow, command] : { std::pair(true, 106), std::pair(false, 107) }) {
        helper->setAllowAttendeeChat(allow);
        // The allow switch travels as a general conference command with a number, not as a call of
        // its own.
        EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleConfCmd).arguments, std::tuple(command));
        EXPECT_EQ(helper->isAllowAttendeeChat(), allow);
    }
    helper->changeAttendeeChatPrivilege(2);
    // The privilege is set on the conference's status object and narrowed to one byte on the way.
    EXPECT_EQ(calls().last(&IQorConfStatus::SetAttendeeChatPriviledge).arguments, std::tuple(uint8_t { 2 }));
}

TEST_F(VPChatMessageHelperTest, AnEmptyIdAtAnIndexIsNilButItsNotificationFlagIsCopied)
{
    // The message without an id still takes index 0 and counts towards the total of 2.
    auto& notice = message("");
    notice.isNotification = true;
    message("m2");
    bool notification = false;
    EXPECT_EQ(helper->getMessageCount(), 2);
    EXPECT_EQ(helper->getMessageIDByIndex(0, &notification), std::nullopt);
    // A nil id therefore does not mean that the flag was left alone; that happens when the
    // conference is missing.
    EXPECT_TRUE(notification);
    EXPECT_EQ(helper->getMessageIDByIndex(1, &notification), "m2");
    EXPECT_FALSE(notification);
}

TEST_F(VPChatMessageHelperTest, MessageInfoKeepsTheCallersContentWhenTheMessageHasNone)
{
    auto& m = message("m1");
    m.senderId = 3;
    m.receiverId = 1;
    m.sendTime = 60;
    // The fields are sender, receiver, content and time. The call overwrites all but the content,
    // which it leaves alone because the stored message has none.
    VPChatMessageInfo info { 0, 0, std::string("draft"), std::nullopt };
    ASSERT_TRUE(helper->getChatMsgInfoByID("m1", &info));
    EXPECT_EQ(info.content, "draft");
    EXPECT_EQ(std::tuple(info.senderId, info.receiverId, info.time->timeIntervalSince1970()), std::tuple(3u, 1u, 60.0));
    EXPECT_EQ(helper->getMsgContentByMsgID("m1"), std::nullopt);

    // The nines are marks: a failed lookup that wrote anything into the structure would change
    // them.
    VPChatMessageInfo untouched { 9, 9, std::string("x"), std::nullopt };
    EXPECT_FALSE(helper->getChatMsgInfoByID("unknown", &untouched));
    EXPECT_EQ(untouched.senderId, 9u);
    // A null target is answered with false even though the message exists.
    EXPECT_FALSE(helper->getChatMsgInfoByID("m1", nullptr));
}

TEST_F(VPChatMessageHelperTest, SenderNamesComeFromTheUserAndSenderZeroAsksForNoUser)
{
    // The name is the participant's screen name, looked up by sender id; the message's own sender
    // name is not set here.
    participant(3).info().screenName = "Cy";
    message("from3").senderId = 3;
    message("from0").senderId = 0;
    EXPECT_EQ(helper->getSenderNameByMsgID("from3"), "Cy");
    // The lookup above has already asked for a user, so the log is emptied before the count for
    // sender 0.
    calls().clear();
    EXPECT_EQ(helper->getSenderNameByMsgID("from0"), std::nullopt);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::GetUserById), 0u);
}

TEST_F(VPChatMessageHelperTest, ARefusedSendIsReportedAsRefused)
{
    // The first send succeeds, which ties the later false results to the refusal switched on in
    // between.
    EXPECT_TRUE(helper->sendChatMsg("one", 0));
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::SendChat).arguments, std::tuple(0u, QorString("one"), false, false, 0u));
    chat().setSendsRefused(true);
    EXPECT_FALSE(helper->sendChatMsg("two", 0));
    EXPECT_FALSE(helper->sendXmppChatToAllPanelists("three"));
}

} // namespace
} // namespace confui::test
