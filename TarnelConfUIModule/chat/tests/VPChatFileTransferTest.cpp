// Files in the meeting chat: sending from the open panel and by drop, the
// file line's cell through the conference's events and the user's clicks,
// and where a download lands in the Downloads folder.
#include "ChatMeetingTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "VCommonUI/VMChatTextView.h"
#include "VCommonUI/VMPTFileCells.h"
#include "base/RunLoop.h"
#include "business/IQorChatMessageItem.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfUIAPI.h"
#include "ui/OpenPanel.h"
#include "ui/SyntheticEvents.h"
#include "ui/TextField.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace confui::test {
namespace {

namespace fs = std::filesystem;
using QorString = Qor::CStringT<char>;

class VPChatFileTransferTest : public ChatMeetingTest {
protected:
    void SetUp() override
    {
        ChatMeetingTest::SetUp();
        // A fatal failure in the base set-up ends only that function, so it is checked here before
        // going on with a half-built fixture.
        if (HasFatalFailure())
            return;
        // The variable must be set by now, since a path cannot be built from a null pointer.
        const fs::path config = std::getenv("XDG_CONFIG_HOME");
        // The folder sits beside the config folder and takes its name, so config folder "abc" gets
        // "downloads-abc" next to it and separate config folders do not share downloads.
        downloads = config.parent_path() / ("downloads-" + config.filename().string());
        fs::create_directories(downloads);
        // The Downloads folder is looked up through this user-dirs file, which keeps the tests out
        // of the real one. The temporary stream closes at the end of the statement, so the entry
        // is on disk before anything reads it.
        std::ofstream(config / "user-dirs.dirs") << "XDG_DOWNLOAD_DIR=\"" << downloads.string() << "\"\n";
        // Records each request and reports success without opening anything. The handler holds
        // this fixture's pointer, so TearDown has to replace it.
        ui::Workspace::sharedWorkspace()->setOpener([this](const ui::OpenRequest& request) {
            opened.push_back(request);
            return true;
        });
    }
    // The opener and the panel script capture the fixture or a test's locals, so both are reset
    // before those go away. Removal uses an error code so that a failure cannot throw out of the
    // tear-down.
    void TearDown() override
    {
        ui::Workspace::sharedWorkspace()->setOpener({});
        ui::SavePanel::setScript({});
        std::error_code ignored;
        fs::remove_all(downloads, ignored);
        ChatMeetingTest::TearDown();
    }
    // A ready meeting with the chat window shown; file transfer on unless asked.
    void readyWithChat(bool fileTransfer = true)
    {
        ready();
        // The answer is set before onConfReady and showChat, so neither of them runs with an
        // earlier value.
        confApp().confContext().answers().set(&IQorConfContext::IsFileTransferEnabled, fileTransfer);
        chat()->onConfReady();
        controller->showChat();
        // Set-up may itself speak and make calls. Clearing both records here lets the tests count
        // from zero.
        VMSpeecher::clearSpokenStrings();
        calls().clear();
    }
    // Outgoing files live beside Downloads and not in it, so they cannot affect the search for a
    // free download name.
    fs::path writeFile(const std::string& name)
    {
        const fs::path path = downloads.parent_path() / "outgoing" / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "bytes";
        return path;
    }
    // A file message announced by the conference.
    static Contents file(int32_t from, const std::string& name, bool selfSend)
    {
        // Starts from an ordinary message with empty text. The sender's name follows selfSend and
        // not the id, so callers must pass an id that agrees with it.
        Contents c = text(from, selfSend ? "Me" : "Ann", "");
        c.selfSend = selfSend;
        c.isFile = true;
        c.fileName = QorString(name.c_str());
        c.fileSize = 1000;
        return c;
    }
    // Sets the transfer state, the downloaded flag and the local path over whatever the contents
    // held, then announces the message. The contents are taken by value, so the caller's copy is
    // not changed.
    void receiveFile(const std::string& id, Contents contents, int32_t state = 0, bool downloaded = false,
                     const std::string& localPath = "")
    {
        contents.transfer = QorChatFileTransferInfo_s { .state = state };
        contents.downloaded = downloaded;
        contents.localFilePath = QorString(localPath.c_str());
        receive(id, std::move(contents));
    }
    // Null once the line no longer holds a sending or receiving cell, for example after a file has
    // been sent, when lineOf still finds the line.
    std::shared_ptr<VMPTSendFileCell> cell(const std::string& id) { return controller->findCellWithMessageID(id); }
    // The index of the attachment that carries the file line of `id`.
    uint64_t lineOf(const std::string& id)
    {
        const auto& storage = *controller->textView()->textStorage();
        for (uint64_t at = 0; at < storage.length(); ++at) {
            const auto attachment = storage.attributesAtIndex(at).attachment;
            // Header cells are attachments too, and the cast skips them. It goes to the common
            // file cell type, so a line is found both during a transfer and after its cell has
            // been replaced by the sent one.
            auto fileCell = std::dynamic_pointer_cast<VMPTFileCell>(attachment ? attachment->cell : nullptr);
            if (fileCell && fileCell->messageID() == id)
                return at;
        }
        // The failure is recorded but does not stop the test, so a caller goes on with index 0.
        ADD_FAILURE() << "no file line for " << id;
        return 0;
    }
    // Looks the cell up afresh each time, because a finished upload puts a different cell object
    // in the same line.
    std::shared_ptr<ui::TextAttachmentCell> lineCell(const std::string& id)
    {
        const auto attachment = controller->textView()->textStorage()->attributesAtIndex(lineOf(id)).attachment;
        return attachment ? attachment->cell : nullptr;
    }
    // A click on the cell's first or second action.
    void clickAction(const std::string& id, bool first)
    {
        auto fileCell = cell(id);
        // The assertion leaves only this helper, so a test goes on after it and its later checks
        // fail as well.
        ASSERT_NE(fileCell, nullptr);
        auto& list = *controller->textView();
        const ui::Rect frame = list.frameOfAttachmentAtIndex(lineOf(id));
        const ui::Rect action = first ? fileCell->firstActionRect() : fileCell->nextActionRect();
        // Aims at the middle of the action, whose rect is relative to the cell. With a cell at (0,
        // 40) and an action at (10, 5) sized 20 by 10, the point is (20, 50) in the list.
        const ui::Point inList { frame.origin.x + action.origin.x + action.size.width / 2,
                                 frame.origin.y + action.origin.y + action.size.height / 2 };
        // The pointer goes to the action as the list reports the press on
        // the cell to its delegate.
        ui::SyntheticEvents::moveMouse(controller->window(), list.convertPointToView(inList, nullptr));
        // Index and frame are read again after the mouse move, so the press reports the line as it
        // stands then.
        const uint64_t index = lineOf(id);
        controller->clickedOnCell(list, lineCell(id), list.frameOfAttachmentAtIndex(index), index);
    }
    size_t headers()
    {
        const auto listed = controller->textView()->string();
        size_t count = 0;
        // These three bytes are the UTF-8 form of U+FFFC, the character that stands for an
        // attachment in text. The count thus covers file lines as well as headers.
        for (size_t at = listed.find("\xEF\xBF\xBC"); at != std::string::npos; at = listed.find("\xEF\xBF\xBC", at + 1))
            ++count;
        return count;
    }
    std::string tip() const { return controller->leftInfo()->stringValue(); }
    bool tipShown() const { return !controller->tipView()->isHidden(); }

