// What a participant row offers while the pointer rests on it: its buttons
// by the viewer's role, its More menu, and what each of them does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMClosedCaptionMgr.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorShareAPI.h"
#include "business/IQorUser.h"
#include "business/IQorVideoAPI.h"
#include "business/IVelaRaiseHandInWebinar.h"
#include "participants/VMPListTab.h"
#include "participants/VMUser.h"
#include "participants/tests/RowTestSupport.h"
#include "ui/Application.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

// The user commands the host operations send.
constexpr int32_t kStopTempTalkCommand = 28;
// Compared as the first half of a pair whose second half is the user id, so allowing Bob to record
// is expected as (31, 2).
constexpr int32_t kAllowRecordCommand = 31;
constexpr int32_t kForbidRecordCommand = 32;
constexpr int32_t kLowerHandCommand = 36;

// Looks the title up by its key, so the expectation follows the string table rather than a wording
// copied into the test.
std::string rowText(const char* key) { return VPBundleHelper::localizedString(key); }

// Fixture for the row's actions. A test arranges users, roles and meeting flags, obtains a row,
// and reads its buttons or menu. It then acts through click() or choose() and checks the recorded
// calls, the alerts or the opened chats. Rows come from the table, except for waiting rows, which
// are built on their own.
class VMHCTableItemViewActionsTest : public RowMeetingTest {
protected:
    // The attendee "zoe@x" (user 300) on the Attendees tab of a webinar.
    std::shared_ptr<VMHCTableItemView> attendeeRow(sim::SimQABuddy*& zoe)
    {
        // The webinar flag and the attendee are in place before the tab is selected and reloaded.
        // `zoe` is handed back so that a test can change her state later while keeping the same
        // row.
        confApp().confContext().flags().webinar = true;
        zoe = &confApp().qaComponent().addAttendee(300, QorString("zoe@x"), QorString("Zoe"));
        panel->tabBar()->selectTab(VPHCWindowController::kAttendeesTab);
        reload();
        // She is the sole attendee, so row 0 must be hers. The result is null if the row has
        // another type, which callers check before using it.
        EXPECT_EQ(table()->numberOfRows(), 1);
        return std::dynamic_pointer_cast<VMHCTableItemView>(table()->rowViewAtRow(0, false));
    }
    // A row of the waiting list, made as the panel makes it.
    std::shared_ptr<VMHCTableItemView> waitingRow(uint32_t id)
    {
        // The row stands outside the table, so selection has to be set by hand. User and type are
        // set before updateUI, which draws from them. The first argument of setUserInfo stays
        // empty because this row is identified by its number.
        auto item = VMHCTableItemView::create(ui::Rect(0, 0, 300, 40));
        item->setUserInfo(std::nullopt, id);
        item->setItemType(VMHCTableItemView::kWaitingUser);
        item->setSelected(false);
        item->updateUI();
        return item;
    }
    static void click(const std::shared_ptr<VMHCTableItemView>& item, long tag)
    {
        // Finds the button by tag and does not check that it is showing, so a test can press one
        // the hovered row leaves out. A failed assertion ends this helper, not the calling test.
        auto button = view<VMButton>(item, tag);
        ASSERT_NE(button, nullptr);
        button->performClick();
    }
    // The window of that title on the screen; null when none shows.
    static ui::WindowRef shownWindowTitled(const std::string& title)
    {
        // Both conditions count: a window that still exists but has been hidden does not match.
        for (const auto& window : ui::Application::sharedApplication()->windows())
            if (window->isVisible() && window->title() == title)
                return window;
        return nullptr;
    }
    // A text field in the view or below it shows a text holding `part`.
    static bool holdsTextWith(const ui::ViewRef& view, const std::string& part)
    {
        if (!view)
            return false;
        // The search looks at the view itself first and then descends depth first, stopping at the
        // first hit. The text needs to contain `part`, not equal it.
        if (auto field = std::dynamic_pointer_cast<ui::TextField>(view); field && field->stringValue().find(part) != std::string::npos)
            return true;
        for (const auto& sub : view->subviews())
            if (holdsTextWith(sub, part))
                return true;
        return false;
    }
    // Chooses the item of that title in the row's menu as the user would.
    static void choose(const ui::MenuRef& menu, const std::string& title)
    {
        // A null menu and a missing title both end as -1, so either fails with the title in the
        // message instead of running an action.
        const long index = menu ? menu->indexOfItemWithTitle(title) : -1;
        ASSERT_GE(index, 0) << title;
        menu->performActionForItemAtIndex(index);
    }
};

