// The chat window's sessions through the real window: incoming messages
// reaching their pane and row, closing sessions and the new-chat row, going
// off and on line, the notify bar, and popping a session out and back.
#include "ChatWindowTestSupport.h"

#include "business/IVelaMessenger.h"
#include "chatlists/VMChatAlertWindowController.h"
#include "chatlists/VMChatToolTipMgr.h"
#include "chatwindows/VMChatNotifyView.h"
#include "chatwindows/VMChatSingleChatWindow.h"
#include "chatwindows/VMChatSplitView.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/VMMessageAdapter.h"
#include "core/VPLoader.h"
#include "messaging/VMChatMgr.h"
#include "ptui/test/PTRootStandIn.h"
#include "ui/DraggingInfo.h"
#include "ui/Event.h"
#include "ui/TabView.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace ptui::test {
namespace {

using Ids = std::vector<std::string>;

// A session pane that notes what the window asks of it ("<session> <call>").
class SessionsTestPane final : public VMChatViewController {
public:
    // The log is held by reference, so it has to outlive the pane. The fixture ensures this by
    // dropping the window and the manager, both of which can hold panes, in TearDown.
    explicit SessionsTestPane(std::vector<std::string>& log)
        : m_log(log)
    {
    }
    // A bare view of fixed size gives the window something to place without building any of the
    // chat UI.
    void loadView() override { setView(ui::View::create(ui::Rect(0, 0, 600, 500))); }
    void viewDidLoad() override { }
    void initUI() override { }
    void setIsCreateView(bool) override { }
    void updateUI() override { }
    void checkMessageInfo() override { }
    bool isGroupChat() override { return false; }
    void sessionActiveChanged(bool active) override { note(active ? "active" : "inactive"); }
    void receiveMessage(const MessageRef&, bool, bool) override { note("receiveMessage"); }
    void saveDraft() override { note("saveDraft"); }
    void cleanUp() override { note("cleanUp"); }
    void offline() override { note("offline"); }
    void retainFocuse(const ui::Event&) override { note("retainFocuse"); }
    void selectUserInSearchList(const base::Dictionary& user) override
    {
        note("selectUserInSearchList " + user["jid"].stringValue());
    }

private:
    // The session ID is read at the moment of the call, not at construction, because the window
    // assigns it after the pane maker has returned the pane.
    void note(const std::string& what) { m_log.push_back(sessionId() + " " + what); }
    std::vector<std::string>& m_log;
};

// The real contacts panel, noting the chats it is told to drop before it drops them.
class SessionsTestPanel final : public VMPTIMContentViewController {
public:
    static std::shared_ptr<SessionsTestPanel> make()
    {
        std::shared_ptr<SessionsTestPanel> made(new SessionsTestPanel());
        made->init();
        return made;
    }
    // Noting the ID before calling the base keeps the real removal in effect, so a test can check
    // both the request and what it does to the window.
    void removeChatSession(const std::string& sessionID) override
    {
        removed.push_back(sessionID);
        VMPTIMContentViewController::removeChatSession(sessionID);
    }
    std::vector<std::string> removed;
};

// The chat manager as far as the chat window asks it: the detached windows'
// hand-overs and the sync notices are noted; the contacts panel is the real one.
class SessionsTestChatMgr final : public VMChatMgr {
public:
    // The contacts panel already exists when init runs, because its member initializer builds it
    // during construction.
    static std::shared_ptr<SessionsTestChatMgr> make()
    {
        std::shared_ptr<SessionsTestChatMgr> made(new SessionsTestChatMgr());
        made->init({});
        return made;
    }
    // The pointer is borrowed: the manager keeps ownership through panel, so it is valid only
    // while the manager lives.
    VMPTIMContentViewController* getIMViewController() override { return panel.get(); }
    void closeAllSyncErrorInfo() override { calls.push_back("closeAllSyncErrorInfo"); }
    // No detached window is made. Keeping the controller in handedOver holds the popped-out pane
    // alive after the chat window has let go of it, and lets removeSingleChatAnimationWithID give
    // it back later.
    SingleChatWindowRef startSingleChatWindowWithViewController(const ViewControllerRef& controller, ui::Point,
                                                                ui::Rect fromRect) override
    {
        handedOver = controller;
        handedOverRect = fromRect;
        return nullptr;
    }
    // The ID is ignored and the last pane handed over is returned, or null if there was none, so a
    // test can have one session popped out at a time.
    ViewControllerRef removeSingleChatAnimationWithID(const std::string&, ui::Rect) override { return handedOver; }
    void removeSingleChatWithID(const std::string& sessionID) override { calls.push_back("removeSingleChatWithID " + sessionID); }

