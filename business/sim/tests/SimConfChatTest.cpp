// The simulated conference's chat store: what it answers of its messages,
// and how sends, files and the attendee chat switch change it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "business/IQorChatMessageItem.h"
#include "sim/SimConfApp.h"
#include "sim/test/BusinessTest.h"

namespace sim {
namespace {

using QorString = Qor::CStringT<char>;

class SimConfChatTest : public test::BusinessTest {
protected:
    // The tests send and read through this interface and flip the simulation's own switches
    // through confApp(). Both act on the same chat store, so a refusal set on one shows in the
    // answers of the other.
    IQorConfMgrAPI& api() { return *layer().confMgrAPI(); }
};

TEST_F(SimConfChatTest, SentTextsJoinTheHistoryAsTheLocalUsersUntilSendsAreRefused)
{
    confApp().setMyUserId(16);
    ASSERT_TRUE(api().SendChat(7, "hi", false, false, 0));
    ASSERT_EQ(api().GetChatMessageCount(), 1);
    QorString id;
    bool notification = true;
    // Indexes start at 0. The flag starts out true so that the check below proves the call wrote
    // false to it.
    ASSERT_TRUE(api().GetChatMessageIDByIndex(0, id, notification));
    EXPECT_FALSE(notification);
    IQorChatMessageItem* item = api().GetChatMessageItemByID(id);
    ASSERT_NE(item, nullptr);
    // One tuple compares the four answers at once. Receiver 7 with both flags false gives message
    // type 3.
    EXPECT_EQ(std::tuple(item->IsSelfSend(), item->GetSenderUserId(), item->GetReceiverUserId(), item->GetMessageType()),
              std::tuple(true, 16, 7, 3)) << "privately to one user";
    EXPECT_EQ(item->GetContent(), QorString("hi"));

    confApp().chat().setSendsRefused(true);
    EXPECT_FALSE(api().SendChat(0, "no", false, false, 0));
    EXPECT_FALSE(api().SendWebinarChatToAllPanelists("no"));
    // The count is still 1, so a refused send leaves nothing in the history and index 1 is already
    // past its end.
    EXPECT_EQ(api().GetChatMessageCount(), 1);
    EXPECT_FALSE(api().GetChatMessageIDByIndex(1, id, notification));
    EXPECT_EQ(api().GetChatMessageItemByID("unknown"), nullptr);
}

TEST_F(SimConfChatTest, FilesCarryTheirTransferRecordsAndUnknownOnesAreRefused)
{
    const auto path = tempDir() / "sim-chat-file.txt";
    // The temporary stream closes at the end of this statement, so all five bytes are on disk
    // before the file is sent.
    std::ofstream(path) << "12345";
    // The file calls answer with a code and not a bool: 0 when the send is taken, 1 when the file
    // does not exist.
    EXPECT_EQ(api().SendChatFile(path.string().c_str(), 0), 0u);
    EXPECT_EQ(api().SendChatFile("/no/such/file", 0), 1u);
    IQorChatMessageItem* sent = confApp().chat().messageAt(0);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(std::tuple(sent->IsFile(), sent->GetFileSize(), sent->GetFileName()), std::tuple(true, 5u, QorString("sim-chat-file.txt")));
    const QorString id = sent->GetMessageID();
    EXPECT_TRUE(api().PauseChatFileTransfer(id));
    QorChatFileTransferInfo_s info;
    ASSERT_TRUE(sent->GetFileTransferInfo(info));
    EXPECT_EQ(info.state, SimChatStore::kPaused);
    EXPECT_FALSE(api().CancelChatFileTransfer("unknown"));
    EXPECT_EQ(api().DownloadChatFile("unknown", "/tmp/x"), 1u);

    // The missing file stored no message, so this text follows the sent file directly, at index 1.
    confApp().chat().addMessage("text").contents().content = "plain";
    EXPECT_FALSE(confApp().chat().messageAt(1)->GetFileTransferInfo(info)) << "a text knows of no transfer";
    EXPECT_EQ(api().DownloadChatFile("text", "/tmp/x"), 1u);
}

TEST_F(SimConfChatTest, Commands106And107SwitchAttendeeChat)
{
    EXPECT_TRUE(api().IsAllowAttendeeChat());
    // Chat is allowed at the start, so switching it off comes first. Otherwise command 106 would
    // have no visible effect.
    api().HandleConfCmd(107);
    EXPECT_FALSE(api().IsAllowAttendeeChat());
    api().HandleConfCmd(106);
    EXPECT_TRUE(api().IsAllowAttendeeChat());
    api().SetChatLabels(" (Privately)", "From", "to", "All panelists", ", All Panelists");
    EXPECT_EQ(confApp().chat().labels().size(), 5u);
}

} // namespace
} // namespace sim