TEST_F(VMHCTableItemViewActionsTest, TheHoveredRowShowsTheButtonsTheViewersRoleAllowsWhenFloating)
{
    struct Case {
        const char* name;
        bool meHost;
        uint32_t row;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        { "host over a raised hand on computer audio", true, 2, { "Lower Hand", "Mute", "More" } },
        { "host over the own row", true, kMe, { "Mute", "Rename" } },
        { "plain participant over another row", false, 2, {} },
        { "plain participant over the own row", false, kMe, { "Mute", "Rename" } },
    };
    // Bob keeps his raised hand and his audio through the whole table. What changes is the
    // viewer's role and the row under the pointer.
    person(2, "Bob", { plistUnmuted, withHandRaised });
    openMeeting();
    for (const auto& c : cases) {
        me().info().host = c.meHost;
        // The role is changed before the reload and the hover, so the buttons are chosen for the
        // new role.
        reload();
        auto item = hover(c.row);
        EXPECT_EQ(shownButtons(item), c.buttons) << c.name;
        EXPECT_EQ(item->isShowingButton(), !c.buttons.empty()) << c.name;
        // Hovering is represented by the table's selection, so deselecting plays the pointer
        // leaving the row.
        table()->deselectAll();
        EXPECT_EQ(shownButtons(item), std::vector<std::string> {}) << c.name << ": the row that is left shows its icons";
    }
}

TEST_F(VMHCTableItemViewActionsTest, AWaitingRowShowsItsButtonsHoveredOrNotWhenFloating)
{
    person(4, "Dee", { plistUnmuted, asWaiting });
    openMeeting();
    const struct {
        const char* name;
        bool waitingOnEntry;
        std::vector<std::string> buttons;
    } cases[] = {
        { "users held", false, { "Take off hold" } },
        { "a waiting room on entry", true, { "Admit", "Remove" } },
    };
    for (const auto& c : cases) {
        // The same waiting user gets different buttons depending on this answer: one to end the
        // hold, or a pair to admit or remove.
        confApp().confContext().answers().set(&IQorConfContext::IsSupportWaitingOnEntry, c.waitingOnEntry);
        for (bool hovered : { false, true }) {
            // A new row is made for both hover states, so the unhovered result cannot be left over
            // from a hovered one.
            auto item = waitingRow(4);
            item->setSelected(hovered);
            item->updateState();
            EXPECT_EQ(shownButtons(item), c.buttons) << c.name << (hovered ? ", hovered" : "");
        }
    }
}

TEST_F(VMHCTableItemViewActionsTest, AHostOverAnAttendeeSeesWhatTheMediaRouterAllowsWhenFloating)
{
    struct Case {
        const char* name;
        bool viewOnlyClients;
        bool talking;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        { "router without view-only clients", false, false, { "Promote to Panelist", "More" } },
        { "an attendee not allowed to talk", true, false, { rowText("LN_Allow_Talk_15291"), "More" } },
    };
    me().info().host = true;
    openMeeting();
    sim::SimQABuddy* zoe = nullptr;
    auto item = attendeeRow(zoe);
    ASSERT_NE(item, nullptr);
    for (const auto& c : cases) {
        // The flags are changed while the row object stays the same. Deselecting and selecting row
        // 0 again makes it choose its buttons anew under the current flags.
        confApp().confContext().flags().viewOnlyClientSupported = c.viewOnlyClients;
        zoe->setTempTalking(c.talking);
        table()->deselectAll();
        table()->selectRowIndexes(ui::IndexSet { 0 }, false);
        EXPECT_EQ(shownButtons(item), c.buttons) << c.name;
    }
    // The viewer is now a plain panelist while the last case's flags stay, so the reduced set of
    // buttons comes from the lost host role alone.
    me().info().host = false;
    table()->deselectAll();
    table()->selectRowIndexes(ui::IndexSet { 0 }, false);
    EXPECT_EQ(shownButtons(item), std::vector<std::string> { rowText("LN_Chat_15291") }) << "a panelist may chat with the attendee";
}

