// The participants panel as the meeting window manager makes it: its window,
// title, tabs, search strip, status tip and avatars.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "VCommonUI/VMBackgroundView.h"
#include "business/IQorUser.h"
#include "core/VMTimer.h"
#include "participants/VMHCTableItemView.h"
#include "participants/VMHCTableView.h"
#include "participants/VMInvisibleWindow.h"
#include "participants/VMPListTab.h"
#include "participants/tests/PlistTestSupport.h"
#include "participants/panel/VMHCPanelViews.h"
#include "sim/test/DeclaredList.h"
#include "ui/SystemInfo.h"
#include "ui/TextField.h"

namespace confui::test {
namespace {

// A participant who talks on the telephone.
inline void plistTalkingByPhone(sim::SimUser::Info& info)
{
    // The audio type sets this person apart from one made with plistTalking, which gives the timer
    // test at the end one talker of each kind.
    info.audioStatus.audioType = 1;
    info.audioStatus.isTalking = true;
}

// The helpers change only the simulated conference, not the panel. A test therefore sets people
// and flags before makeReady(), which fills the panel, or afterwards calls the matching panel
// method, such as updateTitle() or userJoinById(), before it checks anything.
class VPHCWindowControllerTest : public PlistMeetingTest {
protected:
    // Five listed people of whom two wait: the own user, 2 and 3, and 4 and 5 waiting.
    void fiveWithTwoWaiting(bool meHost, bool meCoHost)
    {
        // The own user is already in the conference, so only the two roles are written here; the
        // four people added below bring the list to five.
        confApp().user(kMe)->info().host = meHost;
        confApp().user(kMe)->info().coHost = meCoHost;
        person(2, "Ann");
        person(3, "Bob");
        person(4, "Cid", { asWaiting });
        person(5, "Dee", { asWaiting });
    }
    void webinar(int32_t attendees)
    {
        // The flag and the attendee count come from two places, the conference context and an API
        // answer. The attendees are a mere number here: a test that needs their rows adds them
        // through qaComponent().
        confApp().confContext().flags().webinar = true;
        confApp().answers().set(&IQorConfMgrAPI::GetViewOnlyUserCount, attendees);
    }
    // The tag must belong to a tab of the bar, because the item found is used at once.
    std::string tabTitle(long tag) { return plist().tabBar()->itemWithTag(tag)->title(); }
};

TEST_F(VPHCWindowControllerTest, TheRealBringUpMakesTheHiddenPanelInItsFloatingWindow)
{
    // The own user counts as one of the three, so the ids expected below are kMe, 100 and 101.
    people(3);
    makeReady();
    auto panel = managers::plistMgr();
    ASSERT_NE(panel, nullptr);
    // The cast gives null for a window of another class, so the assertion after it checks the type
    // as well as the presence.
    auto window = std::dynamic_pointer_cast<VMInvisibleWindow>(panel->window());
    ASSERT_NE(window, nullptr);
    // Getting ready makes and fills the panel but does not show it, which is why tests that need
    // it on screen also call openPanel().
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(panel->isPlistWindowShowing());
    EXPECT_EQ(window->minSize(), (ui::Size { 350, 400 }));
    EXPECT_EQ(ids(panel->usersArray()), (std::vector<uint32_t> { kMe, 100, 101 })) << "filled when the meeting is ready";
    EXPECT_TRUE(panel->tabBar()->isHidden()) << "no tabs outside webinars";
    EXPECT_EQ(panel->getSelectedTab(), VPHCWindowController::kPanelistsTab) << "an ordinary meeting acts on the Panelists tab";
}

// Where no setting says otherwise the panel docks beside the video: opened
// there, the user sees every participant's row with the name in the
// meeting window itself.
TEST_F(VPHCWindowControllerTest, InItsDefaultPlaceThePanelShowsTheParticipantsDockedInTheMeetingWindow)
{
    // The skip hangs on the name being in the declared list: once it is taken out there, the whole
    // test runs with no change here.
    if (sim::test::DeclaredList::project().names("VMSidePanelViewController"))
        GTEST_SKIP() << "waits for issue 156: the meeting window's side panel that the participants panel docks into is still empty";
    person(2, "Ann");
    person(3, "Bob");
    makeReady();
    auto meetingWindow = managers::confWindow();
    ASSERT_NE(meetingWindow, nullptr);
    // The panel is opened through the main UI manager, not with openPanel() as in the floating
    // tests, so that the default place decides where it goes.
    managers::mainUIMgr()->openParticipantPanel();
    EXPECT_TRUE(meetingWindow->isVisible());
    EXPECT_FALSE(plist().window()->isVisible()) << "no floating window of its own";
    EXPECT_TRUE(plist().isPlistViewShowing());
    auto shown = plist().containerView();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->window().get(), meetingWindow.get()) << "docked in the meeting window";
    // A view can be unhidden itself and still be unseen, because a parent is hidden or its own
    // frame is empty; hence the check of the ancestors and of both sizes.
    EXPECT_FALSE(shown->isHiddenOrHasHiddenAncestor());
    EXPECT_GT(shown->frame().size.width, 0);
    EXPECT_GT(shown->frame().size.height, 0);
    auto table = plist().tableView();
    ASSERT_EQ(table->numberOfRows(), 3);
    std::vector<std::string> names;
    for (long index = 0; index < 3; ++index) {
        auto item = std::dynamic_pointer_cast<VMHCTableItemView>(table->rowViewAtRow(index, false));
        ASSERT_NE(item, nullptr) << index;
        EXPECT_TRUE(item->isDescendantOf(shown.get())) << index;
        auto name = std::dynamic_pointer_cast<ui::TextField>(item->viewWithTag(VMHCTableItemView::kNameTag));
        // A missing or hidden name field is stored as text that matches none of the names searched
        // below. The search minds case, so the "me" in "name" does not pass for "Me".
        names.push_back(name && !name->isHidden() ? name->stringValue() : "<no name>");
    }
    // The names are looked for in any order and as a part of the text, so a row may add something
    // to the name and still count.
    for (const std::string who : { "Me", "Ann", "Bob" })
        EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.find(who) != std::string::npos; }))
            << who << " has a row with the name";
}