    std::shared_ptr<SessionsTestPanel> panel = SessionsTestPanel::make();
    // Holds the sync notices and detached-window removals in call order. Tests compare the whole
    // list, so an extra or repeated call fails them too.
    std::vector<std::string> calls;
    ViewControllerRef handedOver;
    ui::Rect handedOverRect;
};

// The real chat window; only its list sort is counted.
class SessionsTestWindow final : public VMChatWindowController {
public:
    static std::shared_ptr<SessionsTestWindow> make()
    {
        std::shared_ptr<SessionsTestWindow> made(new SessionsTestWindow());
        // The result is dropped; the call is made for its effect on the controller, before the
        // test uses it.
        made->window();
        return made;
    }
    void sortChatsList() override
    {
        ++sorts;
        VMChatWindowController::sortChatsList();
    }
    // Sorts made while the window opens count as well, so a test that measures later sorting has
    // to reset this after open().
    int sorts { 0 };
};

// Runs the real window controller against the simulated messenger, with recording panes and a
// recording chat manager. A test sets up chats, last opened sessions, retention and connection
// first and then calls open(), because the window reads them as it opens.
class ChatWindowSessionsTest : public ChatWindowTest {
protected:
    void SetUp() override
    {
        // The base goes first because it prepares the simulated messenger and signs in "me@x". The
        // manager has to be installed before open(), since opening can already call it, as it does
        // when there is no connection.
        ChatWindowTest::SetUp();
        messenger().setConnected(true);
        manager = SessionsTestChatMgr::make();
        installRootWith({ nullptr, nullptr, manager, nullptr, nullptr });
    }
    // Takes things down in the reverse order of use: the window cleans up while the manager is
    // still installed, then the shared loader is cleared, then the manager goes, and the base
    // comes last.
    void TearDown() override
    {
        if (sessions)
            sessions->cleanUp();
        sessions.reset();
        VPLoader::setSharedInstance(nullptr);
        manager.reset();
        ChatWindowTest::TearDown();
    }
    // Replaces any earlier window without cleaning it up, so tests that open one per case call
    // cleanUp() at the end of each round. The pane maker is set once the window exists and
    // captures the fixture, whose log the panes write to.
    void open()
    {
        sessions = SessionsTestWindow::make();
        sessions->setPaneMaker([this] { return std::make_shared<SessionsTestPane>(log); });
    }
    // By default this is a type 0 message from "a@x", that is, from someone other than the
    // signed-in user "me@x".
    static std::shared_ptr<VMMessageAdapter> message(int32_t type = 0, const std::string& sender = "a@x")
    {
        auto made = VMMessageAdapter::init();
        made->m_msgType = type;
        made->m_senderID = sender;
        return made;
    }
    // Gives null when the chats list has no row for the session, so tests assert on the result
    // before reading through it.
    std::shared_ptr<VMChatTabItemInfo> chatsRow(const std::string& sessionID)
    {
        return itemOf(sessions->getNodeFromChatList(sessionID));
    }
    // Lists the panes in the order the window keeps them.
    Ids paneSessions()
    {
        Ids ids;
        for (const auto& pane : sessions->sessionViewControllers())
            ids.push_back(pane->sessionId());
        return ids;
    }

