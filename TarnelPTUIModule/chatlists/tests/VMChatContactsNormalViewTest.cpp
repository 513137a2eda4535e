// The contacts panel's contact row: its menu, hover buttons, calling,
// blocking, profile card and layout.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMColorfulTitleButton.h"
#include "base/test/NotificationRecorder.h"
#include "business/IVelaMessenger.h"
#include "business/ITNPTAppAPI.h"
#include "chatlists/VMChatAlertWindowController.h"
#include "chatlists/VMChatContactsNormalView.h"
#include "chatlists/VMPTStatusImage.h"
#include "chatlists/tests/ChatListRowsTestSupport.h"
#include "messaging/VMChatContactItemInfo.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/TextField.h"
#include "ui/Window.h"
#include "VCommonUI/VMPTRoundImageView.h"

namespace ptui::test {
namespace {

// These tests drive a contact row through the calls that the panel and the user cause: filling,
// hovering, choosing from the menu, pressing buttons and moving the pointer. The outcome is read
// from the row's own subviews, from the calls recorded on the test messenger, from posted
// notifications and from the recorded profile cards. The row helper makes a row without a window;
// shownRow adds the window that the sheet and the pointer tests need. Hover buttons appear only
// after enteredView and go away with existedView, so a test calls these itself.
class VMChatContactsNormalViewTest : public ChatListRowsTest {
protected:
    // The account may chat (the messenger's chat option on).
    void SetUp() override
    {
        // The base fixture is set up first and the chat answer is then laid over its messenger;
        // TearDown goes the other way round.
        ChatListRowsTest::SetUp();
        messenger().setAnswer(&IVelaMessenger::GetChatOption, 1);
    }
    void TearDown() override
    {
        // The alert is shared between tests, and the blocking test opens one as a sheet, so it is
        // closed before the window it hangs on.
        VMChatAlertWindowController::closeAlertWindow();
        // Only shownRow makes a window; after a test that uses row alone this is null.
        if (window)
            window->close();
        ChatListRowsTest::TearDown();
    }

    // The row of Amy (amy@x) as the panel fills it; `change` adjusts the contact first.
    std::shared_ptr<VMChatContactsNormalView> row(const std::function<void(VPFriend&)>& change = nullptr)
    {
        auto amy = person("amy@x", "Amy");
        // Runs before the contact goes into the model, so the first updateUI already sees the
        // change. With no function given, Amy stays a plain contact.
        if (change)
            change(*amy);
        info = VMChatContactItemInfo::init();
        info->setFriendInfo(amy);
        auto made = VMChatContactsNormalView::create();
        made->setItemInfo(info);
        made->updateUI();
        return made;
    }
    // The row in a shown window.
    std::shared_ptr<VMChatContactsNormalView> shownRow(const std::function<void(VPFriend&)>& change = nullptr)
    {
        auto made = row(change);
        // Kept in the fixture, because pointerAt sends its events to this window and TearDown
        // closes it.
        window = makeWindow(ui::Rect(100, 100, 300, 120));
        made->setFrameOrigin({ 0, 40 });
        window->contentView()->addSubview(made);
        window->makeKeyAndOrderFront();
        return made;
    }
    void pointerAt(const ui::View& view, ui::Point inView)
    {
        // Converting to a null view gives window coordinates, so the view must already be in the
        // window. This only places the pointer; the tests then call enteredView or existedView to
        // make the row respond.
        sendMouse(window, ui::EventType::MouseMoved, view.convertPointToView(inView, nullptr));
    }
    void hover(VMChatContactsNormalView& shown)
    {
        // The hover flag is set first, so the row already counts as hovered when enteredView
        // decides which buttons to show.
        shown.setIsMouseHover(true);
        shown.enteredView();
    }
    // The menu as "title:tag" items, "-" for separators.
    static std::vector<std::string> layout(const std::shared_ptr<ui::Menu>& menu)
    {
        std::vector<std::string> items;
        // The menu is tested before it is used, so a row without a menu gives an empty list. An
        // item titled Delete Contact with tag 5 becomes "Delete Contact:5".
        for (long i = 0; menu && i < menu->numberOfItems(); ++i) {
            const auto& item = menu->itemAtIndex(i);
            items.push_back(item->isSeparatorItem() ? "-" : item->title() + ":" + std::to_string(item->tag()));
        }
        return items;
    }
    static void choose(const std::shared_ptr<ui::Menu>& menu, long tag)
    {
        // A failed assertion returns from this helper only. The failure is recorded, but the
        // calling test goes on to its next line.
        ASSERT_TRUE(menu && menu->itemWithTag(tag));
        // Fires the item's action directly, without showing the menu.
        menu->itemWithTag(tag)->sendAction();
    }

