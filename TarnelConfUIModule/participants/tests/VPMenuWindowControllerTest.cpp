// The participant menu of the video tiles: which items each role gets for
// whom, the delayed show, outside clicks and what the items do.
#include <gtest/gtest.h>

#include "business/IQorConfContext.h"
#include "business/IQorUser.h"
#include "confui/test/MeetingWindowsShown.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMMenu.h"
#include "participants/VPMenuWindowController.h"
#include "participants/tests/PlistTestSupport.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimVideo.h"
#include "ui/Application.h"
#include "ui/Event.h"
#include "ui/SyntheticEvents.h"
#include "ui/Window.h"
#include "video/VMConfWallViewController.h"

namespace confui::test {
namespace {

// User ids of the people the menu is opened for. Ann is added for each test in SetUp; Bob and the
// waiting participant are added only by the tests that need them, so in the delay test Bob's id
// stands for somebody who has not joined.
constexpr uint32_t kTileAnn = 2;
constexpr uint32_t kTileBob = 3;
constexpr uint32_t kTileWaiting = 200;

class VPMenuWindowControllerTest : public PlistMeetingTest {
protected:
    void SetUp() override
    {
        PlistMeetingTest::SetUp();
        person(kTileAnn, "Ann", { plistUnmuted });
        makeReady();
    }
    // Hands out a reference to the simulated user's own record, so a test changes a role or video
    // state by assigning to it, and the next menu is built from the new values.
    sim::SimUser::Info& info(uint32_t id) { return confApp().user(id)->info(); }
    // The controller is shared, so a menu opened by one call is the one a later call in the same
    // test sees. The check is an EXPECT because gtest's ASSERT macros need a function that returns
    // void.
    VPMenuWindowController& menu()
    {
        auto* shared = VPMenuWindowController::sharedMenuWindowController();
        EXPECT_NE(shared, nullptr) << "the real one is made on first use";
        return *shared;
    }
    // The titles of the menu for that participant, as shown after the delay.
    std::vector<std::string> titlesFor(uint32_t userId)
    {
        // Cancelling first keeps a request from the previous table row from mixing with this one;
        // several tests call this in a loop on the one shared controller.
        menu().cancelMenuEvent();
        menu().setUserId(userId);
        menu().postMenuEvent({ 300, 300 });
        // Steps past the show delay, which the test of two requests places above 0.06 seconds.
        // Without this step the menu would still be null and the list empty.
        advance(0.1);
        std::vector<std::string> titles;
        // No menu and a menu without titled items both give an empty list. A check that a title is
        // absent therefore also passes when nothing was shown at all.
        if (const auto& shown = menu().userMenu())
            for (const auto& view : shown->itemArray())
                if (auto item = std::dynamic_pointer_cast<VMMenuItem>(view); item && !item->isSeperatorLine())
                    titles.push_back(item->title());
        return titles;
    }
    // Looks in the menu that is open now and gives null when there is none, so titlesFor has to
    // run first for the participant in question.
    VMMenuItemRef itemWithTag(long tag)
    {
        if (const auto& shown = menu().userMenu())
            for (const auto& view : shown->itemArray())
                if (auto item = std::dynamic_pointer_cast<VMMenuItem>(view); item && item->tag() == tag)
                    return item;
        return nullptr;
    }
    bool has(const std::vector<std::string>& titles, const std::string& title)
    {
        return std::find(titles.begin(), titles.end(), title) != titles.end();
    }
    // Delivers one event by two routes: through the application, as a click that belongs to
    // another program, and straight to the controller's receiveCGEvent. The point is in screen
    // coordinates, like the menu window's frame.
    static void pressAt(ui::Point screenPoint, ui::EventType type = ui::EventType::LeftMouseDown)
    {
        auto event = ui::Event::mouseEvent(type, screenPoint);
        ui::Application::sharedApplication()->receiveEventForOtherApplication(event);
        if (auto* shared = VPMenuWindowController::sharedMenuWindowController())
            shared->receiveCGEvent(*event);
    }
};

TEST_F(VPMenuWindowControllerTest, AHostGetsOnlyRemoveAndAdmitForAWaitingParticipant)
{
    person(kTileWaiting, "Wendy", { asWaiting });
    // Both the user and the meeting have to answer for silent mode here; the table below then
    // varies only the viewer's role and the on-entry setting.
    confApp().user(kTileWaiting)->answers().set(&IQorUser::IsSilentModeEnabled, true);
    confApp().confContext().answers().set(&IQorConfContext::IsMeetingSupportSilentMode, true);
    const struct {
        const char* name;
        bool host;
        bool onEntry;
        std::vector<std::string> titles;
    } cases[] = {
        { "host, waiting room", true, true, { "Remove", "Admit" } },
        { "host, on hold", true, false, { "Remove", "Take off hold" } },
        { "attendee", false, true, {} },
    };
    for (const auto& c : cases) {
        info(kMe).host = c.host;
        // This answer alone turns the second title from "Admit" into "Take off hold"; "Remove"
        // stays the same for a host in both rows.
        confApp().confContext().answers().set(&IQorConfContext::IsSupportWaitingOnEntry, c.onEntry);
        EXPECT_EQ(titlesFor(kTileWaiting), c.titles) << c.name;
    }
}

TEST_F(VPMenuWindowControllerTest, TheOwnTileOffersStopVideoOnlyWithACamera)
{
    // The own video is already being sent, so the missing camera is the only thing that can keep
    // "Stop Video" out of the first menu.
    info(kMe).videoStatus.hasSource = 1;
    info(kMe).videoStatus.isSending = 1;
    confApp().user(kMe)->answers().set(&IQorUser::CanVideoBeStoppedByHost, true);
    EXPECT_FALSE(has(titlesFor(kMe), "Stop Video")) << "no camera";
    // One default-filled device entry is enough, as the item depends on there being a camera and
    // not on its details.
    confApp().video().setCameras({ QorDeviceInfo_s {} });
    EXPECT_TRUE(has(titlesFor(kMe), "Stop Video"));
    auto item = itemWithTag(VPMenuWindowController::kStopMyVideoTag);
    ASSERT_NE(item, nullptr);
    item->sendAction();
    EXPECT_EQ(menu().userMenu(), nullptr) << "an item closes the menu";
}

TEST_F(VPMenuWindowControllerTest, SpotlightNeedsThreeUsersOrTwoInAWebinar)
{
    // The host and Ann are the two users of the first row; Bob makes the third.
    info(kMe).host = true;
    info(kTileAnn).videoStatus.isSending = 1;
    const struct {
        const char* name;
        bool webinar;
        bool third;
        bool offered;
    } cases[] = {
        { "two in a meeting", false, false, false },
        { "three in a meeting", false, true, true },
        { "two in a webinar", true, false, true },
    };
    for (const auto& c : cases) {
        confApp().confContext().flags().webinar = c.webinar;
        // The rows share one meeting, so Bob has to leave again before the webinar row, which
        // would otherwise be tested with three users.
        if (c.third)
            person(kTileBob, "Bob");
        else
            confApp().removeUser(kTileBob);
        EXPECT_EQ(has(titlesFor(kTileAnn), "Spotlight Video"), c.offered) << c.name;
    }
    // Works on the menu left open by the last row, the webinar with two users, where the item is
    // offered. A new last row that does not offer it would leave no item to click here.
    itemWithTag(VPMenuWindowController::kSpotlightTag)->sendAction();
    const auto logged = calls().last(&IQorConfMgrAPI::LogClientAction);
    EXPECT_EQ(logged.arg<0>(), Qor::CStringT<char>("Click Video Menu"));
    // The logged text is compared letter for letter, so the spelling here has to match what the
    // controller sends.
    EXPECT_EQ(logged.arg<1>(), Qor::CStringT<char>("Hightlight Video"));
    EXPECT_EQ(logged.arg<2>(), Qor::CStringT<char>(""));
}

TEST_F(VPMenuWindowControllerTest, ACoHostRenamesAttendeesButNoHostCoHostOrModerator)
{
    info(kMe).coHost = true;
    const struct {
        const char* name;
        void (*trait)(sim::SimUser::Info&);
        bool rename;
    } cases[] = {
        { "attendee", [](sim::SimUser::Info&) { }, true },
        { "host", [](sim::SimUser::Info& i) { i.host = true; }, false },
        { "co-host", [](sim::SimUser::Info& i) { i.coHost = true; }, false },
        { "moderator", [](sim::SimUser::Info& i) { i.moderator = true; }, false },
    };
    for (const auto& c : cases) {
        // Ann is reused for each row, so her roles are cleared first; otherwise the host flag of
        // the second row would still be set in the co-host row and hide what that role does by
        // itself.
        info(kTileAnn).host = info(kTileAnn).coHost = info(kTileAnn).moderator = false;
        c.trait(info(kTileAnn));
        EXPECT_EQ(has(titlesFor(kTileAnn), "Rename"), c.rename) << c.name;
    }
}

TEST_F(VPMenuWindowControllerTest, TwoRequestsWithinTheDelayShowOneMenu)
{
    menu().setUserId(kTileAnn);
    menu().postMenuEvent({ 100, 100 });
    advance(0.05);
    menu().postMenuEvent({ 300, 300 });
    // Now 0.11 seconds after the first request but only 0.06 after the second. A menu at this
    // point would mean that the first request was still alive.
    advance(0.06);
    EXPECT_EQ(menu().userMenu(), nullptr) << "the first request was replaced";
    // Brings the second request to 0.11 seconds, past its own delay, so its menu has to be there.
    advance(0.05);
    ASSERT_NE(menu().userMenu(), nullptr);
    EXPECT_TRUE(menu().userMenu()->isShowing());
    EXPECT_TRUE(menu().isMenuOpeningForUser(kTileAnn));
    EXPECT_FALSE(menu().isMenuOpeningForUser(kTileBob));
}

TEST_F(VPMenuWindowControllerTest, AClickOutsideClosesTheMenuAndRefreshesTheTileInGalleryView)
{
    // Ann needs video before the switch to gallery view, as the test then looks for her tile there
    // and stops if it finds none.
    ASSERT_TRUE(sim::SimMeetingRoster::participantVideo(layer(), kTileAnn, true));
    confApp().video().setPerformance(sim::SimVideo::Performance { 1, 0, 0 }); // fast enough for gallery view
    managers::mainUIMgr()->enterWallViewMode();
    advance(1.0);
    ASSERT_TRUE(managers::mainUIMgr()->isWallViewMode());
    const ui::ViewRef tile = galleryTile(*managers::wallViewController(), kTileAnn);
    ASSERT_NE(tile, nullptr);
    auto window = managers::confWindow();
    const ui::Rect bounds = tile->bounds();
    // Puts the pointer in the middle of the tile; for a tile of 160 by 90 that is (80, 45),
    // converted to window coordinates by passing no target view.
    ui::SyntheticEvents::moveMouse(window, tile->convertPointToView({ bounds.width() / 2, bounds.height() / 2 }, nullptr));
    // Called to open the menu; the titles themselves do not matter here.
    titlesFor(kTileAnn);
    ASSERT_NE(menu().userMenu(), nullptr);
    // A point 40 left of and 40 below or above the tile's origin is outside its bounds, so from
    // here on only the open menu can keep the button visible.
    ui::SyntheticEvents::moveMouse(window, tile->convertPointToView({ -40, -40 }, nullptr));
    ASSERT_TRUE(showsTileMenuButton(*tile)) << "the pointer left, the open menu keeps the tile's menu button";
    const ui::Rect frame = menu().userMenu()->window()->frame();
    pressAt({ frame.origin.x + 2, frame.origin.y + 2 });
    EXPECT_NE(menu().userMenu(), nullptr) << "a click on the menu keeps it";
    // The same point is used for the release and for the press after it, 50 beyond the menu's
    // right edge, so the event type is the only difference between staying open and closing.
    pressAt({ frame.origin.x + frame.size.width + 50, frame.origin.y }, ui::EventType::LeftMouseUp);
    EXPECT_NE(menu().userMenu(), nullptr) << "a left release is not a click to close";
    pressAt({ frame.origin.x + frame.size.width + 50, frame.origin.y });
    EXPECT_EQ(menu().userMenu(), nullptr);
    EXPECT_FALSE(showsTileMenuButton(*tile)) << "the tile of the closed menu drops its menu button";
}

} // namespace
} // namespace confui::test
