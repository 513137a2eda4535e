// Clicks on a file cell of the chat pane's lists: the first action cancels,
// resumes, downloads or shows the file by its transfer state, the next one
// shares it, the body opens or downloads it; both lists' cells of the message
// change together. Downloads land in the Downloads folder under a free name.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMPTFileCells.h"
#include "base/StandardPaths.h"
#include "base/Value.h"
#include "business/IVelaMessenger.h"
#include "chatlists/VMChatFileItem.h"
#include "chatlists/VMFileSharingWindowController.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatMessagesTextViewDelegate.h"
#include "chatview/VMChatViewController.h"
#include "chatview/tests/ChatPaneReceiveTestSupport.h"
#include "sim/SimFileContentMgr.h"
#include "sim/SimMessage.h"
#include "ui/Event.h"
#include "ui/MenuItem.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace ptui::test {
namespace {

namespace fs = std::filesystem;

// The shared file-sharing window (not built yet): what it is told, in order.
class RecordingSharingWindow final : public VMFileSharingWindowController {
public:
    void reset() override { calls.push_back("reset"); }
    void setFile(const std::shared_ptr<VMChatFileItem>& file) override
    {
        // Only whether a file was handed over is logged, so kOpens can be compared without
        // describing the file itself.
        calls.push_back(file ? "setFile" : "setFile nil");
    }
    // std::to_string takes the bool as an int, so true is logged as "forward 1", the spelling
    // kOpens uses.
    void setForwardFileMessage(bool forward) override { calls.push_back("forward " + std::to_string(forward)); }
    void setMessageID(const std::optional<std::string>& id) override
    {
        calls.push_back("messageID " + id.value_or("nil"));
    }
    void setSessionID(const std::optional<std::string>& id) override
    {
        calls.push_back("sessionID " + id.value_or("nil"));
    }
    void showWindow(const base::Object* /*sender*/) override { calls.push_back("show"); }

    std::vector<std::string> calls;
};

// click() turns First and Next into the cell's own action rectangles. Body is a fixed spot near
// the cell's origin, which the body cases need to lie outside both.
enum class Region { First, Next, Body };

// What the share window hears when the pane opens it for "f1".
const std::vector<std::string> kOpens { "reset", "setFile", "forward 1", "messageID g-f1", "sessionID bob@x", "show" };

// A file Bob sent ("f1", its GUID "g-f1", named "a.txt"), shown in the live
// list and in the history pages, which the pane shows. The messenger answers
// every transfer request YES unless a test says otherwise; files the
// workspace is asked to open or show are recorded, not opened.
class ChatPaneFileCellsTest : public ChatPaneMessagesTest {
protected:
    void SetUp() override
    {
        ChatPaneMessagesTest::SetUp();
        // click() converts list points to window coordinates and stamps its event with the host
        // window's number, so the pane's view has to sit inside that window before a test clicks.
        host->window()->contentView()->addSubview(pane->view());
        // The workspace is shared and the lambda holds a bare this, so TearDown must replace the
        // opener before the fixture is destroyed.
        ui::Workspace::sharedWorkspace()->setOpener([this](const ui::OpenRequest& request) {
            opened.push_back(request);
            return true;
        });
        VMFileSharingWindowController::setDefaultWindowController(sharing);
        answerTransfers(true);
        simMessage("f1", Sim().ofType(10).withGuid("g-f1"));
        lastSimMessage->setFileInfo(1234, QorString("a.txt"));
        MessageRef message = pane->getChatSession()->getMessageByID("f1");
        pane->receiveMessage(message, true, false);
        pane->historyTextView()->addMessage(message);
        // Type 1 puts the history in view; redrawn() depends on this because it looks at the
        // history list alone.
        pane->setShowMessageType(1);
        // cellIn() dereferences the lookup without checking it, so a missing cell has to stop the
        // test here; a fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(live().findCellWithMessageID("f1"));
        ASSERT_TRUE(history().findCellWithMessageID("f1"));
    }
    void TearDown() override
    {
        // Both shared hooks are taken back before the base class tears down, so that a later test
        // does not reach this fixture's recorder or lambda.
        VMFileSharingWindowController::setDefaultWindowController(nullptr);
        ui::Workspace::sharedWorkspace()->setOpener({});
        ChatPaneMessagesTest::TearDown();
    }