    std::shared_ptr<VMChatContactItemInfo> info;
    ui::WindowRef window;
};

TEST_F(VMChatContactsNormalViewTest, TheContactMenuFollowsTheKindOfContactAndTheUsersState)
{
    // The menu is compared whole, with order, separators and tags. Call status 2 turns the two
    // start items into Invite to Meeting, and a contact that cannot be removed loses Delete
    // Contact but may still have Block Contact.
    struct Case {
        const char* what;
        std::function<void(VPFriend&)> change;
        uint32_t callStatus;
        bool removable;
        bool favoriteAndAutoAnswer;
        std::vector<std::string> items;
    } cases[] = {
        { "a contact", nullptr, 0, true, false,
          { "Start a meeting with video:1", "Start a meeting without video:6", "-", "Add to Favorites:4", "-",
            "Delete Contact:5", "Block Contact:9" } },
        { "a robot", [](VPFriend& f) { f.setIsRobot(true); }, 0, true, false, { "-", "Block Contact:9" } },
        { "a meeting room", [](VPFriend& f) { f.setIsVelaRoom(true); }, 0, false, false,
          { "Start a meeting with video:1", "Start a meeting without video:6", "-", "Add to Favorites:4", "-" } },
        { "in a meeting, a favourite in the auto-answer group", nullptr, 2, false, true,
          { "Invite to Meeting:2", "-", "Remove from Favorites:3", "Remove from Auto Answer Group:7", "-",
            "Block Contact:9" } },
    };
    for (const auto& c : cases) {
        // All three answers are set again for every case, so none carries over from the case
        // before.
        ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, c.callStatus);
        ptApp().setAnswer(&ITNPTAppPrimaryAPI::IsAutoResponseON, c.favoriteAndAutoAnswer);
        messenger().setAnswer(&IVelaMessenger::CanRemoveBuddy, c.removable);
        // Being a favourite and being in the auto-answer group are memberships in the messenger's
        // groups. The loop does not take them back, so this case has to stay last: a case after it
        // would start with Amy still in both.
        if (c.favoriteAndAutoAnswer) {
            messenger().AddBuddy(QorString("amy@x"), QorString(), QorString("Favorites"), QorString(), QorString());
            messenger().AddBuddy(QorString("amy@x"), QorString(), QorString("AutoAccept"), QorString(), QorString());
        }
        // The row is made only after the state is in place, and the menu is asked for once per
        // row.
        EXPECT_EQ(layout(row(c.change)->getMenu()), c.items) << c.what;
    }
}

TEST_F(VMChatContactsNormalViewTest, APendingContactAndTheUserHaveNoMenuAndNoButtons)
{
    auto pending = row([](VPFriend& f) { f.setIsPending(true); });
    // Hovering is what brings out the buttons of an ordinary contact, so a hidden Meet button
    // proves something only after it.
    hover(*pending);
    EXPECT_EQ(pending->getMenu(), nullptr);
    EXPECT_TRUE(pending->meetButton()->isHidden());
    EXPECT_EQ(pending->onlineStatus()->stringValue(), "Waiting for approval");
    EXPECT_TRUE(isListColour(pending->onlineStatus()->textColor(), listColour(253, 120, 8)));
    EXPECT_TRUE(pending->statusView()->isHidden());

    // Replaces amy@x with the JID of the signed-in user, for whom the row offers neither a menu
    // nor buttons.
    auto myself = row([](VPFriend& f) { f.setJID(std::string("me@x")); });
    hover(*myself);
    EXPECT_EQ(myself->getMenu(), nullptr);
    EXPECT_TRUE(myself->meetButton()->isHidden());
}

TEST_F(VMChatContactsNormalViewTest, UnblockingActsAtOnceOnTheOneContact)
{
    messenger().setBlockedContacts({ QorString("amy@x") });
    auto shown = row();
    EXPECT_EQ(shown->onlineStatus()->stringValue(), "Blocked");
    auto menu = shown->getMenu();
    // Blocking and unblocking share tag 9. The title and the effect follow the blocked state, so
    // the tag alone does not say which of the two will happen.
    EXPECT_EQ(layout(menu).back(), "Unblock Contact:9");

    choose(menu, VMChatContactsNormalView::kTagBlock);

    // The messenger takes a list of JIDs; comparing the whole list shows that nobody but Amy is
    // unblocked.
    EXPECT_EQ(calls().last(&IVelaMessenger::UnblockContacts).arg<0>(), IVelaMessenger::JIDList { QorString("amy@x") });
    EXPECT_EQ(calls().count(&IVelaMessenger::BlockContacts), 0u);
}

TEST_F(VMChatContactsNormalViewTest, BlockingAsksFirstInASheetAndBlocksOnConfirmation)
{
    // The window is needed here because the confirmation is attached to it as a sheet.
    auto shown = shownRow();
    choose(shown->getMenu(), VMChatContactsNormalView::kTagBlock);

    VMChatAlertWindowController* alert = VMChatAlertWindowController::sharedAlert();
    // Stops the test when no alert came up, since the pointer is used right below.
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->alertType(), VMChatAlertWindowController::kBlockContact);
    EXPECT_EQ(alert->title(), "Are you sure you want to block Amy?");
    EXPECT_EQ(alert->content(), "Amy will be blocked in your contacts and will not be able to contact you.");
    EXPECT_EQ(window->attachedSheet(), alert->window());
    EXPECT_EQ(calls().count(&IVelaMessenger::BlockContacts), 0u) << "nothing before the confirmation";

