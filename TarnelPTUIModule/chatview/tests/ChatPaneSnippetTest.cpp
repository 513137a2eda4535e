#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMChatPaneControls.h"
#include "VCommonUI/VMPTCodeSnippetCells.h"
#include "base/NotificationCenter.h"
#include "base/UserDefaults.h"
#include "business/FileContentMgr.h"
#include "business/IVelaMessenger.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatview/tests/ChatPaneDesktopTestSupport.h"
#include "chatview/transfers/TransferSupport.h"
#include "core/PTManagers.h"
#include "core/VMPTUIMgr.h"
#include "core/VPLoader.h"
#include "emoji/VMCodeEditMgr.h"
#include "emoji/VMCodeSnippetUploadDownloadMgr.h"
#include "emoji/VMDownloadMgr.h"
#include "messaging/VMChatMgr.h"
#include "sim/SimFileContentMgr.h"
#include "sim/SimPTApp.h"
#include "ui/AttributedString.h"
#include "ui/RTF.h"
#include "ptui/test/CodeSnippetAddOn.h"

namespace ptui::test {
namespace {

namespace fs = std::filesystem;


// The code editor window: what it was asked to open ("new <session>", "edit <session> <message>").
class RecordingCodeEditor final : public VMCodeEditorWnd {
public:
    // The string keeps whether a parent window was passed and whether a reset was asked for, so
    // one comparison covers all three arguments: a window, session "s" and reset true give "new s
    // reset".
    void showWindowOnAboveWindow(const ui::WindowRef& parent, const std::string& sessionID, bool reset) override
    {
        opened.push_back(std::string(parent ? "new " : "new (no window) ") + sessionID + (reset ? " reset" : ""));
    }
    void showEditWindowOnAboveWindow(const ui::WindowRef&, const std::string& sessionID,
                                     const std::string& messageID) override
    {
        opened.push_back(std::string("edit ").append(sessionID).append(" ").append(messageID));
    }
    std::vector<std::string> opened;
};

class RecordingCodeEditManager final : public VMCodeEditMgr {
public:
    // Hands out the same editor on every request, so whatever the pane opens during a test ends up
    // in one `opened` list.
    std::shared_ptr<VMCodeEditorWnd> codeEditorWindow() override { return editor; }
    void closeCodeEditorWindow() override { ++closes; }
    std::shared_ptr<RecordingCodeEditor> editor { std::make_shared<RecordingCodeEditor>() };
    int closes { 0 };
};

// The snippet transfer manager: the messages whose files are on disk (all of
// them the files given), the downloads it was asked to start (all start).
class RecordingSnippetFiles final : public VMCodeSnippetUploadDownloadMgr {
public:
    // The session is ignored and each ready message gets the same dictionary. A message that is
    // not in `ready` gets nullopt even while `files` is set.
    std::optional<base::Dictionary> getCodeSnippetFileDict(const std::string&, const std::string& messageID) override
    {
        return ready.count(messageID) ? files : std::nullopt;
    }
    bool isCodeSnippetFilesReady(const std::string&, const std::string& messageID) override
    {
        return ready.count(messageID) != 0;
    }
    // Returning true tells the caller that a download has started, but nothing ever finishes by
    // itself: a test has to post the completion.
    bool downloadCodeSnippetZipFile(const std::string&, const std::string& messageID) override
    {
        downloads.push_back(messageID);
        return true;
    }
    std::set<std::string> ready;
    std::optional<base::Dictionary> files;
    std::vector<std::string> downloads;
};

// The chat with Bob whose pane shows; the editor and the snippet transfers
// are recording stand-ins; the setting starts off.
class ChatPaneSnippetTest : public ChatPaneClicksTest {
protected:
    void SetUp() override
    {
        // The base goes first because the temporary folder used below comes from it.
        ChatPaneClicksTest::SetUp();
        VMCodeEditMgr::setSharedInstanceForTesting(editors);
        VMCodeSnippetUploadDownloadMgr::setSharedInstanceForTesting(snippets);
        // The standard defaults are not owned by the fixture, so the value is written here instead
        // of relying on what they happen to hold.
        base::UserDefaults::standardUserDefaults()->setBool(false, VMChatViewController::kShowCodeSnippetSetting);
        // The RTF file is really written, since a snippet cell is built from its contents. The
        // code file path below is just a string, with no file behind it.
        const fs::path rtf = tempDir() / "code.rtf";
        std::ofstream(rtf, std::ios::binary) << ui::RtfWriter::write(ui::AttributedString("print(1)"));
        snippets->files = base::Dictionary { { "RTFFilePath", rtf.string() }, { "CodeFilePath", "/code.py" },
                                             { "CodeFileName", "code.py" }, { "CodeType", "Python" },
                                             { "TotalLine", int64_t(12) } };
    }
    void TearDown() override
    {
        ptui::test::placeCodeSnippetAddOn(false);
        VMCodeEditMgr::setSharedInstanceForTesting(nullptr);
        VMCodeSnippetUploadDownloadMgr::setSharedInstanceForTesting(nullptr);
        ChatPaneClicksTest::TearDown();
    }

