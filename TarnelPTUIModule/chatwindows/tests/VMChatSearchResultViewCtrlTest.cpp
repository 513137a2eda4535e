// The search results panel: the two requests it sends for a search box's
// entries and scope, the answers it takes and the ones it drops, its
// 60-second time-out and retry, the messages around a hit, and its layout.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SearchResultsTestSupport.h"
#include "VCommonUI/VMChatOnOffButton.h"
#include "chatlists/VMChatFileItem.h"
#include "chatlists/VMChatLoadingInfoViewCtrl.h"
#include "chatwindows/VMChatSearchResultViewCtrl.h"
#include "core/VMMessageAdapter.h"
#include "messaging/VMChatFileItemInfo.h"
#include "messaging/VMChatMessageItemInfo.h"
#include "ui/Button.h"
#include "ui/GraphicsContext.h"
#include "ui/TabView.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

using ResultsDrawKind = ui::DrawOperation::Kind;

// A contact or group picked in the search box is a dictionary like this, while typed text is a
// plain string entry. "isGroup" decides whether the jid goes into the request as groupID or as
// p2pJID.
base::Value resultsToken(const char* jid, bool group)
{
    return base::Value(base::Dictionary { { "name", base::Value("Ann") }, { "jid", base::Value(jid) },
                                          { "isGroup", base::Value(group) } });
}

class VMChatSearchResultViewCtrlTest : public ChatSearchTest {
protected:
    // The panel fills a 400 by 500 holder, the size the layout test's numbers start from. The base
    // set-up runs first, and the window is brought to the front once the panel is inside it.
    void SetUp() override
    {
        ChatSearchTest::SetUp();
        window = makeWindow(ui::Rect(0, 0, 400, 500));
        holder = ui::View::create(ui::Rect(0, 0, 400, 500));
        window->contentView()->addSubview(holder);
        panel = VMChatSearchResultViewCtrl::create();
        panel->view()->setFrame(holder->bounds());
        holder->addSubview(panel->view());
        window->makeKeyAndOrderFront();
    }
    // The panel is cleaned up and released before the base class takes down what it was set up
    // with. One test has called cleanUp() itself by then, so a second call must do no harm.
    void TearDown() override
    {
        panel->cleanUp();
        panel.reset();
        ChatSearchTest::TearDown();
    }

    // The scope is taken by value because the entries are written into it under "info". The case
    // tables can pass their own scope without having it changed.
    void search(base::Array info, base::Dictionary scope = {})
    {
        scope.set("info", base::Value(std::move(info)));
        panel->startSearchWithSearchInfo(scope);
    }
    // A missing id becomes "none", so a test can hand the result straight to an answer without
    // first checking the optional.
    std::string messagesRequest() const { return panel->searchMessagesRequestID().value_or("none"); }
    std::string filesRequest() const { return panel->searchContentsRequestID().value_or("none"); }
    // A hidden view can still hold a type, so being visible and having the right type are both
    // required.
    static bool shows(const std::shared_ptr<VMChatLoadingInfoViewCtrl>& view, int64_t type)
    {
        return !view->view()->isHidden() && view->type() == type;
    }
    // Tab 0 holds the messages and tab 1 the files.
    long tab() const
    {
        return panel->searchTabView()->indexOfTabViewItem(panel->searchTabView()->selectedTabViewItem().get());
    }
    // Returns the newest recorded request, so it means something only after the test has made sure
    // that the search sent one.
    MessageSearchRequest_s lastMessageRequest()
    {
        return std::get<0>(calls().last(&IVelaMessenger::SearchMessages).arguments);
    }
    FileSearchRequest_s lastFileRequest() { return std::get<0>(calls().last(&FileContentMgr::SearchFiles).arguments); }

    ui::WindowRef window;
    ui::ViewRef holder;
    std::shared_ptr<VMChatSearchResultViewCtrl> panel;
};