    // Stands for the user's press on the confirming button; up to this point choosing the menu
    // item has changed nothing on the messenger.
    alert->confirm();

    EXPECT_EQ(calls().last(&IVelaMessenger::BlockContacts).arg<0>(), IVelaMessenger::JIDList { QorString("amy@x") });
}

TEST_F(VMChatContactsNormalViewTest, TheHoverButtonsFollowThePhoneTheMeetingAndTheBlockList)
{
    // The five values after room say whether Chat and Call are shown and whether Chat, Meet and
    // Call are enabled. A phone in a call keeps its Call button but disables it, a blocked contact
    // keeps all three buttons disabled, and a meeting room has no Chat button.
    struct Case {
        const char* what;
        bool registered;
        bool calling;
        bool blocked;
        uint32_t callStatus;
        bool room;
        bool chatShown, callShown, chatEnabled, meetEnabled, callEnabled;
        const char* meetTitle;
    } cases[] = {
        { "no phone", false, false, false, 0, false, true, false, true, true, true, "Meet" },
        { "a registered phone", true, false, false, 0, false, true, true, true, true, true, "Meet" },
        { "the phone in a call", true, true, false, 0, false, true, true, true, true, false, "Meet" },
        { "blocked", true, false, true, 0, false, true, true, false, false, false, "Meet" },
        { "in a meeting", false, false, false, 2, false, true, false, true, true, true, "Invite to Meeting" },
        { "a meeting room", false, false, false, 0, true, false, false, true, true, true, "Meet" },
    };
    for (const auto& c : cases) {
        // Every input is written again for each case, the empty block list included, so the
        // blocked case does not leak into the ones after it.
        phone->registered = c.registered;
        phone->calling = c.calling;
        messenger().setBlockedContacts(c.blocked ? IVelaMessenger::JIDList { QorString("amy@x") } : IVelaMessenger::JIDList {});
        ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, c.callStatus);
        auto shown = row([&](VPFriend& f) {
            // Every case has a number, so a hidden Call button in the first case comes from the
            // unregistered phone and not from a contact without a number.
            f.setSipPhoneNumber(std::string("5551234"));
            f.setIsVelaRoom(c.room);
        });
        hover(*shown);
        EXPECT_FALSE(shown->meetButton()->isHidden()) << c.what;
        EXPECT_EQ(shown->meetButton()->title(), c.meetTitle) << c.what;
        EXPECT_EQ(!shown->chatButton()->isHidden(), c.chatShown) << c.what;
        EXPECT_EQ(!shown->callButton()->isHidden(), c.callShown) << c.what;
        // The enabled state is checked for hidden buttons as well: without a phone, Call is hidden
        // and yet expected to be enabled.
        EXPECT_EQ(shown->chatButton()->isEnabled(), c.chatEnabled) << c.what;
        EXPECT_EQ(shown->meetButton()->isEnabled(), c.meetEnabled) << c.what;
        EXPECT_EQ(shown->callButton()->isEnabled(), c.callEnabled) << c.what;
        // The buttons take the place of the status word, which comes back when the pointer leaves.
        EXPECT_TRUE(shown->onlineStatus()->isHidden()) << c.what;
        // When Call is hidden, Meet is the rightmost button and ends at 295, 5 points from the
        // edge at 300. When Call is shown, Meet ends 5 points before it.
        EXPECT_EQ(shown->meetButton()->frame().maxX() + 5, c.callShown ? shown->callButton()->frame().origin.x : 300)
            << c.what << ": right to left, 5 points apart";

        shown->existedView();
        EXPECT_TRUE(shown->meetButton()->isHidden()) << c.what;
        EXPECT_FALSE(shown->onlineStatus()->isHidden()) << c.what;
    }
}

