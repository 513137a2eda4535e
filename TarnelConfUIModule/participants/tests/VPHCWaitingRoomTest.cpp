// The participants panel's waiting-room section and the arrival tip at the
// toolbar's participants button.
#include <gtest/gtest.h>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMDialogTipView.h"
#include "VCommonUI/VMTipWindow.h"
#include "business/IQorConfContext.h"
#include "confui/test/UIMgrStandIn.h"
#include "meetingwindow/VMSilentModeHelper.h"
#include "participants/VMHCTableView.h"
#include "participants/tests/PlistTestSupport.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/ScrollView.h"
#include "ui/TableColumn.h"

namespace confui::test {
namespace {

// Checks the waiting-room section of the participants panel and the tip that tells a host of an
// arrival while the panel is closed. Simulated people are first put into the waiting state; then
// the panel is asked to update itself, or a roster event is raised to bring it the arrival or
// departure. The section is read back through its heading, list height, row count and Admit All
// button. The tip is found through the tips manager and checked by its text, its buttons and the
// flashing toolbar button, and admissions are picked out of the recorded user commands.
constexpr uint32_t kWaitingCmdAdmit = 42;
constexpr uint32_t kRosterChangeEvent = 2;
constexpr uint32_t kRosterJoined = 1;
constexpr uint32_t kRosterLeft = 3;

class VPHCWaitingRoomTest : public PlistMeetingTest {
protected:
    // Sets both flags each time, so a table row inherits no role from the row before.
    void role(bool host, bool coHost)
    {
        confApp().user(kMe)->info().host = host;
        confApp().user(kMe)->info().coHost = coHost;
    }
    // Chooses the wording of the heading: "1 person is waiting" when true, "1 person is on hold"
    // when false.
    void waitingRoomOnEntry(bool onEntry) { confApp().confContext().answers().set(&IQorConfContext::IsSupportWaitingOnEntry, onEntry); }
    // People waiting, ids 200 ... named "W200" ...; "Ann" for one alone.
    void waiting(size_t count)
    {
        // Creates the users without raising an event, so the panel learns of them at its next
        // updateUI, or when arrive names one of them.
        for (uint32_t id = 200; id < 200 + count; ++id)
            person(id, count == 1 ? "Ann" : "W" + std::to_string(id), { asWaiting });
    }
    // A failed ASSERT leaves just this helper; the calling test runs on and fails at its own
    // checks as well.
    void arrive(uint32_t id) { ASSERT_TRUE(layer().raiseRosterEvent(kRosterChangeEvent, { { id, kRosterJoined } })); }
    void leave(uint32_t id)
    {
        // The user goes before the event is raised, so the panel handles the departure of somebody
        // it can no longer look up.
        confApp().removeUser(id);
        ASSERT_TRUE(layer().raiseRosterEvent(kRosterChangeEvent, { { id, kRosterLeft } }));
    }
    std::shared_ptr<VMTipWindow> arrivalTip()
    {
        auto tips = managers::tipsMgr();
        // Without a tips manager the result is null, the same as for no tip.
        return tips ? tips->getIndicatorTipWithTag(VPHCWindowController::kWaitingTipTag) : nullptr;
    }
    std::shared_ptr<VMButton> tipButton(long tag) { return plist().waitingListTip()->buttonWithTag(tag); }
    std::string tipText() { return plist().waitingListTip()->attributedString().string(); }
    std::vector<uint32_t> admitted()
    {
        // Keeps the order of the calls and skips user commands other than the admit one, so a test
        // can compare the result with the exact list of ids it expects.
        std::vector<uint32_t> ids;
        for (const auto& call : calls().calls(&IQorConfMgrAPI::HandleUserCmd))
            if (call.arg<0>() == static_cast<int>(kWaitingCmdAdmit))
                ids.push_back(call.arg<1>());
        return ids;
    }
};

TEST_F(VPHCWaitingRoomTest, TheRealPanelMakesTheHiddenSectionAndTheTip)
{
    makeReady();
    auto table = plist().waitingTableView();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowHeight(), 40);
    ASSERT_EQ(table->tableColumns().size(), 1u);
    EXPECT_EQ(table->tableColumns().front()->identifier(), "waitingListItem");
    // The four views have different types and are cast to their common base, so that one loop can
    // check them. All are made up front and stay hidden while nobody waits.
    for (const std::shared_ptr<ui::View>& view : { std::shared_ptr<ui::View>(plist().waitingTextField()), std::shared_ptr<ui::View>(plist().inMeetingTextField()),
                                                    std::shared_ptr<ui::View>(plist().admitAllButton()), std::shared_ptr<ui::View>(plist().waitingScrollView()) }) {
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isHidden());
    }
    ASSERT_NE(plist().waitingListTip(), nullptr);
    // The text the tip is made with; an arrival replaces it with a name or a count.
    EXPECT_EQ(plist().waitingListTip()->attributedString().string(), "Someone has joined the waiting list for this meeting");
    EXPECT_EQ(plist().waitingListTip()->minWidth(), 244);
}

