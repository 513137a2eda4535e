// The video tile in the ready meeting the module brought up: its overlay
// buttons, the participant menu on a click and pinning on a double click.
#include <memory>
#include <string>
#include <vector>

#include <tuple>

#include "confui/test/LiveMeetingTestSupport.h"
#include "core/MeetingManagers.h"
#include "toolbar/VPConfToolbarController.h"
#include "VCommonUI/VMButton.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorVideoAPI.h"
#include "participants/VPMenuWindowController.h"
#include "sim/SimConfApp.h"
#include "ui/Event.h"
#include "ui/Window.h"
#include "video/minimal/VMConfSmallVideoItem.h"
#include "video/gallery/VMConfWallVideoView.h"

namespace confui::test {
namespace {

// Drives a gallery tile inside a ready meeting. A test shows a tile for one user, changes that
// user's state or feeds the tile hover and mouse events, then reads back its buttons, the shared
// participant menu and the calls recorded at the conference interfaces. The menu opens only after
// a delay, so a test has to advance time before it can tell whether a click asked for one. The
// menu is one object shared by the tests' tiles, and a test that shows several tiles cleans up and
// detaches each before the next.
void withAudio(sim::SimUser::Info& info) { info.audioStatus.audioType = 0; }

// The participants' commands the tile's buttons send.
constexpr int32_t kLowerHandCommand = 36;
constexpr int32_t kMuteUserCommand = 46;

// The local user and two others with video and audio, in the meeting the
// module brought up and the conference made ready, with the meeting's own UI
// manager, toolbar, pins and participant menu; the tile shows a user in a
// window of its own.
class VMConfBaseVideoViewTest : public LiveMeetingTest {
protected:
    // The ids run on from the local user's, so the three participants stay distinct.
    static constexpr uint32_t kAnn = kMe + 1;
    static constexpr uint32_t kBen = kMe + 2;

    void SetUp() override
    {
        LiveMeetingTest::SetUp();
        // A fatal failure inside the base set-up returns only from that function, so it is checked
        // here before the meeting is used.
        if (HasFatalFailure())
            return;
        participant(kMe, { sendingVideo, withAudio });
        participant(kAnn, { sendingVideo, withAudio });
        participant(kBen, { sendingVideo, withAudio });
        makeReady();
        // The tile's menu button depends on the toolbar showing, so a hidden toolbar would upset
        // the hover tests from the start.
        ASSERT_FALSE(managers::toolbarController()->isToolbarHidden());
        window = makeWindow(ui::Rect(100, 100, 600, 400));
        window->makeKeyAndOrderFront();
    }
    void TearDown() override
    {
        // The tile is null when a test showed none or the set-up stopped early. It is cleaned up
        // first, while the meeting it belongs to still exists.
        if (tile)
            tile->cleanup();
        LiveMeetingTest::TearDown();
    }

