// The status-bar item's menu of the meeting the module runs: what each kind
// of user sees before and during the meeting, and what the choices do,
// through a scripted pop-up.
#include "ToolbarActionStandIns.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VMUIInterfaceBridgeDataProtocol.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorShareAPI.h"
#include "business/IVelaRaiseHandInWebinar.h"
#include "sim/SimAudio.h"
#include "sim/SimConfStatus.h"
#include "sim/SimShare.h"
#include "sim/SimUser.h"
#include "toolbar/VMStatusBarMenuMgr.h"
#include "ui/Application.h"
#include "ui/Image.h"
#include "ui/Menu.h"

namespace confui::test {
namespace {

using StatusMenuTitles = std::vector<std::string>;
using StatusMenuBridgeEvent = std::pair<int32_t, int32_t>;

// The pre-meeting module as the bridge shows it: the answers it gives and
// the events it hears.
struct StatusMenuPTData final : VMUIInterfaceBridgeDataProtocol {
    // Answers are looked up by the pair of type and subtype. A test writes them directly, and the
    // next menu built sees them without any notification.
    std::map<StatusMenuBridgeEvent, base::Value> values;
    // Only the pair is kept and the value sent along is dropped, so the tests can say which event
    // was sent but not what it carried.
    std::vector<StatusMenuBridgeEvent> events;
    // A question without a prepared answer gets an empty value, so the menu also has to cope with
    // a module that does not answer.
    base::Value getEventValueForType(int32_t type, int32_t subType) override
    {
        auto found = values.find({ type, subType });
        return found == values.end() ? base::Value() : found->second;
    }
    void eventChangedWithType(int32_t type, int32_t subType, const base::Value&) override { events.emplace_back(type, subType); }
};

// A meeting of the local user alone, joined without audio, made ready as the
// conference makes it, with the module's own status-bar item, while the
// breakout rooms are open with the local user listed in one. The chat
// manager, not built yet, is the action fixture's stand-in.
class VMStatusBarMenuMgrTest : public ToolbarActionTest {
protected:
    // How the local user joined the audio, as the business layer answers it.
    static constexpr int32_t kComputerAudio = 0;
    static constexpr int32_t kTelephoneAudio = 1;
    static constexpr int32_t kNoAudio = 2;

    // Without audio the first item reads "Join Audio", which the full menus expected below rely
    // on.
    bool joinsWithAudio() const override { return false; }
    // The bridge gets its data before the item is added, so the item never meets a bridge without
    // answers. The pop-up script goes in last, once the item is known to exist.
    void SetUp() override
    {
        ToolbarActionTest::SetUp();
        if (HasFatalFailure())
            return;
        breakout().openWithMeAssigned();
        VMUIInterfaceBridge::sharedBridge()->setVmPTData(pt);
        managers::uiMgr()->addStatusMenu();
        ASSERT_TRUE(manager() && manager()->isItemExist()) << "the module shows its status-bar item";
        // The script stands in for the user. It notes the titles first, then lets the test act
        // while the menu is open, and only then answers with the choice. The titles are therefore
        // kept even when the test closes the menu from inside.
        ui::Menu::setPopUpScript([this](const ui::PopUpRequest& request) {
            ++popUps;
            shown = titlesOf(request.menu);
            if (whileShown)
                whileShown(request);
            return choice.empty() ? ui::MenuChoice::none() : ui::MenuChoice::title(choice);
        });
    }
    void TearDown() override
    {
        // The script holds a pointer to this fixture and the bridge is shared by the whole
        // process, so both are cleared before the fixture goes away.
        ui::Menu::setPopUpScript(nullptr);
        VMUIInterfaceBridge::sharedBridge()->setVmPTData(nullptr);
        ToolbarActionTest::TearDown();
    }

