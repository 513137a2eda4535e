// The message menu's commands on the chat pane: open, show and save a copy of
// a file, join a call's meeting, delete, revoke, edit answers and unread marks.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMPTMissCallCell.h"
#include "base/Value.h"
#include "business/FileContentMgr.h"
#include "business/ITNPTAppAPI.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaMessage.h"
#include "chatlists/VMChatEditMessageViewController.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatview/tests/ChatPaneDesktopTestSupport.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "business/IPrivateStickerMgr.h"
#include "chatlists/VMChatToolTipWindowCtrl.h"
#include "messaging/VMChatMgr.h"
#include "sim/SimFileContentMgr.h"
#include "sim/SimMessage.h"
#include "ui/Application.h"
#include "ui/AttributedString.h"
#include "ui/MenuItem.h"
#include "ui/SavePanel.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace ptui::test {
namespace {

namespace fs = std::filesystem;

// A chat with Bob whose messages the user sent; the messenger is connected.
// Files the workspace is asked to open or show are recorded, not opened.
class ChatPaneActionsTest : public ChatPaneDesktopTest {
protected:
    // The panel script is static state and the scripts set below capture locals of a test body by
    // reference, so it is emptied here before a later test can run it.
    void TearDown() override
    {
        ui::SavePanel::setScript({});
        ChatPaneDesktopTest::TearDown();
    }