TEST_F(VMHCTableItemViewActionsTest, TheParticipantMenuLeavesOutWhatItsConditionsForbidWhenFloating)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // Each row names one departure from a common baseline of three users: the viewer as host, Bob
    // with video, and Cid. The two rows without Cid belong together: with two users the spotlight
    // is missing in a meeting but present in a webinar.
    const Case cases[] = {
        { "an ordinary participant with video, three users", [] {},
          { "Chat", "Stop Video", "Spotlight Video", "Make Host", "Make Co-Host", "Put in waiting room", "Remove" }, {} },
        { "a telephone-only user", [this] { confApp().user(2)->setPureCallInUser(true); },
          { "Remove" }, { "Chat", "Make Host", "Spotlight Video" } },
        { "a breakout session", [this] { breakout().setInside(true); }, { "Chat" },
          { "Remove", "Put in waiting room", "Spotlight Video" } },
        { "two users", [this] { confApp().removeUser(3); }, { "Stop Video" }, { "Spotlight Video" } },
        { "a webinar with two users",
          [this] {
              confApp().removeUser(3);
              confApp().confContext().flags().webinar = true;
          },
          { "Spotlight Video", "Change Role to Attendee" }, {} },
        { "a co-host", [this] { confApp().user(2)->info().coHost = true; },
          { "Withdraw Co-Host Permission" }, { "Remove", "Put in waiting room", "Allow Record" } },
    };
    person(3, "Cid", { plistUnmuted });
    openMeeting();
    for (const auto& c : cases) {
        // Two of the cases remove Cid. He is put back here so that the next case again starts with
        // three users.
        if (!confApp().user(3))
            person(3, "Cid", { plistUnmuted });
        // Bob is made anew for each case and removed at its end, so marks such as telephone-only
        // or co-host do not carry over.
        auto& bob = person(2, "Bob", { plistUnmuted, sendingVideo });
        bob.info().videoStatus.hasSource = 1;
        bob.info().coHostSupported = true;
        bob.answers().set(&IQorUser::CanVideoBeStoppedByHost, true);
        bob.answers().set(&IQorUser::IsSilentModeEnabled, true);
        // The shared flags go back to the baseline before arrange() runs. The other way round,
        // these lines would undo what the case has just set, for example the breakout session or
        // the webinar.
        me().info().host = true;
        breakout().setInside(false);
        confApp().confContext().flags().webinar = false;
        confApp().confContext().answers().set(&IQorConfContext::IsMeetingSupportSilentMode, true);
        confApp().confContext().answers().set(&IQorConfContext::IsSupportWaitingOnEntry, true);
        c.arrange();
        reload();
        auto menu = row(2)->getPanelistMenu();
        ASSERT_NE(menu, nullptr) << c.name;
        // This checks just the listed titles and ignores order and extra items. The full order is
        // compared in the test of the grouped menu.
        for (const auto& title : c.present)
            EXPECT_TRUE(hasItem(menu, title)) << c.name << ": " << title;
        for (const auto& title : c.absent)
            EXPECT_FALSE(hasItem(menu, title)) << c.name << ": " << title;
        confApp().removeUser(2);
    }
}

