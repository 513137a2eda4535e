// The session menus' actions (history, contacts, clearing, the mute mark,
// the hidden member list) and app cards' overflow menus and actions: sent
// messages, text put into the input box, and HTTP requests to a loopback
// server.
#include "chatview/tests/ChatPaneReceiveTestSupport.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VCommonUI/VMChatPaneControls.h"
#include "VCommonUI/VMPTAppIntegrationCell.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/test/RunLoopWait.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaMessenger.h"
#include "chatview/moremenu/AddonRequests.h"
#include "chatview/tests/AppCardTestSupport.h"
#include "chatview/tests/ChatPaneMainWindowTestSupport.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/VPLoader.h"
#include "net/test/LoopbackServer.h"
#include "ui/Event.h"
#include "ui/ImageView.h"
#include "ui/Menu.h"
#include "ui/TabView.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

using Lines = std::vector<std::string>;

// The contacts panel of the main window (not built yet): the sessions whose
// last-message line it was told to clear.
class ClearingIMContent final : public VMPTIMContentViewController {
public:
    // Recording replaces the override's real work, so a test can compare the whole vector: one
    // entry per call, in call order, a repeated session showing up twice.
    void cleanUpHistoryChatUserMessage(const std::string& sessionID) override { cleared.push_back(sessionID); }
    Lines cleared;
};

// The chat with bob@x popped out into a window of its own (whose window
// controller hands card buttons to the pane), the user signed in as far as
// the main window with a recording contacts panel, and a loopback server for
// the cards' requests. Pop-up menus are recorded and answered by `choose`.
class ChatPaneMoreMenuTest : public ChatPaneMessagesTest {
protected:
    // The base fixture runs first because it supplies the pane that the popped-out window is
    // created from. The recording panel is put into the signed-in main window before a test body
    // can trigger a clear. A failed ASSERT here makes GoogleTest skip the test body, while
    // TearDown still runs.
    void SetUp() override
    {
        ChatPaneMessagesTest::SetUp();
        m_main.emplace(panel);
        single = VMChatSingleChatWindow::create(pane);
        // The focus tests compare this window's first responder, and press() sends events carrying
        // its number, so the window is brought up before any test body.
        single->window()->makeKeyAndOrderFront();
        // The script stands in for a user at the menu. It records the titles first and then
        // answers, so a menu that is dismissed is recorded too. With `choose` empty the answer is
        // none, and no item's action runs.
        ui::Menu::setPopUpScript([this](const ui::PopUpRequest& request) {
            Lines titles;
            for (const auto& item : request.menu.items())
                titles.push_back(item->title());
            popUps.push_back(titles);
            return choose ? ui::MenuChoice::title(*choose) : ui::MenuChoice::none();
        });
        ASSERT_TRUE(server.start());
        // /x is the one path given a body here. FailedRequestsAreLogged relies on an unregistered
        // path being answered with 404.
        server.serveBody("/x", "done");
    }
    void TearDown() override
    {
        server.stop();
        // The script captures this fixture, so it is taken out before the fixture goes away; a
        // later pop-up would otherwise call into a destroyed object.
        ui::Menu::setPopUpScript(nullptr);
        // The window and the main window are released before the base fixture tears down what they
        // were built on, the reverse of SetUp.
        single.reset();
        m_main.reset();
        ChatPaneMessagesTest::TearDown();
    }