    // The ID must name a message the session already holds as a simulated one, because the result
    // of the cast is dereferenced at once.
    sim::SimMessage& simOf(const std::string& id)
    {
        return *dynamic_cast<sim::SimMessage*>(m_session->GetMessageByID(QorString(id)));
    }
    // The user's message of that type in the live list, its GUID "g-<id>";
    // `more` sets further answers before the list reads it.
    MessageRef mine(const std::string& id, int32_t type, const std::function<void(sim::SimMessage&)>& more = {})
    {
        // The GUID differs from the ID, so a test can tell which of the two a command handed to
        // the messenger.
        simMessage(id, Sim().from(kMe).ofType(type).withGuid("g-" + id));
        if (more)
            more(simOf(id));
        // The adapter is fetched only after `more` has run, so both it and the list are built from
        // the final answers.
        MessageRef message = pane->getChatSession()->getMessageByID(id);
        pane->receiveMessage(message, true, false);
        return message;
    }
    // Selects the first character of the message's run.
    void select(const std::string& id)
    {
        // A failed assertion leaves only this helper, not the calling test, so the ID in the
        // message tells which selection was not made.
        const base::Range run = list().findMessageRangeWithMessageID(id);
        ASSERT_TRUE(run.found()) << id;
        list().setSelectedRange({ run.location, 1 });
    }
    // A message-menu item built for the live list (YES), the history list (NO) or neither.
    static ui::MenuItemRef item(std::optional<bool> live = true)
    {
        // An item without a represented object is a third case beside YES and NO, so nothing is
        // set when `live` is empty.
        auto made = ui::MenuItem::create("item");
        if (live)
            made->setRepresentedObject(base::Value(*live));
        return made;
    }
    fs::path writeFile(const std::string& name, const std::string& bytes)
    {
        // The folder may exist already, and a second call with the same name replaces the file.
        // The stream is a temporary that closes at the end of its statement, so the bytes are
        // written before the path is returned.
        fs::create_directories(tempDir() / "files");
        std::ofstream(tempDir() / "files" / name, std::ios::binary) << bytes;
        return tempDir() / "files" / name;
    }
    // A file that cannot be opened reads as an empty string, so comparing with a text that is not
    // empty also proves that the file exists.
    static std::string contents(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Counts over the whole call log, so a test with several steps compares with an earlier count
    // or allows for the calls before it.
    size_t revokes() { return calls().count(&IVelaChatSession::RevokeMessageByXMPPGuid); }
};

// Each list gets a file of its own, so a command that used the wrong list would record the wrong
// path.
TEST_F(ChatPaneActionsTest, TheMenuItemChoosesTheListWhoseFileIsOpenedOrShown)
{
    const fs::path live = writeFile("live.txt", "l");
    const fs::path history = writeFile("history.txt", "h");
    list().setSelectedFilePath(live.string());
    pane->historyTextView()->setSelectedFilePath(history.string());
    using Kind = ui::OpenRequest::Kind;
    struct Case {
        const char* what;
        std::optional<bool> live;
        std::vector<ui::OpenRequest> expected;
    };
    // Each row lists the requests in the order the two commands are called: open first, then show
    // in its folder. An item that names no list must leave the record empty rather than fall back
    // to the live list.
    const Case cases[] = {
        { "live list", true, { { Kind::File, live.string() }, { Kind::Reveal, live.string() } } },
        { "history list", false, { { Kind::File, history.string() }, { Kind::Reveal, history.string() } } },
        { "an item that names no list", std::nullopt, {} },
    };
    for (const auto& c : cases) {
        // The record grows across cases, so it is emptied before each pair of commands.
        opened.clear();
        pane->onMenuOpenFile(*item(c.live));
        pane->onMenuOpenInFinder(*item(c.live));
        EXPECT_EQ(opened, c.expected) << c.what;
    }
    // The live list still holds the path after the file is removed, so the commands have to look
    // at the disk and not only at the selection.
    fs::remove(live);
    opened.clear();
    pane->onMenuOpenFile(*item());
    pane->onMenuOpenInFinder(*item());
    EXPECT_TRUE(opened.empty()) << "a file gone from the disk is neither opened nor shown";
}

// What each kind of message does when deleted; nothing is asked first.
TEST_F(ChatPaneActionsTest, DeleteWithdrawsRevokesOrDropsByKind)
{
    // The file records are found by message GUID, so these must match the "g-" names that mine()
    // gives. One record has a web ID and the other an empty one, which separates "p1" from "f1" in
    // the table.
    ptApp().fileContentMgr().addFile("web-p1", kSession, "g-p1");
    ptApp().fileContentMgr().addFile("", kSession, "g-f1");
    // Makes a setup step for a given state. The value is captured by copy because the returned
    // function runs long after this call has ended.
    const auto state = [](int32_t value) {
        return [value](sim::SimMessage& m) { m.setAnswer(&IVelaMessage::GetMessageState, value); };
    };
    struct Case {
        const char* id;
        int32_t type;
        std::function<void(sim::SimMessage&)> more;
        bool deletedLocally;
        std::optional<std::string> unshared; // the web file ID withdrawn from the chat
        bool revoked;
    };
    // The rows pair up to show what decides. "t1" is revoked while "x1" and "x2", of the same
    // type, are dropped locally because of their state. "p1", "e1" and "s1" share type 1, yet only
    // the plain picture is unshared; the encrypted one and the sticker are revoked.
    const Case cases[] = {
        { "x1", 0, state(4), true, std::nullopt, false },
        { "x2", 0, state(6), true, std::nullopt, false },
        { "p1", 1, {}, false, "web-p1", false },
        { "f1", 10, {}, false, std::nullopt, false }, // its file record has no web ID
        { "e1", 1, [](sim::SimMessage& m) { m.setAnswer(&IVelaMessage::IsE2EMessage, true); }, false, std::nullopt, true },
        { "t1", 0, {}, false, std::nullopt, true },
        { "s1", 1, [](sim::SimMessage& m) { m.setAnswer(&IVelaMessage::IsStickerMessage, true); }, false, std::nullopt, true },
    };
    for (const auto& c : cases) {
        mine(c.id, c.type, c.more);
        // The counts are taken after the message is in the list and before the command, so each
        // difference holds only what this one deletion caused.
        const size_t deletes = calls().count(&IVelaChatSession::DeleteLocalMessage);
        const size_t unshares = calls().count(&FileContentMgr::UnshareFile);
        const size_t revoked = revokes();
        select(c.id);
        pane->onMenuDelete(*item());
        EXPECT_EQ(calls().count(&IVelaChatSession::DeleteLocalMessage) - deletes, c.deletedLocally ? 1u : 0u) << c.id;
        if (c.deletedLocally) {
            // A local deletion names the message by its ID, while a revocation further down names
            // it by its GUID.
            EXPECT_EQ(std::get<0>(calls().last(&IVelaChatSession::DeleteLocalMessage).arguments), QorString(c.id));
            EXPECT_FALSE(list().findMessageRangeWithMessageID(c.id).found()) << c.id;
            EXPECT_EQ(list().getRecsendCellByID(c.id, false), nullptr) << c.id << ": its resend mark goes too";
            EXPECT_FALSE(pane->allMessageID().contains(c.id)) << c.id;
        } else {
            EXPECT_TRUE(list().findMessageRangeWithMessageID(c.id).found()) << c.id << ": the messenger's events remove it";
        }
        EXPECT_EQ(calls().count(&FileContentMgr::UnshareFile) - unshares, c.unshared ? 1u : 0u) << c.id;
        if (c.unshared) {
            // The file is withdrawn from this session alone, so the list of sessions has exactly
            // one entry.
            EXPECT_EQ(calls().last(&FileContentMgr::UnshareFile).arguments,
                      std::tuple(QorString(*c.unshared), std::vector<QorString> { QorString(kSession) }));
        }
        EXPECT_EQ(revokes() - revoked, c.revoked ? 1u : 0u) << c.id;
        if (c.revoked) {
            EXPECT_EQ(std::get<0>(calls().last(&IVelaChatSession::RevokeMessageByXMPPGuid).arguments),
                      QorString("g-" + std::string(c.id)));
        }
    }
    // "t2" is the same kind of message as "t1", which was revoked above, so the lost connection is
    // the only thing that can hold the command back.
    messenger().setConnected(false);
    mine("t2", 0);
    select("t2");
    const size_t revoked = revokes();
    pane->onMenuDelete(*item());
    EXPECT_EQ(revokes(), revoked) << "nothing while the connection is down";
}

// Tests both edges of the time limit with one message: 120 seconds after sending still counts, 121
// does not.
TEST_F(ChatPaneActionsTest, RevokeOnlyWithinTwoMinutesOfSendingAndOnlyTheUsersOwn)
{
    mine("t1", 0);
    // Bob's message arrives at the same time as the user's and is tried at 120 seconds, when the
    // user's own can still be revoked. Its refusal therefore comes from the sender and not from
    // its age.
    simMessage("b1", Sim().withGuid("g-b1"));
    pane->receiveMessage(pane->getChatSession()->getMessageByID("b1"), true, false);
    advance(120);
    select("b1");
    pane->onMenuRevokeMessage();
    EXPECT_EQ(revokes(), 0u) << "Bob's message is not the user's to revoke";
    select("t1");
    pane->onMenuRevokeMessage();
    ASSERT_EQ(revokes(), 1u) << "120 s after sending";
    EXPECT_EQ(std::get<0>(calls().last(&IVelaChatSession::RevokeMessageByXMPPGuid).arguments), QorString("g-t1"));
    // "t1" is still selected, so one more second is the only change between the accepted and the
    // refused call.
    advance(1);
    pane->onMenuRevokeMessage();
    EXPECT_EQ(revokes(), 1u) << "121 s after sending";
}

// Save as... proposes the file's name without its extension, allows only that
// extension, and copies over what the user chose.
TEST_F(ChatPaneActionsTest, SaveAsProposesTheNameAndKeepsTheExtension)
{
    // `proposed` and `types` are what the panel is offered, and `saved` is the name expected in
    // the chosen folder afterwards.
    struct Case {
        const char* file;
        const char* proposed;
        std::vector<std::string> types;
        const char* saved;
    };
    // "report.pdf" is split into the name "report" and the type "pdf". "Makefile" has no
    // extension, so its name stays whole and the list of allowed types is empty.
    const Case cases[] = {
        { "report.pdf", "report", { "pdf" }, "report.pdf" },
        { "Makefile", "Makefile", {}, "Makefile" },
    };
    const fs::path folder = tempDir() / "chosen";
    fs::create_directories(folder);
    int n = 0;
    for (const auto& c : cases) {
        // Each case needs a message of its own, so the IDs run "f1", "f2".
        const std::string id = "f" + std::to_string(++n);
        const fs::path source = writeFile(c.file, std::string("bytes of ") + c.file);
        mine(id, 10, [&](sim::SimMessage& m) {
            m.setAnswer(&IVelaMessage::GetLocalFilePath, QorString(source.string()));
            m.setAnswer(&IVelaMessage::IsFileUploaded, true);
        });
        select(id);
        std::string name;
        std::vector<std::string> types;
        bool hidden = false;
        // The script stands in for the user: it notes what the panel was offered, picks the folder
        // and confirms. It writes to locals of this round of the loop, and the next round replaces
        // it before its own command runs.
        ui::SavePanel::setScript([&](ui::SavePanel& panel) {
            name = panel.nameFieldStringValue();
            types = panel.allowedFileTypes();
            hidden = panel.isExtensionHidden();
            panel.setDirectoryURL(folder);
            return ui::ModalResponse(ui::ModalResponseCode::OK);
        });
        pane->onMenuSaveAs(*item());
        // The clock is moved twice by zero seconds before anything is checked, because the panel's
        // answer and the copy need not be finished when the command returns. No time passes for
        // the rest of the pane.
        advance(0);
        advance(0);
        EXPECT_EQ(name, c.proposed) << c.file;
        EXPECT_EQ(types, c.types) << c.file;
        EXPECT_TRUE(hidden) << c.file;
        // The source holds text such as "bytes of report.pdf", so a missing or empty copy cannot
        // compare equal.
        EXPECT_EQ(contents(folder / c.saved), contents(source)) << c.file;
    }
}

// A copy that fails keeps the file the user chose to replace.
TEST_F(ChatPaneActionsTest, AFailedSaveAsKeepsTheOldFile)
{
    // The source and the file to be replaced share the name "notes.txt" but lie in different
    // folders and hold different texts, so the final content tells which one survived.
    const fs::path source = writeFile("notes.txt", "new");
    const fs::path kept = tempDir() / "chosen" / "notes.txt";
    fs::create_directories(kept.parent_path());
    std::ofstream(kept) << "the user's old notes";
    mine("f1", 10, [&](sim::SimMessage& m) {
        m.setAnswer(&IVelaMessage::GetLocalFilePath, QorString(source.string()));
        m.setAnswer(&IVelaMessage::IsFileUploaded, true);
    });
    select("f1");
    ui::SavePanel::setScript([&](ui::SavePanel& panel) {
        // Removing the source inside the script places the loss after the command was accepted and
        // before the copy, so the copy itself has to fail.
        fs::remove(source); // the file went away while the panel was open
        panel.setDirectoryURL(kept.parent_path());
        return ui::ModalResponse(ui::ModalResponseCode::OK);
    });
    pane->onMenuSaveAs(*item());
    advance(0);
    advance(0);
    EXPECT_EQ(contents(kept), "the user's old notes");
    // Exactly one entry in the folder means that the failed copy left no partial or temporary file
    // beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(kept.parent_path()), fs::directory_iterator()), 1);
    EXPECT_TRUE(log().contains("Save as: cannot copy"));
}

TEST_F(ChatPaneActionsTest, JoinMeetingHandsTheCallsLinkToTheBusinessLayer)
{
    // The link holds a letter outside ASCII, so the test also shows that it reaches the business
    // layer with its text unchanged.
    const std::string url = "https://d.example/j/987?name=Zo\u00eb";
    for (const std::optional<std::string>& link : { std::optional<std::string>(), std::optional(url) }) {
        auto cell = VMPTMissCallCell::initImageCell(nullptr);
        cell->setUrl(link);
        // The call's cell goes straight into the text storage without a message, so the command
        // has to find the link through the selected attachment.
        list().textStorage()->appendAttributedString(ui::AttributedString::withAttachment(cell->attachment()));
        // The attachment was appended last, so selecting the final character selects its cell.
        list().setSelectedRange({ list().textStorage()->length() - 1, 1 });
        pane->onMenuJoinMeeting(*item());
    }
    ASSERT_EQ(calls().count(&ITNPTAppMeetingAPI::OpenMeetingLink), 1u) << "a call without a link does nothing";
    EXPECT_EQ(std::get<0>(calls().last(&ITNPTAppMeetingAPI::OpenMeetingLink).arguments), QorString(url));
}

// The command works on the list's selected file message and not on the text selection, so the test
// sets that ID directly.
TEST_F(ChatPaneActionsTest, AddToEmojisMakesAStickerOfTheSharedFile)
{
    ptApp().fileContentMgr().addFile("web-p1", kSession, "g-p1");
    ptApp().fileContentMgr().addFile("", kSession, "g-p2");
    mine("p1", 1);
    mine("p2", 1);
    // "p2" has a file record without a web ID and "gone" has no message at all. With "p1" between
    // them, a single call proves that neither of the others made a sticker.
    for (const char* id : { "p2", "p1", "gone" }) {
        list().setSelectedFileMessageID(std::string(id));
        pane->onMenuAdd2Emoji(*item());
    }
    ASSERT_EQ(calls().count(&IPrivateStickerMgr::MakeStickerByMsgWebFileID), 1u) << "only a file on the server becomes a sticker";
    EXPECT_EQ(calls().last(&IPrivateStickerMgr::MakeStickerByMsgWebFileID).arg<0>(), QorString("web-p1"));
    auto tip = VMChatToolTipWindowCtrl::sharedController()->window();
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->parentWindow(), host->window()) << "the tip stands beside the pane's emoji button";
}

TEST_F(ChatPaneActionsTest, MarkUnreadTogglesAndRemembersTheGuids)
{
    mine("t1", 0);
    select("t1");
    // Both session calls are set to succeed, since the pane's own record of GUIDs is checked after
    // each. The answer about the present mark chooses between marking and unmarking.
    m_session->setAnswer(&IVelaChatSession::MarkMessageAsUnread, true);
    m_session->setAnswer(&IVelaChatSession::UnmarkUnreadMessage, true);
    m_session->setAnswer(&IVelaChatSession::IsMessageMarkUnread, false);
    pane->onMenuMarkUnread(*item());
    EXPECT_EQ(std::get<0>(calls().last(&IVelaChatSession::MarkMessageAsUnread).arguments), QorString("g-t1"));
    EXPECT_EQ(pane->newAddedMarkUnreadMsgArray(), std::vector<std::string> { "g-t1" });
    // The simulated session's answer is a fixed one, so it is switched by hand before the second
    // click, which then has to take the GUID out again.
    m_session->setAnswer(&IVelaChatSession::IsMessageMarkUnread, true);
    pane->onMenuMarkUnread(*item());
    EXPECT_EQ(std::get<0>(calls().last(&IVelaChatSession::UnmarkUnreadMessage).arguments), QorString("g-t1"));
    EXPECT_TRUE(pane->newAddedMarkUnreadMsgArray().empty());
}

// The two halves keep apart the two things the command clears: first unread messages without
// marks, then marks without unread messages.
TEST_F(ChatPaneActionsTest, MarkAllReadClearsTheCountAndEveryMark)
{
    const auto cleaned = [this] { return calls().count(&IVelaChatSession::CleanUnreadMessageCount); };
    m_session->setAnswer(&IVelaChatSession::GetUnreadMessageCount, 3u);
    m_session->setAnswer(&IVelaChatSession::UnmarkUnreadMessage, true);
    // The count of clearing calls is compared with the one just before the command, because
    // opening the pane may have made such calls too.
    size_t before = cleaned();
    pane->onMenuMarkAllRead(*item());
    EXPECT_EQ(cleaned() - before, 1u);
    EXPECT_EQ(calls().count(&IVelaChatSession::UnmarkUnreadMessage), 0u);
    EXPECT_EQ(calls().count(&IVelaChatSession::ClearAllMarkedUnreadMessage), 0u)
        << "only unread messages: no mark was cleared, so no mark change is told";

    m_session->setAnswer(&IVelaChatSession::GetUnreadMessageCount, 0u);
    simMessage("m1", Sim().serverTimeOf(100).withGuid("g-m1"));
    simMessage("m2", Sim().serverTimeOf(200).withGuid("g-m2"));
    // The times are out of order and 300 belongs to no message. From newest to oldest they are
    // 300, 200, 100; the first is skipped, which leaves "g-m2" and then "g-m1".
    m_session->setMarkedUnreadTimes(std::vector<int64_t> { 100, 300, 200 });
    before = cleaned();
    pane->onMenuMarkAllRead(*item());
    EXPECT_EQ(cleaned(), before) << "no unread message to clear";
    std::vector<QorString> unmarked;
    for (const auto& call : calls().calls(&IVelaChatSession::UnmarkUnreadMessage))
        unmarked.push_back(call.arg<0>());
    EXPECT_EQ(unmarked, (std::vector<QorString> { "g-m2", "g-m1" }))
        << "newest mark first, as the session lists them; a mark without its message is skipped";
    // The log still covers the first half, where the count was zero, so this one call belongs to
    // the marks just removed.
    EXPECT_EQ(calls().count(&IVelaChatSession::ClearAllMarkedUnreadMessage), 1u);
}

TEST_F(ChatPaneActionsTest, AnEditsAnswerRedrawsTheMessageOnlyWhenItSucceeded)
{
    mine("t1", 0);
    auto panel = VMChatEditMessageViewController::create();
    panel->setGuid(std::string("g-t1")); // it takes only the answers for its own message
    list().setEditView(panel);
    // The new body is in place before either answer arrives, so only the result flag can decide
    // whether the list shows it.
    simOf("t1").setAnswer(&IVelaMessage::GetBody, QorString("edited text"));
    pane->editMessageBack({ { "result", base::Value(false) }, { "xmppGuid", base::Value("g-t1") } });
    EXPECT_EQ(list().string().find("edited text"), std::string::npos);
    EXPECT_EQ(panel->errorType(), VMChatEditMessageViewController::kNetworkError) << "the panel heard the failure";
    // The same panel still holds the error from the failed answer, so a success also has to reset
    // it.
    pane->editMessageBack({ { "result", base::Value(true) }, { "xmppGuid", base::Value("g-t1") } });
    EXPECT_NE(list().string().find("edited text"), std::string::npos);
    EXPECT_EQ(panel->errorType(), VMChatEditMessageViewController::kNoError) << "the panel heard the success";
}

} // namespace
} // namespace ptui::test
