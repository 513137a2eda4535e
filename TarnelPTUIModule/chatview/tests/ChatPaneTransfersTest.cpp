// The chat pane's cells follow the transfers of their messages' files:
// progress, upload results (the pane's notice or the chat bubble), time-outs,
// finished downloads of files and pictures, code snippets, the voice cell
// hand-over and webhook card pictures.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMPTAppIntegrationCell.h"
#include "VCommonUI/VMPTCodeSnippetCells.h"
#include "VCommonUI/VMPTFileCells.h"
#include "VCommonUI/VMPTIMMediaCells.h"
#include "business/IVelaMessage.h"
#include "business/IVelaMessenger.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatview/filecells/FileCellStatus.h"
#include "chatview/tests/ChatPaneDesktopTestSupport.h"
#include "chatview/transfers/TransferSupport.h"
#include "core/VPLoader.h"
#include "emoji/VMCodeEditMgr.h"
#include "emoji/VMCodeSnippetUploadDownloadMgr.h"
#include "messaging/VMChatMgr.h"
#include "ptui/test/PTRootStandIn.h"
#include "ptui/test/RecordingBubble.h"
#include "sim/SimMessage.h"
#include "ui/AttributedString.h"
#include "ui/Image.h"
#include "ui/RTF.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace ptui::test {
namespace {

namespace fs = std::filesystem;

// A snippet transfer manager whose files a test sets; it records the checks asked of it.
class TransferSnippetFiles final : public VMCodeSnippetUploadDownloadMgr {
public:
    // The IDs are ignored. Until a test sets `files` the answer is nullopt, so a snippet that
    // arrives earlier shows its placeholder.
    std::optional<base::Dictionary> getCodeSnippetFileDict(const std::string&, const std::string&) override
    {
        return files;
    }
    // Replaces the manager's own check, so no completion follows from it. A test sees that the
    // pane asked, and then drives the update itself.
    void checkCodeSnippetMsgFiles(const std::string& sessionID, const std::string& messageID) override
    {
        checks.push_back(sessionID + " " + messageID);
    }
    std::optional<base::Dictionary> files;
    std::vector<std::string> checks;
};

// The snippet preview: the messages whose preview it was asked to close.
class TransferSnippetPreview final : public VMCodePreviewWnd {
public:
    std::vector<std::string> closed;

protected:
    void closePreviewOfMessage(const std::string& messageID) override { closed.push_back(messageID); }
};

// A chat with Bob whose pane shows; files the workspace is asked to open are
// recorded, not opened.
class ChatPaneTransfersTest : public ChatPaneDesktopTest {
protected:
    // The shared instances are cleared while the base fixture still stands. The root is reset only
    // if installBubble replaced it, so other tests keep what the base set up until its own
    // TearDown.
    void TearDown() override
    {
        VMCodeSnippetUploadDownloadMgr::setSharedInstanceForTesting(nullptr);
        VMCodePreviewWnd::setSharedInstanceForTesting(nullptr);
        if (m_rootReplaced)
            VPLoader::setSharedInstance(nullptr);
        ChatPaneDesktopTest::TearDown();
    }

