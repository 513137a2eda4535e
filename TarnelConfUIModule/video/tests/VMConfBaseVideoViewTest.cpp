// The video tile: its overlay buttons, the participant menu on a click and
// pinning on a double click.
#include <memory>
#include <string>
#include <vector>

#include "confui/test/MainUIMgrStandIn.h"
#include "confui/test/QueryHelperTestSupport.h"
#include "confui/test/UIMgrStandIn.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "participants/VPHCWindowController.h"
#include "toolbar/VPConfToolbarController.h"
#include "VCommonUI/VMButton.h"
#include "audio/VMAudioMgr.h"
#include "business/IQorConfMgrAPI.h"
#include "participants/VPMenuWindowController.h"
#include "sim/SimConfApp.h"
#include "ui/Event.h"
#include "ui/Window.h"
#include "video/minimal/VMConfSmallVideoItem.h"
#include "video/gallery/VMConfWallVideoView.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfVideoActiveFrameViewController.h"

namespace confui::test {
namespace {

struct TileMenu final : VPMenuWindowController {
    std::vector<std::string> log;
    uint32_t openFor { 0 };
    void setUserId(uint32_t userId) override { log.push_back("user " + std::to_string(userId)); }
    void postMenuEvent(ui::Point) override { log.push_back("post"); }
    void cancelMenuEvent() override { log.push_back("cancel"); }
    bool isMenuOpeningForUser(uint32_t userId) const override { return openFor != 0 && openFor == userId; }
};

struct TilePins final : VPConfVideoActiveFrameViewController {
    std::vector<std::string> log;
    void onLockVideoByUserId(uint32_t userId) override { log.push_back("lock " + std::to_string(userId)); }
    void onUnlockVideoByUserId(uint32_t userId) override { log.push_back("unlock " + std::to_string(userId)); }
};

struct TileToolbar final : VPConfToolbarController {
    bool hidden { false };
    bool isToolbarHidden() const override { return hidden; }
};

struct TileHands final : VPHCWindowController {
    std::vector<uint32_t> lowered;
    void onLowerHandForUser(uint32_t userId) override { lowered.push_back(userId); }
};

struct TileAudio final : VMAudioMgr {
    std::vector<uint32_t> toggled;
    void onUserAudioById(uint32_t userId) override { toggled.push_back(userId); }
};

// The UI manager the tile reaches: a real one handing out a real meeting
// window manager (its toolbar and participants window are the test's), and
// the test's pin controller and audio manager.
struct TileUIAnswers {
    std::shared_ptr<MainUIMgrStandIn> main = MainUIMgrStandIn::create();
    std::shared_ptr<TilePins> active = std::make_shared<TilePins>();
    std::shared_ptr<VMPinVideoMgr> pins = VMPinVideoMgr::create();
    std::shared_ptr<TileAudio> audio = std::make_shared<TileAudio>();
    std::shared_ptr<UIMgrStandIn> mgr = UIMgrStandIn::create();

    TileUIAnswers()
    {
        mgr->swap(&VPConfUIMgr::mainUIMgr, main);
        mgr->swap(&VPConfUIMgr::getActiveVideoMgr, active);
        mgr->swap(&VPConfUIMgr::pinVideoMgr, pins);
        mgr->swap(&VPConfUIMgr::audioMgr, audio);
    }
};

void withAudio(sim::SimUser::Info& info) { info.audioStatus.audioType = 0; }

// Me (16) and two others with video and audio; the tile shows user 2 in a window.
class VMConfBaseVideoViewTest : public MeetingTest, public QueryHelpers {
public:
    static constexpr uint32_t kMe = 16;

protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        m_ui = std::make_shared<TileUIAnswers>();
        VPConfUIMgr::setSharedInstance(m_ui->mgr);
        VPMenuWindowController::setSharedMenuWindowController(m_menu);
        m_ui->main->swap(&VMMainUIMgr::toolbarController, m_toolbar);
        m_ui->main->swap(&VMMainUIMgr::plistMgr, m_hands);
        confApp().setMyUserId(kMe);
        confApp().confStatus().setMyUserId(kMe);
        participant(kMe, { sendingVideo, withAudio });
        participant(2, { sendingVideo, withAudio });
        participant(3, { sendingVideo, withAudio });
        window = makeWindow(ui::Rect(100, 100, 600, 400));
        window->makeKeyAndOrderFront();
    }
    void TearDown() override
    {
        if (tile)
            tile->cleanup();
        VPMenuWindowController::setSharedMenuWindowController(nullptr);
        UIMgrStandIn::uninstall();
        m_ui = nullptr;
        MeetingTest::TearDown();
    }