TEST_F(VPHCWindowControllerTest, TheTitleCountsWhomTheOwnUserMaySee)
{
    // Five people are listed and two of them wait. A plain participant is not shown the waiting
    // ones, 5 - 2 = 3, while a host or co-host gets all 5.
    const struct {
        const char* name;
        bool host;
        bool coHost;
        const char* title;
    } cases[] = {
        { "plain participant", false, false, "Participants (3)" },
        { "host", true, false, "Participants (5)" },
        { "co-host", false, true, "Participants (5)" },
    };
    fiveWithTwoWaiting(false, false);
    makeReady();
    for (const auto& c : cases) {
        // Both roles are written in each round; otherwise the host role of the second case would
        // still be set in the co-host case and hide a failure there.
        confApp().user(kMe)->info().host = c.host;
        confApp().user(kMe)->info().coHost = c.coHost;
        plist().updateTitle();
        EXPECT_EQ(plist().window()->title(), c.title) << c.name;
    }
}

TEST_F(VPHCWindowControllerTest, InABreakoutSessionTheTitleNamesTheRoom)
{
    // The own user has no role here, so the two waiting people are left out of the room's count
    // too: 5 - 2 = 3.
    fiveWithTwoWaiting(false, false);
    makeReady();
    breakout().setInside(true);
    plist().updateTitle();
    EXPECT_EQ(plist().window()->title(), "Breakout Room Participants (3)");
}

TEST_F(VPHCWindowControllerTest, AWebinarShowsItsTabsWithCountsAndHandBadgesWhenFloating)
{
    // The own user is host, yet the Panelists tab says 3 and not 5: the two waiting people are not
    // counted in the tab, unlike in the title of an ordinary meeting.
    fiveWithTwoWaiting(true, false);
    webinar(12);
    makeReady();
    openPanel();
    // The counts stand on the tabs in a webinar, so the window title carries none.
    EXPECT_EQ(plist().window()->title(), "Participants");
    EXPECT_FALSE(plist().tabBar()->isHidden());
    EXPECT_EQ(tabTitle(VPHCWindowController::kPanelistsTab), "Panelists (3)");
    EXPECT_EQ(tabTitle(VPHCWindowController::kAttendeesTab), "Attendees (12)");

    const struct {
        const char* name;
        bool panelistHand;
        bool badged;
    } cases[] = { { "no hand", false, false }, { "one hand", true, true } };
    for (const auto& c : cases) {
        // Only a panelist raises a hand, so the Attendees tab must stay without an image in both
        // rounds; a badge there would mean that the hands were counted for the wrong tab.
        confApp().user(2)->info().handRaised = c.panelistHand;
        plist().updateTabBar();
        auto item = plist().tabBar()->itemWithTag(VPHCWindowController::kPanelistsTab);
        EXPECT_EQ(item->normalImage() != nullptr, c.badged) << c.name;
        // A tab holds one image for each of its two states. Were only one of them set, the badge
        // would come and go as the user changes tabs.
        EXPECT_EQ(item->selectedImage() != nullptr, c.badged) << c.name;
        EXPECT_EQ(item->imagePosition(), c.badged ? ui::ImagePosition::ImageLeft : ui::ImagePosition::NoImage) << c.name;
        EXPECT_EQ(plist().tabBar()->itemWithTag(VPHCWindowController::kAttendeesTab)->normalImage(), nullptr) << c.name;
    }
}