    // The manager is asked for anew each time, since the UI manager gives it up when the meeting
    // is left and then answers null.
    static std::shared_ptr<VMStatusBarMenuMgr> manager() { return managers::uiMgr()->statusBarMenuMgr(); }
    // A separator becomes "-", so that comparing the lists also checks where the sections begin
    // and end.
    static StatusMenuTitles titlesOf(const ui::Menu& menu)
    {
        StatusMenuTitles titles;
        for (const auto& item : menu.items())
            titles.push_back(item->isSeparatorItem() ? "-" : item->title());
        return titles;
    }
    // The user clicks the item and chooses `title` (nothing when empty);
    // answers the titles the menu showed.
    StatusMenuTitles click(std::string title = {})
    {
        // The choice is replaced on every click, so a call without a title looks at the menu and
        // chooses nothing, even after an earlier click that did choose.
        choice = std::move(title);
        // When no menu comes up the script does not run. Clearing first makes such a click answer
        // an empty list and not the titles of the menu before it.
        shown.clear();
        manager()->statusItem()->performClick();
        return shown;
    }
    void beViewOnly() { confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true); }
    size_t shareStops() { return calls().count(&IQorShareAPI::StopShare); }

    std::shared_ptr<StatusMenuPTData> pt = std::make_shared<StatusMenuPTData>();
    std::string choice;
    StatusMenuTitles shown;
    // Counting the menus tells a click that showed none from one whose menu was closed or left
    // without a choice.
    int popUps { 0 };
    // Runs while the menu is open and stays set for later clicks until a test replaces it.
    std::function<void(const ui::PopUpRequest&)> whileShown;
};

// The same meeting before the conference makes it ready.
class StatusMenuBeforeReadyTest : public VMStatusBarMenuMgrTest {
protected:
    // The rest of the set-up still runs, so the status-bar item is already there while the meeting
    // is not ready.
    bool readyAtStart() const override { return false; }
};

TEST_F(VMStatusBarMenuMgrTest, AViewOnlyWebinarAttendeeSeesSettingsQAChatHandAndLeave)
{
    beViewOnly();
    confApp().confContext().flags().webinar = true;
    confApp().confStatus().answers().set(&IQorConfStatus::IsAllowAttendeeRaiseHand, true);

    EXPECT_EQ(click(), (StatusMenuTitles { "Audio Settings", "-", "Q&A", "Chat", "Raise Hand", "-", "Leave Meeting" }));

    confApp().confContext().answers().set(&IQorConfContext::IsChatOff, true);
    confApp().confStatus().answers().set(&IQorConfStatus::IsAllowAttendeeRaiseHand, false);
    // With chat and the hand both gone, one separator still stands between "Q&A" and the last
    // section. Two in a row would mean that an empty section had been closed.
    EXPECT_EQ(click(), (StatusMenuTitles { "Audio Settings", "-", "Q&A", "-", "Leave Meeting" })) << "no gap where chat and the hand were";
}

// The meeting is ready here, so the short menu comes from the waiting room and not from the
// pre-meeting state.
TEST_F(VMStatusBarMenuMgrTest, TheWaitingRoomOffersTheAudioTestAndLeaveOnly)
{
    confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, true);
    EXPECT_EQ(click(), (StatusMenuTitles { VPBundleHelper::localizedString("LN_Tets_Speaker_And_Mic_38961"), "-", "Leave Meeting" }));
}

TEST_F(VMStatusBarMenuMgrTest, ChatAloneBringsNoSeparator)
{
    breakout().setInside(true); // no invite item in a breakout room
    // The breakout item would add to the section under test, so the rooms are closed altogether.
    // Being inside a room would only turn it into "Ask for Help".
    breakout().setEnabled(false);
    me().info().videoStatus.isSending = false;
    chat->unreadCount = 3;
    // The recording section follows at once: the chat alone ends no section.
    const StatusMenuTitles tail { "Record", "-", "Audio Options...", "Video Settings...", "-", "Leave Meeting" };

    StatusMenuTitles expected { "Join Audio", "Start Video", "-", "Participants (1)", VPBundleHelper::localizedString("LN_Share_21795"), "-", "Chat (3)" };
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(click(), expected);

    chat->unreadCount = 0;
    // Position 6 is the chat, counted from zero: two items, a separator, two items, a separator
    // and then the chat. With nothing unread the number disappears and is not shown as 0.
    EXPECT_EQ(click()[6], "Chat");
    confApp().confContext().answers().set(&IQorConfContext::IsChatOff, true);
    // Only the chat is taken out and the separator before it stays, so "Record" moves up to follow
    // that separator directly.
    expected.erase(expected.begin() + 6);
    EXPECT_EQ(click(), expected);
}