    fs::path downloads;
    std::vector<ui::OpenRequest> opened;
};

TEST_F(VPChatFileTransferTest, ADownloadLandsInDownloadsUnderAFreePlainName)
{
    struct Case {
        std::vector<std::string> present;
        std::string given;
        std::string target;
        std::string shownName;
    };
    // With "report.pdf" and "report(1).pdf" taken, the next free number is 2, placed before the
    // extension. A name without an extension gets the number at its end. The last case loses its
    // folder parts in the target path, while the line goes on showing the name as it was sent.
    const Case cases[] = {
        { { "report.pdf", "report(1).pdf" }, "report.pdf", "report(2).pdf", "report(2).pdf" },
        { { "notes" }, "notes", "notes(1)", "notes(1)" },
        { {}, "../../x.sh", "x.sh", "../../x.sh" },
    };
    readyWithChat();
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        for (const auto& name : c.present)
            std::ofstream(downloads / name) << "x";
        // Downloads is not emptied between cases, so each one uses names that do not clash with
        // those before it, and an id of its own.
        const std::string id = "d" + std::to_string(++n);
        receiveFile(id, file(kAnn, c.given, false));
        // Status 8 is a file on offer and not yet fetched, the state in which the first action
        // starts the download.
        ASSERT_EQ(cell(id)->status(), 8);
        clickAction(id, true);
        const auto call = calls().last(&IQorConfMgrAPI::DownloadChatFile);
        EXPECT_EQ(call.arg<0>().str(), id);
        EXPECT_EQ(call.arg<1>().str(), (downloads / c.target).string());
        EXPECT_EQ(cell(id)->fileName(), c.shownName);
        EXPECT_EQ(cell(id)->status(), 4);
    }
}