    // Width and height are those of the finished tile. The tile adds 4 points on each side of the
    // cell it is given, so 320 x 180 passes a cell of 312 x 172 at (20, 20) and yields a tile at
    // (16, 16). The member is replaced, so an earlier tile must be cleaned up first.
    std::shared_ptr<VMConfWallVideoView> showTile(uint32_t userId, double width = 320, double height = 180)
    {
        tile = VMConfWallVideoView::create(ui::Rect(20, 20, width - 8, height - 8), userId);
        window->contentView()->addSubview(tile);
        return tile;
    }
    // The lookup is dereferenced unchecked: a tile must be showing and must hold a button with
    // that tag, hidden or not.
    VMButton& button(long tag) { return *tile->button(tag); }
    bool shows(long tag) { return !button(tag).isHidden(); }
    void click(int count)
    {
        // Press and release use the same point and the window stays put, so this counts as a click
        // and not a drag. One call sends one press and release with the given count; a real double
        // click is click(1) followed by click(2).
        const ui::Point inside = tile->convertPointToView({ 30, 30 }, nullptr);
        tile->mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, inside, window->windowNumber(), count));
        tile->mouseUp(*ui::Event::mouseEvent(ui::EventType::LeftMouseUp, inside, window->windowNumber(), count));
    }
    void alone()
    {
        confApp().removeUser(kAnn);
        confApp().removeUser(kBen);
    }
    static VPMenuWindowController& menu() { return *VPMenuWindowController::sharedMenuWindowController(); }
    // The participant menu opened for that user, past its short delay.
    void openMenuFor(uint32_t userId)
    {
        // The user is set before the event is posted, as the event itself carries only a position.
        menu().setUserId(userId);
        menu().postMenuEvent({ 300, 300 });
        advance(VPMenuWindowController::kShowDelay + 0.05);
    }
    // The user whose participant menu shows once its delay is over (0: none).
    uint32_t menuShownFor()
    {
        // This call lets the delay run out, so a check that the menu closed at once has to come
        // before it. A menu open for someone other than these three also gives 0.
        advance(VPMenuWindowController::kShowDelay + 0.05);
        for (uint32_t userId : { kMe, kAnn, kBen })
            if (menu().isMenuOpeningForUser(userId))
                return userId;
        return 0;
    }
    // Gives the arguments of the recorded pin calls in order, counted from the last time the
    // record was cleared.
    std::vector<std::tuple<int32_t, uint32_t>> locks()
    {
        std::vector<std::tuple<int32_t, uint32_t>> seen;
        for (const auto& call : calls().calls(&IQorVideoControlAPI::LockUser))
            seen.push_back(call.arguments);
        return seen;
    }

    ui::WindowRef window;
    std::shared_ptr<VMConfWallVideoView> tile;
};

TEST_F(VMConfBaseVideoViewTest, SingleClickAsksForTheMenuOnlyWithEnoughParticipants)
{
    struct Case {
        const char* what;
        bool alone;
        bool viewOnly;
        uint32_t menuFor;
    };
    // The order of the rows matters: the others are removed in the second row and do not come
    // back, so the row with three in the meeting has to be first.
    const Case cases[] = {
        { "three in the meeting", false, false, kMe },
        { "alone", true, false, 0 },
        { "alone, view-only", true, true, kMe },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, c.viewOnly);
        // The menu is opened before the others leave. In the second row all three are still
        // present here; in the third the user is already alone but view-only.
        openMenuFor(kMe);
        ASSERT_TRUE(menu().isMenuOpeningForUser(kMe)) << "a menu shows before the click";
        if (c.alone)
            alone();
        showTile(kMe);
        click(1);
        // No time has passed since the click, so this sees the old menu closing; the next check
        // waits for the new one.
        EXPECT_FALSE(menu().isMenuOpeningForUser(kMe)) << "the menu that showed closes at once";
        EXPECT_EQ(menuShownFor(), c.menuFor);
        // An open or pending menu and the old tile would otherwise carry over into the next row.
        menu().cancelMenuEvent();
        tile->cleanup();
        tile->removeFromSuperview();
    }
}

// In gallery view the participant menu may show to a user alone; the tile
// still asks for none.
TEST_F(VMConfBaseVideoViewTest, SingleClickAloneInGalleryAsksForNoMenu)
{
    enterGallery();
    alone();
    openMenuFor(kMe);
    // This proves the menu itself would open here, so the 0 below comes from the tile not asking.
    ASSERT_TRUE(menu().isMenuOpeningForUser(kMe)) << "the menu shows alone in gallery view";
    showTile(kMe);
    click(1);
    EXPECT_EQ(menuShownFor(), 0u);
}

TEST_F(VMConfBaseVideoViewTest, DoubleClickPinsOrUnpinsAndOnlyATrueDoubleClick)
{
    using Lock = std::tuple<int32_t, uint32_t>;
    struct Case {
        const char* what;
        int clicks;
        bool pinned;
        std::vector<Lock> pins;
    };
    // A lock of (1, user) pins that user and (0, 0) takes the pin away; an empty list means that
    // no pin call was made.
    const Case cases[] = {
        { "double click", 2, false, { Lock(1, kAnn) } },
        { "double click on the pinned tile", 2, true, { Lock(0, 0) } },
        { "triple click", 3, false, {} },
    };
    showTile(kAnn);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The pin is put in place through the same call the test counts, so the record is cleared
        // right after it.
        confApp().video().LockUser(c.pinned ? 1 : 0, c.pinned ? kAnn : 0);
        calls().clear();
        click(1);
        // The first click leaves a menu pending, and the second has to cancel it. The triple row
        // sends count 3 with no count 2 before it, so a pin there would mean the tile accepts more
        // than an exact 2.
        click(c.clicks);
        EXPECT_EQ(locks(), c.pins);
        EXPECT_EQ(menuShownFor(), 0u) << "the pending menu is cancelled";
    }
}