    // The message must already exist in the session, because the result of the cast is
    // dereferenced unchecked. The reference is to the session's own object, so answers set through
    // it are what the pane reads next.
    sim::SimMessage& simOf(const std::string& id)
    {
        return *dynamic_cast<sim::SimMessage*>(m_session->GetMessageByID(QorString(id)));
    }
    // A message of that sender and type in the live list; `more` sets further
    // answers before the list reads it.
    MessageRef put(const std::string& id, const std::string& sender, int32_t type,
                   const std::function<void(sim::SimMessage&)>& more = {})
    {
        // The order matters: the message is created, `more` adds its answers, and only then does
        // the pane receive it, because the cell is built from the answers found at that moment.
        simMessage(id, Sim().from(sender).ofType(type));
        if (more)
            more(simOf(id));
        MessageRef message = pane->getChatSession()->getMessageByID(id);
        pane->receiveMessage(message, true, false);
        return message;
    }
    // The message's file arrived at that path (or the download ended without it).
    void downloaded(const std::string& id, const std::optional<fs::path>& path)
    {
        // This changes just the messenger's answers. The cells stay as they are until the test
        // calls one of the pane's update methods. Without a path, the local path answer is left
        // untouched.
        simOf(id).setAnswer(&IVelaMessage::IsFileDownloaded, path.has_value());
        if (path)
            simOf(id).setAnswer(&IVelaMessage::GetLocalFilePath, QorString(path->string()));
    }
    fs::path writeFile(const std::string& name, const std::string& bytes = "bytes")
    {
        fs::create_directories(tempDir() / "files");
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before the path is returned. Writing the same name again replaces the contents.
        std::ofstream(tempDir() / "files" / name, std::ios::binary) << bytes;
        return tempDir() / "files" / name;
    }
    // The attachment that starts the message's run in a list.
    std::optional<ui::TextAttachment> attachmentIn(VMChatMessagesTextView& in, const std::string& id)
    {
        return chat_transfers::attachmentOfRun(in, in.findMessageRangeWithMessageID(id));
    }
    // Null stands for a cell of another class as well as for a missing one, so a test can ask for
    // the class it expects and check the pointer.
    template <class Cell>
    std::shared_ptr<Cell> cellIn(VMChatMessagesTextView& in, const std::string& id)
    {
        return chat_transfers::cellOf<Cell>(attachmentIn(in, id));
    }
    // The message shown in the history list too, which the pane shows.
    void showInHistory(const std::string& id)
    {
        // The live list is not touched, so a message that was also `put` is now in both lists,
        // with a separate cell in each.
        pane->historyTextView()->addMessage(pane->getChatSession()->getMessageByID(id));
        pane->setShowMessageType(VMChatViewController::kShowHistoryPages);
    }
    void hidePane() { host->current = "someone@x"; }
    // A chat manager whose bubble the test reads.
    std::shared_ptr<RecordingBubble> installBubble()
    {
        auto bubble = RecordingBubble::create();
        VMChatMgr::Makers makers;
        // The chat manager gets the fixture's own host as its chat window, so it and the pane
        // agree on which session is showing.
        makers.chatWindow = [this] { return host; };
        makers.bubble = [bubble] { return bubble; };
        installRootWith({ nullptr, nullptr, VMChatMgr::create(makers), nullptr, nullptr });
        // Tells TearDown that the shared root has to be reset.
        m_rootReplaced = true;
        return bubble;
    }
    // Counts from the start of the test, so a test with several steps compares it with an earlier
    // reading.
    size_t cancels() { return calls().count(&IVelaMessenger::CancelTransfer); }


private:
    bool m_rootReplaced { false };
};

TEST_F(ChatPaneTransfersTest, ProgressMovesWaitingAndStoppedTransfersOnInBothLists)
{
    // With 4096 bytes in all, the 40 percent reported below comes to 1638 received bytes, the
    // fraction being dropped.
    put("f1", kBob, 10, [](sim::SimMessage& m) { m.setFileInfo(4096, "report.pdf"); });
    showInHistory("f1");
    auto live = list().findCellWithMessageID("f1");
    auto twin = pane->historyTextView()->findCellWithMessageID("f1");
    ASSERT_TRUE(live && twin);
    struct Case {
        int before, after;
    };
    // Waiting or stopped downloads download, waiting or stopped uploads upload; others keep their state.
    const Case cases[] = { { 7, 4 }, { 8, 4 }, { 3, 0 }, { 9, 0 }, { 5, 5 }, { 2, 2 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // Both cells are put back to the row's starting state, since the row before has moved them
        // on.
        live->setStatus(c.before);
        twin->setStatus(c.before);
        // The speed differs from row to row, for example 307 for status 7 and 308 for status 8, so
        // a value left over from the row before cannot pass.
        pane->updateFileProgressWithMessageID("f1", 40, 1638, 300 + c.before);
        for (const auto& cell : { live, twin }) {
            EXPECT_EQ(cell->status(), c.after);
            EXPECT_EQ(cell->ratio(), 40u);
            EXPECT_EQ(cell->receivedSize(), 1638u);
            EXPECT_EQ(cell->speed(), uint64_t(300 + c.before));
        }
    }
    // With the conversation showing, only the live cell may move. Both start from 8, so the
    // difference afterwards comes from the visible list alone.
    pane->setShowMessageType(VMChatViewController::kShowConversation);
    live->setStatus(8);
    twin->setStatus(8);
    pane->updateFileProgressWithMessageID("f1", 50, 2048, 1);
    EXPECT_EQ(live->status(), 4);
    EXPECT_EQ(twin->status(), 8) << "the history list is left alone while it does not show";
}

TEST_F(ChatPaneTransfersTest, AnUploadsResultIsAnnouncedByTheNoticeWhileThePaneShowsElseByTheBubble)
{
    auto bubble = installBubble();
    struct Case {
        const char* what;
        bool shown;
        uint32_t result;
        const char* bubbleText; // nullptr: no bubble
        uint64_t notice;        // 0: no notice
    };
    // Pairs failure and success with a hidden and a shown pane. In each row exactly one of the two
    // announcements is expected: a bubble text or a notice number.
    const Case cases[] = {
        { "failed, hidden", false, 7, "Failed to send the file", 0 },
        { "failed, shown", true, 7, nullptr, VMChatViewController::kNoticeFileNotSent },
        { "sent, hidden", false, 0, "The file sent successfully", 0 },
        { "sent, shown", true, 0, nullptr, VMChatViewController::kNoticeFileSent },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string id = "u" + std::to_string(++n);
        const fs::path file = writeFile(id + ".zip");
        // Capturing by reference is fine because `put` runs the function before it returns. The
        // local path names a real file, which the sent-file cell has to show afterwards.
        put(id, kMe, 10, [&](sim::SimMessage& m) {
            m.setFileInfo(3000, QorString(id + ".zip"));
            m.setAnswer(&IVelaMessage::GetLocalFilePath, QorString(file.string()));
            m.setAnswer(&IVelaMessage::GetReceiverID, QorString(kBob));
        });
        // Kept so that the end of the row can tell whether the same cell object is still in the
        // list or was replaced.
        auto before = cellIn<VMPTSendFileCell>(list(), id);
        ASSERT_TRUE(before);
        // The host reports a session as visible when it equals `current`, so naming another
        // session hides this pane without closing anything.
        host->current = c.shown ? kSession : "someone@x";
        // A row that shows the notice leaves its number behind, so the bar is hidden and set to 0
        // before the next upload ends.
        notifyView().setHidden(true);
        notifyView().setNotifyInfo(0);
        // The bubble is shared by all rows and keeps counting, so each row compares with the
        // number it started from.
        const int popups = bubble->popups;

        pane->fileUplaodedWithMessageID(id, c.result);

        EXPECT_EQ(pane->lastFileError(), 0) << "the update consumed the result";
        if (c.bubbleText) {
            EXPECT_EQ(bubble->popups, popups + 1);
            EXPECT_EQ(bubble->message, c.bubbleText);
            EXPECT_EQ(bubble->userName, "Bob");
            EXPECT_EQ(bubble->sessionID, kSession);
            EXPECT_EQ(bubble->messageID, id);
            EXPECT_TRUE(notifyView().isHidden());
        } else {
            EXPECT_EQ(bubble->popups, popups);
            EXPECT_FALSE(notifyView().isHidden());
            EXPECT_EQ(notifyView().notifyInfo(), c.notice);
            EXPECT_EQ(notifyView().fileName(), id + ".zip");
            // Looks at the notice on both sides of its 4 seconds: at 3.9 it is still up, and after
            // another 0.2, at 4.1, it is gone.
            advance(3.9);
            EXPECT_FALSE(notifyView().isHidden());
            advance(0.2);
            EXPECT_TRUE(notifyView().isHidden()) << "the notice goes after 4 s";
        }
        if (c.result != 0) {
            // After a failure the cell object itself stays and takes status 2 and the error, so
            // the pointer must be unchanged.
            EXPECT_EQ(cellIn<VMPTSendFileCell>(list(), id), before);
            EXPECT_EQ(before->status(), 2);
            EXPECT_EQ(before->fileErrorID(), int64_t(c.result));
        } else {
            auto sent = cellIn<VMPTSendedFileCell>(list(), id);
            ASSERT_TRUE(sent) << "the transfer cell gave way to a sent file";
            EXPECT_EQ(sent->messageID(), id);
            // `before` still holds the replaced cell, so its file name can be compared with that
            // of the new one.
            EXPECT_EQ(sent->fileName(), before->fileName());
            EXPECT_EQ(sent->filePath(), file.string());
            EXPECT_EQ(sent->realSize(), 3000u);
        }
    }
}

TEST_F(ChatPaneTransfersTest, AHiddenChatWindowDoesNotShowItsCurrentTab)
{
    auto bubble = installBubble();
    put("u1", kMe, 10, [](sim::SimMessage& m) { m.setFileInfo(3000, "u1.zip"); });
    host->current = kSession;
    // The session is still the host's current one, but its window is off the screen. The pane must
    // then count as hidden, so the failure goes to the bubble and not to a notice that nobody
    // would see.
    host->window()->orderOut();
    notifyView().setHidden(true);

    pane->fileUplaodedWithMessageID("u1", 7);

    EXPECT_EQ(bubble->popups, 1) << "the bubble tells of the failure";
    EXPECT_EQ(bubble->message, "Failed to send the file");
    EXPECT_TRUE(notifyView().isHidden());
}

TEST_F(ChatPaneTransfersTest, AnUploadsResultShowsOnItsCellsInBothLists)
{
    // The failure comes first and the success second, each with its own message, b7 and then b0,
    // so the second upload starts from a fresh transfer cell.
    for (uint32_t result : { 7u, 0u }) {
        SCOPED_TRACE(result);
        const std::string id = "b" + std::to_string(result);
        const fs::path file = writeFile(id + ".zip");
        put(id, kMe, 10, [&](sim::SimMessage& m) {
            m.setFileInfo(3000, QorString(id + ".zip"));
            m.setAnswer(&IVelaMessage::GetLocalFilePath, QorString(file.string()));
        });
        // From here the history pages show, yet the live list must take the result too, which is
        // why both lists are checked below.
        showInHistory(id);

        pane->fileUplaodedWithMessageID(id, result);

        for (VMChatMessagesTextView* in : { &list(), pane->historyTextView().get() }) {
            SCOPED_TRACE(in == &list() ? "live list" : "history list");
            if (result != 0) {
                auto cell = cellIn<VMPTSendFileCell>(*in, id);
                ASSERT_TRUE(cell) << "a failed upload keeps its transfer cell";
                EXPECT_EQ(cell->status(), 2);
                EXPECT_EQ(cell->fileErrorID(), int64_t(result));
            } else {
                EXPECT_TRUE(cellIn<VMPTSendedFileCell>(*in, id));
            }
        }
        EXPECT_EQ(notifyView().notifyInfo(), result != 0 ? VMChatViewController::kNoticeFileNotSent
                                                 : VMChatViewController::kNoticeFileSent);
        // The error is cleared only after both lists have read it. If the first one used it up,
        // the second would show no error.
        EXPECT_EQ(pane->lastFileError(), 0);
    }
}

TEST_F(ChatPaneTransfersTest, AnUploadResultThatNoFileCellTakesIsNotKept)
{
    // Type 1 is a picture, so its run has no file cell to take the error. The second call names a
    // message the chat does not have. Error 9 must be dropped both times.
    put("p1", kMe, 1);
    pane->fileUplaodedWithMessageID("p1", 9);
    pane->fileUplaodedWithMessageID("nowhere", 9);
    EXPECT_EQ(pane->lastFileError(), 0);

    // A file of the chat that no list shows: its error does not fall on the next file that arrives.
    simMessage("unshown", Sim().from(kMe).ofType(10));
    pane->fileUplaodedWithMessageID("unshown", 9);
    EXPECT_EQ(pane->lastFileError(), 0);
    put("r1", kBob, 10, [](sim::SimMessage& m) { m.setFileInfo(10, "x"); });
    downloaded("r1", writeFile("x.txt"));
    pane->updateAttachmentWithMessageID("r1");
    // This is where a leftover would come to light: had error 9 been kept, this unrelated file
    // would take it. Instead it arrives normally, with status 5 and error 0.
    EXPECT_EQ(cellIn<VMPTSendFileCell>(list(), "r1")->status(), 5);
    EXPECT_EQ(cellIn<VMPTSendFileCell>(list(), "r1")->fileErrorID(), 0);
}

TEST_F(ChatPaneTransfersTest, ADownloadThatEndsShowsWhetherTheFileArrivedAndOpensAPictureWhileShown)
{
    struct Case {
        const char* what;
        const char* file; // nullptr: the download ended without the file
        bool shown;
        int status;
        bool opens;
    };
    // The second and third rows each change one thing from the first, so a file opens only if it
    // is a picture and the pane shows. The last row covers a download that brought no file, which
    // gives status 6.
    const Case cases[] = {
        { "a picture file, shown", "photo.png", true, 5, true },
        { "a picture file, hidden", "photo.png", false, 5, false },
        { "a document, shown", "notes.txt", true, 5, false },
        { "no file", nullptr, true, 6, false },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string id = "r" + std::to_string(++n);
        put(id, kBob, 10, [](sim::SimMessage& m) { m.setFileInfo(10, "x"); });
        std::optional<fs::path> path;
        if (c.file)
            path = writeFile(c.file);
        downloaded(id, path);
        host->current = c.shown ? kSession : "someone@x";
        // Targets recorded in earlier rows would otherwise be counted as opened by this one.
        opened.clear();
        pane->updateAttachmentWithMessageID(id);
        auto cell = cellIn<VMPTSendFileCell>(list(), id);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->status(), c.status);
        // An absent path is compared as an empty string, so the row without a file needs no branch
        // of its own.
        EXPECT_EQ(cell->filePath().value_or(""), path ? path->string() : "");
        EXPECT_EQ(openedTargets(), c.opens ? std::vector<std::string> { path->string() } : std::vector<std::string> {});
    }
    // A received file after a failed transfer shows the messenger's error.
    put("r9", kBob, 10);
    // No download result is set for this message, so the update takes the error road: 31 moves
    // from the pane to the cell, the status becomes 6 and the pane's value returns to 0.
    pane->setLastFileError(31);
    pane->updateAttachmentWithMessageID("r9");
    EXPECT_EQ(cellIn<VMPTSendFileCell>(list(), "r9")->fileErrorID(), 31);
    EXPECT_EQ(cellIn<VMPTSendFileCell>(list(), "r9")->status(), 6);
    EXPECT_EQ(pane->lastFileError(), 0);
}

TEST_F(ChatPaneTransfersTest, ATimeOutCancelsTheTransferAndMarksTheCell)
{
    struct Case {
        const char* what;
        std::string sender;
        int32_t type;
        bool isDownload;
        int fileStatus;  // of a file cell, or of a picture cell
        bool resendMark; // a picture upload in the live list gets one
    };
    // Downloads end at status 6 and uploads at 2, for files and pictures alike. Only the picture
    // upload also gets a resend mark in the live list.
    const Case cases[] = {
        { "file download", kBob, 10, true, 6, false },
        { "file upload", kMe, 10, false, 2, false },
        { "picture download", kBob, 1, true, 6, false },
        { "picture upload", kMe, 1, false, 2, true },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string id = "t" + std::to_string(++n);
        put(id, c.sender, c.type);
        // Cancels add up over the rows, so each row checks that it added exactly one.
        const size_t before = cancels();
        pane->fileActionTimeOutWithMessageID(id, c.isDownload);
        EXPECT_EQ(cancels(), before + 1);
        // File cells also carry an error number, which must name the time-out here. Picture cells
        // are checked by their status alone.
        if (c.type == 10) {
            auto cell = cellIn<VMPTSendFileCell>(list(), id);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->status(), c.fileStatus);
            EXPECT_EQ(cell->fileErrorID(), file_cell_status::kErrorTimeOut);
        } else {
            auto cell = cellIn<VMPTIMImageCell>(list(), id);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->fileStatus(), c.fileStatus);
        }
        EXPECT_EQ(list().getRecsendCellByID(id, false) != nullptr, c.resendMark);
    }
}