    // Owned here as well as installed in the root, so tests can read its notes after the window
    // has acted.
    std::shared_ptr<SessionsTestChatMgr> manager;
    // Separate from the base fixture's chatWindow, whose session operations are replaced by notes;
    // here they really run.
    std::shared_ptr<SessionsTestWindow> sessions;
    // Shared by all panes of a test, so it also shows the order of calls between different panes.
    std::vector<std::string> log;
};

// "a@x" has no stored message and is not among the last opened sessions, while "b@x" has both. The
// message therefore has to create the row, and it goes above Bob's without making a pane or
// changing the current session.
TEST_F(ChatWindowSessionsTest, AMessageWithoutPaneOrRowAddsTheRowUnselectedAtTheTop)
{
    chat("a@x", "Ann");
    chat("b@x", "Bob", 100);
    lastOpened({ "b@x" });
    open();
    sessions->receiveMessage(message(), "a@x", true, true);

    EXPECT_EQ(sessionsOf(sessions->getChatsNode()).front(), "a@x");
    ASSERT_TRUE(chatsRow("a@x"));
    EXPECT_FALSE(chatsRow("a@x")->isSelected());
    EXPECT_TRUE(sessions->sessionViewControllers().empty());
    EXPECT_EQ(sessions->currentSessionID(), "");
}

// Both conditions are needed: "p3@x" has an opening type but another sender, and "p4@x" has the
// user as sender but type 0. All four cases still get a row in the chats list.
TEST_F(ChatWindowSessionsTest, TheUsersOwnInvitationOrCallOpensItsSession)
{
    const struct Case {
        const char* session;
        int32_t type;
        std::string sender;
        bool opens;
    } cases[] = { { "p1@x", 20, "me@x", true },
                  { "p2@x", 24, "me@x", true },
                  { "p3@x", 20, "a@x", false },
                  { "p4@x", 0, "me@x", false } };
    for (const auto& c : cases)
        chat(c.session, c.session);
    // Each case gets a new window, so a session opened by one case cannot count as current in the
    // next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.session);
        open();
        sessions->receiveMessage(message(c.type, c.sender), c.session, true, false);
        EXPECT_EQ(sessions->currentSessionID(), c.opens ? c.session : "");
        EXPECT_EQ(paneSessions(), c.opens ? Ids { c.session } : Ids {});
        EXPECT_TRUE(chatsRow(c.session));
        sessions->cleanUp();
    }
}

TEST_F(ChatWindowSessionsTest, APaneWithoutChatsRowGetsItsRowSelectedAndBecomesCurrent)
{
    chat("a@x", "Ann");
    open();
    nextPaneSession = "a@x";
    // Makes a pane directly, which adds no row to the chats list; this is the state the message
    // then has to repair.
    sessions->createViewControllerWithSessionID("a@x", false);
    sessions->receiveMessage(message(), "a@x", true, true);

    ASSERT_TRUE(chatsRow("a@x"));
    EXPECT_TRUE(chatsRow("a@x")->isSelected());
    EXPECT_EQ(sessions->currentSessionID(), "a@x");
    // The message is the first thing the pane hears of, ahead of any note about becoming active.
    EXPECT_EQ(log.front(), "a@x receiveMessage");
}

TEST_F(ChatWindowSessionsTest, ABurstOfMessagesSortsTheListOnceHalfASecondAfterTheLast)
{
    chat("a@x", "Ann", 10);
    lastOpened({ "a@x" });
    open();
    sessions->sorts = 0;
    // Messages go in at 0, 0.03 and so on up to 0.27 s, and the loop leaves the clock at 0.30 s.
    // Each one restarts the half-second wait, so the sort is due at 0.77 s: none has run at 0.76
    // s, one has at 0.78 s, and two more seconds add no other.
    for (int i = 0; i < 10; ++i) {
        sessions->receiveMessage(message(), "a@x", true, true);
        advance(0.03);
    }
    EXPECT_EQ(sessions->sorts, 0);
    advance(0.46); // the last message came at 0.27 s
    EXPECT_EQ(sessions->sorts, 0);
    advance(0.02);
    EXPECT_EQ(sessions->sorts, 1);
    advance(2);
    EXPECT_EQ(sessions->sorts, 1);
}