TEST_F(VMChatSearchResultViewCtrlTest, TheRequestsFollowTheEntriesAndTheScope)
{
    const struct Case {
        const char* name;
        base::Array info;
        base::Dictionary scope;
        bool messages;
        std::string key, p2pJID, groupID;
        int32_t isP2P;
    } cases[] = {
        { "a contact token alone searches only files", { resultsToken("a@x", false) }, {}, false, "", "a@x", "", 0 },
        { "a group token alone", { resultsToken("g@conf", true) }, {}, false, "", "", "g@conf", 0 },
        { "text narrowed to one chat", { base::Value("hello") },
          { { "isP2P", base::Value(true) }, { "sessionID", base::Value("s@x") } }, true, "hello", "s@x", "", 1 },
        { "the later of two texts", { base::Value("a"), base::Value("b") }, {}, true, "b", "", "", 0 },
        { "text after a group token", { resultsToken("g@conf", true), base::Value("hi") }, {}, true, "hi", "", "g@conf", 0 },
    };
    // All cases run on the same panel, so each also shows that nothing of the one before is left
    // over. The chat "s@x" of the third case, for example, must be gone from the fourth.
    for (const Case& c : cases) {
        const size_t before = calls().count(&IVelaMessenger::SearchMessages);
        search(c.info, c.scope);
        // Messages are searched only when there is text. Tokens alone name a chat but no words, so
        // only the file request goes out.
        EXPECT_EQ(calls().count(&IVelaMessenger::SearchMessages), before + (c.messages ? 1 : 0)) << c.name;
        const FileSearchRequest_s files = lastFileRequest();
        EXPECT_EQ(files.key.str(), c.key) << c.name;
        EXPECT_EQ(files.p2pJID.str(), c.p2pJID) << c.name;
        EXPECT_EQ(files.groupID.str(), c.groupID) << c.name;
        // This flag follows the scope, not the kind of token: a contact token alone fills p2pJID
        // and still leaves it at 0.
        EXPECT_EQ(files.isP2P, c.isP2P) << c.name;
        // A search for files alone leaves nothing to switch between, so both buttons are hidden
        // and the file list takes over the panel.
        EXPECT_EQ(panel->messagesButton()->isHidden(), !c.messages) << c.name;
        EXPECT_EQ(panel->contentsButton()->isHidden(), !c.messages) << c.name;
        EXPECT_EQ(panel->isFullMode(), !c.messages) << c.name;
        EXPECT_EQ(tab(), c.messages ? 0 : 1) << c.name;
        if (!c.messages)
            continue;
        const MessageSearchRequest_s messages = lastMessageRequest();
        EXPECT_EQ(messages.key.str(), c.key) << c.name;
        // A filter is sent only when a chat narrows the search, so two plain texts give none. The
        // check must stop the test, since the first filter is read below.
        ASSERT_EQ(messages.filters.size(), c.p2pJID.empty() && c.groupID.empty() ? 0u : 1u) << c.name;
        if (!messages.filters.empty()) {
            EXPECT_EQ(messages.filters[0].p2pJID.str(), c.p2pJID) << c.name;
            EXPECT_EQ(messages.filters[0].groupID.str(), c.groupID) << c.name;
            EXPECT_EQ(messages.filters[0].isP2P, c.isP2P) << c.name;
        }
    }
}

TEST_F(VMChatSearchResultViewCtrlTest, NothingToSearchSendsNothing)
{
    // Three ways of having nothing to search for: no entries, a token without a jid, and an "info"
    // that is not a list. None may send a request or leave a loading view on screen.
    search({});
    search({ base::Value(base::Dictionary { { "name", base::Value("no jid") } }) });
    panel->startSearchWithSearchInfo(base::Dictionary { { "info", base::Value("not a list") } });
    EXPECT_EQ(calls().count(&IVelaMessenger::SearchMessages), 0u);
    EXPECT_EQ(calls().count(&FileContentMgr::SearchFiles), 0u);
    EXPECT_TRUE(panel->messageLoadingInfo()->view()->isHidden());
}