TEST_F(VPChatFileTransferTest, ARefusedDownloadShowsItsCodeAndANameWithNothingLeftGoesNowhere)
{
    readyWithChat();
    receiveFile("r1", file(kAnn, "a.txt", false));
    // A nonzero result means the conference refused to start. The cell keeps that code as its
    // error.
    confApp().chat().setDownloadResult(5);
    clickAction("r1", true);
    EXPECT_EQ(cell("r1")->status(), 6);
    EXPECT_EQ(cell("r1")->fileErrorID(), 5);

    // Back to success, so the failure of the next file can only come from its name.
    confApp().chat().setDownloadResult(0);
    receiveFile("r2", file(kAnn, "..", false));
    // The first file did make a download call, which has to be forgotten before counting.
    calls().clear();
    clickAction("r2", true);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::DownloadChatFile), 0u) << "no path is made from an empty name";
    EXPECT_EQ(cell("r2")->status(), 6);
    EXPECT_EQ(cell("r2")->fileErrorID(), 1);
    EXPECT_TRUE(fs::is_empty(downloads));
}

TEST_F(VPChatFileTransferTest, AnUploadRefusedAtStartShowsItsTextSpokenOnlyFromThePanel)
{
    struct Case {
        uint32_t code;
        const char* text;
    };
    const Case cases[] = { { 20, "Invalid file" }, { 21, "The file is too big to send" }, { 25, "Connection lost" }, { 7, "Failed to send file" } };
    readyWithChat();
    const fs::path path = writeFile("a.txt");
    // The script answers each panel that opens with the same file. The cast holds because sendFile
    // opens an open panel, which is a kind of save panel.
    ui::SavePanel::setScript([&](ui::SavePanel& panel) {
        static_cast<ui::OpenPanel&>(panel).selectURLs({ path });
        return ui::ModalResponseCode::OK;
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        confApp().chat().setSendFileResult(c.code);
        VMSpeecher::clearSpokenStrings();
        // The drop comes first and its silence is checked before sendFile runs, because both show
        // the same text and the panel's path speaks it.
        controller->dragFileWithPath(path.string());
        EXPECT_EQ(tip(), c.text);
        EXPECT_TRUE(tipShown());
        EXPECT_FALSE(wasSpoken(c.text)) << "a drop is not spoken";
        controller->sendFile();
        // A short step of the run loop lets the work queued by the panel's choice run before the
        // speech is checked.
        base::RunLoop::main()->advance(0.01);
        EXPECT_TRUE(wasSpoken(c.text)) << "the panel's choice is";
        // The tip lasts five seconds: at 4.91 it is still there and at 5.11 it is gone. The clock
        // moves only through these steps, so nothing really waits.
        base::RunLoop::main()->advance(4.9);
        EXPECT_TRUE(tipShown());
        base::RunLoop::main()->advance(0.2);
        EXPECT_FALSE(tipShown());
    }
    // Four codes, each tried once by drop and once from the panel, make 8 calls.
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::SendChatFile), 8u);
    const auto last = calls().last(&IQorConfMgrAPI::SendChatFile);
    EXPECT_EQ(last.arg<0>().str(), path.string());
    // No recipient was chosen in this test, so the receiver passed is 0.
    EXPECT_EQ(last.arg<1>(), 0u);
}