TEST_F(VPHCWindowControllerTest, AViewOnlyWebinarUserSeesNoTabs)
{
    webinar(3);
    // The webinar flag alone would bring the tabs up, as the test before shows for a host; this
    // answer is what keeps them hidden.
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
    makeReady();
    plist().updateTabBar();
    EXPECT_TRUE(plist().tabBar()->isHidden());
}

TEST_F(VPHCWindowControllerTest, TheSearchStripShowsFromSevenListedUsersWhenFloating)
{
    // Six people with the own user among them: one fewer than the strip needs.
    people(6);
    makeReady();
    openPanel();
    ASSERT_TRUE(plist().isPlistViewShowing());
    EXPECT_TRUE(plist().searchContainerView()->isHidden()) << "6 listed users";

    // The person enters the conference first, because userJoinById() is given nothing but the id.
    // The list then grows to 6 + 1 = 7.
    person(200, "Ann", { plistUnmuted });
    plist().userJoinById(200);
    EXPECT_FALSE(plist().searchContainerView()->isHidden()) << "the 7th joined";

    // The small "an" finds "Ann", so the filter ignores case. Setting the text from code is
    // followed by reloadData(), which applies it.
    plist().searchField()->setStringValue("an");
    plist().reloadData();
    EXPECT_EQ(ids(plist().displayUserArray()), (std::vector<uint32_t> { kMe, 200 })) << "the own user matches any text";

    // The filter "an" is still set when the strip goes away. If it were kept, rows would be
    // missing with no visible field to clear it in, so the text must be emptied and all six people
    // displayed again.
    confApp().removeUser(200);
    plist().userLeftById(200);
    EXPECT_TRUE(plist().searchContainerView()->isHidden()) << "back to 6";
    EXPECT_EQ(plist().searchField()->stringValue(), "") << "the filter is cleared";
    EXPECT_EQ(plist().displayUserArray().size(), 6u) << "and the list reloaded";
}

TEST_F(VPHCWindowControllerTest, AJoinThatDoesNotMatchTheFilterGetsNoRowWhenFloating)
{
    people(7);
    makeReady();
    openPanel();
    plist().searchField()->setStringValue("zz");
    plist().reloadData();
    ASSERT_EQ(ids(plist().displayUserArray()), (std::vector<uint32_t> { kMe }));
    // Taken after the filter has been applied, so that the join is the only thing that can change
    // the number.
    const long rows = plist().tableView()->numberOfRows();

    person(300, "Ann", { plistUnmuted });
    plist().userJoinById(300);
    // There are two lists: usersArray() holds everybody listed, and the table only those who pass
    // the filter. A person missing from the first could not turn up when the filter is cleared.
    EXPECT_NE(plist().getUserById(300, plist().usersArray()), nullptr) << "listed";
    EXPECT_EQ(plist().tableView()->numberOfRows(), rows) << "but not shown";
}

TEST_F(VPHCWindowControllerTest, ThePlaceholderNamesWhatIsSearched)
{
    const struct {
        const char* name;
        bool webinar;
        long tab;
        const char* placeholder;
    } cases[] = {
        { "meeting", false, VPHCWindowController::kPanelistsTab, "Type to filter..." },
        { "webinar panelists", true, VPHCWindowController::kPanelistsTab, "Find a panelist" },
        { "webinar attendees", true, VPHCWindowController::kAttendeesTab, "Find a attendee" },
    };
    makeReady();
    for (const auto& c : cases) {
        // The flag changes after the panel was made, so the placeholder has to be worked out from
        // the present flag and tab at each reset, not once at the start.
        confApp().confContext().flags().webinar = c.webinar;
        plist().tabBar()->selectTab(c.tab);
        // Some text is put in first, so that the empty field checked below is the work of the
        // reset.
        plist().searchField()->setStringValue("x");
        plist().resetSearchField();
        EXPECT_EQ(plist().searchField()->placeholderString(), c.placeholder) << c.name;
        EXPECT_EQ(plist().searchField()->stringValue(), "") << c.name;
    }
}