TEST_F(VMStatusBarMenuMgrTest, TheParticipantsTitleCountsByMeetingKindAndRole)
{
    // Eleven others join the local user, which makes the 12 expected in the ordinary meetings.
    for (uint32_t other = kMe + 1; other <= kMe + 11; ++other)
        confApp().addUser(other);
    struct Case {
        bool webinar;
        bool host;
        bool coHost;
        int32_t panelists;
        int32_t viewOnly;
        const char* title;
    };
    // A webinar host's count is panelists plus view-only attendees: 3 and 9 give 12, 3 and 0 give
    // 3. The last row is the telling one, because 12 is also the length of the user list. A
    // webinar participant who is not a host sees no number.
    const Case cases[] = {
        { true, false, false, 0, 0, "Participants" },
        { false, false, false, 0, 0, "Participants (12)" },
        { false, true, false, 0, 0, "Manage Participants (12)" },
        { false, false, true, 0, 0, "Manage Participants (12)" },
        { true, true, false, 3, 9, "Participants (12)" },
        { true, true, false, 3, 0, "Participants (3)" },
    };
    for (const auto& c : cases) {
        confApp().confContext().flags().webinar = c.webinar;
        confApp().answers().set(&IQorConfMgrAPI::GetPanelistUserCount, c.panelists);
        confApp().answers().set(&IQorConfMgrAPI::GetViewOnlyUserCount, c.viewOnly);
        me().info().host = c.host;
        me().info().coHost = c.coHost;
        // The item is built directly, without a click, so only the title rule is tested and not
        // whether the menu has a place for it.
        auto item = manager()->getParticipantMenuItem();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->title(), c.title);
    }
}

TEST_F(VMStatusBarMenuMgrTest, TheBreakoutItemNamesTheUnassignedForHosts)
{
    struct Case {
        bool host;
        bool boHost;
        bool inSession;
        int32_t unassigned;
        const char* title;
    };
    // Either kind of host sees the number of unassigned users, and zero drops the suffix
    // altogether. The last two rows keep four unassigned to show that others are not told; for
    // them being inside a room decides between asking for help and joining.
    const Case cases[] = {
        { true, false, false, 4, "Breakout Rooms - Unassigned (4)" },
        { true, false, false, 0, "Breakout Rooms" },
        { false, true, false, 2, "Breakout Rooms - Unassigned (2)" },
        { false, false, true, 4, "Ask for Help" },
        { false, false, false, 4, "Join Breakout Room" },
    };
    for (const auto& c : cases) {
        me().info().host = c.host;
        breakout().setRoomHost(c.boHost);
        breakout().setInside(c.inSession);
        // The count is set on the class and not on one object, so every row writes it, and none
        // inherits the number of the row before.
        BreakoutRooms::setUnassignedCount(c.unassigned);
        auto item = manager()->getBOMenuItem();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->title(), c.title);
    }
    breakout().setEnabled(false);
    EXPECT_EQ(manager()->getBOMenuItem(), nullptr);
}

TEST_F(VMStatusBarMenuMgrTest, TheAudioItemFollowsHowTheUserJoined)
{
    struct Case {
        bool joined;
        bool byComputer;
        bool muted;
        const char* title;
    };
    const Case cases[] = {
        { false, true, true, "Join Audio" },         { true, true, false, "Mute Audio" },
        { true, true, true, "Unmute Audio" },        { true, false, false, "Mute Telephone" },
        { true, false, true, "Unmute Telephone" },
    };
    for (const auto& c : cases) {
        // Without audio the way of joining plays no part, so byComputer is ignored in the first
        // row.
        confApp().audio().setAudioType(c.joined ? (c.byComputer ? kComputerAudio : kTelephoneAudio) : kNoAudio);
        me().info().audioStatus.isMuted = c.muted;
        EXPECT_EQ(manager()->getAudioMenuItem()->title(), c.title);
    }
    // The last row left the user joined by telephone, so the missing item comes from the view-only
    // role and not from missing audio.
    beViewOnly();
    EXPECT_EQ(manager()->getAudioMenuItem(), nullptr);
}