TEST_F(VPChatFileTransferTest, AFolderIsRefusedWithItsNameForTenSeconds)
{
    readyWithChat();
    controller->showDictionaryErrorInfo("x");
    EXPECT_EQ(tip(), "\"x\" is not a supported file format.");
    // The spoken sentence leaves out the name that the tip shows.
    EXPECT_TRUE(wasSpoken("It is not a supported file format."));
    base::RunLoop::main()->advance(9.9);
    EXPECT_TRUE(tipShown());
    // This tip stays twice as long as an upload error: it is there at 9.9 seconds and gone at
    // 10.1.
    base::RunLoop::main()->advance(0.2);
    EXPECT_FALSE(tipShown());
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::SendChatFile), 0u);
}

TEST_F(VPChatFileTransferTest, WithFileTransferOffNeitherEntryPointActs)
{
    readyWithChat(false);
    int panels = 0;
    ui::SavePanel::setScript([&](ui::SavePanel&) {
        ++panels;
        // Cancel keeps a panel that did open from sending anything, so the panel count alone shows
        // whether it was reached.
        return ui::ModalResponseCode::Cancel;
    });
    controller->sendFile();
    // The file really exists, so the refusal cannot be put down to a missing path.
    controller->dragFileWithPath(writeFile("a.txt").string());
    EXPECT_EQ(panels, 0);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::SendChatFile), 0u);
    EXPECT_FALSE(controller->canSendFile());
}

TEST_F(VPChatFileTransferTest, ARecipientNoLongerInTheMeetingIsToldBeforeAnyPanelOpens)
{
    readyWithChat();
    choose(kBob);
    // Bob is chosen while still present and leaves afterwards; the list update then lets the
    // controller notice. The other order would leave nobody to choose.
    confApp().removeUser(kBob);
    controller->updateUserList();
    int panels = 0;
    ui::SavePanel::setScript([&](ui::SavePanel&) {
        ++panels;
        return ui::ModalResponseCode::Cancel;
    });
    controller->sendFile();
    EXPECT_EQ(panels, 0);
    // The tip can still name Bob, although he is no longer among the meeting's users.
    EXPECT_EQ(tip(), "Bob is not in this meeting");
}

TEST_F(VPChatFileTransferTest, TheSendResultReachesOnlyACellThatIsSending)
{
    readyWithChat();
    // State 1 gives a cell that is sending, status 0, and state 3 one that has stopped, status 9.
    // The two differ only in whether they may take a result.
    receiveFile("s1", file(kLocalUserId, "a.txt", true), 1);
    receiveFile("s2", file(kLocalUserId, "b.txt", true), 3);
    ASSERT_EQ(cell("s1")->status(), 0);
    ASSERT_EQ(cell("s2")->status(), 9);

    layer().raise(&IQorConfUIAPI::OnChatFileSent, QorString("s2"), 0u);
    EXPECT_EQ(cell("s2")->status(), 9) << "a cell not sending takes no result";
    EXPECT_FALSE(tipShown());

    layer().raise(&IQorConfUIAPI::OnChatFileSent, QorString("s1"), 0u);
    EXPECT_EQ(tip(), "File (a.txt) sent successfully.");
    EXPECT_TRUE(wasSpoken("File (a.txt) sent successfully."));
    // The line stays in the list but its cell is now of the sent kind, so the search for a
    // transferring cell finds nothing under this id.
    EXPECT_NE(std::dynamic_pointer_cast<VMPTSendedFileCell>(lineCell("s1")), nullptr);
    EXPECT_EQ(cell("s1"), nullptr);
    base::RunLoop::main()->advance(5.1);
    EXPECT_FALSE(tipShown());

    receiveFile("s3", file(kLocalUserId, "c.txt", true), 28);
    // A nonzero result keeps the transferring cell, marks it failed with status 2 and stores the
    // result code, 25, as its error.
    layer().raise(&IQorConfUIAPI::OnChatFileSent, QorString("s3"), 25u);
    EXPECT_EQ(cell("s3")->status(), 2);
    EXPECT_EQ(cell("s3")->fileErrorID(), 25);
}