    void pick(long tag)
    {
        // A throwaway item with nothing but a tag is enough, since the handler picks the action by
        // tag: 4 opens the history, 6 adds to contacts and 9 clears the history. The item need not
        // belong to the real menu, so this also bypasses the menu's own dispatch.
        auto item = ui::MenuItem::create("item");
        item->setTag(tag);
        pane->onMoreMenuClicked(*item);
    }
    std::string listText() { return list().textStorage()->string(); }
    std::string inputText() { return pane->inputTextView()->textStorage()->string(); }
    long selectedPage()
    {
        const auto& tabs = pane->mainTabView();
        return tabs->indexOfTabViewItem(tabs->selectedTabViewItem().get());
    }
    // Puts the cell into the live list as a run of its own.
    void show(const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell)
    {
        // The paragraph separator ends the card's paragraph, so the next card shown starts on its
        // own line. A caller that needs the card's character index must read the storage length
        // before calling this, as the append moves the end.
        ui::AttributedString run = cell->attachmentString();
        run.append("\u2029", list().textAttribute());
        list().textStorage()->appendAttributedString(run);
    }
    void press(uint64_t cardIndex, const VMPTCommonAppCell& card, uint64_t inCard)
    {
        // A click is built by going from card to list to window coordinates. With a card whose
        // frame starts at (10, 200) and a character at (30, 15) inside it, the list point is (40,
        // 215), and converting to a null view yields the window point that mouse events carry. The
        // frame is read on each press, so a layout changed by an earlier press does no harm.
        const ui::Rect frame = list().frameOfAttachmentAtIndex(cardIndex);
        const ui::Point inCardPoint = pointOfCardCharacter(card, inCard);
        const ui::Point inWindow
            = list().convertPointToView({ frame.origin.x + inCardPoint.x, frame.origin.y + inCardPoint.y }, nullptr);
        const int number = single->window()->windowNumber();
        // Down and up share one point and window number, which makes them a plain click and not a
        // drag.
        list().mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, inWindow, number));
        list().mouseUp(*ui::Event::mouseEvent(ui::EventType::LeftMouseUp, inWindow, number));
    }
    // An app action of the card's command text, as a card button sends it.
    void act(const std::string& command, const std::string& jid = "app@x")
    {
        // This enters the pane where a card's button would, skipping the click. The command stays
        // unparsed text, so the tests cover its parsing as well as its effect.
        pane->sendAddonActionWithInfo({ { "string", base::Value(command) }, { "jid", base::Value(jid) } });
    }
    bool inputBoxFocused() { return single->window()->firstResponder() == pane->inputTextView(); }
    // Something else has the focus before an action.
    void focusElsewhere() { single->window()->makeFirstResponder(pane->textView()); }

    // Shared between the fixture and the main window, so a test can read what was cleared after
    // the pane has reported it.
    std::shared_ptr<ClearingIMContent> panel = std::make_shared<ClearingIMContent>();
    std::optional<SignedInMainWindow> m_main;
    std::shared_ptr<VMChatSingleChatWindow> single;
    // One entry per menu popped up, holding its titles in display order. An empty vector means no
    // menu appeared, which differs from a menu without items.
    std::vector<Lines> popUps;
    // The title to pick in the next menus. It stays set until a test changes it, so one value can
    // answer several pop-ups.
    std::optional<std::string> choose;
    net::test::LoopbackServer server;
};

TEST_F(ChatPaneMoreMenuTest, ChatHistoryOpensThePagesOnlyFromTheConversation)
{
    pane->initMenu();
    const auto& more = pane->moreMenu();
    // The hover state is switched on by hand so that the later check shows the menu action
    // switching it off.
    pane->moreButton()->setEntered(true);
    // This goes through the real menu, which proves that the item with tag 4 is there and wired
    // up; pick() alone would not show that.
    ASSERT_TRUE(more->performActionForItemAtIndex(more->indexOfItemWithTag(4)));
    EXPECT_EQ(pane->showMessageType(), VMChatViewController::kShowHistoryPages);
    EXPECT_EQ(selectedPage(), 1);
    EXPECT_FALSE(pane->moreButton()->entered());

    // Already open: not even the tab switches.
    pane->mainTabView()->selectTabViewItemAtIndex(0);
    // The tab was moved back to 0 by hand, so a handler that ran its switch again would be seen as
    // page 1.
    pick(4);
    EXPECT_EQ(selectedPage(), 0);
    EXPECT_EQ(pane->showMessageType(), VMChatViewController::kShowHistoryPages);
}

TEST_F(ChatPaneMoreMenuTest, AddingToContactsSearchesByEmailOrSendsTheRequestWithANotice)
{
    const std::string sent = VPBundleHelper::localizedString("Your request has been sent successfully!");
    auto& bob = messenger().addBuddy(kBob);
    bob.setAnswer(&IVelaBuddy::GetEmail, QorString("bob@corp"));
    // With an email known, the pane looks bob up in the directory under that address and raises
    // isAddBuddy. The flag makes the next pick do nothing until it is lowered, hence one search
    // for two picks and no notice in the list.
    pick(6);
    EXPECT_TRUE(pane->isAddBuddy());
    ASSERT_EQ(calls().count(&IVelaMessenger::SearchBuddyByKey), 1u);
    EXPECT_EQ(std::get<0>(calls().last(&IVelaMessenger::SearchBuddyByKey).arguments), QorString("bob@corp"));
    pick(6);
    EXPECT_EQ(calls().count(&IVelaMessenger::SearchBuddyByKey), 1u) << "a search is running";
    EXPECT_EQ(calls().count(&IVelaMessenger::AddBuddy), 0u);
    EXPECT_TRUE(listedIDs().empty());

    // Lowering the flag stands for the search having ended. With the email now empty there is no
    // key to search by, so the pane takes the other path and puts a notice into the list.
    pane->setIsAddBuddy(false);
    bob.setAnswer(&IVelaBuddy::GetEmail, QorString(""));
    pick(6);
    // The second pick is not held back on this path: two picks give two notices, and their running
    // numbers keep the IDs apart.
    pick(6);
    EXPECT_EQ(listedIDs(), (Lines { "temp_0", "temp_1" }));
    EXPECT_NE(listText().find(sent), std::string::npos);
    EXPECT_EQ(calls().count(&IVelaMessenger::SearchBuddyByKey), 1u);
}