TEST_F(StatusMenuBeforeReadyTest, BeforeTheMeetingIsReadyThePreMeetingMenuShows)
{
    struct Case {
        const char* name;
        base::Value signedIn;
        base::Value busy;
        base::Value directShare;
        StatusMenuTitles titles;
    };
    const StatusMenuTitles account { "Preferences...", "Switch Account", "Log Out", "-", "Quit Vela" };
    // Texts are not converted: "YES" does not sign in, and "7" brings no share item although the
    // number 7 does. In the last row the busy answer 2 removes starting and joining, and the share
    // answer 7 turns "Share screen" into "Stop share".
    const Case cases[] = {
        { "signed out", base::Value(false), base::Value(0), base::Value(),
          { "Join a Meeting", "-", "Preferences...", "Sign In", "-", "Quit Vela" } },
        { "a text is no number", base::Value("YES"), base::Value(), base::Value("7"),
          { "Join a Meeting", "-", "Preferences...", "Sign In", "-", "Quit Vela" } },
        { "signed in", base::Value(true), base::Value(0), base::Value(1),
          { "Start a meeting with video", "Start a meeting without video", "-", "Join a Meeting", "Schedule", "Share screen", "-",
            "Preferences...", "Switch Account", "Log Out", "-", "Quit Vela" } },
        { "in a call", base::Value(true), base::Value(2), base::Value(7),
          { "Schedule", "Stop share", "-", "Preferences...", "Switch Account", "Log Out", "-", "Quit Vela" } },
    };
    for (const auto& c : cases) {
        // All three answers are written in every row, empty ones included, so nothing is carried
        // over. The menu must be built on each click for the change to show.
        pt->values[{ 4, 3 }] = c.signedIn;
        pt->values[{ 6, 13 }] = c.busy;
        pt->values[{ 8, 13 }] = c.directShare;
        EXPECT_EQ(click(), c.titles) << c.name;
    }
}

TEST_F(StatusMenuBeforeReadyTest, TheDirectShareItemIsShownButDisabledUntilItCanBeUsed)
{
    // No sign-in answer is given here and the item still appears, so showing it does not depend on
    // being signed in.
    pt->values[{ 8, 13 }] = base::Value(1);
    auto menu = manager()->getMenuForPT();
    auto item = menu->itemWithTitle("Share screen");
    ASSERT_NE(item, nullptr);
    // Being listed and being usable are separate: the share answer 1 puts the item in the menu but
    // leaves it disabled, while 3 enables it.
    EXPECT_FALSE(menu->validateItem(*item));
    // The script names the item although it is disabled, so this checks that the choice is not
    // carried out and not merely that it looks grey.
    click("Share screen");
    EXPECT_TRUE(pt->events.empty()) << "a disabled item does nothing";

    pt->values[{ 8, 13 }] = base::Value(3);
    EXPECT_TRUE(manager()->getMenuForPT()->itemWithTitle("Share screen")->isEnabled());
    click("Share screen");
    EXPECT_EQ(pt->events, (std::vector<StatusMenuBridgeEvent> { { 8, 0 } }));
}

// The same status-bar item serves both menus, and which one appears is decided when it is clicked.
// Nothing has to be installed again when the meeting becomes ready.
TEST_F(StatusMenuBeforeReadyTest, TheNextClickAfterReadinessShowsTheMeetingMenu)
{
    EXPECT_EQ(click().back(), "Quit Vela");
    makeReady();
    EXPECT_EQ(click().back(), "Leave Meeting");
}

TEST_F(StatusMenuBeforeReadyTest, PreMeetingChoicesGoToThePreMeetingModule)
{
    // These two answers make every listed item available at once: signed in for most of them, and
    // a share answer of 3 so that "Share screen" is enabled. The busy answer is left out, which
    // counts as not in a call.
    pt->values[{ 4, 3 }] = base::Value(true);
    pt->values[{ 8, 13 }] = base::Value(3);
    const std::pair<const char*, StatusMenuBridgeEvent> cases[] = {
        { "Start a meeting with video", { 6, 7 } }, { "Start a meeting without video", { 6, 8 } },
        { "Join a Meeting", { 6, 9 } },             { "Schedule", { 7, 0 } },
        { "Share screen", { 8, 0 } },               { "Log Out", { 4, 5 } },
        { "Switch Account", { 4, 6 } },             { "Quit Vela", { 5, 0 } },
    };
    for (const auto& [title, event] : cases) {
        // Clearing before each click lets the comparison prove that the choice sent exactly one
        // event.
        pt->events.clear();
        click(title);
        EXPECT_EQ(pt->events, (std::vector<StatusMenuBridgeEvent> { event })) << title;
    }
    // "Sign In" takes the place of the account items only while signed out, so it cannot be part
    // of the list above.
    pt->values[{ 4, 3 }] = base::Value(false);
    pt->events.clear();
    click("Sign In");
    EXPECT_EQ(pt->events, (std::vector<StatusMenuBridgeEvent> { { 4, 4 } }));
}