TEST_F(ChatPaneTransfersTest, ATimeOutOfAMessageOnlyInTheHistoryListChangesNothing)
{
    simMessage("old", Sim().ofType(10));
    // Added to the history list alone. The pane never receives the message, so the live list has
    // no run for it.
    pane->historyTextView()->addMessage(pane->getChatSession()->getMessageByID("old"));
    pane->setShowMessageType(VMChatViewController::kShowHistoryPages);
    auto cell = pane->historyTextView()->findCellWithMessageID("old");
    ASSERT_TRUE(cell);
    // The starting status is remembered instead of assumed, because the test only claims that the
    // time-out leaves it alone.
    const int status = cell->status();
    // The time-out depends on the live list: without a run there, neither the transfer is
    // cancelled nor the visible history cell changed.
    pane->fileActionTimeOutWithMessageID("old", true);
    EXPECT_EQ(cancels(), 0u);
    EXPECT_EQ(cell->status(), status);
    EXPECT_EQ(cell->fileErrorID(), 0);

    // In both lists, both cells show it.
    put("both", kBob, 10);
    showInHistory("both");
    // The counterpart of the case above: once the live list has the message, the same call reaches
    // the history cell as well, and both end at 6.
    pane->fileActionTimeOutWithMessageID("both", true);
    EXPECT_EQ(pane->historyTextView()->findCellWithMessageID("both")->status(), 6);
    EXPECT_EQ(list().findCellWithMessageID("both")->status(), 6);
}

