// The header (name, personal note, account menu), the window title and the
// dock badge of the main window the sign-in controller makes.
#include <functional>

#include "ptui/test/MainWindowTestSupport.h"
#include "base/test/NotificationRecorder.h"
#include "business/IVelaMessenger.h"
#include "business/ITNMeetingItem.h"
#include "business/ITNPTMeetingHelper.h"
#include "chatwindows/VMChatWindowController.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VPFriend.h"
#include "settings/VMNotificationSettingHelper.h"
#include "sim/SimBuddy.h"
#include "sim/SimMeetingHelper.h"
#include "sim/SimMeetingItem.h"
#include "ui/Application.h"

namespace mainwindow::test {
namespace {

using QorString = Qor::CStringT<char>;

// The chat window, declared for a later issue: keeps what the module's chat
// manager passes on from the main window, and notes its clean-up.
class AccountChatWindow final : public VMChatWindowController {
public:
    void loadWindow() override { setWindow(ui::Window::create(ui::Rect(0, 0, 400, 300), ui::WindowStyle::Titled)); }
    // Keeps the reference it was given, so a test can check that the same user object arrived.
    void updateMyInfo(const FriendRef& user) override { myUser = user; }
    void updateMyPersonNote(const std::string& note) override { notes.push_back(note); }
    void updateWindowStatus(int64_t status) override { callStatuses.push_back(status); }
    void cleanUp() override
    {
        // The hook is empty unless a test sets it, and calling an empty std::function would throw.
        if (onCleanUp)
            onCleanUp();
    }
    FriendRef myUser;
    std::vector<std::string> notes;
    std::vector<int64_t> callStatuses;
    std::function<void()> onCleanUp;
};

class VPMainWindowControllerHeaderTest : public MainWindowTest {
protected:
    // The module's chat manager, with its chat window open, in the root.
    void useChatMgrWithWindow()
    {
        VMChatMgr::Makers makers;
        // The maker holds its own copy of the shared pointer and returns the same window on each
        // call. A test can therefore go on watching chatWindow after the manager has let it go and
        // created it again.
        makers.chatWindow = [window = chatWindow] { return window; };
        makers.notifySettingHelper = [settings = quietHours] { return settings; };
        auto chat = VMChatMgr::create(makers);
        // The chat window has to be there before the manager goes into the root, so that it gets
        // what the main window passes on from the start.
        chat->createChatWindow();
        useRootWithNeighbours(chat);
    }

    std::shared_ptr<AccountChatWindow> chatWindow = std::make_shared<AccountChatWindow>();
    // The chat manager's notification settings over the simulated manager.
    std::shared_ptr<VMNotificationSettingHelper> quietHours = VMNotificationSettingHelper::create();
    VMStatusMessageTextField& note() { return *outlets().statusInfo; }
    void typeNote(const std::string& text)
    {
        // Selecting the text first makes the insertion replace the old note instead of adding to
        // it.
        note().selectText();
        note().insertText(text);
    }
    // The note shown and being written, as the menu's "Add a Personal Note" leaves it.
    void startWritingNote()
    {
        // Hidden beforehand, so that a note seen later was brought up by the menu command with tag
        // 10.
        note().setHidden(true);
        main().mainTopMenuClicked(presenceItem(10).get());
    }
    ui::MenuItemRef presenceItem(long tag)
    {
        // Uses the menu's own item where there is one. Otherwise a loose item with the tag is
        // made, which is enough because it goes straight to the click handler. The caller shares
        // ownership, so the item lives through the call.
        ui::MenuItemRef item = outlets().mainTopMenu->itemWithTag(tag);
        if (!item)
            item = ui::MenuItem::create("item");
        item->setTag(tag);
        return item;
    }
    ui::Application& application() { return *ui::Application::sharedApplication(); }
    // Chat must be on for the account, or setBadgeLabel() leaves the dock tile without a badge.
    void enableChat() { ptApp().messenger().setAnswer(&IVelaMessenger::GetChatOption, 1); }
};

TEST_F(VPMainWindowControllerHeaderTest, TheNameFieldFollowsTheNameWithinItsBounds)
{
    struct Case {
        std::string name;
        double width;
    };
    // Eighty wide letters hit the upper bound of 170, and an empty name still keeps 30.
    const Case cases[] = { { std::string(80, 'W'), 170 }, { "", 30 } };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.size());
        auto me = VPFriend::init();
        me->setJID("me@x");
        me->setFriendName(c.name);
        main().updateHeader(me);
        EXPECT_EQ(outlets().myName->frame().size.width, c.width);
        // The presence button follows the name's right edge with a gap of 4: if the name starts at
        // 50 and is 170 wide, the button sits at 224.
        EXPECT_EQ(outlets().newStatusButton->frame().origin.x, outlets().myName->frame().maxX() + 4);
    }
}