TEST_F(ChatPaneMoreMenuTest, ClearHistoryEmptiesTheListAtOnce)
{
    fill(3);
    ASSERT_EQ(listedIDs().size(), 3u);
    // Three things must be emptied together: the text, the listed IDs and the remembered last
    // message. An ID left behind would name a message that is no longer in the list.
    pick(9);
    EXPECT_EQ(list().textStorage()->length(), 0u);
    EXPECT_TRUE(pane->allMessageID().empty()) << "no ID of a message gone stays listed";
    EXPECT_FALSE(list().lastMessage()) << "the next message starts afresh, with its date line";
    ASSERT_EQ(calls().count(&IVelaChatSession::DeleteMessage), 1u);
    // The session is asked to delete once, with a default-constructed ID and not one call per
    // message, although three messages were listed.
    EXPECT_EQ(std::get<0>(calls().last(&IVelaChatSession::DeleteMessage).arguments), QorString());
    EXPECT_EQ(panel->cleared, Lines { kSession });
}

TEST_F(ChatPaneMoreMenuTest, TheMuteMarkAndTheHiddenMemberListFollowTheGroup)
{
    // Level 2 is the one that mutes. It comes first and again after 3, so the mark is seen going
    // off and coming back, and -1 checks that a value below the range counts as not muted.
    for (int64_t level : { 2, 0, 1, 3, 2, -1 }) {
        pane->onGroupNotificationChanged(level);
        EXPECT_EQ(pane->disturbView()->isHidden(), level != 2) << level;
        EXPECT_EQ(pane->isDisturb(), level == 2) << level;
    }
    // Counted before the call because opening the pane may already have sent this request; the
    // check is on the difference of one.
    const size_t before = calls().count(&IVelaMessenger::HideGroupMemberList);
    pane->updateHideGroupMenu();
    ASSERT_EQ(calls().count(&IVelaMessenger::HideGroupMemberList), before + 1);
    // The flag is compared with the pane's own state after the call, so the test holds whichever
    // state the pane starts in, provided messenger and pane agree.
    EXPECT_EQ(calls().last(&IVelaMessenger::HideGroupMemberList).arguments,
              std::tuple(QorString(kSession), pane->isHideList()));
}

// An integration card lists its actions after the first (its own button);
// an entry without title or action is left out.
TEST_F(ChatPaneMoreMenuTest, AnIntegrationCardListsItsFurtherActions)
{
    auto entry = [](const char* title, const char* action) {
        return base::Value(base::Dictionary { { "title", base::Value(title) }, { "action", base::Value(action) } });
    };
    struct Case {
        base::Array actions;
        std::vector<Lines> popUps;
    };
    // The first entry is dropped by position, the rest by content. In the third case "Open" goes
    // as the first, the next has no title and "Later" has no action, which leaves "Reject". A card
    // with a single action pops up no menu at all, not an empty one.
    const Case cases[] = {
        { { entry("Open", "copyMsg('1','a')") }, {} },
        { { entry("Open", "x"), entry("Approve", "copyMsg('1','yes')"), entry("Reject", "copyMsg('1','no')") },
          { { "Approve", "Reject" } } },
        { { entry("Open", "x"), entry("", "y"), entry("Later", ""), entry("Reject", "copyMsg('1','no')") },
          { { "Reject" } } },
    };
    // `choose` is still unset here, so these menus are dismissed and the input box keeps its text
    // for the check at the end.
    for (const Case& c : cases) {
        popUps.clear();
        auto cell = VMPTAppIntegrationCell::create();
        cell->setActionArray(c.actions);
        cell->setJid(std::string("app@x"));
        show(cell);
        pane->showAddonMenuInCell(cell);
        EXPECT_EQ(popUps, c.popUps);
    }
    // Chosen: its action runs.
    popUps.clear();
    choose = "Reject";
    auto cell = VMPTAppIntegrationCell::create();
    cell->setActionArray(cases[1].actions);
    // Before show() the cell has no place in the list to hang a menu on, so the call must do
    // nothing, even though its actions would fill one.
    pane->showAddonMenuInCell(cell);
    EXPECT_TRUE(popUps.empty()) << "a cell not in the list";
    show(cell);
    pane->showAddonMenuInCell(cell);
    // This cell was given no JID, yet its copy action runs; integration cards differ here from the
    // app cards in the next test.
    EXPECT_EQ(inputText(), "no");
}