TEST_F(ChatPaneTransfersTest, AGifPictureShowsItsFileOnlyOnceTheFileIsOnDisk)
{
    put("g1", kBob, 6);
    ASSERT_TRUE(cellIn<VMPTIMImageCell>(list(), "g1"));
    // Downloaded as far as the messenger knows, but no file there: the picture cell stays.
    downloaded("g1", tempDir() / "files" / "gone.gif");
    // The update returns true here although the picture is not replaced, so the return value does
    // not tell whether the file is shown. The cell has to be looked at.
    EXPECT_TRUE(pane->updateAttachmentWithMessageID("g1", list(), true));
    ASSERT_TRUE(cellIn<VMPTIMImageCell>(list(), "g1"));

    const fs::path file = writeFile("anim.gif", "GIF89a");
    downloaded("g1", file);
    EXPECT_TRUE(pane->updateAttachmentWithMessageID("g1", list(), true));
    const auto attachment = attachmentIn(list(), "g1");
    ASSERT_TRUE(attachment);
    // The picture cell has given way to a wrapper around the file on disk, so the test reads the
    // attachment's file wrapper instead of asking for a cell class.
    auto wrapper = std::dynamic_pointer_cast<VMPTFileWrapper>(attachment->fileWrapper);
    ASSERT_TRUE(wrapper) << "the file itself is shown";
    EXPECT_EQ(wrapper->filePath(), file.string());
    EXPECT_EQ(wrapper->messageID(), "g1");
    EXPECT_FALSE(wrapper->isMySend());
    EXPECT_EQ(wrapper->buttonType(), 3);
    // The run must not grow when its content is replaced. A second attachment left in it would
    // make the length 3.
    EXPECT_EQ(list().findMessageRangeWithMessageID("g1").length, 2u) << "one attachment and the run's end";
}