TEST_F(VPHCWaitingRoomTest, TheSectionCountsTheWaitingForHostsAndCoHostsWhenFloating)
{
    // A row is 40 high and the list grows up to three rows: one waiting gives 40, two give 80, and
    // four give 120 instead of 160. Admit All shows from two people on.
    const struct {
        const char* name;
        bool host;
        bool coHost;
        size_t waiting;
        bool onEntry;
        const char* heading;
        double listHeight;
        bool admitAll;
    } cases[] = {
        { "host, one waiting", true, false, 1, true, "1 person is waiting", 40, false },
        { "host, one on hold", true, false, 1, false, "1 person is on hold", 40, false },
        { "co-host, four waiting", false, true, 4, true, "4 people are waiting", 120, true },
        { "host, two on hold", true, false, 2, false, "2 people are on hold", 80, true },
    };
    person(2, "Bob");
    makeReady();
    openPanel();
    for (const auto& c : cases) {
        role(c.host, c.coHost);
        waitingRoomOnEntry(c.onEntry);
        waiting(c.waiting);
        plist().updateUI();
        EXPECT_TRUE(plist().isWaitingListKept()) << c.name;
        EXPECT_FALSE(plist().waitingTextField()->isHidden()) << c.name;
        EXPECT_EQ(plist().waitingTextField()->stringValue(), c.heading) << c.name;
        EXPECT_EQ(plist().waitingScrollView()->frame().size.height, c.listHeight) << c.name;
        EXPECT_EQ(plist().admitAllButton()->isHidden(), !c.admitAll) << c.name;
        // The waiting users are left out of this count, so the text is the same in each row.
        EXPECT_EQ(plist().inMeetingTextField()->stringValue(), "2 participants in the meeting") << c.name << ": the own user and Bob";
        EXPECT_EQ(plist().waitingTableView()->numberOfRows(), static_cast<long>(c.waiting)) << c.name;
        // The next row uses the same ids from 200 on, so these users must be gone before it
        // starts.
        for (uint32_t id = 200; id < 200 + c.waiting; ++id)
            confApp().removeUser(id);
    }
}

TEST_F(VPHCWaitingRoomTest, AParticipantWithoutARoleKeepsNoWaitingListWhenFloating)
{
    // No role is set in this test, so the own user is neither host nor co-host when the panel
    // reads the two waiting users.
    waiting(2);
    makeReady();
    openPanel();
    plist().updateUI();
    EXPECT_FALSE(plist().isWaitingListKept());
    EXPECT_TRUE(plist().waitingTextField()->isHidden());
    EXPECT_TRUE(plist().waitingScrollView()->isHidden());
    EXPECT_TRUE(plist().inMeetingTextField()->isHidden());
    // Calls the join handler directly, so the role check must lie in the handler itself or behind
    // it and not just in updateUI.
    person(300, "Cid", { asWaiting });
    plist().waitingUserJoinById(300);
    EXPECT_TRUE(plist().waitingUsersArray().empty()) << "waiting joins are ignored";
    EXPECT_EQ(plist().waitingTableView()->numberOfRows(), 0);
}