// The card's buttons reach the pane through the window: a button's action
// runs; More lists the buttons from the "limited"-th on, and only those with
// a command carry it (the card has a JID).
TEST_F(ChatPaneMoreMenuTest, AppCardButtonsAndTheirOverflowMenuReachThePane)
{
    CardModel model;
    // Five buttons with a limit of 3 show as A, B and More. The third place goes to More, so its
    // menu has to begin with C, or C could not be reached.
    model.actions({ "A", "B", "C", "D", "E" }, 3);
    auto& buttons = std::get<VMCommonAppData::Actions>(model.data->bodyItems().back()).array;
    for (const auto& button : buttons)
        button->setEvent("copyMsg('1','picked " + button->text().value_or("") + "')");
    // D keeps its title but loses its command, so it must be listed and yet do nothing when
    // chosen.
    buttons[3]->setEvent(std::nullopt);
    auto card = model.cell();
    card->setJid(std::string(kMe));
    // Taken before show() appends: the card's attachment character lands exactly at the old end of
    // the text.
    const uint64_t index = list().textStorage()->length();
    show(card);
    const auto shown = cardCells<VMPTCommonAppActionCell>(*card);
    ASSERT_EQ(shown.size(), 3u);

    // The first member of a pair from cardCells is the character index inside the card, which
    // press() turns into a point.
    press(index, *card, shown[0].first);
    EXPECT_EQ(inputText(), "picked A");
    choose = "D";
    // Choosing D leaves "picked A" in place, which tells a missing command apart from one that
    // puts in empty text.
    press(index, *card, shown[2].first);
    EXPECT_EQ(popUps, (std::vector<Lines> { { "C", "D", "E" } }));
    EXPECT_EQ(inputText(), "picked A") << "D carries no command";
    choose = "E";
    press(index, *card, shown[2].first);
    EXPECT_EQ(inputText(), "picked E");

    // Without a JID the items carry nothing.
    card->setJid(std::nullopt);
    // `choose` is still "E", the pick that worked a moment ago, so an effect here could come only
    // from the missing JID being ignored. The input stays the same either way for E, so the check
    // is on the text being left as it was.
    press(index, *card, shown[2].first);
    EXPECT_EQ(inputText(), "picked E");
}

TEST_F(ChatPaneMoreMenuTest, SendAndCopyActionsFillOrSendAndFocusTheInputBox)
{
    // The user's own draft is in the box to show that a copy action replaces the text and does not
    // append to it.
    pane->setInputContent(ui::AttributedString("typed by the user"));
    focusElsewhere();
    act("copyMsg('1','from the app')");
    EXPECT_EQ(inputText(), "from the app");
    EXPECT_TRUE(inputBoxFocused());

    focusElsewhere();
    // The second argument of the command is the text sent, and the card's JID travels beside it as
    // the second argument of the session call. The earlier input text stays in the box, as the
    // last check shows.
    act("sendMsg('2','/weather')");
    ASSERT_EQ(calls().count(&IVelaChatSession::SendAddonMessage), 1u);
    const auto& sent = calls().last(&IVelaChatSession::SendAddonMessage).arguments;
    EXPECT_EQ(std::get<0>(sent), QorString("/weather"));
    EXPECT_EQ(std::get<1>(sent), QorString("app@x"));
    EXPECT_TRUE(inputBoxFocused());

    // Refused: nothing sent, the focus stays.
    for (const char* refused : { "nonsense", "copyMsg()", "sendHttpMsg('GET','file:///etc/hosts')" }) {
        // The focus is moved away again for each command, so one that wrongly took it cannot hide
        // behind an earlier one. The three fail differently: no known form, no arguments, and an
        // address that is not a web address.
        focusElsewhere();
        act(refused);
        EXPECT_FALSE(inputBoxFocused()) << refused;
    }
    EXPECT_EQ(calls().count(&IVelaChatSession::SendAddonMessage), 1u);
    EXPECT_EQ(inputText(), "from the app");
}