TEST_F(VMHCTableItemViewActionsTest, ACoHostRenamesAnotherCoHostOnlyAsHostOfTheMainMeetingWhenFloating)
{
    auto& bob = person(2, "Bob", { plistUnmuted });
    bob.info().coHost = true;
    me().info().coHost = true;
    openMeeting();
    for (bool masterHost : { false, true }) {
        // Both users are co-hosts and the viewer is not host here, so this answer alone decides
        // about "Rename". The menu is requested again in each round and so reflects the current
        // answer.
        confApp().confStatus().answers().set(&IQorConfStatus::IsMasterConfHost, masterHost);
        EXPECT_EQ(hasItem(row(2)->getPanelistMenu(), "Rename"), masterHost) << masterHost;
    }
}

TEST_F(VMHCTableItemViewActionsTest, TheMenusItemsAreGroupedAndEachCarriesTheRowsUserWhenFloating)
{
    auto& bob = person(2, "Bob", { plistUnmuted, sendingVideo });
    // Cid is needed for the count: with him there are three users, and the spotlight item appears
    // in an ordinary meeting.
    person(3, "Cid", { plistUnmuted });
    bob.info().videoStatus.hasSource = 1;
    bob.info().sharingComputerAudio = true;
    bob.answers().set(&IQorUser::CanVideoBeStoppedByHost, true);
    me().info().host = true;
    openMeeting();
    auto menu = row(2)->getPanelistMenu();
    // A separator reads as "-". Comparing the whole list also rules out a separator at either end
    // or two in a row where a group is empty.
    EXPECT_EQ(titles(menu), (std::vector<std::string> { "Chat", "-", "Stop Video", "Spotlight Video", "-", "Make Host",
                                                        rowText("LN_Plist_Stop_Audio_Share_21795"), "-", "Remove" }));
    for (const auto& item : menu->items()) {
        if (item->isSeparatorItem())
            continue;
        // The action learns its user from this object, so an item without it could not act. The
        // cast gives null for an object of another type. The target has to be the row, which
        // carries out the action.
        auto user = item->representedObject().objectAs<VMUser>();
        ASSERT_NE(user, nullptr) << item->title();
        EXPECT_EQ(user->userId(), 2u) << item->title();
        EXPECT_EQ(item->target(), row(2)) << item->title();
    }
}

TEST_F(VMHCTableItemViewActionsTest, TheAttendeeMenuReadsItsItemsUnderTheirConditionsWhenFloating)
{
    me().info().host = true;
    confApp().confContext().flags().viewOnlyClientSupported = true;
    openMeeting();
    sim::SimQABuddy* zoe = nullptr;
    auto item = attendeeRow(zoe);
    ASSERT_NE(item, nullptr);
    // Her state changes after the row was fetched and without a reload, so the menu has to read it
    // at the moment it is built.
    zoe->setCanTempTalk(true);
    zoe->setTempTalking(true);
    zoe->setHandRaised(true);
    auto menu = item->getAttendeeMenu();
    EXPECT_EQ(titles(menu), (std::vector<std::string> { rowText("LN_Disallow_Talk_15291"), "Lower Hand", rowText("LN_Chat_15291"),
                                                        rowText("LN_Promote_15291"), "Remove" }));
    for (const auto& entry : menu->items()) {
        // An attendee's items carry both identifiers: the messaging id, which the webinar
        // operations use, and the number shared with the row.
        auto user = entry->representedObject().objectAs<VMUser>();
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(user->userJid(), std::optional<std::string>("zoe@x"));
        EXPECT_EQ(user->userId(), item->userId());
    }

    // canTempTalk stays true, so the talk item has to vanish because of the other conditions
    // changed here.
    zoe->setTempTalking(false);
    zoe->setHandRaised(false);
    me().info().host = false;
    confApp().confContext().flags().viewOnlyClientSupported = false;
    EXPECT_EQ(titles(item->getAttendeeMenu()), std::vector<std::string> { "Remove" });
}

