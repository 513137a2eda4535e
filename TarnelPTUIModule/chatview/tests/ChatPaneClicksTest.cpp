// Clicks on the cells of the chat pane's two lists: voice clips, pictures,
// mentions and emoji, sender headers and avatars, code snippets, resend
// marks and files.
#include "messaging/VMChatGroupListInfo.h"
#include "chatview/tests/ChatPaneDesktopTestSupport.h"

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "VCommonUI/VMPTCodeSnippetCells.h"
#include "VCommonUI/VMPTFileCells.h"
#include "VCommonUI/VMPTIMHeaderCell.h"
#include "VCommonUI/VMPTIMMediaCells.h"
#include "VCommonUI/VMPTIMNoticeCells.h"
#include "VCommonUI/VMPTTokenCells.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorAudioAPI.h"
#include "business/IVelaChatSession.h"
#include "chatwindows/VMChatInputTextView.h"
#include "emoji/VMCodeEditMgr.h"
#include "emoji/VMCodeSnippetUploadDownloadMgr.h"
#include "messaging/VPFriend.h"
#include "ui/ScrollView.h"

namespace ptui::test {
namespace {

// Presses cells in a chat pane's live and history lists and checks how the pane answers: calls to
// the messenger and the audio interface, opened files, posted notifications, or changes to its own
// text and the input box. A test appends a cell that carries just the properties it needs, presses
// it by the character index the append returned, and compares what was recorded. Behaviour with
// several outcomes is laid out as a table of cases, whose label is printed on failure. Recorders
// add up during a test, so a count is read after a clear, as a difference, or as a running total.
// The member search test sends no press, and the last test calls the pane's click handlers
// directly.
constexpr const char* kFriendDoubleClick = "FriendDoubleClick";

std::shared_ptr<VMPTIMVoiceCell> clickableVoiceCell(const std::string& id, bool downloaded)
{
    auto cell = VMPTIMVoiceCell::create();
    cell->setMessageID(id);
    cell->setIsDownloaded(downloaded);
    return cell;
}

// The JID doubles as the displayed name, so a header always has a name to press. Being the user's
// own is a separate flag, not worked out from the JID: a header for the user needs both kMe and
// isMe.
std::shared_ptr<VMPTNewIMHeaderCell> clickableHeaderCell(const std::string& jid, bool isMe = false)
{
    auto cell = VMPTNewIMHeaderCell::create();
    cell->setJID(jid);
    cell->setName(jid);
    cell->setIsMe(isMe);
    return cell;
}

// The steps build on each other: the same voice cells are pressed again and again, and what a
// press does depends on the clip and list of the press before. Reordering or dropping a step
// changes the numbers expected of the later ones.
TEST_F(ChatPaneClicksTest, AVoiceClipPlaysAndASecondClickInTheSameListStopsIt)
{
    for (const char* id : { "v1", "v2" })
        simMessage(id, Sim().ofType(2));
    const uint64_t v1 = append(list(), clickableVoiceCell("v1", true));
    // The same message ID stands in both lists, so the ID alone cannot tell a second click from a
    // click in the other list.
    const uint64_t v1InHistory = append(history(), clickableVoiceCell("v1", true));
    const uint64_t v2 = append(list(), clickableVoiceCell("v2", false));
    struct Step {
        const char* what;
        bool inHistory;
        uint64_t index;
        // Running totals since the test began, not the calls of this step. The third step expects
        // 2 plays and 1 stop; the fourth expects 3 and 2, because the switch to the other list
        // stops the old playback and starts a new one.
        size_t plays, stops;
        bool playing;
        const char* clicked;
    };
    const Step steps[] = {
        { "a first click plays", false, v1, 1, 0, true, "v1" },
        { "the same clip in the same list stops", false, v1, 1, 1, false, "v1" },
        { "a click after the stop plays again", false, v1, 2, 1, true, "v1" },
        { "the clip in the other list plays from the start", true, v1InHistory, 3, 2, true, "v1" },
        { "a clip not downloaded stops the playing one and plays nothing", false, v2, 3, 2, false, "v2" },
    };
    for (const auto& s : steps) {
        // A step names its list by a flag, and its index is valid in that list only.
        pressCell(in(s.inHistory), s.index);
        EXPECT_EQ(calls().count(&IQorAudioAPI::PlaySound), s.plays) << s.what;
        EXPECT_EQ(calls().count(&IQorAudioAPI::StopSound), s.stops) << s.what;
        EXPECT_EQ(pane->isVoiceClockRunning(), s.playing) << s.what;
        ASSERT_TRUE(pane->clickedVoiceCell()) << s.what;
        EXPECT_EQ(pane->clickedVoiceCell()->messageID(), std::string(s.clicked)) << s.what;
    }
}

// Each case gets a fresh cell, and the outcome depends on its status, its downloaded flag, its
// path and the no-menu flag together. A press leads to one of three results: the file opens, a
// download is asked for, or nothing happens.
TEST_F(ChatPaneClicksTest, APictureOpensWhenItsFileIsThereAndDownloadsOtherwise)
{
    const std::string there = writeFile("p.png").string();
    struct Case {
        const char* what;
        int status;
        bool downloaded;
        std::string path;
        bool noMenu;
        bool opens;
        bool downloads;
        // The press itself may move the status: 6 becomes 5 when the file turns out to be on disk,
        // and 0 becomes 4 when a download is asked for. Status 0 stays 0 for a cell already marked
        // as downloaded, even with its file gone.
        int statusAfter;
    };
    // The last row must stay the one that downloads, as the check after the loop looks at the
    // latest download call and expects the ID built from its label, "p-not downloaded".
    const Case cases[] = {
        { "downloading", 4, false, "", false, false, false, 4 },
        { "failed, yet its file reached the disk", 6, true, there, false, true, false, 5 },
        { "downloaded and there", 0, true, there, false, true, false, 0 },
        { "downloaded, its file gone", 0, true, there + ".gone", false, false, false, 0 },
        { "a source logo", 6, true, there, true, false, false, 6 },
        { "not downloaded", 0, false, "", false, false, true, 4 },
    };
    for (const auto& c : cases) {
        opened.clear();
        // The call count is never reset between cases, so the one before the press is kept and
        // subtracted.
        const size_t downloadsBefore = calls().count(&IVelaChatSession::DownloadFileForMessage);
        const std::string id = std::string("p-") + c.what;
        auto cell = VMPTIMImageCell::initImageCell(ui::Image::imageWithSize({ 40, 30 }));
        cell->setMessageID(id);
        cell->setFileStatus(c.status);
        cell->setIsDownloaded(c.downloaded);
        cell->setPath(c.path);
        cell->setHasNoMenu(c.noMenu);
        pressCell(list(), append(list(), cell));
        EXPECT_EQ(openedPaths(), c.opens ? std::vector<std::string> { there } : std::vector<std::string> {}) << c.what;
        EXPECT_EQ(calls().count(&IVelaChatSession::DownloadFileForMessage) - downloadsBefore, c.downloads ? 1u : 0u)
            << c.what;
        // The flag is expected only where a download was asked for; a picture that opened at once
        // has nothing left to wait for.
        EXPECT_EQ(cell->clicked(), c.downloads) << c.what << ": it opens when its download ends";
        EXPECT_EQ(cell->fileStatus(), c.statusAfter) << c.what;
    }
    EXPECT_EQ(calls().last(&IVelaChatSession::DownloadFileForMessage).arguments,
              std::tuple(QorString("p-not downloaded"), QorString("")))
        << "the messenger chooses where";
    EXPECT_TRUE(pane->isDownloadClockRunning()) << "the picture's download animates";
}

// The input box is reset before each case, and its length tells whether the press added a token: 3
// characters for "hi " alone, 4 with one attachment behind it.
TEST_F(ChatPaneClicksTest, MentionsAndEmojiOfTheLiveListGoIntoTheInputBox)
{
    const auto mention = [](const char* jid) {
        auto cell = VMPTAtUserCell::create();
        cell->setName(std::string("@") + jid);
        cell->setJid(std::string(jid));
        return std::static_pointer_cast<VMPTBaseTextAttachmentCell>(cell);
    };
    auto emoji = VMPTEmojiCell::createImageCell(ui::Image::imageWithSize({ 18, 18 }));
    emoji->setName(std::string(":smile:"));
    // An arbitrary index, there to show that the new cell takes it over from the pressed one.
    emoji->setIndex(7);
    struct Case {
        const char* what;
        std::shared_ptr<VMPTBaseTextAttachmentCell> cell;
        bool inHistory;
        bool appended;
    };
    const Case cases[] = {
        { "someone else's mention", mention("carol@x"), false, true },
        { "one's own mention", mention(kMe), false, false },
        { "a mention in the history list", mention("carol@x"), true, false },
        { "an emoji", emoji, false, true },
        { "an emoji in the history list", emoji, true, false },
    };
    auto box = pane->inputTextView();
    for (const auto& c : cases) {
        // Focus is taken away first; otherwise the later check that the box is first responder
        // could pass on focus left from an earlier case.
        host->window()->makeFirstResponder(nullptr);
        box->textStorage()->setAttributedString(ui::AttributedString("hi "));
        pressCell(in(c.inHistory), append(in(c.inHistory), c.cell));
        const auto& text = box->textStorage();
        ASSERT_EQ(text->length(), c.appended ? 4u : 3u) << c.what;
        if (!c.appended)
            continue;
        // "hi " fills indexes 0 to 2, so the token can only be at index 3. The length check above
        // must come first, since this read needs that character to exist.
        auto put = std::dynamic_pointer_cast<VMPTBaseTextAttachmentCell>(text->attributesAtIndex(3).attachment->cell);
        ASSERT_TRUE(put) << c.what;
        // Pointers are compared here: the box must hold its own cell rather than share the one in
        // the message list. The checks below then make sure the copied properties match.
        EXPECT_NE(put, c.cell) << c.what << ": a new cell";
        if (auto token = std::dynamic_pointer_cast<VMPTAtUserCell>(put)) {
            EXPECT_EQ(token->jid(), std::string("carol@x"));
            EXPECT_EQ(token->name(), std::string("@carol@x"));
            EXPECT_EQ(host->window()->firstResponder(), box) << "the box takes the focus";
        } else {
            auto picked = std::dynamic_pointer_cast<VMPTEmojiCell>(put);
            ASSERT_TRUE(picked) << c.what;
            EXPECT_EQ(picked->name(), std::string(":smile:"));
            EXPECT_EQ(picked->index(), 7);
            EXPECT_EQ(picked->image(), emoji->image());
            EXPECT_TRUE(picked->addByPanel());
        }
    }
}

// A second pane is needed because the fixture's own chat is one-to-one, where a press on the name
// opens nothing. The table sets the two panes and the history list against each other, with the
// same kinds of header in each.
TEST_F(ChatPaneClicksTest, AGroupSendersNameAndAnAvatarOpenAChatWithTheSender)
{
    group("g1");
    auto groupPane = makePane("g1");
    host->addSessionWithViewController(groupPane);
    host->window()->contentView()->addSubview(groupPane->view());
    VMChatMessagesTextView& groupList = *groupPane->textView();
    // Records just this notification name, so an empty recorder means that no chat was asked for.
    base::test::NotificationRecorder posted({ kFriendDoubleClick });
    const ui::Point onName { VMPTNewIMHeaderCell::kAvatarSize + VMPTNewIMHeaderCell::kNameGap + 4, 4 };
    const ui::Point onAvatar { 4, 4 };
    // Two points right of the avatar's width and 30 down, so the press lands on neither the avatar
    // nor the name.
    const ui::Point pastName { VMPTNewIMHeaderCell::kAvatarSize + 2, 30 };
    struct Case {
        const char* what;
        VMChatMessagesTextView* on;
        std::shared_ptr<VMPTNewIMHeaderCell> header;
        ui::Point at;
        const char* opens; // the JID posted, or none
    };
    const Case cases[] = {
        { "a group sender's name", &groupList, clickableHeaderCell("carol@x"), onName, "carol@x" },
        { "beside the name", &groupList, clickableHeaderCell("carol@x"), pastName, nullptr },
        { "the user's own name", &groupList, clickableHeaderCell(kMe, true), onName, nullptr },
        { "a name in a one-to-one chat", &list(), clickableHeaderCell(kBob), onName, nullptr },
        { "an avatar in a one-to-one chat", &list(), clickableHeaderCell(kBob), onAvatar, kBob },
        { "the user's own avatar", &list(), clickableHeaderCell(kMe, true), onAvatar, nullptr },
        { "an avatar in the history list", &history(), clickableHeaderCell(kBob), onAvatar, nullptr },
    };
    for (const auto& c : cases) {
        posted.clear();
        // A press can leave the pressed cell selected, so each case starts again from an empty
        // selection.
        c.on->setSelectedRange({ 0, 0 });
        pressCell(*c.on, append(*c.on, c.header), c.at);
        if (!c.opens) {
            EXPECT_TRUE(posted.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(posted.count(), 1u) << c.what;
        const auto note = *posted.last();
        // The notification must come from the pane that owns the pressed list, not merely from
        // some pane, as two are alive here.
        EXPECT_EQ(note.object().objectAs<VMChatViewController>().get(), c.on == &groupList ? groupPane.get() : pane.get()) << c.what;
        EXPECT_EQ(note.userInfo()->find("JID")->stringValue(), c.opens) << c.what;
    }
    // This pane was made by the test itself, so the test also ends it.
    groupPane->cleanUp();
}

// A code-snippet preview that notes what it was asked to show.
class PreviewShownOnClick final : public VMCodePreviewWnd {
public:
    void showPreview(const Text& rtfPath, const Text& fileName, const ui::Rect& frame, uint64_t lines,
                     const std::string& sessionID, const Text& messageID) override
    {
        shown.push_back({ rtfPath, fileName, frame, lines, sessionID, messageID });
    }
    // One entry for each call, in the order of the parameters, so that a whole call can be
    // compared with a single tuple.
    std::vector<std::tuple<Text, Text, ui::Rect, uint64_t, std::string, Text>> shown;
};

// The snippet transfers as far as a click asks for them.
class SnippetDownloadsOnClick final : public VMCodeSnippetUploadDownloadMgr {
public:
    // Answers true without transferring anything, so the caller goes on as after an accepted
    // request and the test sees just what was asked.
    bool downloadCodeSnippetZipFile(const std::string& sessionID, const std::string& messageID) override
    {
        asked.push_back(sessionID + " " + messageID);
        return true;
    }
    std::vector<std::string> asked;
};

TEST_F(ChatPaneClicksTest, ASnippetOpensItsPreviewFromItsMoreLinesBarAndAFailedOneDownloadsAgain)
{
    // Both recorders are installed before the first press, so that the presses reach them through
    // the shared instances.
    auto preview = std::make_shared<PreviewShownOnClick>();
    VMCodePreviewWnd::setSharedInstanceForTesting(preview);
    auto transfers = std::make_shared<SnippetDownloadsOnClick>();
    VMCodeSnippetUploadDownloadMgr::setSharedInstanceForTesting(transfers);

    auto snippet = VMPTCodeSnippetCell::create();
    snippet->setMessageID(std::string("s1"));
    snippet->setFilePath(std::string("/snippets/s1.rtf"));
    snippet->setFileName(std::string("main.cpp"));
    snippet->initContent(ui::AttributedString("1\n2\n3\n4\n5"));
    // Deliberately differs from the 5 lines of content: the preview must be given this count, 7,
    // and not one taken from the text.
    snippet->setLinesNumber(7);
    const uint64_t at = append(list(), snippet);
    const double height = snippet->cellSize().height;
    pressCell(list(), at, ui::Point { 10, 5 }); // the title
    EXPECT_TRUE(preview->shown.empty());
    // The height is read after the content and line count are set, so 5 points above the bottom
    // edge falls on the bar below the code. The press near the top must have shown nothing.
    pressCell(list(), at, ui::Point { 10, height - 5 });
    ASSERT_EQ(preview->shown.size(), 1u);
    auto scroll = list().enclosingScrollView();
    // The expected frame is the scroll view's, taken first to window coordinates (a null view) and
    // then to the screen, with 20 added to its vertical origin.
    ui::Rect frame = host->window()->convertRectToScreen(scroll->convertRectToView(scroll->frame(), nullptr));
    frame.origin.y += 20;
    EXPECT_EQ(preview->shown[0], std::tuple(VMCodePreviewWnd::Text("/snippets/s1.rtf"), VMCodePreviewWnd::Text("main.cpp"),
                                            frame, uint64_t(7), std::string(kSession), VMCodePreviewWnd::Text("s1")));

    // Two placeholders that differ only in ID and status: 0 asks for nothing, 6 asks again. Just
    // "s-6" may therefore appear in the recorded requests.
    for (int status : { 0, 6 }) {
        auto placeholder = VMPTCodeSnippetPlaceholderCell::initImageCell(nullptr);
        placeholder->setMessageID("s-" + std::to_string(status));
        placeholder->setFileStatus(status);
        pressCell(history(), append(history(), placeholder));
    }
    EXPECT_EQ(transfers->asked, std::vector<std::string> { std::string(kSession) + " s-6" }) << "only a download that could not start";
    EXPECT_TRUE(pane->isDownloadClockRunning());
}

TEST_F(ChatPaneClicksTest, ASnippetsTitleBringsAFollowingLiveListBackToItsEnd)
{
    struct Case {
        const char* what;
        bool inHistory;
        bool follows;
        bool atEnd;
    };
    const Case cases[] = {
        { "the live list follows its end", false, true, true },
        { "the live list was scrolled by the user", false, false, false },
        { "a title in the history list", true, true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with a new pane, so neither scroll position nor text carries over; it
        // has to be put into the window again before it is pressed.
        openPane();
        host->window()->contentView()->addSubview(pane->view());
        auto snippet = VMPTCodeSnippetCell::create();
        snippet->setMessageID(std::string("s1"));
        snippet->initContent(ui::AttributedString("1\n2"));
        const uint64_t at = append(in(c.inHistory), snippet);
        // The filling comes after the snippet, which keeps its index valid and leaves it near the
        // top, while the list grows long enough for its end to be out of view at scroll position
        // 0.
        fill(40);
        list().scrollPoint({ 0, 0 });
        list().setShouldAutoScroll(c.follows);
        ASSERT_FALSE(showsTheEnd());
        // The mark is cleared just before the press, so a set mark afterwards is due to the press
        // and not to the filling or scrolling. The redraw is expected in all three cases, even for
        // a title in the history list.
        list().setNeedsDisplay(false);
        pressCell(in(c.inHistory), at, ui::Point { 10, 5 });
        EXPECT_EQ(showsTheEnd(), c.atEnd);
        EXPECT_TRUE(list().needsDisplay()) << "the live list redraws";
    }
}

TEST_F(ChatPaneClicksTest, TheResendMarkResendsOnlyFromItsMark)
{
    // The message goes through the usual order: it is received, then its state changes, then the
    // pane is told of the failure. That last call is what puts the resend mark into the list.
    const MessageRef failed = simMessage("f1", Sim().from(kMe));
    pane->receiveMessage(failed, true, false);
    failed->m_msgState = 4;
    pane->messageSendFailed(failed);
    ASSERT_TRUE(list().getRecsendCellByID("f1", false));
    const uint64_t length = list().textStorage()->length();
    // With false the lookup just finds the mark; with true, as below, it also removes it.
    auto copy = list().getRecsendCellByID("f1", false);
    // A mark found anywhere in the text: asked to remove it, the list removes it and answers nil.
    list().textStorage()->appendAttributedString(copy->attachmentString());
    list().textStorage()->appendAttributedString(ui::AttributedString("\u2029"));
    EXPECT_EQ(list().getRecsendCellByID("f1", true), nullptr);
    // The copy and its paragraph end add 2 characters and the removal takes 2 away, so the old
    // length returns and one mark is left to press.
    EXPECT_EQ(list().textStorage()->length(), length) << "the first mark and its paragraph end went";
    const base::Range run = list().findMessageRangeWithMessageID("f1");
    // The end of a range is the index just behind it: a message at 10 with length 5 gives 15. With
    // the first mark gone, the appended copy has moved up to that place.
    const uint64_t mark = run.max();
    // The press beside the mark comes first, because the press on it removes it and would leave
    // nothing to test.
    pressCell(list(), mark, ui::Point { VMPTIMResendCell::kTraceWidth + 10, 5 });
    EXPECT_TRUE(list().getRecsendCellByID("f1", false)) << "beside the mark";
    pressCell(list(), mark, ui::Point { 5, 5 });
    EXPECT_FALSE(list().getRecsendCellByID("f1", false)) << "the resend took its mark away";
}

TEST_F(ChatPaneClicksTest, AContactChangeReachesItsRowOfTheMemberSearchOnlyWhileSearching)
{
    const auto user = [](const char* jid) {
        auto made = VPFriend::init();
        made->setJID(std::string(jid));
        return made;
    };
    // The same JID appears twice on purpose, to show that an update stops at the first matching
    // row.
    const std::vector<std::shared_ptr<VPFriend>> users { user("a@x"), user("b@x"), user("b@x") };
    VMChatViewController::Members rows;
    for (const auto& each : users) {
        rows.push_back(VMChatGroupListInfo::init());
        rows.back()->setFriendInfo(each);
    }
    // Reads the rows from the pane anew at each call. The lists hold pointers, so a replaced
    // contact shows up as a different object even though its JID is the same.
    const auto shown = [&] {
        std::vector<std::shared_ptr<VPFriend>> friends;
        for (const auto& row : pane->searchNumbers())
            friends.push_back(row->friendInfo());
        return friends;
    };
    auto changed = user("b@x");
    pane->setSearchNumbers(rows);
    pane->updateUserInSearchResult(changed);
    EXPECT_EQ(shown(), users) << "not searching";
    pane->setIsSearchMember(true);
    pane->updateUserInSearchResult(changed);
    EXPECT_EQ(shown(), (std::vector { users[0], changed, users[2] })) << "the first row of that contact";
}

TEST_F(ChatPaneClicksTest, ASentFileIsShownAndAFileShownInTheTextOpens)
{
    const std::string there = writeFile("notes.txt").string();
    // The missing path is pressed first and must record nothing; the single entry checked after
    // the loop then belongs to the file that exists.
    for (const std::string& path : { there + ".gone", there }) {
        auto sent = VMPTSendedFileCell::create();
        sent->setMessageID(std::string("sf"));
        sent->setFilePath(path);
        pressCell(history(), append(history(), sent));
    }
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (ui::OpenRequest { ui::OpenRequest::Kind::Reveal, there }));

    opened.clear();
    auto wrapper = VMPTFileWrapper::initWithPath(there);
    ASSERT_TRUE(wrapper);
    wrapper->setFilePath(there);
    // A downloaded GIF picture is shown from its file, without a cell.
    ui::TextAttachment shown { .fileWrapper = wrapper };
    pressCell(list(), append(list(), shown, "w1"));
    EXPECT_EQ(openedPaths(), std::vector<std::string> { there });
}

TEST_F(ChatPaneClicksTest, APressThatBeganOutsideTheListDoesNothing)
{
    auto cell = VMPTIMImageCell::initImageCell(ui::Image::imageWithSize({ 40, 30 }));
    cell->setMessageID(std::string("p1"));
    const uint64_t at = append(list(), cell);
    for (VMChatMessagesTextView* on : { &list(), &history() }) {
        // Sets up the state of a list that saw no mouse-down of its own. The handlers are called
        // directly because the helper used elsewhere performs a real press.
        on->setIsMouseDown(false);
        on->setShouldDoMouseDown(true);
        pane->clickedOnCell(*on, cell, list().frameOfAttachmentAtIndex(at), at);
        // A handler that took the press would clear this flag; left true, it lets the list go on
        // with its own handling. The false answer for the link likewise means it was not handled.
        EXPECT_TRUE(on->shouldDoMouseDown()) << "the press is still the list's own";
        EXPECT_FALSE(pane->clickedOnLink(*on, "https://a.example/x", 0));
    }
    EXPECT_EQ(calls().count(&IVelaChatSession::DownloadFileForMessage), 0u);
    EXPECT_EQ(calls().count(&ITNPTAppMeetingAPI::OpenMeetingLink), 0u);
    EXPECT_FALSE(cell->clicked());
}

} // namespace
} // namespace ptui::test