TEST_F(VMChatSearchResultViewCtrlTest, AfterCleanUpThePanelSearchesNoMoreAndDropsAnswers)
{
    search({ base::Value("hello") });
    // Read while the search is still open, so the answer after the clean-up carries the id that
    // was right when it was asked for.
    const std::string request = messagesRequest();
    panel->cleanUp();
    answerMessages(request, 0, 2);
    search({ base::Value("again") });
    // The button is still there and can be clicked after the clean-up, and that must not start a
    // search or fail.
    panel->messagesButton()->performClick();
    // The single request is the one sent before the clean-up.
    EXPECT_EQ(calls().count(&IVelaMessenger::SearchMessages), 1u);
    EXPECT_TRUE(panel->searchMessages().empty());
    EXPECT_EQ(panel->messageLoadingInfo(), nullptr);
}

TEST_F(VMChatSearchResultViewCtrlTest, ATokenAloneThatFindsNothingShowsNoContentOnTheFilesTab)
{
    search({ resultsToken("a@x", false) });
    EXPECT_TRUE(shows(panel->searchFileLoadingInfo(), VMChatLoadingInfoViewCtrl::kLoading));
    // An answer that succeeds with no files. The view must go from loading to no content by
    // itself, as no message answer will follow.
    answerFiles(filesRequest(), 0, {});
    EXPECT_TRUE(shows(panel->searchFileLoadingInfo(), VMChatLoadingInfoViewCtrl::kNoContent));
    EXPECT_EQ(panel->searchFileLoadingInfo()->infoField()->stringValue(), "No content.");
    EXPECT_EQ(tab(), 1);
}

TEST_F(VMChatSearchResultViewCtrlTest, AMessageAnswerFillsTheTableAndTitlesItsButtonWithTheCount)
{
    search({ base::Value("hello") });
    // Without a number until an answer arrives, so a count in a title means that the search was
    // answered.
    EXPECT_EQ(panel->messagesButton()->title(), "Messages");
    EXPECT_EQ(panel->contentsButton()->title(), "Contents");
    answerMessages(messagesRequest(), 0, 3);
    EXPECT_EQ(panel->messagesButton()->title(), "Messages (3)");
    ASSERT_EQ(panel->searchMessages().size(), 3u);
    EXPECT_EQ(panel->messagesTableView()->numberOfRows(), 3);
    EXPECT_EQ(panel->messagesTableView()->rectOfRow(0).size.height, 74);
    EXPECT_TRUE(panel->messageLoadingInfo()->view()->isHidden());
    EXPECT_TRUE(panel->searchMessageFinished());

    // A failed answer ends like an empty one, with the no-content view and a count of 0. The
    // loading error is kept for searches that get no answer.
    const struct Case {
        const char* name;
        uint32_t result;
        int hits;
    } failures[] = { { "a failure", 5, 0 }, { "no hits", 0, 0 } };
    for (const Case& c : failures) {
        // A new search for each case, so that its answer belongs to an open request and the rows
        // found before do not count.
        search({ base::Value("hello") });
        answerMessages(messagesRequest(), c.result, c.hits);
        EXPECT_TRUE(shows(panel->messageLoadingInfo(), VMChatLoadingInfoViewCtrl::kNoContent)) << c.name;
        EXPECT_EQ(panel->messagesButton()->title(), "Messages (0)") << c.name;
    }
}