TEST_F(ChatWindowSessionsTest, ClosingTheCurrentSessionSelectsItsNeighbourAndTheLastClosesTheWindow)
{
    chat("a@x", "Ann", 200);
    chat("b@x", "Bob", 100);
    lastOpened({ "a@x", "b@x" });
    open();
    // The window is shown first so that its being hidden at the end proves that removing the last
    // session closed it.
    sessions->showWindow();
    sessions->addSession("a@x", true);
    ASSERT_EQ(sessions->currentSessionID(), "a@x");

    sessions->removeSession("a@x", 0);
    EXPECT_EQ(sessions->currentSessionID(), "b@x");
    EXPECT_EQ(sessionsOf(sessions->getChatsNode()), Ids { "b@x" });
    // Only "a@x" was opened explicitly, so Bob's pane was made by selecting him as the neighbour.
    EXPECT_EQ(paneSessions(), Ids { "b@x" });
    EXPECT_NE(std::find(log.begin(), log.end(), "a@x cleanUp"), log.end());

    sessions->removeSession("b@x", 0);
    EXPECT_EQ(sessions->currentSessionID(), "");
    EXPECT_FALSE(sessions->window()->isVisible());
}

TEST_F(ChatWindowSessionsTest, TheNewChatRowIsAddedOnceAndLeavingItRemovesRowAndPane)
{
    chat("a@x", "Ann", 100);
    lastOpened({ "a@x" });
    open();
    // The second call must find the existing new-chat row and pane instead of adding another pair.
    sessions->addNewGroupSession(VMChatWindowController::kChats);
    sessions->addNewGroupSession(VMChatWindowController::kChats);
    const Ids rows = sessionsOf(sessions->getChatsNode());
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "##add_chat##"), 1);
    EXPECT_EQ(sessions->currentSessionID(), "##add_chat##");
    EXPECT_EQ(paneSessions(), Ids { "##add_chat##" });

    // Selecting another row is enough to discard the new-chat entry; the test makes no removal
    // call.
    sessions->selectNode(sessions->getNodeFromChatList("a@x"));
    EXPECT_EQ(sessions->currentSessionID(), "a@x");
    EXPECT_EQ(sessionsOf(sessions->getChatsNode()), Ids { "a@x" });
    EXPECT_EQ(paneSessions(), Ids { "a@x" });
}

TEST_F(ChatWindowSessionsTest, GoingOfflineKeepsOnlyTheCurrentPaneAndShowsTheConnectionBar)
{
    for (const char* jid : { "a@x", "b@x", "c@x" })
        chat(jid, jid, 100);
    lastOpened({ "a@x", "b@x", "c@x" });
    open();
    for (const char* jid : { "a@x", "b@x", "c@x" })
        sessions->addSession(jid, true);
    sessions->selectNode(sessions->getNodeFromChatList("b@x"));
    // Opening and selecting the sessions leaves notes of its own; clearing them lets the next
    // comparison cover setOnline alone.
    log.clear();

    sessions->setOnline(false);

    EXPECT_EQ(paneSessions(), Ids { "b@x" });
    // Panes are handled from the last added to the first. Those that are not current save their
    // draft before being cleaned up, while the current one, "b@x", is told it is offline and
    // stays. The outer parentheses keep the macro from splitting its argument at the commas inside
    // the braces.
    EXPECT_EQ(log, (std::vector<std::string> { "c@x saveDraft", "c@x cleanUp", "b@x offline", "a@x saveDraft",
                                                "a@x cleanUp" }));
    for (const char* jid : { "a@x", "b@x", "c@x" })
        EXPECT_EQ(chatsRow(jid)->friendInfo()->presence(), 0) << jid;
    ASSERT_TRUE(sessions->notifiyView());
    EXPECT_FALSE(sessions->notifiyView()->isHidden());
    EXPECT_EQ(sessions->notifiyView()->notifyInfo(), VMChatNotifyView::kNoConnection);
    EXPECT_EQ(manager->calls, Ids { "closeAllSyncErrorInfo" });
}