TEST_F(VPHCWindowControllerTest, TheTelephoneCountLineHeadsTheAttendeesAlsoWhenFiltered)
{
    webinar(2);
    confApp().answers().set(&IQorConfMgrAPI::GetViewOnlyTelephoneUserCount, 3);
    confApp().qaComponent().addAttendee(40, QorString("ann@x"), QorString("Ann"));
    confApp().qaComponent().addAttendee(41, QorString("bob@x"), QorString("Bob"));
    makeReady();
    // Two attendees and one count line make 3. The three telephone users do not get a row each;
    // that their number is also 3 is chance.
    ASSERT_EQ(plist().attendeesArray().size(), 3u);
    EXPECT_EQ(plist().attendeesArray().front()->userJid(), VPHCWindowController::kTelephoneCountJid);

    plist().tabBar()->selectTab(VPHCWindowController::kAttendeesTab);
    // "Bo" matches Bob and not Ann. The count line is kept whatever the filter says, which leaves
    // 1 + 1 = 2 entries with the line still first.
    plist().searchField()->setStringValue("Bo");
    plist().reloadData();
    ASSERT_EQ(plist().displayUserArray().size(), 2u);
    EXPECT_EQ(plist().displayUserArray()[0]->userJid(), VPHCWindowController::kTelephoneCountJid);
    EXPECT_EQ(plist().displayUserArray()[1]->userJid(), "bob@x");
}

TEST_F(VPHCWindowControllerTest, TheMuteAllTipHidesAfterTwoSeconds)
{
    makeReady();
    auto* timer = VMTimer::shareTimer_1_0();
    ASSERT_NE(timer, nullptr);
    // Asked before the tip is shown, because showing it adds an observer to this timer and may
    // change whether it runs.
    const bool wasRunning = timer->isRunning();
    plist().showMuteAllStatusTip();
    auto tip = plist().tipView();
    EXPECT_FALSE(tip->isHidden());
    EXPECT_EQ(tip->tipTextField()->stringValue(), "Current and new participants will be muted");
    EXPECT_TRUE(timer->isExistObserver(&plist(), VPHCWindowController::kTipTimerTag));
    // A stopped timer credits one period at once; a running one does not.
    advance(wasRunning ? 1.0 : 0.5);
    EXPECT_FALSE(tip->isHidden()) << "before 2 s";
    // With a running timer the steps add up to 1.0 and then 2.1 seconds. With a stopped one the
    // credited second counts too: 0.5 + 1 = 1.5, then 2.5. Either way the first check falls before
    // 2 seconds and the second after.
    advance(wasRunning ? 1.1 : 1.0);
    EXPECT_TRUE(tip->isHidden());
}

TEST_F(VPHCWindowControllerTest, AvatarsAreMadeOnceAtTheFirstSizeAsked)
{
    makeReady();
    // Joined after the list was filled, so that no row has asked for the
    // avatar yet: the first ask is the test's.
    person(2, "Ann Lee");
    const struct {
        const char* name;
        ui::Size size;
    } asks[] = { { "26", { 26, 26 } }, { "40", { 40, 40 } }, { "0", { 0, 0 } } };
    auto first = plist().getDisplayAvatarByUserId(2, asks[0].size);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->size(), (ui::Size { 26, 26 }));
    // The pointers are compared, so each ask must return the very picture made first. Asking for
    // 40 still gives the one of 26: a caller cannot count on the size it asked for.
    for (const auto& ask : asks)
        EXPECT_EQ(plist().getDisplayAvatarByUserId(2, ask.size), first) << ask.name;
    EXPECT_EQ(plist().getDisplayAvatarByUserId(999, { 26, 26 }), nullptr) << "no such user";

    // A new person is needed, since the avatar of user 2 exists already and would be returned
    // whatever the size.
    person(3, "Bo Day");
    auto zero = plist().getDisplayAvatarByUserId(3, { 0, 0 });
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->size(), (ui::Size { 26, 26 })) << "size 0 becomes 26";
}