TEST_F(VPMainWindowControllerHeaderTest, TheNoteKeepsSixtyCharacters)
{
    open();
    startWritingNote();
    // One character over the limit: the entry is cut to 60, not refused as a whole.
    typeNote(std::string(61, 'a'));
    EXPECT_EQ(note().stringValue(), std::string(60, 'a'));
}

TEST_F(VPMainWindowControllerHeaderTest, EscapeRestoresTheServersNoteWithoutSendingIt)
{
    ptApp().messenger().setMyself("me@x").setAnswer(&IVelaBuddy::GetStatusString, QorString("At the lake"));
    open();
    startWritingNote();
    typeNote("draft");
    // This is the selector the Escape key sends to a text field; true means the field dealt with
    // it itself.
    EXPECT_TRUE(note().doCommandBySelector("cancelOperation:"));
    // The draft is thrown away and the text comes from the messenger's status string. The field
    // stays visible but can no longer be edited.
    EXPECT_EQ(note().stringValue(), "At the lake");
    EXPECT_FALSE(note().isEditable());
    EXPECT_FALSE(note().isHidden());
    EXPECT_EQ(calls().count(&IVelaMessenger::SetSignature), 0u);
}

TEST_F(VPMainWindowControllerHeaderTest, ANoteOfOnlySpacesIsHiddenAndClearedOnTheServer)
{
    open();
    startWritingNote();
    typeNote("   ");
    // The selector of the Return key, which ends the entry and, unlike Escape, sends it.
    EXPECT_TRUE(note().doCommandBySelector("insertNewline:"));
    EXPECT_TRUE(note().isHidden());
    ASSERT_EQ(calls().count(&IVelaMessenger::SetSignature), 1u);
    // The spaces are trimmed before sending: the server gets an empty string, which clears the
    // note, and not three blanks.
    EXPECT_EQ(calls().last(&IVelaMessenger::SetSignature).arg<0>(), QorString(""));
}

TEST_F(VPMainWindowControllerHeaderTest, MenuTagsSetThePresenceOrSignOut)
{
    useChatMgrWithWindow();
    open();
    base::test::NotificationRecorder notices;
    // Menu tags are not presence values: tag 0, the Available item, has to come out as status 3
    // with an empty custom message.
    main().mainTopMenuClicked(presenceItem(0).get());
    ASSERT_EQ(notices.count("IMUserStatusChanged"), 1u);
    const auto status = *notices.last("IMUserStatusChanged")->userInfo();
    EXPECT_EQ(status["IMUserStatus"].longLongValue(), 3);
    EXPECT_EQ(status["IMUserCustomMessage"].stringValue(), "");

    struct Case {
        long tag;
        bool switchAccount;
    };
    // The sign-out notices already posted each time the chat manager cleans
    // up its window.
    std::vector<size_t> signOutsAtCleanUp;
    // Notes how many sign-out notices exist at the moment of each clean-up, which turns the order
    // of the two steps into a number that can be compared.
    chatWindow->onCleanUp = [&] { signOutsAtCleanUp.push_back(notices.count("Noti_SignOut")); };
    // Both tags sign out; 7 sets the flag for switching accounts and 8 leaves it false.
    for (const Case& c : { Case { 7, true }, Case { 8, false } }) {
        SCOPED_TRACE(c.tag);
        ptmanagers::chatMgr()->createChatWindow(); // the clean-up of the case before let it go
        // The recorder lives across both cases, so counts are compared with this starting value.
        const size_t signOutsBefore = notices.count("Noti_SignOut");
        signOutsAtCleanUp.clear();
        main().mainTopMenuClicked(presenceItem(c.tag).get());
        ASSERT_FALSE(signOutsAtCleanUp.empty());
        // If the notice went out first, the first clean-up would already see one more than before.
        EXPECT_EQ(signOutsAtCleanUp.front(), signOutsBefore) << "the chat manager is cleaned up first";
        EXPECT_EQ(notices.count("Noti_SignOut"), signOutsBefore + 1);
        ASSERT_TRUE(notices.last("Noti_SignOut"));
        EXPECT_EQ((*notices.last("Noti_SignOut")->userInfo())["param"].boolValue(), c.switchAccount);
    }
    // The hook refers to local variables of this test, while the window belongs to the fixture and
    // lives longer. A later clean-up would otherwise reach variables that are gone.
    chatWindow->onCleanUp = nullptr;
}