    // The messenger's options that let the editor be used (or not).
    void enableEditor(bool enabled)
    {
        // Only this answer follows `enabled`. The two other options stay at 1, so the first one
        // alone decides whether the editor can be used.
        messenger().setAnswer(&IVelaMessenger::GetCodeSnippetOption, enabled ? 1 : 0);
        messenger().setAnswer(&IVelaMessenger::GetChatOption, 1);
        ptApp().fileContentMgr().setAnswer(&FileContentMgr::GetContentsOption, 1);
    }
    static void installAddon(bool installed)
    {
        ptui::test::placeCodeSnippetAddOn(installed);
    }
    static void setShowSetting(bool on)
    {
        // The value has to be stored before the post: the notification carries no value, so a
        // listener that reads the setting would still find the old one.
        base::UserDefaults::standardUserDefaults()->setBool(on, VMChatViewController::kShowCodeSnippetSetting);
        base::NotificationCenter::defaultCenter()->post(VMChatViewController::kShowCodeSnippetSetting);
    }
    static bool showSetting()
    {
        return base::UserDefaults::standardUserDefaults()->boolForKey(VMChatViewController::kShowCodeSnippetSetting);
    }
    bool buttonShown() { return !pane->codeSnippetButton()->isHidden(); }
    // A snippet message from Bob in the live list.
    MessageRef receiveSnippet(const std::string& id)
    {
        // Type 13 makes the message a snippet. Whether its run starts with a placeholder or a
        // finished snippet cell depends on `snippets->ready` at this moment.
        MessageRef message = simMessage(id, Sim().ofType(13));
        pane->receiveMessage(message, true, false);
        return message;
    }
    // Gives null when the run's cell is of another class, which is how the tests tell a
    // placeholder from a finished snippet.
    template <class Cell>
    std::shared_ptr<Cell> cellIn(VMChatMessagesTextView& in, const std::string& id)
    {
        return chat_transfers::cellOf<Cell>(
            chat_transfers::attachmentOfRun(in, in.findMessageRangeWithMessageID(id)));
    }