TEST_F(VMChatSearchResultViewCtrlTest, AnswersForAnotherRequestWhileAwayOrAfterClearingChangeNothing)
{
    const struct Case {
        const char* name;
        std::function<void(VMChatSearchResultViewCtrl&)> before;
        bool otherRequest;
    } cases[] = {
        { "another request id", [](VMChatSearchResultViewCtrl&) {}, true },
        { "put away", [](VMChatSearchResultViewCtrl& p) { p.setIsHide(true); }, false },
        { "cleared", [](VMChatSearchResultViewCtrl& p) { p.cleanData(); }, false },
    };
    for (const Case& c : cases) {
        // The "put away" case leaves the panel hidden, which would make the next case pass for the
        // wrong reason.
        panel->setIsHide(false);
        search({ base::Value("hello") });
        c.before(*panel);
        // The id is read after the case's own step. Only the first case answers with a foreign id;
        // the others show that the panel's state decides as well.
        answerMessages(c.otherRequest ? "old" : messagesRequest(), 0, 2);
        EXPECT_TRUE(panel->searchMessages().empty()) << c.name;
        // The bare title tells an ignored answer from an accepted empty one, which would read
        // "Messages (0)".
        EXPECT_EQ(panel->messagesButton()->title(), "Messages") << c.name;
        EXPECT_FALSE(panel->searchMessageFinished()) << c.name;
    }
}

TEST_F(VMChatSearchResultViewCtrlTest, WithNoMessagesAndSomeFilesTheContentsTabIsChosen)
{
    // Hits are looked up by file id, so both files must be known before the answer or they would
    // be dropped.
    addFile("f1", kNoon);
    addFile("f2", kNoon - 1000);
    search({ base::Value("hello") });
    answerMessages(messagesRequest(), 0, 0);
    // With no messages found the files tab is likely, but the panel waits, since the file search
    // might come back empty too.
    EXPECT_EQ(tab(), 0) << "not before both answered";
    answerFiles(filesRequest(), 0, { "f1", "f2" });
    EXPECT_EQ(tab(), 1);
    EXPECT_TRUE(panel->contentsButton()->isOn());
    EXPECT_FALSE(panel->messagesButton()->isOn());
    EXPECT_EQ(panel->contentsButton()->title(), "Contents (2)");

    // The other order of answers, starting from the files tab. The files come first and must not
    // take the choice, because one message is enough for the messages tab.
    search({ base::Value("hello") });
    answerFiles(filesRequest(), 0, { "f1" });
    answerMessages(messagesRequest(), 0, 1);
    EXPECT_EQ(tab(), 0) << "messages found: the messages tab";
    EXPECT_TRUE(panel->messagesButton()->isOn());
    EXPECT_FALSE(panel->contentsButton()->isOn());
}

TEST_F(VMChatSearchResultViewCtrlTest, FileHitsWithoutAnOwnerOrOfCodeSnippetsAreDropped)
{
    addFile("kept", kNoon);
    addFile("ownerless", kNoon, "");
    addFile("snippet", kNoon, "ann@x", 6);
    search({ base::Value("hello") });
    // One of four hits remains. One file has an empty owner, one has the type 6 of code snippets,
    // and "unknown" has no file behind its id.
    answerFiles(filesRequest(), 0, { "kept", "ownerless", "snippet", "unknown" });
    ASSERT_EQ(panel->searchFiles().size(), 1u);
    const auto& row = panel->searchFiles()[0];
    EXPECT_EQ(row->fileItem()->webFileID(), "kept");
    EXPECT_EQ(row->locationType(), 4u);
    EXPECT_EQ(row->fileStyle(), 3u);
    // The row carries the text that was searched for.
    EXPECT_EQ(row->fileItem()->key(), "hello");
    // The title counts the rows that were kept, not the four hits of the answer.
    EXPECT_EQ(panel->contentsButton()->title(), "Contents (1)");
    EXPECT_EQ(panel->filesTableView()->rectOfRow(0).size.height, 64);
}