TEST_F(VPHCWindowControllerTest, ABadgeIsDrawnRightOfItsImage)
{
    auto image = ui::Image::placeholderNamed("hand", { 14, 16 });
    const ui::AttributedString count("3");
    EXPECT_EQ(VPHCWindowController::getImage(nullptr, count), nullptr) << "no image";
    // Without text the same object comes back, not a copy, so the pointers are equal.
    EXPECT_EQ(VPHCWindowController::getImage(image, ui::AttributedString()), image) << "no text: the image itself";
    auto badged = VPHCWindowController::getImage(image, count);
    ASSERT_NE(badged, nullptr);
    EXPECT_NE(badged, image);
    // The width of the text depends on the font, so the test asks only for more than 14 + 2 = 16.
    // The height must stay that of the image.
    EXPECT_GT(badged->size().width, 14 + 2);
    EXPECT_EQ(badged->size().height, 16);
}

TEST_F(VPHCWindowControllerTest, FullKeyboardAccessInsetsTheListWhenFloating)
{
    people(3);
    makeReady();
    openPanel();
    const struct {
        const char* name;
        bool fullKeyboardAccess;
        double inset;
    } cases[] = { { "off", false, 0 }, { "on", true, 2 } };
    for (const auto& c : cases) {
        // The setting is shared by the whole program and is written before relayout(), which then
        // places the list anew.
        ui::SystemInfo::shared()->setFullKeyboardAccessEnabled(c.fullKeyboardAccess);
        plist().relayout();
        const ui::Rect list = plist().tableScrollView()->frame();
        const double width = plist().containerView()->frame().size.width;
        EXPECT_EQ(list.origin.x, c.inset) << c.name;
        // The inset is taken off at both sides: in a container 300 wide, an inset of 2 leaves a
        // list of 296 that starts at 2.
        EXPECT_EQ(list.size.width, width - 2 * c.inset) << c.name;
    }
}

TEST_F(VPHCWindowControllerTest, TheContainerMovesWithoutBeingRebuiltWhenFloating)
{
    people(8);
    makeReady();
    openPanel();
    // The filter is there to give a rebuilt container away: its field would be empty or its rows
    // different after the move.
    plist().searchField()->setStringValue("P10");
    plist().reloadData();
    const auto shown = ids(plist().displayUserArray());
    // Held across the move, to show that the same table object is still in use.
    auto table = plist().tableView();
    auto dock = ui::View::create(ui::Rect(0, 0, 300, 500));
    plist().moveViewToSuperView(dock);
    EXPECT_EQ(plist().containerView()->superview(), dock);
    // The container fills its new parent, here 300 by 500, whatever size it had in the window.
    EXPECT_EQ(plist().containerView()->frame(), dock->bounds());
    EXPECT_EQ(plist().tableView(), table);
    EXPECT_EQ(ids(plist().displayUserArray()), shown);
    EXPECT_EQ(plist().searchField()->stringValue(), "P10");
    // Null takes the container out of its parent and puts it nowhere else.
    plist().moveViewToSuperView(nullptr);
    EXPECT_EQ(plist().containerView()->superview(), nullptr);
}

// Shown, the meeting's panel animates its computer-audio and telephone
// talkers and its recorders on the shared timers; closing its window stops
// all three.
TEST_F(VPHCWindowControllerTest, TheRowsAnimateOnlyWhileThePanelShowsWhenFloating)
{
    person(2, "Ann", { plistTalking });
    person(3, "Bob", { plistTalkingByPhone });
    person(4, "Cid", { plistUnmuted }).answers().set(&IQorUser::IsRecording, true);
    makeReady();
    openPanel();
    auto& panel = plist();
    ASSERT_TRUE(panel.window() && panel.window()->isVisible());
    // Computer-audio talkers, telephone talkers, recorders.
    auto animated = [&] {
        // The panel observes under one tag for each animation. Telephone talkers and recorders
        // share a timer, so only the tag tells these two apart.
        return std::vector<bool> { VMTimer::shareTimer_0_01()->isExistObserver(&panel, VPHCWindowController::kVoipTalkingTimerTag),
                                   VMTimer::shareTimer_0_1()->isExistObserver(&panel, VPHCWindowController::kTeleTalkingTimerTag),
                                   VMTimer::shareTimer_0_1()->isExistObserver(&panel, VPHCWindowController::kRecordFlashTimerTag) };
    };
    panel.plistViewDidVisible();
    EXPECT_EQ(animated(), (std::vector<bool> { true, true, true }));
    // The three people still talk and record at this point, so the closing alone must stop the
    // timers.
    panel.windowWillClose(*panel.window());
    EXPECT_EQ(animated(), (std::vector<bool> { false, false, false }));
}

} // namespace
} // namespace confui::test