TEST_F(ChatWindowSessionsTest, GoingOnlineClosesTheConnectionBarAndSubscribesEveryOneToOneChatOnce)
{
    chat("a@x", "Ann", 200);
    chat("b@x", "Bob", 100);
    lastOpened({ "a@x", "b@x" });
    open();
    sessions->setOnline(false);
    // Counted after going offline, so subscriptions made while opening do not blur the result.
    // Going online must add exactly one call that names both contacts, not one call for each.
    const size_t before = calls().calls(&IVelaMessenger::SubscribeContactsPresence_V2).size();

    sessions->setOnline(true);

    EXPECT_TRUE(sessions->notifiyView()->isHidden());
    const auto subscriptions = calls().calls(&IVelaMessenger::SubscribeContactsPresence_V2);
    ASSERT_EQ(subscriptions.size(), before + 1);
    EXPECT_EQ(subscriptions.back().arguments, std::tuple(std::vector<QorString> { "a@x", "b@x" }, 3));
}

TEST_F(ChatWindowSessionsTest, TheBarIs42HighForRetentionNotices36OtherwiseAndGrowsWithItsText)
{
    messenger().setRetention(std::array<int64_t, 3> { 0, 1, 0 });
    open();
    // The top view's height does not depend on the bar, so it is the total that the bar and the
    // split view have to share: a 36 high bar leaves the split view top - 36.
    const double top = sessions->topView()->bounds().size.height;
    const struct Case {
        uint64_t type;
        double height;
    } cases[] = { { 9, 36 }, { 10, 36 }, { 11, 42 }, { 12, 42 } };
    for (const auto& c : cases) {
        sessions->showNotifyViewWithType(c.type);
        EXPECT_EQ(sessions->notifiyView()->frame().size.height, c.height) << c.type;
        EXPECT_EQ(sessions->splitView()->frame().size.height, top - sessions->notifiyView()->frame().size.height);
    }
    // A text height of 50 gives a bar of 58, which is 8 more, while 46 leaves it at the usual 42.
    // Showing the bar again before each case starts the second one afresh after the taller first.
    const struct Grow {
        double text;
        double height;
    } grows[] = { { 50, 58 }, { 46, 42 } };
    for (const auto& g : grows) {
        sessions->showNotifyViewWithType(VMChatNotifyView::kRetention);
        sessions->notifiyView()->setHeightOfContainer(g.text);
        sessions->updateNotifyViewSize();
        EXPECT_EQ(sessions->notifiyView()->frame().size.height, g.height) << g.text;
    }
    // Closing gives the whole height back to the split view, but the manager still remembers that
    // the timed chat bar has been shown.
    sessions->closeNotifyView();
    EXPECT_EQ(sessions->splitView()->frame().size.height, top);
    EXPECT_TRUE(manager->isHasShowTimedChatBar());
}

TEST_F(ChatWindowSessionsTest, TheRetentionBarShowsForShortRetentionOnly)
{
    // The cases fit a limit on each place and not on a total: 1 and 30 in the last two places pass
    // together, while 31 alone in the last place, 2 in the middle or 1 in the first does not.
    const struct Case {
        std::array<int64_t, 3> retention;
        bool shows;
    } cases[] = { { { 0, 1, 30 }, true }, { { 0, 2, 0 }, false }, { { 0, 0, 31 }, false }, { { 1, 0, 0 }, false } };
    for (const auto& c : cases) {
        messenger().setRetention(c.retention);
        open();
        EXPECT_EQ(sessions->isShouldShowTimedChatBar(), c.shows);
        sessions->cleanUp();
    }
}