TEST_F(VPHCWaitingRoomTest, TheInMeetingHeadingLeavesOutTheWaitingAndTemporaryTalkersWhenFloating)
{
    role(true, false);
    waiting(1);
    makeReady();
    openPanel();
    plist().updateUI();
    EXPECT_EQ(plist().inMeetingTextField()->stringValue(), "1 participant in the meeting") << "only the own user is in";
    person(2, "Bob");
    person(3, "Cat");
    // Dan is view-only and may talk for now, so he does not count. The own user, Bob and Cat make
    // 3, with Ann still waiting.
    person(4, "Dan", { asViewOnly, asAllowedToTalk });
    plist().updateUI();
    EXPECT_EQ(plist().inMeetingTextField()->stringValue(), "3 participants in the meeting");
}

TEST_F(VPHCWaitingRoomTest, AWaitingArrivalAddsARowWhileThePanelShowsWhenFloating)
{
    role(true, false);
    waitingRoomOnEntry(true);
    waiting(1);
    makeReady();
    openPanel();
    plist().updateUI();
    person(300, "Cid", { asWaiting });
    // No updateUI follows, so the event alone must bring the row count from 1 to 2, change the
    // heading and reveal Admit All.
    arrive(300);
    EXPECT_EQ(plist().waitingTableView()->numberOfRows(), 2);
    EXPECT_EQ(plist().waitingTextField()->stringValue(), "2 people are waiting") << "the section follows at once";
    EXPECT_FALSE(plist().admitAllButton()->isHidden());
    leave(300);
    EXPECT_EQ(plist().waitingTableView()->numberOfRows(), 1);
    // One person is left, which is below the two that Admit All needs.
    EXPECT_TRUE(plist().admitAllButton()->isHidden());
}

TEST_F(VPHCWaitingRoomTest, AdmitAllAdmitsEveryWaitingUserThroughTheWaitingRoomWhenFloating)
{
    role(true, false);
    waiting(3);
    makeReady();
    openPanel();
    plist().updateUI();
    plist().admitAllButton()->performClick();
    EXPECT_EQ(admitted(), (std::vector<uint32_t> { 200, 201, 202 }));

    auto ui = UIMgrStandIn::takeOver();
    allowMissingManager("silentModeHelper");
    ui->swap(&VPConfUIMgr::silentModeHelper, std::shared_ptr<VMSilentModeHelper>());
    // Drops the three admissions recorded above; otherwise the check for none could not hold.
    calls().clear();
    plist().onAdmitAllButtonClicked();
    EXPECT_TRUE(admitted().empty()) << "nobody is admitted without the waiting room";
}

TEST_F(VPHCWaitingRoomTest, TheHostIsToldOfAnArrivalWhileThePanelIsClosed)
{
    role(true, false);
    makeReady();
    waiting(1);
    arrive(200);
    auto tip = arrivalTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    // The tip window shows the view the panel itself owns, so a test may read text and buttons
    // from the panel.
    EXPECT_EQ(tip->view(), plist().waitingListTip());
    EXPECT_EQ(tipText(), "Ann has entered the waiting room for this meeting");
    EXPECT_FALSE(tipButton(VPHCWindowController::kTipSeeWaitingRoomButtonTag)->isHidden());
    EXPECT_FALSE(tipButton(VPHCWindowController::kTipAdmitButtonTag)->isHidden());
    EXPECT_TRUE(managers::toolbarController()->isParticipantFlashing());

    person(201, "Bea", { asWaiting });
    arrive(201);
    EXPECT_EQ(arrivalTip(), tip) << "the one tip is reused";
    // The text counts everybody waiting, Ann and Bea, and not just the latest arrival. With more
    // than one person waiting the single Admit button is hidden.
    EXPECT_EQ(tipText(), "2 people have entered the waiting room for this meeting");
    EXPECT_TRUE(tipButton(VPHCWindowController::kTipAdmitButtonTag)->isHidden());

    // 19.9 s and then 0.2 s more bracket the limit: the tip must still be there at 19.9 and be
    // gone at 20.1.
    advance(19.9);
    EXPECT_NE(arrivalTip(), nullptr);
    advance(0.2);
    EXPECT_EQ(arrivalTip(), nullptr) << "gone after 20 s";
}