TEST_F(ChatPaneTransfersTest, AClickedPictureOpensWhenItsDownloadEndsInTheFirstListThatShowsIt)
{
    put("p1", kBob, 1);
    showInHistory("p1");
    auto live = cellIn<VMPTIMImageCell>(list(), "p1");
    auto history = cellIn<VMPTIMImageCell>(*pane->historyTextView(), "p1");
    ASSERT_TRUE(live && history);
    // Both cells are marked as clicked, so if each list opened the picture on its own, the file
    // would be recorded twice.
    live->setClicked(true);
    history->setClicked(true);
    const fs::path file = writeFile("photo.jpg");
    downloaded("p1", file);

    pane->updateAttachmentWithMessageID("p1");

    EXPECT_EQ(openedTargets(), std::vector<std::string> { file.string() }) << "opened once, by the live list";
    // The history list does not open the picture again, but its cell must still learn the path and
    // count as downloaded.
    for (const auto& cell : { live, history }) {
        EXPECT_EQ(cell->path(), file.string());
        EXPECT_TRUE(cell->isDownloaded());
    }
    // An unclicked picture only takes its paths.
    put("p2", kBob, 1);
    downloaded("p2", writeFile("other.jpg"));
    // Drops the target recorded for p1, so an empty list really means that p2 was not opened.
    opened.clear();
    pane->updateAttachmentWithMessageID("p2");
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(cellIn<VMPTIMImageCell>(list(), "p2")->isDownloaded());

    // A picture that only the history list shows opens from there.
    simMessage("p3", Sim().from(kBob).ofType(1));
    showInHistory("p3");
    auto old = cellIn<VMPTIMImageCell>(*pane->historyTextView(), "p3");
    ASSERT_TRUE(old);
    old->setClicked(true);
    const fs::path oldFile = writeFile("old.jpg");
    downloaded("p3", oldFile);
    opened.clear();
    pane->updateAttachmentWithMessageID("p3");
    EXPECT_EQ(openedTargets(), std::vector<std::string> { oldFile.string() });
}