    VMChatMessagesTextView& live() { return *pane->textView(); }
    VMChatMessagesTextView& history() { return *pane->historyTextView(); }
    VMPTSendFileCell& cellIn(VMChatMessagesTextView& list) { return *list.findCellWithMessageID("f1"); }

    void answerTransfers(bool answer)
    {
        messenger().setAnswer(&IVelaMessenger::DownloadMessageFile, answer);
        messenger().setAnswer(&IVelaMessenger::CancelTransfer, answer);
        messenger().setAnswer(&IVelaMessenger::ResumeTransfer, answer);
    }
    // Both cells in that state, showing some progress and an error.
    void setState(int status)
    {
        // None of the progress values is zero, so a test can tell a field the click reset from one
        // it left alone: received going from 70 to 0 is a reset, while speed still at 7 was not
        // touched.
        for (auto* list : { &live(), &history() }) {
            VMPTSendFileCell& cell = cellIn(*list);
            cell.setStatus(status);
            cell.setSpeed(7);
            cell.setReceivedSize(70);
            cell.setRatio(10);
            cell.setFileErrorID(24);
            cell.setFileName("a.txt");
        }
    }
    // A click in that region of the list's cell, the mouse moved there first;
    // the lists' pending redraws are cleared just before the click.
    void click(VMChatMessagesTextView& list, Region region)
    {
        const auto cell = list.findCellWithMessageID("f1");
        // The cell's rectangle is found from the position of its message in the list's text. The
        // action rectangles are relative to the cell, which is why both origins are added below.
        const ui::Rect frame = list.rectForCharacterIndex(list.findMessageRangeWithMessageID("f1").location);
        const ui::Rect area = region == Region::First ? cell->firstActionRect()
                              : region == Region::Next ? cell->nextActionRect()
                                                       : ui::Rect(4, 4, 8, 8);
        // The aim is the middle of the area. For Body, with the area (4, 4, 8, 8), that is 8
        // points in from the cell's origin on both axes.
        const ui::Point inList { frame.origin.x + area.origin.x + area.size.width / 2,
                                 frame.origin.y + area.origin.y + area.size.height / 2 };
        // onSendFileCellClicked receives no mouse position, so the region has to be settled by
        // this move; without it the click would act on wherever the mouse was last.
        list.mouseMoved(*ui::Event::mouseEvent(ui::EventType::MouseMoved, list.convertPointToView(inList, nullptr),
                                               host->window()->windowNumber()));
        // Clearing comes after the mouse move, which may itself ask for a redraw; what
        // needsDisplay reports afterwards then comes from the click.
        live().setNeedsDisplay(false);
        history().setNeedsDisplay(false);
        pane->onSendFileCellClicked(list, cell, frame);
    }
    // Valid while the history is the shown list, as SetUp leaves it; a test that switches lists
    // has to ask the shown one itself.
    bool redrawn() { return history().needsDisplay(); }
    size_t count(bool (IVelaMessenger::*operation)(const QorString&, const QorString&))
    {
        return calls().count(operation);
    }
    size_t downloads() { return calls().count(&IVelaMessenger::DownloadMessageFile); }
    std::string lastDownloadPath() { return calls().last(&IVelaMessenger::DownloadMessageFile).arg<2>().GetString(); }
    fs::path downloadsFolder() { return homeFolder() / "Downloads"; }
    void putInDownloads(const std::string& name)
    {
        fs::create_directories(downloadsFolder());
        std::ofstream(downloadsFolder() / name) << "x";
    }
    fs::path writeFile(const std::string& name)
    {
        fs::create_directories(tempDir() / "files");
        std::ofstream(tempDir() / "files" / name) << "x";
        return tempDir() / "files" / name;
    }