TEST_F(ChatWindowSessionsTest, TheTimedChatQuestionMarkShowsTheHelpTipOverTheChatWindow)
{
    open();
    sessions->onTimedChatQuestionMarkClickedWithScreenX(400, 300);
    VMChatToolTipMgr* tips = VMChatToolTipMgr::sharedInstance();
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->isTipShown());
    EXPECT_EQ(sessions->window()->childWindows().size(), 1u) << "the tip goes with the chat window";
    // The tip manager is a shared instance, so releasing it here also keeps it from lasting into
    // the next test.
    VMChatToolTipMgr::releaseSharedInstance();
    EXPECT_TRUE(sessions->window()->childWindows().empty()) << "released with the chat manager's clean-up";
}

TEST_F(ChatWindowSessionsTest, TheCheckShowsTheSettingsLinkOnlyWhenTheUserMayEditThem)
{
    messenger().setRetention(std::array<int64_t, 3> { 0, 0, 7 });
    for (const bool editable : { false, true }) {
        // Retention and this answer are set before open() because the check runs while the window
        // opens; the bar is there without any call to show it.
        messenger().setAnswer(&IVelaMessenger::GetIMSettingsEditableOption, int32_t(editable ? 1 : 0));
        open();
        ASSERT_TRUE(sessions->notifiyView()) << editable;
        EXPECT_EQ(sessions->notifiyView()->notifyInfo(), editable ? 12u : 11u);
        sessions->cleanUp();
    }
}

TEST_F(ChatWindowSessionsTest, ConnectingIsNeverShownOverAHiddenBarAndTheLostConnectionWins)
{
    // Going offline before open() makes the opening check itself put up the connection notice and
    // close the sync errors.
    messenger().setConnected(false);
    open();
    ASSERT_TRUE(sessions->notifiyView());
    EXPECT_EQ(sessions->notifiyView()->notifyInfo(), VMChatNotifyView::kNoConnection);
    EXPECT_EQ(manager->calls, Ids { "closeAllSyncErrorInfo" });
    sessions->beginConnecting();
    EXPECT_EQ(sessions->notifiyView()->notifyInfo(), VMChatNotifyView::kConnecting);
    sessions->closeNotifyViewByType(VMChatNotifyView::kConnecting);
    // Still offline: the check puts the connection notice back.
    EXPECT_EQ(sessions->notifiyView()->notifyInfo(), VMChatNotifyView::kNoConnection);
    // Unlike closing by type, this hides the bar without running the check again, and the bar
    // keeps its last notice. beginConnecting then finds it hidden and leaves both as they are.
    sessions->closeNotifyView();
    sessions->beginConnecting();
    EXPECT_TRUE(sessions->notifiyView()->isHidden());
    EXPECT_EQ(sessions->notifiyView()->notifyInfo(), VMChatNotifyView::kNoConnection);
}

TEST_F(ChatWindowSessionsTest, PopOutHandsOverTheRightPaneLessTheBarAndKeepsThePane)
{
    chat("a@x", "Ann", 100);
    lastOpened({ "a@x" });
    open();
    sessions->addSession("a@x", true);
    // The numbers fix the expected rectangle. The right edge is 100 + 900 = 1000, so a right pane
    // 600 wide starts at x = 400, and the 600 high window less the 36 high connection bar leaves
    // 564.
    sessions->window()->setFrame(ui::Rect(100, 100, 900, 600), false);
    sessions->showNotifyViewWithType(VMChatNotifyView::kNoConnection);
    const ui::Rect pane = sessions->rightView()->frame();
    sessions->rightView()->setFrame(ui::Rect(pane.origin.x, pane.origin.y, 600, pane.size.height));
    log.clear();

    sessions->popOut("a@x");

    ASSERT_TRUE(manager->handedOver);
    EXPECT_EQ(manager->handedOver->sessionId(), "a@x");
    EXPECT_EQ(manager->handedOverRect, ui::Rect(400, 100, 600, 564));
    // The pane must not be cleaned up, because the detached window goes on using the same object;
    // the chat window just drops it from its own list.
    EXPECT_EQ(std::count(log.begin(), log.end(), "a@x cleanUp"), 0);
    EXPECT_TRUE(paneSessions().empty());
}