TEST_F(ChatPaneTransfersTest, ASnippetsFilesReplaceItsCellOrCountAsATimeOut)
{
    auto files = std::make_shared<TransferSnippetFiles>();
    VMCodeSnippetUploadDownloadMgr::setSharedInstanceForTesting(files);
    auto preview = std::make_shared<TransferSnippetPreview>();
    VMCodePreviewWnd::setSharedInstanceForTesting(preview);
    // No files are set yet, so the snippet arrives as a placeholder, which the first row below
    // then replaces.
    put("s1", kBob, 13);
    ASSERT_TRUE(cellIn<VMPTCodeSnippetPlaceholderCell>(list(), "s1"));

    // The one-list update of a finished transfer waits for the snippet manager.
    pane->updateAttachmentWithMessageID("s1");
    EXPECT_EQ(files->checks, std::vector<std::string> { std::string(kSession) + " s1" });

    // The path is put together before the file exists. It matches because writeFile, called next,
    // uses the same folder.
    const fs::path rtf = tempDir() / "files" / "code.rtf";
    writeFile("code.rtf", ui::RtfWriter::write(ui::AttributedString("print(1)")));
    struct Case {
        int64_t totalLines;
        uint64_t hidden;
        std::vector<std::string> closed; // previews closed: the snippet shown before was edited
    };
    // Up to five lines are shown in full, so 5 lines hide 0 and 12 lines hide 12 - 5 = 7. The
    // first row replaces a placeholder and closes no preview. The second replaces a snippet
    // already shown, so the preview of s1 is closed.
    const Case cases[] = { { 5, 0, {} }, { 12, 7, { "s1" } } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.totalLines);
        files->files = base::Dictionary { { "RTFFilePath", rtf.string() }, { "CodeFilePath", "/code.py" },
                                          { "CodeFileName", "code.py" }, { "CodeType", "Python" },
                                          { "TotalLine", c.totalLines } };
        // False is returned even though the cell is replaced, so the result cannot be used to tell
        // whether the snippet changed.
        EXPECT_FALSE(pane->updateAttachmentWithMessageID("s1", list(), true));
        auto cell = cellIn<VMPTCodeSnippetCell>(list(), "s1");
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->linesNumber(), c.hidden);
        EXPECT_EQ(cell->fileName(), "code.py");
        EXPECT_EQ(cell->codeFilePath(), "/code.py");
        EXPECT_EQ(preview->closed, c.closed);
    }

    // Files that cannot be read: the download timed out (cancelled, nothing replaced).
    auto shown = cellIn<VMPTCodeSnippetCell>(list(), "s1");
    // The dictionary is there, but no file exists at its RTF path. The update has to treat this
    // like a download that never finished.
    files->files = base::Dictionary { { "RTFFilePath", (tempDir() / "files" / "none.rtf").string() } };
    EXPECT_FALSE(pane->updateAttachmentWithMessageID("s1", list(), true));
    // The count covers the whole test, so it also shows that the two good updates before cancelled
    // nothing.
    EXPECT_EQ(cancels(), 1u);
    // The same cell object is still in place, so a failed update does not cost the user the
    // snippet already shown.
    EXPECT_EQ(cellIn<VMPTCodeSnippetCell>(list(), "s1"), shown);
}