TEST_F(VMStatusBarMenuMgrTest, MuteAllMutesEveryoneAtOnceWithoutConfirmation)
{
    me().info().host = true;
    confApp().confStatus().answers().set(&IQorConfStatus::IsMyselfHost, true);
    // The windows are counted beforehand because a confirmation would appear as one more. The
    // count itself depends on the fixture and is not fixed here.
    const auto windowsBefore = app().windows().size();
    // One click both shows the menu and carries out the choice. The titles returned are those from
    // before the command ran.
    ASSERT_EQ(click("Mute All")[3], "Mute All");
    ASSERT_EQ(calls().count(&IQorConfMgrAPI::HandleUserCmd), 1u);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(48, 0xFFFFFFFFu));
    EXPECT_EQ(app().windows().size(), windowsBefore) << "no confirmation: the confirming path is the shortcut's";
}

TEST_F(VMStatusBarMenuMgrTest, StopShareEndsTheDirectShareThroughThePreMeetingModule)
{
    // The answer 6 tells the meeting's menu that a direct share is running, although the meeting
    // itself shares nothing.
    pt->values[{ 8, 13 }] = base::Value(6);
    const auto titles = click("Stop Share");
    EXPECT_EQ(std::count(titles.begin(), titles.end(), VPBundleHelper::localizedString("LN_Share_21795")), 0);
    // Only the last six titles are compared, so the test does not depend on the items further up.
    EXPECT_EQ(StatusMenuTitles(titles.end() - 6, titles.end()),
              (StatusMenuTitles { "Audio Options...", "Video Settings...", "-", "Stop Share", "-", "Leave Meeting" }));
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::LogClientAction).arguments,
              std::tuple(Qor::CStringT<char>("Status Bar"), Qor::CStringT<char>("Stop Share"), Qor::CStringT<char>("")));
    // This is the same event that "Share screen" sends before the meeting, so the pre-meeting
    // module gets one request for both starting and stopping.
    EXPECT_EQ(pt->events, (std::vector<StatusMenuBridgeEvent> { { 8, 0 } }));
    EXPECT_EQ(shareStops(), 0u) << "the meeting's share is not touched";
}

TEST_F(VMStatusBarMenuMgrTest, StopShareWhileSharingInTheMeetingStopsTheMeetingShare)
{
    // Here the share belongs to the meeting and the pre-meeting module reports none. The same
    // title must therefore lead to StopShare and send no event.
    confApp().share().setShareStatus(2);
    const auto titles = click("Stop Share");
    EXPECT_EQ(StatusMenuTitles(titles.end() - 8, titles.end()),
              (StatusMenuTitles { "Disable Attendee Annotation", "-", "Audio Options...", "Video Settings...", "-", "Stop Share", "-",
                        "Leave Meeting" }));
    EXPECT_TRUE(pt->events.empty());
    EXPECT_EQ(shareStops(), 1u) << "the meeting stops its share";
}

TEST_F(VMStatusBarMenuMgrTest, LeavingAsksForConfirmationOrLeavesTheBreakoutRoom)
{
    click("Leave Meeting");
    EXPECT_TRUE(leaveConfirmShowing());
    EXPECT_EQ(shareStops(), 0u);
    // The click comes from the status bar, possibly while another application is in front, so the
    // application has to be active for the confirmation to be seen.
    EXPECT_TRUE(ui::Application::sharedApplication()->isActive());

    // The first confirmation is closed so that finding none after the second choice means
    // something.
    closeLeaveConfirm();
    breakout().setInside(true);
    // As host the same place in the menu reads "End Meeting". Inside a breakout room even this
    // title leads to the question about leaving the room.
    me().info().host = true;
    click("End Meeting");
    EXPECT_FALSE(leaveConfirmShowing()) << "no leave confirmation";
    EXPECT_EQ(shareStops(), 0u);
    EXPECT_TRUE(alerts->leaveBOShowing());
}