    std::shared_ptr<RecordingCodeEditManager> editors { std::make_shared<RecordingCodeEditManager>() };
    std::shared_ptr<RecordingSnippetFiles> snippets { std::make_shared<RecordingSnippetFiles>() };
    // The add-on's download dialog the running client shows; null while none is.
    static VMDownloaderRef addOnDialog()
    {
        auto downloads = ptmanagers::downloadMgr();
        return downloads ? downloads->codeSnippetDownloader() : nullptr;
    }
};

TEST_F(ChatPaneSnippetTest, TheButtonShowsWithTheEditorAndTheSettingAndTurningItOffClosesTheEditor)
{
    struct Case {
        bool editor, setting, shown;
    };
    // The last two rows each switch off one condition, which shows that neither the editor nor the
    // setting is enough alone.
    for (const Case& c : { Case { true, true, true }, Case { true, false, false }, Case { false, true, false } }) {
        SCOPED_TRACE(std::to_string(c.editor) + " " + std::to_string(c.setting));
        enableEditor(c.editor);
        setShowSetting(c.setting);
        EXPECT_EQ(buttonShown(), c.shown);
    }
    enableEditor(true);
    setShowSetting(true);
    // Counted after the setting is on again, because the loop above may already have closed the
    // editor. Only the difference made by the next switch matters.
    const int closes = editors->closes;
    setShowSetting(false);
    EXPECT_FALSE(buttonShown());
    EXPECT_EQ(editors->closes, closes + 1);
}

TEST_F(ChatPaneSnippetTest, WithoutTheAddOnTheButtonAndAnEditFetchItForThisChat)
{
    enableEditor(true);
    auto chats = ptmanagers::chatMgr();
    ASSERT_TRUE(chats);
    // No add-on has been placed, so the click leads to the download dialog and not to the editor.
    // The chat manager notes the session, with an empty message ID because no message is involved.
    pane->codeSnippetButton()->performClick();
    const VMDownloaderRef dialog = addOnDialog();
    ASSERT_TRUE(dialog) << "the add-on's download dialog opens";
    EXPECT_TRUE(dialog->window()->isVisible());
    EXPECT_EQ(chats->downloadCodeSnippetSession(), kSession);
    EXPECT_EQ(chats->downloadCodeSnippetMsgId(), "");

    pane->onCodeSnippetEdit(receiveSnippet("s1"));
    // Comparing the dialog pointers proves that the edit reused the open dialog. Only the
    // remembered message ID moves on, from empty to "s1".
    EXPECT_EQ(addOnDialog(), dialog) << "the open dialog is brought to the front";
    EXPECT_EQ(chats->downloadCodeSnippetMsgId(), "s1");
    // Both requests ended in the download, so the editor was never asked to open and the setting
    // stayed off.
    EXPECT_TRUE(editors->editor->opened.empty());
    EXPECT_FALSE(showSetting());
}

TEST_F(ChatPaneSnippetTest, WithTheAddOnTheEditorOpensAndTheFirstClickTurnsTheButtonOnEverywhere)
{
    enableEditor(true);
    installAddon(true);
    ASSERT_FALSE(buttonShown());
    // The download tip of a snippet does what the button does.
    pane->onCodeSnippetMsgDownloadCellClicked(nullptr);
    EXPECT_TRUE(showSetting());
    EXPECT_TRUE(buttonShown()) << "the setting's notification shows the button";
    pane->onCodeSnippetEdit(receiveSnippet("s1"));
    // The first entry has no "(no window)" part, so the pane passed its window along. The order
    // also shows that the tip opened a new snippet before the edit opened "s1".
    EXPECT_EQ(editors->editor->opened,
              (std::vector<std::string> { "new bob@x reset", std::string("edit bob@x s1") }));
    EXPECT_EQ(addOnDialog(), nullptr);
}

TEST_F(ChatPaneSnippetTest, ACompletionRebuildsTheSnippetOrTakesTheTimeOutRoad)
{
    struct Case {
        const char* name;
        std::optional<int64_t> result;
        bool ready, history, rebuilt;
    };
    const Case cases[] = {
        { "result 0, files ready", 0, true, false, true },
        { "result 0, files ready, history shown", 0, true, true, true },
        { "result 0, a file missing", 0, false, false, false },
        { "result 1", 1, true, false, false },
        { "no result", std::nullopt, true, false, false },
    };
    // Gives the rows the IDs s0 to s4, so a message made ready in one row cannot affect the next.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = std::string("s").append(std::to_string(n++));
        receiveSnippet(id);
        // Returns to the conversation because the second row leaves the history pages showing.
        pane->setShowMessageType(VMChatViewController::kShowConversation);
        if (c.history) {
            history().addMessage(pane->getChatSession()->getMessageByID(id));
            pane->setShowMessageType(VMChatViewController::kShowHistoryPages);
        }
        // The message arrived before its ID was put in `ready`, so each row starts from a
        // placeholder that the completion may replace.
        ASSERT_TRUE(cellIn<VMPTCodeSnippetPlaceholderCell>(list(), id));
        if (c.ready)
            snippets->ready.insert(id);
        base::Dictionary info { { "sessionID", std::string(kSession) }, { "messageID", id } };
        // For nullopt the key is left out altogether, which is a different input from a stored 0
        // and must not count as success.
        if (c.result)
            info.set("result", *c.result);
        base::NotificationCenter::defaultCenter()->post(VMCodeSnippetUploadDownloadMgr::kDownloadCompletionNotification,
                                                        {}, info);

        EXPECT_EQ(bool(cellIn<VMPTCodeSnippetCell>(list(), id)), c.rebuilt);
        if (c.history) {
            EXPECT_TRUE(cellIn<VMPTCodeSnippetCell>(history(), id));
        }
        if (c.rebuilt)
            continue;
        auto placeholder = cellIn<VMPTCodeSnippetPlaceholderCell>(list(), id);
        ASSERT_TRUE(placeholder);
        // Result 0 is not enough by itself: with a file missing the placeholder gets status 6, the
        // same as after result 1 or no result.
        EXPECT_EQ(placeholder->fileStatus(), 6);
        // Emptied so that the list below holds just the download started by the click.
        snippets->downloads.clear();
        pressCell(list(), list().findMessageRangeWithMessageID(id).location);
        EXPECT_EQ(snippets->downloads, std::vector<std::string> { id }) << "a click asks again";
    }