TEST_F(VMConfBaseVideoViewTest, ClickThatDraggedTheWindowNeitherOpensAMenuNorPins)
{
    showTile(kAnn);
    calls().clear();
    // Taken once before the window moves, so the press and release carry the same point and only
    // the window's origin differs.
    const ui::Point inside = tile->convertPointToView({ 30, 30 }, nullptr);
    for (int count : { 1, 2 }) {
        tile->mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, inside, window->windowNumber(), count));
        // The window moves 40 points to the right between press and release, as it does when the
        // user drags it by the tile.
        window->setFrameOrigin({ window->frame().origin.x + 40, window->frame().origin.y });
        tile->mouseUp(*ui::Event::mouseEvent(ui::EventType::LeftMouseUp, inside, window->windowNumber(), count));
    }
    EXPECT_EQ(menuShownFor(), 0u);
    EXPECT_TRUE(locks().empty());
}

TEST_F(VMConfBaseVideoViewTest, MuteButtonForHostsOnHoverWithTheParticipantsState)
{
    confApp().user(kMe)->info().host = true;
    confApp().user(kBen)->info().audioStatus.isMuted = true;
    struct Case {
        const char* what;
        uint32_t user;
        bool hovered;
        int32_t audioType;
        bool shown;
        const char* title;
    };
    // The title names what a click will do, so a muted user gets "Unmute". In the hidden rows the
    // title is only a filler and is not compared.
    const Case cases[] = {
        { "hovered, speaking", kAnn, true, 0, true, "Mute" },
        { "hovered, muted", kBen, true, 0, true, "Unmute" },
        { "not hovered", kAnn, false, 0, false, "" },
        { "no audio", kAnn, true, 2, false, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written in each row because Ann appears in three of them, and before the tile is shown
        // so that it starts from this state.
        confApp().user(c.user)->info().audioStatus.audioType = c.audioType;
        showTile(c.user);
        tile->setHovered(c.hovered);
        EXPECT_EQ(shows(VMConfBaseVideoView::kMuteButtonTag), c.shown);
        if (c.shown) {
            EXPECT_EQ(button(VMConfBaseVideoView::kMuteButtonTag).title(), c.title);
        }
        tile->cleanup();
        tile->removeFromSuperview();
    }
}

TEST_F(VMConfBaseVideoViewTest, AttendeeSeesNoMuteButtonOnOthersAndTheMenuButtonOnlyOnHover)
{
    // The local user is not made host here, which is what sets this test apart from the mute
    // button test above.
    showTile(kAnn);
    EXPECT_FALSE(shows(VMConfBaseVideoView::kMoreButtonTag));
    tile->setHovered(true);
    EXPECT_FALSE(shows(VMConfBaseVideoView::kMuteButtonTag));
    EXPECT_TRUE(shows(VMConfBaseVideoView::kMoreButtonTag));
    managers::toolbarController()->view()->setHidden(true);
    // Hiding the toolbar's view directly is followed by an explicit update, so the check reads a
    // fresh decision of the tile.
    tile->updateUI();
    EXPECT_FALSE(shows(VMConfBaseVideoView::kMoreButtonTag)) << "the toolbar is hidden and nothing is shared";

    openMenuFor(kAnn);
    ASSERT_TRUE(menu().isMenuOpeningForUser(kAnn));
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
    tile->updateUI();
    EXPECT_FALSE(shows(VMConfBaseVideoView::kMoreButtonTag)) << "a view-only user never sees it, even with the menu open";
}

TEST_F(VMConfBaseVideoViewTest, RaisedHandIsAMarkUntilHoveredThenTheLowerHandButton)
{
    confApp().user(kMe)->info().host = true;
    confApp().user(kAnn)->info().handRaised = true;
    showTile(kAnn);
    // The same button object serves as mark and as command, so this reference stays good across
    // the hover below.
    VMButton& hand = button(VMConfBaseVideoView::kHandButtonTag);
    ASSERT_FALSE(hand.isHidden());
    EXPECT_EQ(hand.imagePosition(), ui::ImagePosition::ImageOnly);
    EXPECT_EQ(hand.leftMargin(), 3);
    EXPECT_EQ(hand.bottomMargin(), 3);

    tile->setHovered(true);
    EXPECT_EQ(hand.imagePosition(), ui::ImagePosition::ImageLeft);
    EXPECT_EQ(hand.title(), "Lower Hand");
    // The button moves as well as changing its look: as a mark it has margins of 3, as a labelled
    // button it starts 6 points in.
    EXPECT_EQ(hand.frame().origin.x, 6);

    hand.performClick();
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(kLowerHandCommand, kAnn));
}