TEST_F(VPMainWindowControllerHeaderTest, PresenceItemsAreInsertedOnce)
{
    // The account has chat, and this is set before the window opens and the login mode is applied.
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::HasVelaIM, true);
    open();
    const long before = outlets().mainTopMenu->numberOfItems();
    main().adjustViewByLoginMode(true);
    main().adjustViewByLoginMode(true);
    // Four presence and note items plus one separator make five. A second call that inserted them
    // again would give ten.
    ASSERT_EQ(outlets().mainTopMenu->numberOfItems(), before + 5);
    std::vector<std::string> titles;
    for (long i = 0; i < 4; ++i)
        titles.push_back(outlets().mainTopMenu->itemAtIndex(i)->title());
    EXPECT_EQ(titles, (std::vector<std::string> { "Available", "Do Not Disturb", "Away", "Add a Personal Note" }));
    EXPECT_TRUE(outlets().mainTopMenu->itemAtIndex(4)->isSeparatorItem());
    EXPECT_EQ(outlets().mainTopMenu->itemAtIndex(0)->tag(), 0);
    // Away carries the tag 1111, so code that looks for it must go by the tag and not by its place
    // in the menu.
    EXPECT_EQ(outlets().mainTopMenu->itemAtIndex(2)->tag(), 1111);
}

// Opening the account menu from the presence button describes the Available
// and Busy items to assistive technology: the title, said to be checked while
// the user's presence is the item's. The other items keep no description.
TEST_F(VPMainWindowControllerHeaderTest, OpeningTheAccountMenuDescribesThePresenceItemsByThePresence)
{
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::HasVelaIM, true);
    open();
    main().adjustViewByLoginMode(true);
    ui::Menu& menu = *outlets().mainTopMenu;
    // The menu the service's own edition shows has no Busy item; one with its
    // tag is described as well.
    auto busy = ui::MenuItem::create("Busy");
    busy->setTag(2);
    busy->setAction([](ui::MenuItem&) { }, "mainTopMenuClicked:");
    busy->setTarget(ptmanagers::mainWindowController());
    menu.addItem(busy);
    struct Case {
        int32_t presence;
        std::string available;
        std::string busy;
    };
    // Presence 3 belongs to Available and 2 to Busy. Presence 1 belongs to neither, so neither is
    // said to be checked.
    const Case cases[] {
        { 3, "checked, Available", "Busy" },
        { 2, "Available", "checked, Busy" },
        { 1, "Available", "Busy" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presence);
        // Changed before each click, because the descriptions are worked out when the menu opens.
        // The mark of the case before must disappear as well.
        ptApp().messenger().setMyPresence(c.presence, 0);
        clickView(outlets().newStatusButton);
        EXPECT_EQ(menu.itemWithTag(0)->accessibilityDescription(), c.available);
        EXPECT_EQ(busy->accessibilityDescription(), c.busy);
    }
    EXPECT_EQ(menu.itemWithTag(1111)->accessibilityDescription(), "");
    EXPECT_EQ(outlets().logoutMenuItem->accessibilityDescription(), "");
    EXPECT_TRUE(outlets().logoutMenuItem->isEnabled());
}

TEST_F(VPMainWindowControllerHeaderTest, TheDockBadgeShowsTheUnreadCount)
{
    struct Case {
        const char* label;
        std::string badge;
    };
    open();
    // Bouncing is turned off to keep this test to the badge alone.
    main().setShouldBounce(false);
    main().setBadgeLabel(std::string("7"));
    EXPECT_EQ(application().dockTile().badgeLabel(), "") << "chat turned off for the account: no badge";
    enableChat();
    // Counts up to 99 are shown as they are, 100 is shortened to "99+", and "0" removes the badge
    // instead of showing a zero.
    for (const Case& c : { Case { "7", "7" }, Case { "99", "99" }, Case { "100", "99+" }, Case { "0", "" } }) {
        SCOPED_TRACE(c.label);
        main().setBadgeLabel(std::string(c.label));
        EXPECT_EQ(application().dockTile().badgeLabel(), c.badge);
    }
}

