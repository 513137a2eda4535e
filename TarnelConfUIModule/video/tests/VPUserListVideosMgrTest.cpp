// The thumbnail strip's videos manager: pages, the active-speaker mark,
// selection, where the strip lives, hands on its tiles and the recording
// layout's blocks.
#include <memory>
#include <string>
#include <vector>

#include "ThumbnailStandIns.h"
#include "base/NotificationCenter.h"
#include "core/VPConfEventHandler.h"
#include "ui/Window.h"
#include "video/floating/VMFloatingVideoMgr.h"
#include "video/VPUserListVideosMgr.h"

namespace confui::test {
namespace {

struct StripFloatingMgr final : VMFloatingVideoMgr {
    std::vector<std::string> log;
    bool floating { false };
    bool isUserListFloating() const override { return floating; }
    void floatUserList() override
    {
        log.push_back("float");
        floating = true;
    }
    void userRaiseHandById(uint32_t userId) override { log.push_back("raise " + std::to_string(userId)); }
    void userLowerHandById(uint32_t userId) override { log.push_back("lower " + std::to_string(userId)); }
    void activeVideoChanged() override { log.push_back("active"); }
};

// Counts the rebuilds of the list.
struct CountingStripMgr final : VPUserListVideosMgr {
    static std::shared_ptr<CountingStripMgr> make()
    {
        std::shared_ptr<CountingStripMgr> manager(new CountingStripMgr());
        manager->initManager();
        return manager;
    }
    int rebuilds { 0 };
    void updateVideoUsers() override
    {
        ++rebuilds;
        VPUserListVideosMgr::updateVideoUsers();
    }
};

class VPUserListVideosMgrTest : public MeetingTest, protected ThumbnailScene {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        confApp().setMyUserId(1);
        confApp().confStatus().setMyUserId(1);
        strip = CountingStripMgr::make();
        strip->setFloatingVideoMgr(floating);
    }
    // The strip view, which sizes the pages for its window.
    void withStripView() { strip->createVideos(); }
    void TearDown() override
    {
        strip->cleanUp();
        MeetingTest::TearDown();
    }
    // Users 1 (me) to n, all sending video.
    void meetingOf(uint32_t count)
    {
        for (uint32_t id = 1; id <= count; ++id)
            if (!confApp().user(id))
                confApp().addUser(id).info().videoStatus.isSending = 1;
        strip->updateVideoUsers();
    }
    void speakerIs(uint32_t userId)
    {
        VPConfEventHandler::notifyObject("Noti_User_ActiveVideo_For_Deck", base::Value(static_cast<int64_t>(userId)));
    }