    std::vector<ui::OpenRequest> opened;
    std::shared_ptr<RecordingSharingWindow> sharing = std::make_shared<RecordingSharingWindow>();
};

TEST_F(ChatPaneFileCellsTest, TheFirstActionFollowsTheTransferStateOnTheCellAndItsTwin)
{
    using Op = bool (IVelaMessenger::*)(const QorString&, const QorString&);
    struct Case {
        int status;
        bool answer;
        Op asked; // null: a download, or nothing asked
        bool downloads;
        int after;
        uint64_t speed, received, ratio;
        int64_t error;
    };
    // A granted cancel or download zeroes speed, received and ratio but keeps error 24: status 4
    // goes to 8 with 0, 0, 0, 24. A granted resume goes to status 0, clears received and the
    // error, and leaves speed 7 and ratio 10. A refusal, or a state with nothing to ask (1 and 7),
    // leaves the cell's values as they were.
    const Case cases[] = {
        { 0, true, &IVelaMessenger::CancelTransfer, false, 9, 0, 0, 0, 24 },
        { 4, true, &IVelaMessenger::CancelTransfer, false, 8, 0, 0, 0, 24 },
        { 4, false, &IVelaMessenger::CancelTransfer, false, 4, 7, 70, 10, 24 },
        { 2, true, &IVelaMessenger::ResumeTransfer, false, 0, 7, 0, 10, 0 },
        { 9, true, &IVelaMessenger::ResumeTransfer, false, 0, 7, 0, 10, 0 },
        { 9, false, &IVelaMessenger::ResumeTransfer, false, 9, 7, 70, 10, 24 },
        { 8, true, nullptr, true, 4, 0, 0, 0, 24 },
        { 6, true, nullptr, true, 4, 0, 0, 0, 24 },
        { 6, false, nullptr, true, 6, 7, 70, 10, 24 },
        { 1, true, nullptr, false, 1, 7, 70, 10, 24 },
        { 7, true, nullptr, false, 7, 7, 70, 10, 24 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("status " + std::to_string(c.status) + (c.answer ? " YES" : " NO"));
        answerTransfers(c.answer);
        setState(c.status);
        // The call log keeps growing across the cases, so the counts taken before the click are
        // the baseline for the differences checked below.
        const size_t cancels = count(&IVelaMessenger::CancelTransfer);
        const size_t resumes = count(&IVelaMessenger::ResumeTransfer);
        const size_t downloaded = downloads();
        click(live(), Region::First);
        EXPECT_EQ(count(&IVelaMessenger::CancelTransfer) - cancels, size_t(c.asked == &IVelaMessenger::CancelTransfer));
        EXPECT_EQ(count(&IVelaMessenger::ResumeTransfer) - resumes, size_t(c.asked == &IVelaMessenger::ResumeTransfer));
        EXPECT_EQ(downloads() - downloaded, c.downloads ? 1u : 0u);
        for (auto* list : { &live(), &history() }) {
            const VMPTSendFileCell& cell = cellIn(*list);
            SCOPED_TRACE(list == &live() ? "clicked cell" : "its twin");
            EXPECT_EQ(cell.status(), c.after);
            EXPECT_EQ(cell.speed(), c.speed);
            EXPECT_EQ(cell.receivedSize(), c.received);
            EXPECT_EQ(cell.ratio(), c.ratio);
            EXPECT_EQ(cell.fileErrorID(), c.error);
        }
        EXPECT_TRUE(redrawn()) << "the shown list is redrawn in every case";
    }
    EXPECT_EQ(calls().last(&IVelaMessenger::CancelTransfer).arg<0>(), QorString(kSession));
    EXPECT_EQ(calls().last(&IVelaMessenger::CancelTransfer).arg<1>(), QorString("f1"));
}

TEST_F(ChatPaneFileCellsTest, TheTwinIsTheOtherListsCellOnlyWhileTheHistoryIsShown)
{
    struct Case {
        const char* what;
        uint64_t shown;
        bool clickInHistory;
        bool twinChanges;
    };
    // Type 2 counts as showing the history just as type 1 does. With type 0 the live list is in
    // view, and the history's cell is left at 4.
    const Case cases[] = {
        { "a click in the history pages", 1, true, true },
        { "a click in the live list while the history is shown", 2, false, true },
        { "a click in the live list while it is shown", 0, false, false },
    };
    for (const auto& c : cases) {
        pane->setShowMessageType(c.shown);
        // State 4 with the default YES makes the first action a cancel, so a cell that took part
        // ends at 8 and one that did not stays at 4.
        setState(4);
        VMChatMessagesTextView& clicked = c.clickInHistory ? history() : live();
        VMChatMessagesTextView& other = c.clickInHistory ? live() : history();
        click(clicked, Region::First);
        EXPECT_EQ(cellIn(clicked).status(), 8) << c.what;
        EXPECT_EQ(cellIn(other).status(), c.twinChanges ? 8 : 4) << c.what;
        EXPECT_EQ((c.shown ? history() : live()).needsDisplay(), true) << c.what << ": the shown list is redrawn";
    }
}

TEST_F(ChatPaneFileCellsTest, AFileOnDiskIsShownOrOpenedAndAMissingOneIsMarkedOnBothCells)
{
    const fs::path there = writeFile("there.txt");
    using Kind = ui::OpenRequest::Kind;
    struct Case {
        const char* what;
        int status;
        Region region;
        bool onDisk;
        std::vector<ui::OpenRequest> opened;
        bool downloads;
        int64_t error;
        bool redrawn;
    };
    // Error 24 is the value setState() put there, so it means untouched, while 100 marks the
    // missing file. The first action on a vanished file downloads it again; a body click on one
    // downloads nothing and sets 100 on both cells. The body clicks here cause no redraw, the
    // first and next actions do.
    const Case cases[] = {
        { "first action, downloaded", 5, Region::First, true, { { Kind::Reveal, there.string() } }, false, 24, true },
        { "first action, downloaded but gone", 5, Region::First, false, {}, true, 24, true },
        { "body, downloaded", 5, Region::Body, true, { { Kind::File, there.string() } }, false, 24, false },
        { "body, upload stopped", 9, Region::Body, true, { { Kind::File, there.string() } }, false, 24, false },
        { "body, downloaded but gone", 5, Region::Body, false, {}, false, 100, false },
        { "body, upload stopped and gone", 9, Region::Body, false, {}, false, 100, false },
        { "body, uploading", 0, Region::Body, true, {}, false, 24, false },
        { "next action, uploading", 0, Region::Next, true, {}, false, 24, true },
    };
    for (const auto& c : cases) {
        setState(c.status);
        for (auto* list : { &live(), &history() })
            cellIn(*list).setFilePath(c.onDisk ? there.string() : (tempDir() / "gone.txt").string());
        opened.clear();
        const size_t downloaded = downloads();
        click(live(), c.region);
        EXPECT_EQ(opened, c.opened) << c.what;
        EXPECT_EQ(downloads() - downloaded, c.downloads ? 1u : 0u) << c.what;
        EXPECT_EQ(cellIn(live()).fileErrorID(), c.error) << c.what;
        EXPECT_EQ(cellIn(history()).fileErrorID(), c.error) << c.what << ": the twin";
        EXPECT_EQ(redrawn(), c.redrawn) << c.what;
    }
    EXPECT_TRUE(sharing->calls.empty());
}

TEST_F(ChatPaneFileCellsTest, ABodyClickOnAFileNotDownloadedStartsItsDownloadOnlyOnYes)
{
    for (bool answer : { false, true }) {
        SCOPED_TRACE(answer ? "YES" : "NO");
        answerTransfers(answer);
        setState(8);
        click(live(), Region::Body);
        // The request is logged for NO as well, so its path can be checked under both answers; the
        // answer decides whether the cells change.
        EXPECT_EQ(lastDownloadPath(), (downloadsFolder() / "a.txt").string());
        const VMPTSendFileCell& cell = cellIn(live());
        // On YES the cell goes from 8 to 4 and its old error from 24 to 0. The download started by
        // the first action, tested above, leaves 24 in place.
        EXPECT_EQ(cell.status(), answer ? 4 : 8);
        EXPECT_EQ(cell.fileErrorID(), answer ? 0 : 24);
        EXPECT_EQ(cell.receivedSize(), answer ? 0u : 70u);
        EXPECT_EQ(cellIn(history()).status(), answer ? 4 : 8) << "the twin";
        // A refused body click causes no redraw, unlike a refused first action.
        EXPECT_EQ(redrawn(), answer);
    }
}

TEST_F(ChatPaneFileCellsTest, DownloadsTakeAFreeNameInTheDownloadsFolderThatTheCellsShow)
{
    struct Case {
        const char* what;
        std::vector<std::string> present;
        std::optional<std::string> name;
        std::optional<std::string> path;
        std::string saved; // empty: no path, the messenger chooses
        std::string shown;
    };
    // The counter goes before the last extension and rises until the name is free: with a.txt and
    // a(1).txt present the result is a(2).txt. Folder parts and leading dots are dropped, so
    // "../x.txt" becomes x.txt. When nothing is left, as with "..", the requested path is empty
    // and the cell keeps its name.
    const Case cases[] = {
        { "a free name", {}, "a.txt", std::nullopt, "a.txt", "a.txt" },
        { "taken once", { "a.txt" }, "a.txt", std::nullopt, "a(1).txt", "a(1).txt" },
        { "taken twice", { "a.txt", "a(1).txt" }, "a.txt", std::nullopt, "a(2).txt", "a(2).txt" },
        { "no extension", { "README" }, "README", std::nullopt, "README(1)", "README(1)" },
        { "the last extension only", { "t.tar.gz" }, "t.tar.gz", std::nullopt, "t.tar(1).gz", "t.tar(1).gz" },
        { "a path out of the folder", {}, "../x.txt", std::nullopt, "x.txt", "x.txt" },
        { "a deep path", {}, "/etc/cron.d/job", std::nullopt, "job", "job" },
        { "a hidden file", {}, "..bashrc", std::nullopt, "bashrc", "bashrc" },
        { "no name: the path's last part", {}, std::nullopt, "/tmp/in/b.pdf", "b.pdf", "b.pdf" },
        { "nothing left of the name", {}, "..", std::nullopt, "", ".." },
        { "a name ending in a slash", {}, "dir/", std::nullopt, "", "dir/" },
    };
    for (const auto& c : cases) {
        // Emptying the folder makes the case's own list the sole cause of a name clash; a leftover
        // a.txt would turn the first expectation into a(1).txt.
        fs::remove_all(downloadsFolder());
        for (const auto& name : c.present)
            putInDownloads(name);
        // setState() writes "a.txt" as the name, so it has to run before the case's own name and
        // path are set.
        setState(8);
        for (auto* list : { &live(), &history() }) {
            cellIn(*list).setFileName(c.name);
            cellIn(*list).setFilePath(c.path);
        }
        click(live(), Region::First);
        // The empty case is kept apart because joining an empty name to the folder yields the
        // folder's path with a trailing separator, not an empty string.
        const std::string saved = c.saved.empty() ? std::string() : (downloadsFolder() / c.saved).string();
        EXPECT_EQ(lastDownloadPath(), saved) << c.what;
        EXPECT_EQ(cellIn(live()).fileName().value_or(""), c.shown) << c.what;
        EXPECT_EQ(cellIn(history()).fileName().value_or(""), c.shown) << c.what << ": the twin";
        EXPECT_EQ(cellIn(live()).status(), 4) << c.what;
    }
    // "../x.txt" joined unchanged would have pointed here, beside the Downloads folder.
    EXPECT_FALSE(fs::exists(downloadsFolder().parent_path() / "x.txt"));
}

TEST_F(ChatPaneFileCellsTest, DownloadsGoWhereTheUserFoldersFileSays)
{
    const fs::path elsewhere = tempDir() / "incoming";
    // An ofstream does not create folders, so the configuration folder must exist before the file
    // is written.
    fs::create_directories(base::StandardPaths::configHome());
    std::ofstream(base::StandardPaths::configHome() / "user-dirs.dirs")
        << "XDG_DOWNLOAD_DIR=\"" << elsewhere.string() << "\"\n";
    setState(8);
    click(live(), Region::First);
    EXPECT_EQ(lastDownloadPath(), (elsewhere / "a.txt").string());
}

TEST_F(ChatPaneFileCellsTest, TheShareActionOpensTheShareWindowUnlessEncryptionIsForced)
{
    setState(5);
    click(live(), Region::Next);
    EXPECT_TRUE(sharing->calls.empty()) << "no file record: no window";
    EXPECT_TRUE(redrawn()) << "no file record: only a redraw";

    // The record carries the GUID that SetUp gave the message, "g-f1", and it is this GUID, not
    // "f1", that the share window is told as the message ID.
    ptApp().fileContentMgr().addFile("web-f1", kSession, "g-f1");
    struct Case {
        const char* what;
        int status;
        int32_t e2eOption;
        std::vector<std::string> window;
        bool redrawn;
    };
    // Option 2 stops sharing without even a redraw, while 0 and 1 let it through. Status 4 also
    // opens nothing but does redraw, so the two refusals can be told apart.
    const Case cases[] = {
        { "downloaded", 5, 0, kOpens, true },
        { "not downloaded", 8, 1, kOpens, true },
        { "encryption forced", 5, 2, {}, false },
        { "downloading", 4, 0, {}, true },
    };
    for (const auto& c : cases) {
        sharing->calls.clear();
        messenger().setAnswer(&IVelaMessenger::GetMyE2EOption, c.e2eOption);
        setState(c.status);
        click(live(), Region::Next);
        EXPECT_EQ(sharing->calls, c.window) << c.what;
        EXPECT_EQ(redrawn(), c.redrawn) << c.what;
        EXPECT_EQ(cellIn(live()).status(), c.status) << c.what;
    }
}

TEST_F(ChatPaneFileCellsTest, TheMenuAndTheListsShareButtonShareTheFileOfTheirList)
{
    ptApp().fileContentMgr().addFile("web-f1", kSession, "g-f1");
    // The two lists select different IDs, so the result shows which list the menu item led to:
    // "f1" opens the window, "nope" does not.
    history().setSelectedFileMessageID("f1");
    live().setSelectedFileMessageID("nope");
    struct Case {
        const char* what;
        std::optional<bool> liveList;
        std::vector<std::string> window;
    };
    const Case cases[] = {
        { "the history list's file", false, kOpens },
        { "a message the chat does not have", true, {} },
        { "an item that names no list", std::nullopt, {} },
    };
    for (const auto& c : cases) {
        sharing->calls.clear();
        auto item = ui::MenuItem::create("Share");
        // The flag picks the list, true for the live one and false for the history; an item
        // without a flag shares nothing.
        if (c.liveList)
            item->setRepresentedObject(base::Value(*c.liveList));
        pane->onMenuShareWith(*item);
        EXPECT_EQ(sharing->calls, c.window) << c.what;
    }
    sharing->calls.clear();
    live().listDelegate()->shareFileWithMessageID("f1");
    EXPECT_EQ(sharing->calls, kOpens) << "the list's share button asks the pane through its delegate";
    sharing->calls.clear();
    pane->shareFileWithMessageID("");
    EXPECT_TRUE(sharing->calls.empty());
}

} // namespace
} // namespace ptui::test