TEST_F(VMChatContactsNormalViewTest, CallDialsTheNumberOnlyWithARegisteredIdlePhone)
{
    // Created before the first call, so the two refused attempts would be recorded too if they
    // posted anything.
    base::test::NotificationRecorder dials({ "kNoti_PT_Dial_In_Meeting" });
    auto shown = row([](VPFriend& f) { f.setSipPhoneNumber(std::string("5551234")); });
    shown->sipCall(nullptr);
    phone->registered = true;
    phone->calling = true;
    shown->sipCall(nullptr);
    EXPECT_EQ(dials.count(), 0u) << "unregistered, then busy";

    // The row is not filled again, so the phone's state has to be read at the moment of the call
    // and not when the row was made.
    phone->calling = false;
    shown->sipCall(nullptr);

    ASSERT_EQ(dials.count(), 1u);
    // This is the notification's own dictionary and not the fixture's model of the same name.
    const auto info = dials.last()->userInfo();
    ASSERT_TRUE(info);
    // The number travels as wparam, and lparam is sent as an empty string.
    EXPECT_EQ((*info)["wparam"].stringValue(), "5551234");
    EXPECT_EQ((*info)["lparam"].stringValue(), "");
}

TEST_F(VMChatContactsNormalViewTest, ChatAsksToOpenTheContactsChat)
{
    base::test::NotificationRecorder opened({ "FriendDoubleClick" });
    auto shown = row();
    shown->chat(nullptr);
    ASSERT_EQ(opened.count(), 1u);
    EXPECT_EQ((*opened.last()->userInfo())["JID"].stringValue(), "amy@x");
    // The notification carries the row as its object next to the JID, so a receiver can tell which
    // view asked.
    EXPECT_EQ(opened.last()->object().objectAs<VMChatContactsNormalView>(), shown);
}

TEST_F(VMChatContactsNormalViewTest, RestingOnTheAvatarHalfASecondOpensTheProfileCardOnce)
{
    auto shown = shownRow();
    const auto& avatar = *shown->avatarImageView();
    // Placed at the middle of the avatar before enteredView, because the row decides by the
    // pointer's position whether the wait for the card begins.
    pointerAt(avatar, { avatar.bounds().midX(), avatar.bounds().midY() });
    shown->enteredView();
    // Entering a second time during the wait must not lead to a second card; the list of opened
    // cards still has one entry at the end.
    shown->enteredView();
    advance(0.4);
    EXPECT_TRUE(profiles->opened.empty());
    // Together with the 0.4 before, this reaches exactly the half second.
    advance(0.1);
    EXPECT_EQ(profiles->opened, std::vector<std::string> { "amy@x" });
    advance(1);
    EXPECT_EQ(profiles->opened.size(), 1u);

    // Set by hand, because the row closes a card only while one is visible; the next test shows
    // the opposite case.
    profiles->visible = true;
    // This point is off the avatar but still inside the row, so the card closes on enteredView,
    // without the row being left.
    pointerAt(*shown, { 200, 20 });
    shown->enteredView();
    EXPECT_EQ(profiles->closed, std::vector<std::string> { "amy@x" }) << "leaving the avatar closes the shown card";
}

TEST_F(VMChatContactsNormalViewTest, LeavingTheAvatarBeforeHalfASecondOpensNothing)
{
    auto shown = shownRow();
    const auto& avatar = *shown->avatarImageView();
    pointerAt(avatar, { avatar.bounds().midX(), avatar.bounds().midY() });
    shown->enteredView();
    advance(0.4);
    pointerAt(*shown, { 200, 20 });
    // Leaving has to cancel the wait that enteredView started 0.4 seconds earlier.
    shown->existedView();
    // Brings the total to 0.5, the moment at which the card would have opened had the pointer
    // stayed.
    advance(0.1);
    EXPECT_TRUE(profiles->opened.empty());
    EXPECT_TRUE(profiles->closed.empty()) << "no card was visible";
}

TEST_F(VMChatContactsNormalViewTest, TheNameSitsLowerAloneAndHigherOverAStatusLine)
{
    auto alone = row();
    // Without a status line the name sits at 12; with one it moves up 8 points to 20 to make room
    // below.
    EXPECT_EQ(alone->textField()->frame().origin.y, 12);
    EXPECT_TRUE(alone->statusInfo()->isHidden());

    auto withStatus = row([](VPFriend& f) { f.setStatusInfo(std::string("Out today")); });
    EXPECT_EQ(withStatus->textField()->frame().origin.y, 20);
    EXPECT_EQ(withStatus->statusInfo()->stringValue(), "Out today");
    // The name reaches up to the status word, which itself ends 3 points before the icon. A longer
    // status word therefore leaves less room for the name.
    EXPECT_EQ(withStatus->textField()->frame().size.width, withStatus->onlineStatus()->frame().origin.x - 50);
    EXPECT_EQ(withStatus->onlineStatus()->frame().maxX() + 3, withStatus->statusView()->frame().origin.x);
}

} // namespace
} // namespace ptui::test