    std::shared_ptr<VMConfWallVideoView> showTile(uint32_t userId, double width = 320, double height = 180)
    {
        tile = VMConfWallVideoView::create(ui::Rect(20, 20, width - 8, height - 8), userId);
        window->contentView()->addSubview(tile);
        return tile;
    }
    VMButton& button(long tag) { return *tile->button(tag); }
    bool shows(long tag) { return !button(tag).isHidden(); }
    void click(int count)
    {
        const ui::Point inside = tile->convertPointToView({ 30, 30 }, nullptr);
        tile->mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, inside, window->windowNumber(), count));
        tile->mouseUp(*ui::Event::mouseEvent(ui::EventType::LeftMouseUp, inside, window->windowNumber(), count));
    }
    void alone()
    {
        confApp().removeUser(2);
        confApp().removeUser(3);
    }

    std::shared_ptr<TileUIAnswers> m_ui;
    std::shared_ptr<TileMenu> m_menu = std::make_shared<TileMenu>();
    std::shared_ptr<TileToolbar> m_toolbar = std::make_shared<TileToolbar>();
    std::shared_ptr<TileHands> m_hands = std::make_shared<TileHands>();
    ui::WindowRef window;
    std::shared_ptr<VMConfWallVideoView> tile;
};

TEST_F(VMConfBaseVideoViewTest, SingleClickAsksForTheMenuOnlyWithEnoughParticipants)
{
    struct Case {
        const char* what;
        bool alone;
        bool viewOnly;
        std::vector<std::string> menu;
    };
    const Case cases[] = {
        { "three in the meeting", false, false, { "cancel", "user 16", "post" } },
        { "alone", true, false, { "cancel" } },
        { "alone, view-only", true, true, { "cancel", "user 16", "post" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.alone)
            alone();
        confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, c.viewOnly);
        showTile(kMe);
        m_menu->log.clear();
        click(1);
        EXPECT_EQ(m_menu->log, c.menu);
        tile->cleanup();
        tile->removeFromSuperview();
    }
}

TEST_F(VMConfBaseVideoViewTest, DoubleClickPinsOrUnpinsAndOnlyATrueDoubleClick)
{
    struct Case {
        const char* what;
        int clicks;
        bool pinned;
        std::vector<std::string> pins;
    };
    const Case cases[] = {
        { "double click", 2, false, { "lock 2" } },
        { "double click on the pinned tile", 2, true, { "unlock 2" } },
        { "triple click", 3, false, {} },
    };
    showTile(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        confApp().video().LockUser(c.pinned ? 1 : 0, c.pinned ? 2 : 0);
        m_ui->active->log.clear();
        m_menu->log.clear();
        click(c.clicks);
        EXPECT_EQ(m_ui->active->log, c.pins);
        EXPECT_EQ(m_menu->log, (std::vector<std::string> { "cancel", "cancel" })) << "the pending menu is cancelled";
    }
}

TEST_F(VMConfBaseVideoViewTest, ClickThatDraggedTheWindowNeitherOpensAMenuNorPins)
{
    showTile(2);
    const ui::Point inside = tile->convertPointToView({ 30, 30 }, nullptr);
    for (int count : { 1, 2 }) {
        tile->mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, inside, window->windowNumber(), count));
        window->setFrameOrigin({ window->frame().origin.x + 40, window->frame().origin.y });
        tile->mouseUp(*ui::Event::mouseEvent(ui::EventType::LeftMouseUp, inside, window->windowNumber(), count));
    }
    EXPECT_EQ(m_menu->log, (std::vector<std::string> { "cancel", "cancel", "cancel", "cancel" }));
    EXPECT_TRUE(m_ui->active->log.empty());
}