TEST_F(VMConfBaseVideoViewTest, AttendeeSeesNoHandOnAnotherAttendee)
{
    // The hand is raised as in the test above, but the local user is no host, so even hovering
    // does not bring it up.
    confApp().user(kAnn)->info().handRaised = true;
    showTile(kAnn);
    tile->setHovered(true);
    EXPECT_FALSE(shows(VMConfBaseVideoView::kHandButtonTag));
}

TEST_F(VMConfBaseVideoViewTest, NarrowTileShrinksTheMuteButtonAndTurnsTheHandIntoItsPicture)
{
    confApp().user(kMe)->info().host = true;
    confApp().user(kAnn)->info().handRaised = true;
    showTile(kAnn, 80, 120);
    tile->setHovered(true);
    ASSERT_TRUE(shows(VMConfBaseVideoView::kHandButtonTag));
    ASSERT_TRUE(shows(VMConfBaseVideoView::kMuteButtonTag));
    ASSERT_TRUE(shows(VMConfBaseVideoView::kMoreButtonTag));
    // The menu button starts at 80 - 6 - 23 = 51, and the mute button at 28 is another 23 points
    // to its left.
    EXPECT_EQ(button(VMConfBaseVideoView::kMoreButtonTag).frame().origin.x, 80 - 6 - 23);
    EXPECT_EQ(button(VMConfBaseVideoView::kMuteButtonTag).frame().origin.x, 28);
    // On the 320-point tile hovering gives the hand its label; at 80 points it keeps the picture
    // alone.
    EXPECT_EQ(button(VMConfBaseVideoView::kHandButtonTag).imagePosition(), ui::ImagePosition::ImageOnly);

    button(VMConfBaseVideoView::kMuteButtonTag).performClick();
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(kMuteUserCommand, kAnn));
}

TEST_F(VMConfBaseVideoViewTest, GalleryTileIsFourPointsLargerThanItsCellAndResetsForReuse)
{
    EXPECT_EQ(VMConfWallVideoView::getWallViewFrameFromOriginal(ui::Rect(10, 10, 160, 90)), ui::Rect(6, 6, 168, 98));
    // A cell with almost no width is returned unchanged, not grown by 4 points on each side.
    EXPECT_EQ(VMConfWallVideoView::getWallViewFrameFromOriginal(ui::Rect(10, 10, 0.005, 90)), ui::Rect(10, 10, 0.005, 90));
    showTile(kAnn);
    EXPECT_EQ(tile->frame(), ui::Rect(16, 16, 320, 180));
    // The video sits 4 points inside the larger tile, which puts it back exactly on the 312 x 172
    // cell.
    EXPECT_EQ(tile->videoItem()->frame(), ui::Rect(4, 4, 312, 172)) << "the video fills the cell";

    // Both flags are turned on first so that the reset has something to clear.
    tile->setIsActiveVideo(true);
    tile->setHovered(true);
    tile->resetVideoView();
    EXPECT_FALSE(tile->isActiveVideo());
    EXPECT_FALSE(tile->hovered());
}

} // namespace
} // namespace confui::test