    std::shared_ptr<StripFloatingMgr> floating = std::make_shared<StripFloatingMgr>();
    std::shared_ptr<CountingStripMgr> strip;
};

TEST_F(VPUserListVideosMgrTest, EmptyStripIsOnePageThatNeedsNoScrolling)
{
    strip->updateVideoUsers();
    EXPECT_TRUE(strip->isFirstPage());
    EXPECT_TRUE(strip->isLastPage());
    EXPECT_FALSE(strip->needScrollPageLeft());
    EXPECT_FALSE(strip->needScrollPageRight());
    EXPECT_FALSE(strip->setMaxCountPerPage(0));
    EXPECT_FALSE(strip->setMaxCountPerPage(4)) << "the size it has";
    EXPECT_TRUE(strip->setMaxCountPerPage(5));
}

TEST_F(VPUserListVideosMgrTest, TenUsersInPagesOfFourFillTheLastPage)
{
    meetingOf(10);
    const auto all = strip->getTotalUsersIDs();
    ASSERT_EQ(all.size(), 10u);
    const std::vector<std::vector<uint32_t>> pages {
        { all.begin(), all.begin() + 4 }, { all.begin() + 4, all.begin() + 8 }, { all.begin() + 6, all.end() }
    };
    for (const auto& page : pages) {
        EXPECT_EQ(strip->getDisplayingUserIDs(), page);
        strip->scrollRight();
    }
    EXPECT_TRUE(strip->isLastPage());
}

TEST_F(VPUserListVideosMgrTest, SpeakerRebuildsTheListOnlyOnTheFirstOfSeveralPages)
{
    struct Case {
        const char* what;
        uint32_t users;
        int scrolls;
        int rebuilds;
    };
    const Case cases[] = {
        { "one page", 3, 0, 0 },
        { "first of three pages", 10, 0, 1 },
        { "second of three pages", 10, 1, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        meetingOf(c.users);
        for (int i = 0; i < c.scrolls; ++i)
            strip->scrollRight();
        const int before = strip->rebuilds;
        floating->log.clear();
        speakerIs(2);
        EXPECT_EQ(strip->rebuilds - before, c.rebuilds);
        EXPECT_EQ(strip->activeVideoForUserList(), 2);
        EXPECT_EQ(floating->log, (std::vector<std::string> { "active" })) << "three or more video users: marked";
    }
}

TEST_F(VPUserListVideosMgrTest, MarkNeedsTwoVideoUsersAndSelectionNeedsThree)
{
    withStripView();
    meetingOf(2);
    ASSERT_EQ(VPConfHelper::sharedConfHelper()->getCountOfVideoUserList(), 1) << "me alone in the strip beside the big video";
    EXPECT_FALSE(strip->needSetActiveOnUserList());
    strip->updateUserListItemSelectableStatus();
    EXPECT_FALSE(strip->isVideoItemSelectable());

    userShares(true);
    ASSERT_EQ(VPConfHelper::sharedConfHelper()->getCountOfVideoUserList(), 2);
    EXPECT_TRUE(strip->needSetActiveOnUserList()) << "two, while the meeting window shows video";
    strip->updateUserListItemSelectableStatus();
    EXPECT_FALSE(strip->isVideoItemSelectable());

    meetingOf(3);
    strip->updateUserListItemSelectableStatus();
    EXPECT_TRUE(strip->isVideoItemSelectable());
}

TEST_F(VPUserListVideosMgrTest, SelectionDropsWhenItsUserLeavesAndZeroSelectsNobody)
{
    meetingOf(4);
    strip->setSelectedByID(0, true);
    EXPECT_EQ(strip->getSelectedUserID(), 0u);
    EXPECT_EQ(floating->log, (std::vector<std::string> { "active" })) << "the mark is restored";

    strip->setSelectedByID(3, true);
    EXPECT_TRUE(strip->isSelectedByID(3));
    confApp().removeUser(3);
    EXPECT_EQ(strip->getSelectedUserID(), 3u);
    base::NotificationCenter::defaultCenter()->post("Noti_User_Left");
    EXPECT_EQ(strip->getSelectedUserID(), 0u);
    EXPECT_EQ(strip->getTotalUsersIDs().size(), 3u);
}

TEST_F(VPUserListVideosMgrTest, SendingAShareFloatsTheStripAndHandsGoWhereTheStripIs)
{
    withStripView();
    meetingOf(3);
    auto window = makeWindow(ui::Rect(0, 0, 800, 600));
    window->contentView()->addSubview(strip->userList());
    userShares(true);
    strip->updateUserListStyle();
    EXPECT_EQ(strip->userList()->superview(), nullptr);
    EXPECT_EQ(floating->log, (std::vector<std::string> { "float" }));
    strip->updateUserListStyle();
    EXPECT_EQ(floating->log.size(), 1u) << "already floating";

    floating->log.clear();
    strip->userRaiseHandById(2);
    strip->userLowerHandById(2);
    userShares(false);
    strip->userRaiseHandById(3);
    strip->userLowerHandById(3);
    EXPECT_EQ(floating->log, (std::vector<std::string> { "raise 2", "lower 2", "lower 3" }));
}

TEST_F(VPUserListVideosMgrTest, RecordingBlocksAreMeasuredFromTheWindowsTop)
{
    withStripView();
    meetingOf(3);
    uiMgr->activeId = 2;
    auto window = makeWindow(ui::Rect(0, 0, 800, 600), 0);
    window->contentView()->addSubview(strip->userList());
    strip->userList()->setFrame(ui::Rect(0, 0, 800, 139));
    strip->userList()->hideVideos(false);
    strip->updateFloatVideoUser();
    const auto& tiles = strip->userList()->videoViews();
    ASSERT_FALSE(tiles.empty());
    tiles.front()->setFrame(ui::Rect(10, 20, 160, 90));
    const auto blocks = strip->getVideosArrayForRecording();
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks.front().viewRect, ui::Rect(10, 490, 160, 90));
    EXPECT_EQ(blocks.front().userId, static_cast<int32_t>(tiles.front()->userID()));

    userShares(true);
    EXPECT_TRUE(strip->getVideosArrayForRecording().empty()) << "the floating side answers";
}

} // namespace
} // namespace confui::test