TEST_F(ChatWindowSessionsTest, CombineBringsThePaneBackJustBeforeTheAnimationEnds)
{
    chat("a@x", "Ann", 100);
    lastOpened({ "a@x" });
    open();
    sessions->addSession("a@x", true);
    sessions->popOut("a@x");

    // The pane comes from the manager, which still holds the one handed over by popOut. It is
    // absent at 0.3998 s and back, as the current session, at 0.4 s.
    sessions->combine("a@x");
    advance(0.3998);
    EXPECT_TRUE(paneSessions().empty());
    advance(0.0002);
    EXPECT_EQ(paneSessions(), Ids { "a@x" });
    EXPECT_EQ(sessions->currentSessionID(), "a@x");
    EXPECT_EQ(manager->calls, Ids { "removeSingleChatWithID a@x" });
}

TEST_F(ChatWindowSessionsTest, ADetachedWindowPassesArrowsToItsPaneAndIsRemovedAfterClosing)
{
    open();
    auto pane = std::make_shared<SessionsTestPane>(log);
    // The ID has to be set by hand since no chat window assigns it here; both the pane's notes and
    // the manager's removal call carry it.
    pane->setSessionId(std::string("a@x"));
    auto single = VMChatSingleChatWindow::create(pane);
    EXPECT_EQ(pane->fatherWindow(), single);
    EXPECT_FALSE(pane->isTabbedView());
    for (uint16_t arrow : { 123, 124, 125, 126 })
        single->window()->keyDown(*ui::Event::keyEvent(ui::EventType::KeyDown, arrow, "", 0));
    EXPECT_EQ(std::count(log.begin(), log.end(), "a@x retainFocuse"), 4);

    single->showWindow();
    single->window()->close();
    // Removal comes about 0.3 s after closing: not yet at 0.29 s, done at 0.31 s.
    advance(0.29);
    EXPECT_TRUE(manager->calls.empty());
    advance(0.02);
    EXPECT_EQ(manager->calls, Ids { "removeSingleChatWithID a@x" });
}

TEST_F(ChatWindowSessionsTest, FilesDroppedOnAListRowSelectItsSessionAndTheKeysDecideTheAnswer)
{
    chat("a@x", "Ann", 200);
    chat("b@x", "Bob", 100);
    lastOpened({ "a@x", "b@x" });
    open();
    sessions->addSession("a@x", true);
    ui::DraggingInfo drag;
    // Wraps the address of the local drag object, so that object has to stay in scope for all the
    // drops below.
    const base::Value dragged = base::Value::pointer(&drag);
    // A missing type or row is left out of the dictionary altogether, not stored as a null value.
    auto dropOn = [&](std::optional<int> type, const base::Value& row) {
        base::Dictionary info;
        if (type)
            info.set("type", base::Value(*type));
        if (!row.isNull())
            info.set("info", row);
        return sessions->performDragOperation(dragged, base::Value(std::move(info)));
    };
    // This item belongs to the chats list, so the type 1 case cannot find it in the groups list.
    const base::Value bobRow(chatsRow("b@x"));
    const struct Case {
        std::optional<int> type;
        base::Value row;
        bool answer;
        std::string current;
    } cases[] = {
        { std::nullopt, bobRow, false, "a@x" },   // no type
        { 0, base::Value(), false, "a@x" },       // no row
        { 2, bobRow, true, "a@x" },               // the contents entry takes nothing
        { 1, bobRow, true, "a@x" },               // not a row of the groups list
        { 0, bobRow, true, "b@x" },
    };
    // All cases share one window, so the one drop that changes the current session comes last.
    for (const auto& c : cases) {
        EXPECT_EQ(dropOn(c.type, c.row), c.answer) << c.type.value_or(-1);
        EXPECT_EQ(sessions->currentSessionID(), c.current) << c.type.value_or(-1);
    }
}