TEST_F(VMChatSearchResultViewCtrlTest, WithNoAnswerInSixtySecondsUnfinishedListsShowTheErrorAndRetryAsksTheSame)
{
    search({ base::Value("hello") }, { { "isP2P", base::Value(true) }, { "sessionID", base::Value("s@x") } });
    // The file search is answered at once, so only the messages are still open when the time runs
    // out.
    answerFiles(filesRequest(), 0, {});
    // Stops just short of the limit; the 0.2 s below brings the total to 60.1 s.
    advance(59.9);
    EXPECT_TRUE(shows(panel->messageLoadingInfo(), VMChatLoadingInfoViewCtrl::kLoading));
    advance(0.2);
    EXPECT_TRUE(shows(panel->messageLoadingInfo(), VMChatLoadingInfoViewCtrl::kLoadingError));
    EXPECT_EQ(panel->messageLoadingInfo()->infoField()->stringValue(), "Loading error,");
    EXPECT_TRUE(shows(panel->searchFileLoadingInfo(), VMChatLoadingInfoViewCtrl::kNoContent)) << "the answered list stays";
    EXPECT_EQ(tab(), 0) << "the tab stays";

    const size_t asked = calls().count(&IVelaMessenger::SearchMessages);
    // Retry is given no entries, so the panel has to remember the last text and scope. The request
    // that follows must again have the key "hello" and the filter for "s@x".
    panel->messageLoadingInfo()->retry();
    ASSERT_EQ(calls().count(&IVelaMessenger::SearchMessages), asked + 1);
    const MessageSearchRequest_s again = lastMessageRequest();
    EXPECT_EQ(again.key.str(), "hello");
    ASSERT_EQ(again.filters.size(), 1u);
    EXPECT_EQ(again.filters[0].p2pJID.str(), "s@x");
    EXPECT_EQ(again.filters[0].isP2P, 1);
    EXPECT_TRUE(shows(panel->messageLoadingInfo(), VMChatLoadingInfoViewCtrl::kLoading));
    // By now about two minutes have passed since the first search but only 59.9 s since the retry.
    // A limit still counted from the first search would show the error here.
    advance(59.9);
    EXPECT_TRUE(shows(panel->messageLoadingInfo(), VMChatLoadingInfoViewCtrl::kLoading)) << "a fresh 60 s";
    answerMessages(messagesRequest(), 0, 1);
    EXPECT_EQ(panel->searchMessages().size(), 1u);
    // Takes the clock to 60.9 s after the retry. The time-out must not put an error over a list
    // that has been answered.
    advance(1);
    EXPECT_TRUE(panel->messageLoadingInfo()->view()->isHidden());

    // The messenger now refuses the search by returning false. No answer can come, so the loading
    // view stays until the time-out turns it into the error.
    messenger().setAnswer(&IVelaMessenger::SearchMessages, false);
    search({ base::Value("hello") });
    EXPECT_EQ(panel->searchMessagesRequestID(), std::nullopt) << "a refused search keeps no id";
    advance(60);
    EXPECT_TRUE(shows(panel->messageLoadingInfo(), VMChatLoadingInfoViewCtrl::kLoadingError));
}