    // Another chat's completion changes nothing here.
    receiveSnippet("other");
    VMCodeSnippetUploadDownloadMgr::postDownloadCompletion("someone@x", "other", 1);
    EXPECT_EQ(cellIn<VMPTCodeSnippetPlaceholderCell>(list(), "other")->fileStatus(), 0);
    // The transfer manager's own check reports files it does not find as missing.
    snippets->checkCodeSnippetMsgFiles(kSession, "other");
    EXPECT_EQ(cellIn<VMPTCodeSnippetPlaceholderCell>(list(), "other")->fileStatus(), 6);
}

TEST_F(ChatPaneSnippetTest, OnceTheAddOnIsInstalledEverySnippetDropsItsDownloadTip)
{
    enableEditor(true);
    for (const char* id : { "s1", "s2" }) {
        // Marked ready before the message arrives, so the run gets its finished snippet cell at
        // once, with the download tip because the add-on is not there yet.
        snippets->ready.insert(id);
        receiveSnippet(id);
        ASSERT_TRUE(cellIn<VMPTCodeSnippetCell>(list(), id)->needShowDownloadUI());
    }
    installAddon(true);
    pane->refreshAllCodeSnippetMsg();
    EXPECT_TRUE(cellIn<VMPTCodeSnippetCell>(list(), "s1")->needShowDownloadUI()) << "bit 8 not set: nothing";

    enableEditor(false);
    pane->setIChatViewFlag(VMChatViewController::kRefreshCodeSnippetsFlag);
    pane->refreshAllCodeSnippetMsg();
    // The request is used up even though the editor is off and no cell changed, so the flag must
    // be set again before the next attempt.
    EXPECT_EQ(pane->iChatViewFlag(), 0u);
    EXPECT_TRUE(cellIn<VMPTCodeSnippetCell>(list(), "s1")->needShowDownloadUI()) << "editor off: nothing";

    enableEditor(true);
    // The second flag is there to show that the refresh clears its own bit and leaves the other
    // one standing.
    pane->setIChatViewFlag(VMChatViewController::kRefreshCodeSnippetsFlag | VMChatViewController::kReloadContentsFlag);
    pane->refreshAllCodeSnippetMsg();
    EXPECT_EQ(pane->iChatViewFlag(), VMChatViewController::kReloadContentsFlag);
    for (const char* id : { "s1", "s2" })
        EXPECT_FALSE(cellIn<VMPTCodeSnippetCell>(list(), id)->needShowDownloadUI()) << id;
}

} // namespace
} // namespace ptui::test