TEST_F(VMHCTableItemViewActionsTest, EachButtonIsOneCallWhenFloating)
{
    auto& bob = person(2, "Bob", { plistUnmuted, withHandRaised });
    me().info().host = true;
    openMeeting();
    auto item = hover(2);
    // Mute is recorded as a HandleUserCmd call with the command first and the user second, while
    // lowering the hand below is read through userCommands().
    click(item, VMHCTableItemView::kMuteButtonTag);
    const auto& mute = calls().last(&IQorConfMgrAPI::HandleUserCmd);
    EXPECT_EQ(mute.arg<0>(), 46) << "the audio manager mutes Bob";
    EXPECT_EQ(mute.arg<1>(), 2u);
    click(item, VMHCTableItemView::kHandButtonTag);
    EXPECT_EQ(userCommands().back(), std::pair(kLowerHandCommand, 2u)) << "Bob's hand is lowered";
    // The hovered row of another user does not show Rename to the host, yet its button can still
    // be pressed by tag. Renaming opens its own prompt and raises no alert.
    click(item, VMHCTableItemView::kRenameButtonTag);
    EXPECT_TRUE(renameShowsFor(2));
    EXPECT_TRUE(userAlerts().empty());

    // The state is set before the row is built, so Bob already counts as waiting when the row
    // reads him.
    bob.info().silentModeState = 1;
    auto waiting = waitingRow(2);
    click(waiting, VMHCTableItemView::kAdmitButtonTag);
    const auto& admit = calls().last(&IQorConfMgrAPI::HandleUserCmd);
    EXPECT_EQ(admit.arg<0>(), 42) << "a waiting user is admitted (action 0)";
    EXPECT_EQ(admit.arg<1>(), 2u);
    click(waiting, VMHCTableItemView::kRemoveButtonTag);
    // In the alert text the part after the colon is the user, here Bob's id. For an attendee it is
    // the messaging id.
    EXPECT_EQ(userAlerts(), std::vector<std::string> { "5:2" }) << "removing asks first";

    // Bob is back in the meeting, so the menu offers the opposite direction. It needs support from
    // both the user and the meeting. Waiting on entry is not switched on here, which is why the
    // title is "Put on hold" and not "Put in waiting room".
    bob.info().silentModeState = 0;
    bob.answers().set(&IQorUser::IsSilentModeEnabled, true);
    confApp().confContext().answers().set(&IQorConfContext::IsMeetingSupportSilentMode, true);
    choose(row(2)->getPanelistMenu(), "Put on hold");
    const auto& putIn = calls().last(&IQorConfMgrAPI::HandleUserCmd);
    EXPECT_EQ(putIn.arg<0>(), 41) << "a meeting user is put in (action 1)";
}

TEST_F(VMHCTableItemViewActionsTest, AnAttendeesButtonsAndItemsActOnItsMessagingIdWhenFloating)
{
    me().info().host = true;
    confApp().confContext().flags().viewOnlyClientSupported = true;
    openMeeting();
    sim::SimQABuddy* zoe = nullptr;
    auto item = attendeeRow(zoe);
    ASSERT_NE(item, nullptr);
    // These three marks are set before the menu is built, because its talk and hand items depend
    // on them. The one menu then serves all choices below.
    zoe->setHandRaised(true);
    zoe->setCanTempTalk(true);
    zoe->setTempTalking(true);
    auto menu = item->getAttendeeMenu();
    choose(menu, "Lower Hand");
    EXPECT_EQ(calls().last(&IVelaRaiseHandInWebinar::LowerHand).arg<0>().str(), "zoe@x");
    // Counted after the hand was lowered, so the talk item must add exactly one command. The talk
    // button further down adds the second; chat, promote and remove must add none.
    const size_t commands = userCommands().size();
    choose(menu, rowText("LN_Disallow_Talk_15291"));
    ASSERT_EQ(userCommands().size(), commands + 1);
    EXPECT_EQ(userCommands().back(), std::pair(kStopTempTalkCommand, 300u)) << "Zoe may no longer talk";
    choose(menu, rowText("LN_Chat_15291"));
    EXPECT_EQ(chatsOpened(), std::vector<int32_t> { 300 });
    choose(menu, rowText("LN_Promote_15291"));
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::PromoteAttendeeToPanelist), 1u);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::PromoteAttendeeToPanelist).arg<0>().str(), "zoe@x");
    choose(menu, "Remove");
    // The alert names Zoe by her messaging id, unlike Bob's, which holds a number.
    EXPECT_EQ(userAlerts(), std::vector<std::string> { "5:zoe@x" }) << "removing asks first";
    click(item, VMHCTableItemView::kAllowTalkButtonTag);
    EXPECT_EQ(userCommands().size(), commands + 2) << "the talk button toggles the talk again";
    click(item, VMHCTableItemView::kPromoteButtonTag);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::PromoteAttendeeToPanelist), 2u);

    // With the hand down, neither Zoe's own id nor an unknown one may cause a call. The count is
    // taken first because her hand was already lowered once through the menu.
    zoe->setHandRaised(false);
    const size_t lowered = calls().count(&IVelaRaiseHandInWebinar::LowerHand);
    item->onWebinarAttendeeHandByJid("zoe@x");
    item->onWebinarAttendeeHandByJid("nobody@x");
    EXPECT_EQ(calls().count(&IVelaRaiseHandInWebinar::LowerHand), lowered) << "no hand to lower";
}