TEST_F(ChatPaneTransfersTest, VoiceAndResendCellsFollowTheirMessage)
{
    put("v1", kBob, 2);
    auto voice = cellIn<VMPTIMVoiceCell>(list(), "v1");
    ASSERT_TRUE(voice);
    EXPECT_FALSE(voice->isDownloaded());
    const fs::path clip = writeFile("clip.amr");
    downloaded("v1", clip);
    EXPECT_TRUE(pane->updateAttachmentWithMessageID("v1", list(), true));
    // `voice` was taken before the update, so the path reached the existing cell and no new one
    // was made.
    EXPECT_TRUE(voice->isDownloaded());
    EXPECT_EQ(voice->path(), clip.string());

    // A message whose run is missing, or an empty list, updates nothing.
    EXPECT_FALSE(pane->updateAttachmentWithMessageID("absent", list(), true));
    // This message exists in the chat but was never put in the list, unlike "absent", which the
    // session does not know at all. Both must give false.
    simMessage("elsewhere", Sim().ofType(2));
    EXPECT_FALSE(pane->updateAttachmentWithMessageID("elsewhere", list(), true));
    // The message is fine and has a run in the live list, but the list passed here is empty, so
    // the result depends on the given list alone.
    EXPECT_FALSE(pane->updateAttachmentWithMessageID("v1", *pane->historyTextView(), true));
}