TEST_F(VMChatSearchResultViewCtrlTest, AContextAnswerOpensTheHitOldestFirstOnlyWithMessagesTheSessionKnows)
{
    messenger().setAnswer(&IVelaMessenger::SearchMessageContext, true);
    addMessage("g-new", kNoon);
    addMessage("g-old", kNoon - 60000);
    search({ base::Value("hello") });
    answerMessages(messagesRequest(), 0, 2);
    const auto item = panel->searchMessages()[1];
    // The id and the waiting state are set by hand in place of asking for the context, so each
    // answer below can be matched or mismatched at will.
    item->setRequestID(std::string("ctx-1"));
    item->setIsWaiting(true);

    // The answer is for this hit, so the waiting ends, but no message with that id is known and
    // there is nothing to open.
    answerContext("ctx-1", "ann@x", { "g-unknown" });
    EXPECT_FALSE(item->isWaiting());
    EXPECT_FALSE(item->isShowContext()) << "unknown messages leave the hit collapsed";

    // Set again because the previous answer ended the wait. The next two answers must both leave
    // it standing.
    item->setIsWaiting(true);
    answerContext("ctx-2", "ann@x", { "g-new" });
    EXPECT_TRUE(item->isWaiting()) << "another request's answer";
    // The right id, but without a session there is nowhere to look up the messages, so the answer
    // is passed over and the hit goes on waiting.
    answerContext("ctx-1", "", { "g-new" });
    EXPECT_TRUE(item->isWaiting()) << "no session";

    // The ids come newest first and the list must come out oldest first: "g-old" is stamped 60000
    // before "g-new". The id "ctx-1" still matches although it was answered once already.
    answerContext("ctx-1", "ann@x", { "g-new", "g-old" });
    ASSERT_TRUE(item->isShowContext());
    ASSERT_TRUE(item->contextInfo());
    ASSERT_EQ(item->contextInfo()->size(), 2u);
    EXPECT_EQ((*item->contextInfo())[0].objectAs<VMMessageAdapter>()->m_XMPPGuid, "g-old");
    EXPECT_EQ((*item->contextInfo())[1].objectAs<VMMessageAdapter>()->m_XMPPGuid, "g-new");
    // The messages in the context take the session of the answer as their group id.
    EXPECT_EQ((*item->contextInfo())[0].objectAs<VMMessageAdapter>()->getGroupID(), "ann@x");

    // Collapsing also drops the messages that were loaded, so the item holds no context while it
    // is closed.
    panel->hideContext(item);
    EXPECT_FALSE(item->isShowContext());
    EXPECT_FALSE(item->contextInfo());
}

TEST_F(VMChatSearchResultViewCtrlTest, ButtonsSitBesideTheMiddleAndLoadingViewsAreCentredTenPointsAbove)
{
    search({ base::Value("hello") });
    const ui::Rect messages = panel->messagesButton()->frame();
    const ui::Rect contents = panel->contentsButton()->frame();
    // The middle of the 400-point panel is 200. The messages button ends 5 points before it and
    // the contents button starts 5 points after it, which leaves a gap of 10.
    EXPECT_EQ(messages.origin.x, 200 - 5 - messages.size.width);
    EXPECT_EQ(contents.origin.x, 205);
    EXPECT_EQ(panel->searchTabView()->frame(), ui::Rect(0, 4, 400, 500 - 36));
    const ui::Size tabSize = panel->searchTabView()->frame().size;
    // Centred in the tab view, which is 464 high here, and not in the panel. The y axis points up,
    // so adding 10 moves them above the middle.
    for (const auto& view : { panel->messageLoadingInfo(), panel->searchFileLoadingInfo() }) {
        const ui::Rect frame = view->view()->frame();
        EXPECT_EQ(frame.origin.x, (tabSize.width - frame.size.width) / 2);
        EXPECT_EQ(frame.origin.y, (tabSize.height - frame.size.height) / 2 + 10);
    }

    holder->setFrame(ui::Rect(0, 0, 600, 500));
    // The holder and the panel are both resized by hand. At 600 wide the middle is 300, so the
    // contents button must move to 305.
    panel->view()->setFrame(holder->bounds());
    EXPECT_EQ(panel->contentsButton()->frame().origin.x, 305) << "placed again with each frame";

    search({ resultsToken("a@x", false) });
    // Without the buttons the tab view gets most of their strip: its height is 500 - 4.5 = 495.5,
    // where a search with text leaves it 464.
    EXPECT_EQ(panel->searchTabView()->frame(), ui::Rect(0, 4, 600, 500 - 4.5));
    ui::GraphicsContext context;
    panel->view()->displayInContext(context);
    const auto ops = context.operationsOf(panel->view().get());
    // The second operation is read below, so there must be at least two.
    ASSERT_GE(ops.size(), 2u);
    // One point high from y 499, so it ends at the panel's upper edge of 500 and spans the full
    // width of 600.
    EXPECT_EQ(ops[1].rect, ui::Rect(0, 499, 600, 1)) << "a file-only search has its line along the top";
}

} // namespace
} // namespace ptui::test