TEST_F(VMConfBaseVideoViewTest, MuteButtonForHostsOnHoverWithTheParticipantsState)
{
    confApp().user(kMe)->info().host = true;
    confApp().user(3)->info().audioStatus.isMuted = true;
    struct Case {
        const char* what;
        uint32_t user;
        bool hovered;
        int32_t audioType;
        bool shown;
        const char* title;
    };
    const Case cases[] = {
        { "hovered, speaking", 2, true, 0, true, "Mute" },
        { "hovered, muted", 3, true, 0, true, "Unmute" },
        { "not hovered", 2, false, 0, false, "" },
        { "no audio", 2, true, 2, false, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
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
    showTile(2);
    EXPECT_FALSE(shows(VMConfBaseVideoView::kMoreButtonTag));
    tile->setHovered(true);
    EXPECT_FALSE(shows(VMConfBaseVideoView::kMuteButtonTag));
    EXPECT_TRUE(shows(VMConfBaseVideoView::kMoreButtonTag));
    m_toolbar->hidden = true;
    tile->updateUI();
    EXPECT_FALSE(shows(VMConfBaseVideoView::kMoreButtonTag)) << "the toolbar is hidden and nothing is shared";

    m_menu->openFor = 2;
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
    tile->updateUI();
    EXPECT_FALSE(shows(VMConfBaseVideoView::kMoreButtonTag)) << "a view-only user never sees it, even with the menu open";
}

TEST_F(VMConfBaseVideoViewTest, RaisedHandIsAMarkUntilHoveredThenTheLowerHandButton)
{
    confApp().user(kMe)->info().host = true;
    confApp().user(2)->info().handRaised = true;
    showTile(2);
    VMButton& hand = button(VMConfBaseVideoView::kHandButtonTag);
    ASSERT_FALSE(hand.isHidden());
    EXPECT_EQ(hand.imagePosition(), ui::ImagePosition::ImageOnly);
    EXPECT_EQ(hand.leftMargin(), 3);
    EXPECT_EQ(hand.bottomMargin(), 3);

    tile->setHovered(true);
    EXPECT_EQ(hand.imagePosition(), ui::ImagePosition::ImageLeft);
    EXPECT_EQ(hand.title(), "Lower Hand");
    EXPECT_EQ(hand.frame().origin.x, 6);

    hand.performClick();
    EXPECT_EQ(m_hands->lowered, (std::vector<uint32_t> { 2 }));
}

TEST_F(VMConfBaseVideoViewTest, AttendeeSeesNoHandOnAnotherAttendee)
{
    confApp().user(2)->info().handRaised = true;
    showTile(2);
    tile->setHovered(true);
    EXPECT_FALSE(shows(VMConfBaseVideoView::kHandButtonTag));
}

TEST_F(VMConfBaseVideoViewTest, NarrowTileShrinksTheMuteButtonAndTurnsTheHandIntoItsPicture)
{
    confApp().user(kMe)->info().host = true;
    confApp().user(2)->info().handRaised = true;
    showTile(2, 80, 120);
    tile->setHovered(true);
    ASSERT_TRUE(shows(VMConfBaseVideoView::kHandButtonTag));
    ASSERT_TRUE(shows(VMConfBaseVideoView::kMuteButtonTag));
    ASSERT_TRUE(shows(VMConfBaseVideoView::kMoreButtonTag));
    EXPECT_EQ(button(VMConfBaseVideoView::kMoreButtonTag).frame().origin.x, 80 - 6 - 23);
    EXPECT_EQ(button(VMConfBaseVideoView::kMuteButtonTag).frame().origin.x, 28);
    EXPECT_EQ(button(VMConfBaseVideoView::kHandButtonTag).imagePosition(), ui::ImagePosition::ImageOnly);

    button(VMConfBaseVideoView::kMuteButtonTag).performClick();
    EXPECT_EQ(m_ui->audio->toggled, (std::vector<uint32_t> { 2 }));
}

TEST_F(VMConfBaseVideoViewTest, GalleryTileIsFourPointsLargerThanItsCellAndResetsForReuse)
{
    EXPECT_EQ(VMConfWallVideoView::getWallViewFrameFromOriginal(ui::Rect(10, 10, 160, 90)), ui::Rect(6, 6, 168, 98));
    EXPECT_EQ(VMConfWallVideoView::getWallViewFrameFromOriginal(ui::Rect(10, 10, 0.005, 90)), ui::Rect(10, 10, 0.005, 90));
    showTile(2);
    EXPECT_EQ(tile->frame(), ui::Rect(16, 16, 320, 180));
    EXPECT_EQ(tile->videoItem()->frame(), ui::Rect(4, 4, 312, 172)) << "the video fills the cell";

    tile->setIsActiveVideo(true);
    tile->setHovered(true);
    tile->resetVideoView();
    EXPECT_FALSE(tile->isActiveVideo());
    EXPECT_FALSE(tile->hovered());
}

} // namespace
} // namespace confui::test