TEST_F(ChatPaneTransfersTest, ARebuiltVoiceRunHandsThePlayingStateToItsNewCell)
{
    auto message = put("v1", kBob, 2);
    put("v2", kBob, 2);
    auto old = cellIn<VMPTIMVoiceCell>(list(), "v1");
    ASSERT_TRUE(old);
    old->setIsAnimating(true);
    // The pane now remembers this cell object as the clicked one. Rebuilding the run makes a new
    // object, and without a hand-over the pane would go on pointing at a cell no longer in the
    // list.
    pane->setClickedVoiceCell(old, false);

    list().updateMessage(message, false);

    auto rebuilt = cellIn<VMPTIMVoiceCell>(list(), "v1");
    ASSERT_TRUE(rebuilt);
    // Makes sure the run was really rebuilt. With the same object still in place, the two checks
    // below would pass without any hand-over.
    ASSERT_NE(rebuilt, old);
    EXPECT_EQ(pane->clickedVoiceCell(), rebuilt);
    EXPECT_TRUE(rebuilt->isAnimating());

    // Another clip's new cell leaves the clicked one alone.
    list().updateMessage(pane->getChatSession()->getMessageByID("v2"), false);
    EXPECT_EQ(pane->clickedVoiceCell(), rebuilt);
}

TEST_F(ChatPaneTransfersTest, AWebhookPictureReachesEveryCardOfItsAddress)
{
    // Puts a card straight into the list's text without a message behind it, because these updates
    // look for cards by picture address. The paragraph separator ends the card's run.
    const auto addCard = [](VMChatMessagesTextView& in, const char* url) {
        auto card = VMPTAppIntegrationCell::create();
        card->setImageURL(std::string(url));
        in.textStorage()->appendAttributedString(ui::AttributedString::withAttachment(card->attachment()));
        in.textStorage()->appendAttributedString(ui::AttributedString("\u2029"));
        return card;
    };
    auto first = addCard(list(), "https://h.example/a.png");
    auto other = addCard(list(), "https://h.example/b.png");
    auto second = addCard(list(), "https://h.example/a.png");
    auto inHistory = addCard(*pane->historyTextView(), "https://h.example/a.png");
    auto picture = ui::Image::imageWithSize({ 4, 4 });

    // Neither a missing picture nor an empty address may change a card. Checked first, while no
    // card has a picture yet.
    pane->updateWebHookMessageForURL("https://h.example/a.png", nullptr);
    pane->updateWebHookMessageForURL("", picture);
    EXPECT_FALSE(first->image());

    pane->updateWebHookMessageForURL("https://h.example/a.png", picture);
    // Two cards share the address and both get the same picture object, so the search goes on
    // after the first match. The card with the other address stays empty.
    EXPECT_EQ(first->image(), picture);
    EXPECT_EQ(second->image(), picture);
    EXPECT_FALSE(other->image());
    EXPECT_FALSE(inHistory->image()) << "the history list does not show";

    // This display type also brings up the history list, so repeating the same call now reaches
    // the card that was passed over before.
    pane->setShowMessageType(VMChatViewController::kShowJumpTo);
    pane->updateWebHookMessageForURL("https://h.example/a.png", picture);
    EXPECT_EQ(inHistory->image(), picture);
}

TEST_F(ChatPaneTransfersTest, OutgoingMeansSentByTheSignedInUser)
{
    EXPECT_TRUE(pane->isOutgoingForMessage(put("m1", kMe, 0)));
    EXPECT_FALSE(pane->isOutgoingForMessage(put("m2", kBob, 0)));
    EXPECT_FALSE(pane->isOutgoingForMessage(nullptr));
    // With an empty own JID, a message whose sender is empty too would match in a plain
    // comparison. The missing own JID has to be ruled out before the two are compared.
    messenger().setMyself("");
    EXPECT_FALSE(pane->isOutgoingForMessage(put("m3", "", 0))) << "no own JID: nobody's message is outgoing";
}

} // namespace
} // namespace ptui::test