TEST_F(VPHCWaitingRoomTest, OnlyAHostWithThePanelClosedGetsTheTipWhenFloating)
{
    // The first row is the case that gives a tip; each of the others changes the role or one
    // further condition, and that must be enough to suppress it.
    const struct {
        const char* name;
        bool host;
        bool coHost;
        bool breakout;
        bool panelOpen;
        bool meWaiting;
        bool tip;
    } cases[] = {
        { "host", true, false, false, false, false, true },
        { "co-host", false, true, false, false, false, false },
        { "host in a breakout session", true, false, true, false, false, false },
        { "host with the panel open", true, false, false, true, false, false },
        { "host waiting himself", true, false, false, false, true, false },
    };
    makeReady();
    // Each row gets an id of its own, so an arrival is never one the panel has met in an earlier
    // row.
    uint32_t id = 400;
    for (const auto& c : cases) {
        role(c.host, c.coHost);
        confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, c.meWaiting);
        breakout().setInside(c.breakout);
        if (c.panelOpen)
            openPanel();
        person(id, "Ann", { asWaiting });
        // Asks the decision first and then raises the real event; both must agree with the table.
        EXPECT_EQ(plist().shouldUpdateWaitListTip(id), c.tip) << c.name;
        arrive(id);
        EXPECT_EQ(arrivalTip() != nullptr, c.tip) << c.name;
        if (auto tips = managers::tipsMgr())
            tips->removeIndicatorTipWithTag(VPHCWindowController::kWaitingTipTag);
        // The row with the open panel would otherwise suppress the tip in the rows after it. The
        // tip is taken down for the same reason.
        if (auto main = managers::mainUIMgr())
            main->closeParticipantPanel();
        confApp().removeUser(id++);
    }
}

TEST_F(VPHCWaitingRoomTest, TheLastWaitingUserLeavingTakesTheTipAndTheFlashAway)
{
    role(true, false);
    makeReady();
    waiting(1);
    arrive(200);
    ASSERT_NE(arrivalTip(), nullptr);
    // Nobody waits any longer, so the tip must go at once and not after its 20 s.
    leave(200);
    EXPECT_EQ(arrivalTip(), nullptr);
    EXPECT_FALSE(managers::toolbarController()->isParticipantFlashing());
}

TEST_F(VPHCWaitingRoomTest, TheTipsButtonsAdmitTheFirstOrOpenThePanel)
{
    role(true, false);
    makeReady();
    waiting(1);
    arrive(200);
    tipButton(VPHCWindowController::kTipAdmitButtonTag)->performClick();
    EXPECT_EQ(admitted(), (std::vector<uint32_t> { 200 }));
    EXPECT_EQ(arrivalTip(), nullptr);
    EXPECT_FALSE(managers::toolbarController()->isParticipantFlashing());

    // Taken out by hand, without an event, so that the next admit finds nobody waiting.
    confApp().removeUser(200);
    calls().clear();
    // The tip and its button are gone by now, so the handler is called directly.
    plist().onAdmitClick();
    EXPECT_TRUE(admitted().empty()) << "nobody waits: the first waiting id is -1";

    person(201, "Bea", { asWaiting });
    arrive(201);
    ASSERT_NE(arrivalTip(), nullptr);
    confApp().options().popupParticipantWindow = true;
    tipButton(VPHCWindowController::kTipSeeWaitingRoomButtonTag)->performClick();
    EXPECT_EQ(arrivalTip(), nullptr);
    EXPECT_TRUE(plist().isPlistViewShowing()) << "the panel opens";
}

} // namespace
} // namespace confui::test