TEST_F(VPChatFileTransferTest, CancellingOnesOwnFileStopsItAndASecondClickResumesIt)
{
    readyWithChat();
    receiveFile("c1", file(kLocalUserId, "a.txt", true), 1);
    // The values after the id are the percentage, the bytes so far and the speed. They are set to
    // nonzero figures first, so that the reset by the cancel can be seen.
    layer().raise(&IQorConfUIAPI::OnChatFileProgress, QorString("c1"), 40u, 400u, 8000u);
    ASSERT_EQ(cell("c1")->ratio(), 40u);
    ASSERT_EQ(cell("c1")->receivedSize(), 400u);
    ASSERT_EQ(cell("c1")->speed(), 8000u);

    clickAction("c1", true);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::CancelChatFileTransfer), 1u);
    EXPECT_EQ(cell("c1")->status(), 9);
    EXPECT_EQ(cell("c1")->ratio(), 0u);
    EXPECT_EQ(cell("c1")->receivedSize(), 0u);
    EXPECT_EQ(cell("c1")->speed(), 0u);

    // The same action now resumes, because its meaning follows the cell's status: 0 cancels and 9
    // resumes.
    clickAction("c1", true);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::ResumeChatFileTransfer), 1u);
    EXPECT_EQ(cell("c1")->status(), 0);

    layer().raise(&IQorConfUIAPI::OnChatFileProgress, QorString("nobody"), 1u, 1u, 1u);
    EXPECT_EQ(cell("c1")->ratio(), 0u) << "an unknown id changes no cell";
}

TEST_F(VPChatFileTransferTest, AFinishedOrFailedDownloadTakesThePathOfTheRecord)
{
    struct Case {
        int32_t state;
        int status;
    };
    const Case cases[] = { { 11, 6 }, { 13, 5 }, { 12, 8 } };
    readyWithChat();
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        const std::string id = "f" + std::to_string(++n);
        receiveFile(id, file(kAnn, "a.txt", false));
        // The record is changed in place and the event carries just the id, so the cell can get
        // the new state and path only by reading the record again.
        auto& item = confApp().chat().message(id)->contents();
        item.transfer = QorChatFileTransferInfo_s { .state = c.state };
        item.localFilePath = QorString((downloads / "a.txt").c_str());
        layer().raise(&IQorConfUIAPI::OnChatFileStateChanged, QorString(id.c_str()));
        EXPECT_EQ(cell(id)->status(), c.status);
        // State 12 puts the file back on offer, status 8, where no local path is expected of the
        // cell. States 11 and 13 must show the path from the record.
        if (c.status != 8) {
            EXPECT_EQ(cell(id)->filePath(), (downloads / "a.txt").string());
        }
    }
}

TEST_F(VPChatFileTransferTest, OpeningADownloadedFileThatIsGoneMarksItMissingAndOpensNothing)
{
    readyWithChat();
    const fs::path there = downloads / "a.txt";
    std::ofstream(there) << "x";
    // State 13 with the downloaded flag gives a finished file, status 5, whose first action opens
    // it and whose second shows it in its folder.
    receiveFile("o1", file(kAnn, "a.txt", false), 13, true, there.string());
    ASSERT_EQ(cell("o1")->status(), 5);
    clickAction("o1", true);
    clickAction("o1", false);
    EXPECT_EQ(opened, (std::vector<ui::OpenRequest> { { ui::OpenRequest::Kind::File, there.string() },
                                                       { ui::OpenRequest::Kind::Reveal, there.string() } }));
    opened.clear();
    fs::remove(there);
    // The file's presence is checked at the click and not remembered from before. The cell gets
    // error 100 and the opener is never asked.
    clickAction("o1", true);
    EXPECT_EQ(cell("o1")->fileErrorID(), 100);
    EXPECT_TRUE(opened.empty());
}

TEST_F(VPChatFileTransferTest, AFileMessageHasItsOwnHeaderAndATextAfterItFollowsUnderIt)
{
    readyWithChat();
    receive("t1", text(kAnn, "Ann", "hello"));
    receiveFile("t2", file(kAnn, "a.txt", false));
    EXPECT_EQ(headers(), 3u) << "the text's header, the file's header and its line";
    // The 5 is "hello" alone; neither the file's name nor its line adds to it. This is read before
    // the next text arrives, which would raise it.
    EXPECT_EQ(controller->totleLength(), 5) << "the file leaves the text count";
    auto after = text(kAnn, "Ann", "more");
    after.sendTime += 100;
    receive("t3", after);
    // A new header would make 4. The later text from the same sender goes under the file message's
    // header even though its time has moved on.
    EXPECT_EQ(headers(), 3u);
}

} // namespace
} // namespace confui::test