TEST_F(ChatWindowSessionsTest, ACreatedGroupOpensForItsCreatorOnlyAndJoinsTheGroupsInNameOrder)
{
    chat("a@x", "Ann", 100);
    lastOpened({ "a@x" });
    open();
    sessions->addSession("a@x", true);
    ASSERT_TRUE(sessions->getGroupsNode());
    // The rooms are made after the window has opened, so they get no rows until
    // addCreatedGroupSession is called for them.
    room("b@conference.x", "Beta");
    room("c@conference.x", "Gamma");
    room("e@conference.x", "Epsilon");
    room("f@conference.x", "Failed");

    // Result 3 stands for a failed creation here: even though the user is the creator, neither
    // list gets a row. The calls below pass 0 and do add the group.
    sessions->addCreatedGroupSession("f@conference.x", "r0", "me@x", 3);
    EXPECT_FALSE(sessions->getNodeFromChatList("f@conference.x"));
    EXPECT_FALSE(sessions->getNodeFromGroupList("f@conference.x"));

    sessions->addCreatedGroupSession("b@conference.x", "r1", "other@x", 0);
    sessions->addCreatedGroupSession("e@conference.x", "r2", "other@x", 0);
    EXPECT_TRUE(sessions->getNodeFromChatList("e@conference.x"));
    EXPECT_EQ(sessions->currentSessionID(), "a@x");

    sessions->addCreatedGroupSession("c@conference.x", "r3", "me@x", 0);
    EXPECT_EQ(sessions->currentSessionID(), "c@conference.x");
    EXPECT_EQ(sessionsOf(sessions->getGroupsNode()), (Ids { "b@conference.x", "e@conference.x", "c@conference.x" }));
}

TEST_F(ChatWindowSessionsTest, ConfirmingTheRemovedSheetDropsTheCurrentGroupEverywhere)
{
    chat("a@x", "Ann", 100);
    room("g@conference.x", "Gamma");
    lastOpened({ "a@x", "g@conference.x" });
    open();
    sessions->showWindow();
    sessions->addSession("g@conference.x", true);
    ASSERT_EQ(sessions->currentSessionID(), "g@conference.x");

    // No session is passed, so the sheet acts on the current one; that is why the group is
    // asserted to be current just before.
    sessions->showBeRemovedAlert();
    VMChatAlertWindowController* alert = VMChatAlertWindowController::sharedAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertType(), VMChatAlertWindowController::kRemovedFromGroup);
    EXPECT_EQ(sessions->window()->attachedSheet(), alert->window());
    alert->confirm();

    // Confirming reaches the contacts panel as well as both lists of the window, and the remaining
    // chat takes over as current.
    EXPECT_EQ(manager->panel->removed, Ids { "g@conference.x" });
    EXPECT_FALSE(sessions->getNodeFromChatList("g@conference.x"));
    EXPECT_FALSE(sessions->getNodeFromGroupList("g@conference.x"));
    EXPECT_EQ(sessions->currentSessionID(), "a@x");
    EXPECT_FALSE(sessions->window()->attachedSheet());
}

TEST_F(ChatWindowSessionsTest, APickedContactGoesToTheNewChatPaneWhileItIsCurrent)
{
    chat("a@x", "Ann", 100);
    lastOpened({ "a@x" });
    open();
    const base::Dictionary ben { { "name", base::Value("Ben") }, { "jid", base::Value("ben@x") } };
    sessions->addSession("a@x", true);
    // With an ordinary chat current, the pick must not reach its pane. The last check proves this
    // by counting notes about "ben@x" from all panes and finding just the new-chat one.
    sessions->selectUserInSearchList(ben);
    sessions->addNewGroupSession(VMChatWindowController::kChats);
    sessions->selectUserInSearchList(ben);
    EXPECT_EQ(std::count(log.begin(), log.end(), "##add_chat## selectUserInSearchList ben@x"), 1);
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& line) { return line.ends_with("ben@x"); }), 1);
}

} // namespace
} // namespace ptui::test