TEST_F(VMHCTableItemViewActionsTest, WithdrawingCoHostGoesAtOnceMakingOneAsksFirstWhenFloating)
{
    auto& bob = person(2, "Bob", { plistUnmuted });
    bob.info().coHostSupported = true;
    bob.info().coHost = true;
    me().info().host = true;
    openMeeting();
    // The title depends on Bob's present role: as a co-host he gets the withdraw item, and after
    // the change below the one that makes him co-host.
    choose(row(2)->getPanelistMenu(), "Withdraw Co-Host Permission");
    const auto& withdraw = calls().last(&IQorConfMgrAPI::HandleUserCmd);
    EXPECT_EQ(withdraw.arg<0>(), 44);
    EXPECT_EQ(withdraw.arg<1>(), 2u);
    EXPECT_TRUE(userAlerts().empty()) << "no alert";

    bob.info().coHost = false;
    // The baseline is taken after the withdrawal, which has sent a command itself. From here on
    // the number must stay the same until an alert is answered.
    const size_t commands = calls().count(&IQorConfMgrAPI::HandleUserCmd);
    choose(row(2)->getPanelistMenu(), "Make Co-Host");
    choose(row(2)->getPanelistMenu(), "Make Host");
    auto alerts = userAlerts();
    // Sorted because the order in which the alerts are listed is not what is being checked. Both
    // stay open together, so the second does not replace the first. std::sort needs an ordinary
    // copy, hence `auto`.
    std::sort(alerts.begin(), alerts.end());
    EXPECT_EQ(alerts, (std::vector<std::string> { "1:2", "2:2" })) << "making a host and a co-host each ask first";
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleUserCmd), commands) << "the alerts ask before anything is sent";
}

TEST_F(VMHCTableItemViewActionsTest, TheMenuActsThroughTheVideoPinShareAndPanelOperationsWhenFloating)
{
    auto& bob = person(2, "Bob", { plistUnmuted, sendingVideo });
    // Cid brings the meeting to three users, without which the spotlight item would be missing.
    // Bob's video source and the stop permission are set for the video items, his audio sharing
    // for the stop item.
    person(3, "Cid", { plistUnmuted });
    bob.info().videoStatus.hasSource = 1;
    bob.info().sharingComputerAudio = true;
    bob.answers().set(&IQorUser::CanVideoBeStoppedByHost, true);
    bob.answers().set(&IQorUser::IsRecordingAllowed, true);
    me().info().host = true;
    openMeeting();
    choose(row(2)->getPanelistMenu(), "Stop Video");
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arg<0>(), 61);
    choose(row(2)->getPanelistMenu(), "Spotlight Video");
    EXPECT_EQ(calls().last(&IQorVideoAPI::SpotlightVideo).arg<0>(), 1);
    EXPECT_EQ(calls().last(&IQorVideoAPI::SpotlightVideo).arg<1>(), 2u);
    choose(row(2)->getPanelistMenu(), rowText("LN_Plist_Stop_Audio_Share_21795"));
    EXPECT_EQ(calls().last(&IQorShareAPI::RequestStopPureComputerAudioShare).arg<0>(), 2u);
    choose(row(2)->getPanelistMenu(), "Allow Record");
    EXPECT_EQ(userCommands().back(), std::pair(kAllowRecordCommand, 2u));
    // Once Bob can record, the same place in the menu reads "Forbid Record". The test sets this
    // answer itself, and the menu is requested again for each choice to pick it up.
    bob.answers().set(&IQorUser::CanRecord, true);
    choose(row(2)->getPanelistMenu(), "Forbid Record");
    EXPECT_EQ(userCommands().back(), std::pair(kForbidRecordCommand, 2u));
    choose(row(2)->getPanelistMenu(), "Chat");
    EXPECT_EQ(chatsOpened(), std::vector<int32_t> { 2 });
}