TEST_F(ChatPaneMoreMenuTest, OnlyWellFormedWebAddressesAreRequested)
{
    struct Case {
        const char* address;
        bool isPost;
        std::optional<std::string> url;
        std::string body;
    };
    const Case cases[] = {
        { "https://h.example:8443/hook?a=1&b=2", true, "https://h.example:8443/hook", "a=1&b=2" },
        { "http://h.example/hook", true, "http://h.example/hook", "" },
        { "https://h.example:8443/hook?a=1", false, "https://h.example:8443/hook?a=1", "" },
        { "file:///etc/hosts", false, std::nullopt, "" },
        { "ftp://h.example/x", true, std::nullopt, "" },
        { "javascript:alert(1)", false, std::nullopt, "" },
        { "http:///x", false, std::nullopt, "" },
        { "http://h.example/a b", false, std::nullopt, "" },
        { "http://h.example/\n", true, std::nullopt, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const auto request = addon_requests::requestFor(c.address, c.isPost);
        ASSERT_EQ(request.has_value(), c.url.has_value());
        // A refused address has no request to look into, and the line above has already checked
        // that refusal was expected.
        if (!request)
            continue;
        EXPECT_EQ(request->url, *c.url);
        EXPECT_EQ(request->body, c.body);
        EXPECT_EQ(request->method, c.isPost ? net::HttpMethod::Post : net::HttpMethod::Get);
        // A GET gets its own limit of 30 seconds, while a POST keeps the default of a fresh
        // HttpRequest, read from there so that a changed default does not break the test.
        EXPECT_EQ(request->timeoutInterval, c.isPost ? net::HttpRequest().timeoutInterval : 30.0);
    }
}

TEST_F(ChatPaneMoreMenuTest, HttpActionsReachTheServerAtItsPort)
{
    const std::string address = "http://127.0.0.1:" + std::to_string(server.port()) + "/x?a=1";
    focusElsewhere();
    // The box takes the focus as soon as the action is accepted; the check comes before the run
    // loop has waited for an answer.
    act("sendHttpMsg('POST','" + address + "')");
    EXPECT_TRUE(inputBoxFocused());
    act("sendHttpMsg('GET','" + address + "')");
    // Requests run in the background, so the test spins the run loop until none is left. Reading
    // the server's list sooner could miss one.
    ASSERT_TRUE(base::test::runUntil([] { return addon_requests::runningCount() == 0; }));
    ASSERT_EQ(server.requests().size(), 2u);
    auto requests = server.requests();
    // The two requests may arrive in either order. Sorting by method in descending order puts
    // "POST" before "GET", so the indices below are fixed.
    std::sort(requests.begin(), requests.end(), [](const auto& a, const auto& b) { return a.method > b.method; });
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/x");
    EXPECT_EQ(requests[0].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].body, "a=1");
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].target, "/x?a=1");
    EXPECT_EQ(requests[1].body, "");
    EXPECT_FALSE(log().contains("App action request"));
}

TEST_F(ChatPaneMoreMenuTest, FailedRequestsAreLogged)
{
    // The two failures differ on purpose: /gone is registered with status 410, while /missing is
    // unknown to the server and gets 404.
    server.serveStatus("/gone", 410);
    const std::string origin = "http://127.0.0.1:" + std::to_string(server.port());
    act("sendHttpMsg('POST','" + origin + "/gone')");
    act("sendHttpMsg('GET','" + origin + "/missing?token=secret')");
    ASSERT_TRUE(base::test::runUntil([] { return addon_requests::runningCount() == 0; }));
    // The message names scheme, host and port but not "/gone", so a failure can be traced to its
    // server without logging the full address.
    EXPECT_TRUE(log().contains("App action request to " + origin + " failed: HTTP status (status 410)"));
    EXPECT_TRUE(log().contains("(status 404)"));
    EXPECT_FALSE(log().contains("secret")) << "the address's path and query stay out of the log";
}

} // namespace
} // namespace ptui::test