TEST_F(VPMainWindowControllerHeaderTest, TheDockBouncesAsTheUserChose)
{
    struct Case {
        int bounceType;
        bool shouldBounce;
        bool bounces;
    };
    // Types 3 and 2 bounce, 1 and 0 do not. The last case shows that setShouldBounce(false)
    // outweighs even type 3.
    const Case cases[] = { { 3, true, true }, { 2, true, true }, { 1, true, false }, { 0, true, false }, { 3, false, false } };
    open();
    enableChat();
    // On macOS an attention request does nothing while the application is active, so it is sent to
    // the background first.
    application().deactivate();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bounceType);
        base::NotificationCenter::defaultCenter()->post(VPMainWindowController::kBounceSettingKey, nullptr,
                                                        base::Dictionary { { "BounceType", base::Value(c.bounceType) } });
        main().setShouldBounce(c.shouldBounce);
        // Clears what the case before may have left, so the check after "3" speaks for this case
        // alone.
        main().setBadgeLabel(std::string("0"));
        EXPECT_FALSE(application().hasUserAttentionRequest()) << "\"0\" cancels the pending request";
        main().setBadgeLabel(std::string("3"));
        EXPECT_EQ(application().hasUserAttentionRequest(), c.bounces);
    }
}

TEST_F(VPMainWindowControllerHeaderTest, TheChatWindowsFollowTheAccountAndQuietHoursStopTheBounce)
{
    useChatMgrWithWindow();
    open();
    enableChat();
    auto me = VPFriend::init();
    me->setJID("me@x");
    me->setFriendName("Me");
    main().updateHeader(me);
    EXPECT_EQ(chatWindow->myUser, me);

    ptApp().messenger().setMyself("me@x").setAnswer(&IVelaBuddy::GetStatusString, QorString("At the lake"));
    // This notice makes the main window read the status string and pass it to the chat window, so
    // the string must be set before it is posted.
    base::NotificationCenter::defaultCenter()->post("kIM_MyVCardIsReady");
    EXPECT_EQ(chatWindow->notes, (std::vector<std::string> { "At the lake" }));

    setCallStatus(2);
    // Forgets the statuses passed on so far, so that the list below holds only the two from here
    // on.
    chatWindow->callStatuses.clear();
    // The notice carries no status, so the main window looks up the current one, 2. The direct
    // call after it passes on its own argument, 1, although the call status is still 2.
    base::NotificationCenter::defaultCenter()->post("Noti_IPC_CallPListChange");
    main().updateHangoutButtonHereAndInChatWindowsByStatus(1);
    EXPECT_EQ(chatWindow->callStatuses, (std::vector<int64_t> { 2, 1 })) << "the current status, then the one given";

    application().deactivate();
    // Bounce type 3, bouncing allowed and the application inactive: everything favours a bounce,
    // so only the quiet hours can hold it back.
    base::NotificationCenter::defaultCenter()->post(VPMainWindowController::kBounceSettingKey, nullptr,
                                                    base::Dictionary { { "BounceType", base::Value(3) } });
    main().setShouldBounce(true);
    // Do-not-disturb stops the bounce but not the badge. Setting it to 0 ends it, and the next
    // count asks for attention again.
    quietHours->settingDoNotDisturbTime(60);
    main().setBadgeLabel(std::string("3"));
    EXPECT_EQ(application().dockTile().badgeLabel(), "3");
    EXPECT_FALSE(application().hasUserAttentionRequest()) << "do-not-disturb";
    quietHours->settingDoNotDisturbTime(0);
    main().setBadgeLabel(std::string("4"));
    EXPECT_TRUE(application().hasUserAttentionRequest());
}

TEST_F(VPMainWindowControllerHeaderTest, TheTitleNamesTheAccountAndThePersonalRoomsCapacity)
{
    open();
    // Without web access the title shows the connection state, whatever the account is.
    ptApp().setCanAccessVelaWebservice(false);
    main().updateWindowTitle();
    EXPECT_EQ(outlets().window->title(), "Vela - Connecting...");

    ptApp().setCanAccessVelaWebservice(true);
    confApp().setCurrentPaidUser(true);
    // The number of the personal room alone is not enough: the capacity is read from the meeting
    // item with that number, which is added only later.
    ptApp().meetingHelper().setAnswer(&ITNPTMeetingHelper::GetPMIMeetingNumber, int64_t { 5550001 });
    main().updateWindowTitle();
    EXPECT_EQ(outlets().window->title(), "Vela - Pro Account") << "no meeting item: no capacity";
    // Uses the number the helper reports as the personal room, so the lookup now succeeds and the
    // title gains "(100 capacity)".
    ptApp().meetingHelper().addMeeting(5550001, QorString("pmi")).setAnswer(&ITNMeetingItem::GetMeetingCapacity, 100);
    main().updateWindowTitle();
    EXPECT_EQ(outlets().window->title(), "Vela - Pro Account(100 capacity)");
}

} // namespace
} // namespace mainwindow::test