TEST_F(VMHCTableItemViewActionsTest, TheCaptionTypistItemAsksOnlyWhenAnotherTypistLosesTheRoleWhenFloating)
{
    auto& bob = person(2, "Bob", { plistUnmuted });
    auto& cid = person(3, "Cid", { plistUnmuted });
    bob.info().ccSupported = true;
    me().info().host = true;
    openMeeting();
    choose(row(2)->getPanelistMenu(), "Assign to type Closed Caption");
    // No one holds the role yet, so nobody has to be asked and the command goes out straight away.
    const auto& assign = calls().last(&IQorConfMgrAPI::HandleUserCmd);
    EXPECT_EQ(assign.arg<0>(), VMClosedCaptionMgr::kAssignTypistCmd) << "nobody types: the caption manager assigns Bob";
    EXPECT_EQ(assign.arg<1>(), 2u);

    // Now Cid holds the role, and giving it to Bob would take it from him. The count is taken
    // beforehand to show that choosing the item alone sends nothing.
    const size_t commands = calls().count(&IQorConfMgrAPI::HandleUserCmd);
    cid.info().ccEditor = true;
    choose(row(2)->getPanelistMenu(), "Assign to type Closed Caption");
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleUserCmd), commands) << "the alert asks before anything is sent";
    // This alert is looked up as a window by its title. Its text is then searched for both names,
    // since the host must see who loses the role and who gains it.
    auto alert = shownWindowTitled(rowText("Change Closed Caption Editor"));
    ASSERT_NE(alert, nullptr) << "the alert asks the host";
    EXPECT_TRUE(holdsTextWith(alert->contentView(), "Cid")) << "it names the current typist";
    EXPECT_TRUE(holdsTextWith(alert->contentView(), "Bob")) << "and the new one";
}

TEST_F(VMHCTableItemViewActionsTest, ItemsForAUserWhoIsGoneDoNothingWhenFloating)
{
    auto& bob = person(2, "Bob", { plistUnmuted });
    bob.info().coHostSupported = true;
    bob.info().coHost = true;
    bob.info().ccSupported = true;
    bob.answers().set(&IQorUser::IsRecordingAllowed, true);
    me().info().host = true;
    openMeeting();
    // The items to make and to withdraw a co-host exclude each other, so two menus are built, one
    // for each state. Both are made before Bob is removed, which leaves items that still point at
    // user 2.
    bob.info().coHost = false;
    auto menu = row(2)->getPanelistMenu();
    bob.info().coHost = true;
    auto withdraw = row(2)->getPanelistMenu();
    confApp().removeUser(2);
    const size_t commands = calls().count(&IQorConfMgrAPI::HandleUserCmd);
    // Every action has to look Bob up again and stop when he is not found. The items cover the
    // alert path as well as the ones that would send a command directly.
    choose(menu, "Make Co-Host");
    choose(menu, "Assign to type Closed Caption");
    choose(menu, "Allow Record");
    choose(withdraw, "Withdraw Co-Host Permission");
    EXPECT_TRUE(userAlerts().empty());
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleUserCmd), commands);
}