TEST_F(VMStatusBarMenuMgrTest, RaiseHandRaisesTheAttendeesHand)
{
    beViewOnly();
    confApp().confStatus().answers().set(&IQorConfStatus::IsAllowAttendeeRaiseHand, true);
    click("Raise Hand");
    EXPECT_EQ(calls().count(&IVelaRaiseHandInWebinar::RaiseMyHand), 1u);
    EXPECT_EQ(calls().count(&IVelaRaiseHandInWebinar::LowerHand), 0u);
}

TEST_F(VMStatusBarMenuMgrTest, TagsWithoutAnItemDoNothing)
{
    // The items are made by hand and passed straight to the action, because a shown menu could not
    // produce these tags. A negative and a very large tag are among them, so the action must not
    // assume a range.
    for (long tag : { 6L, 12L, 25L, 38L, 40L, 1000L, -1L }) {
        auto item = ui::MenuItem::create("stray");
        item->setTag(tag);
        manager()->onMenuAction(*item);
    }
    EXPECT_TRUE(pt->events.empty());
    EXPECT_FALSE(leaveConfirmShowing());
    EXPECT_EQ(shareStops(), 0u);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleUserCmd), 0u);
    // An unknown tag is not logged either, so it has to be dropped before the logging that a real
    // choice such as "Stop Share" goes through.
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::LogClientAction), 0u);
}

TEST_F(VMStatusBarMenuMgrTest, CloseMenuEndsTheShownMenuAndNothingElse)
{
    manager()->closeMenu();
    EXPECT_FALSE(manager()->isMenuShowing()) << "nothing to close";

    bool showingInside = false;
    whileShown = [&](const ui::PopUpRequest& request) {
        // The addresses are compared to show that the manager holds the very menu on screen and
        // not a second one built alike.
        showingInside = manager()->isMenuShowing() && manager()->statusMenu().get() == &request.menu;
        // The menu is closed from inside its own pop-up, and the script still answers "Leave
        // Meeting" afterwards. That late answer is what must be thrown away.
        manager()->closeMenu();
    };
    click("Leave Meeting");
    EXPECT_TRUE(showingInside);
    EXPECT_FALSE(leaveConfirmShowing()) << "the closed menu's choice does not run";
    EXPECT_FALSE(manager()->isMenuShowing());
    // The menu is let go once it has closed, so statusMenu() may only be used while a menu is
    // showing.
    EXPECT_EQ(manager()->statusMenu(), nullptr);
}

TEST_F(VMStatusBarMenuMgrTest, WithoutMyParticipantRecordNoMenuShows)
{
    // The meeting stays ready and only the local user's record is missing. The click must do
    // nothing, since the menu has no role or audio state to go by.
    confApp().removeUser(kMe);
    click();
    EXPECT_EQ(popUps, 0);
}

TEST_F(VMStatusBarMenuMgrTest, TheItemLeavesTheBarAndStopsActing)
{
    // The item is kept here beyond its removal, so that it can still be clicked afterwards as if
    // something else held on to it.
    auto item = manager()->statusItem();
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->image() && item->image()->isTemplate());
    manager()->removeStatusMenu();
    // Removing a second time must do no harm, as several ways of ending a meeting may each ask for
    // it.
    manager()->removeStatusMenu();
    EXPECT_FALSE(manager()->isItemExist());
    EXPECT_FALSE(item->isInStatusBar());
    item->performClick();
    EXPECT_EQ(popUps, 0);
}

TEST_F(VMStatusBarMenuMgrTest, TheUIManagersCloseEndsItsShownMenu)
{
    auto uiMgr = managers::uiMgr();
    // Held separately, because the UI manager gives up its own reference at the end of the test.
    auto statusBar = uiMgr->statusBarMenuMgr();
    ASSERT_TRUE(statusBar && statusBar->isItemExist());
    // This takes the way through the UI manager, where the earlier test called closeMenu() on the
    // menu's manager directly. Both must discard the choice.
    whileShown = [&](const ui::PopUpRequest&) { uiMgr->closeStatusBarMenu(); };
    choice = "Leave Meeting";
    statusBar->statusItem()->performClick();
    // One pop-up was counted, so the choice was dropped after a real menu had been shown and not
    // because none appeared.
    EXPECT_EQ(popUps, 1);
    EXPECT_FALSE(leaveConfirmShowing()) << "the closed menu's choice does not run";
    uiMgr->velaMeetingWillLeave();
    EXPECT_EQ(uiMgr->statusBarMenuMgr(), nullptr);
}

} // namespace
} // namespace confui::test