TEST_F(VMHCTableItemViewActionsTest, AnItemWithoutUserOrWithAnUnknownTagDoesNothingWhenFloating)
{
    person(2, "Bob", { plistUnmuted });
    me().info().host = true;
    openMeeting();
    auto item = row(2);
    const size_t commands = calls().count(&IQorConfMgrAPI::HandleUserCmd);
    // The tag is valid here, so the missing user is the one reason for nothing to happen. The
    // handler is called directly, because a menu built by the row has no such item.
    auto bare = ui::MenuItem::create("Remove");
    bare->setTag(VMHCTableItemView::kMenuRemove);
    item->onMenuAction(*bare);
    // The reverse case: the user is valid and present, so the tag has to be what stops it.
    auto unknown = ui::MenuItem::create("Remove");
    unknown->setTag(16);
    unknown->setRepresentedObject(base::Value(VMUser::initWithUserId(2)));
    item->onMenuAction(*unknown);
    // An object is attached, but it is a string and not a user. Its text "2" must not be taken for
    // Bob's id.
    auto otherObject = ui::MenuItem::create("Remove");
    otherObject->setTag(VMHCTableItemView::kMenuRemove);
    otherObject->setRepresentedObject(base::Value(std::string("2")));
    item->onMenuAction(*otherObject);
    EXPECT_TRUE(userAlerts().empty());
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleUserCmd), commands);
}

TEST_F(VMHCTableItemViewActionsTest, TheMorePopUpIsTheRowsMenuUntilItReturnsWhenFloating)
{
    person(2, "Bob", { plistUnmuted });
    me().info().host = true;
    openMeeting();
    auto item = hover(2);
    ui::MenuRef during;
    ui::Point where, belowMore;
    // The script runs while the pop-up is open and returns the user's choice. That is the moment
    // to look at moreMenu(), which is cleared afterwards, so the results are kept in outer
    // variables captured by reference.
    ui::Menu::setPopUpScript([&](const ui::PopUpRequest& request) {
        during = item->moreMenu();
        where = request.location;
        // The expected point is the button's left edge and 2 below its far side: a button at y 8
        // with height 24 would give 34. The rectangle is empty because its origin alone is used.
        const ui::Rect more = item->viewWithTag(VMHCTableItemView::kMoreButtonTag)->frame();
        belowMore = item->convertRectToScreen(ui::Rect(more.origin.x, more.origin.y + more.size.height + 2, 0, 0)).origin;
        EXPECT_EQ(request.positioningItem, nullptr);
        EXPECT_EQ(request.view, item.get());
        return ui::MenuChoice::title("Remove");
    });
    click(item, VMHCTableItemView::kMoreButtonTag);
    ASSERT_NE(during, nullptr) << "the menu is the row's while it shows";
    EXPECT_EQ(where, belowMore) << "just below the More button, in the row";
    EXPECT_EQ(item->moreMenu(), nullptr) << "cleared when the pop-up returns";
    EXPECT_EQ(userAlerts(), std::vector<std::string> { "5:2" }) << "the chosen item acted";

    // Drops the alert of the first round. Otherwise "5:2" would still be listed and the check for
    // no alerts would fail.
    managers::alertManager()->cleanUp();
    ui::Menu::setPopUpScript([&](const ui::PopUpRequest& request) {
        during = item->moreMenu();
        // The menu is closed while it is open, yet the script still returns "Remove". The emptied
        // menu has no such item left, so the choice must come to nothing.
        item->closeMenuIfNeed();
        (void)request;
        return ui::MenuChoice::title("Remove");
    });
    click(item, VMHCTableItemView::kMoreButtonTag);
    EXPECT_TRUE(userAlerts().empty()) << "a cancelled menu acts on nothing";
    // `during` keeps the menu alive after the row has let go of it, so its items can still be
    // counted.
    EXPECT_EQ(during->numberOfItems(), 0) << "its items are gone";
    EXPECT_EQ(item->moreMenu(), nullptr);
}

} // namespace
} // namespace confui::test
