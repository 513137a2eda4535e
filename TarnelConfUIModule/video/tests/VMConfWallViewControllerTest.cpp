// The gallery's controller: who is in the grid and in which order, its pages,
// one rebuild after a burst of departures, one relayout after a run of
// requests, and what the indicator strip is told.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LayoutStandIns.h"
#include "audio/VMRecordMgr.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "confui/test/ModuleFactory.h"
#include "TNConfUI/CTNConfUI.h"
#include "core/VPConfEventHandler.h"
#include "sim/SimConfApp.h"
#include "toolbar/VPConfButtonContainer.h"
#include "ui/Screen.h"
#include "video/gallery/VMConfWallView.h"
#include "video/VMConfWallViewController.h"

namespace confui::test {
namespace {

struct GalleryStrip final : VPConfButtonContainer {
    GalleryStrip() : VPConfButtonContainer({}) { }
    std::vector<std::string> log;
    void showNoVideoUserCountButton() override { log.push_back("show count"); }
    void hideNoVideoUserCountButton() override { log.push_back("hide count"); }
    void try2ShowActiveTalkingViewForAttendee(uint32_t userId) override { log.push_back("talker " + std::to_string(userId)); }
    void hideActiveTalkingViewForAttendee() override { log.push_back("hide talker"); }
    void updateNoVideoTalkingUserName(const std::optional<std::string>& name, uint32_t userId) override
    {
        log.push_back("no-video talker " + name.value_or("nil") + " " + std::to_string(userId));
    }
};

// The UI manager the gallery reaches: a real one handing out a meeting
// window manager answering the test's window and screen, and the real record
// manager, whose layout updates the business layer records.
struct GalleryUIAnswers {
    std::shared_ptr<LayoutMainAnswers> main = make<LayoutMainAnswers>();
    std::shared_ptr<VMRecordMgr> record = moduleFactory()->createRecordMgr();
    std::shared_ptr<UIMgrStandIn> mgr = UIMgrStandIn::create();

    GalleryUIAnswers()
    {
        mgr->swap(&VPConfUIMgr::mainUIMgr, main->mgr);
        mgr->swap(&VPConfUIMgr::recordMgr, record);
    }
};

// Counts the two steps whose timing matters.
struct CountingGallery final : VMConfWallViewController {
    static std::shared_ptr<CountingGallery> make(const ui::ViewRef& parent)
    {
        std::shared_ptr<CountingGallery> gallery(new CountingGallery());
        gallery->initWithParentView(parent);
        return gallery;
    }
    int rebuilds { 0 };
    int relayouts { 0 };
    void updateWallViewList() override
    {
        ++rebuilds;
        VMConfWallViewController::updateWallViewList();
    }
    void relayoutUI() override
    {
        ++relayouts;
        VMConfWallViewController::relayoutUI();
    }
};

void withVideo(sim::SimUser::Info& info) { info.videoStatus.isSending = 1; }
void talkingWithoutVideo(sim::SimUser::Info& info)
{
    info.audioStatus.audioType = 0;
    info.audioStatus.isTalking = true;
}

// A 1600 x 740 meeting window whose gallery is the controller's; I am user 16.
class VMConfWallViewControllerTest : public MeetingTest {
public:
    static constexpr uint32_t kMe = 16;

protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), ui::Screen::kDefaultMenuBarHeight } });
        m_ui = std::make_shared<GalleryUIAnswers>();
        m_ui->mgr->createLayoutMgr();
        VPConfUIMgr::setSharedInstance(m_ui->mgr);
        m_ui->main->toolbar->setButtonContainer(m_strip);
        confApp().setMyUserId(kMe);
        confApp().confStatus().setMyUserId(kMe);
        participant(kMe, withVideo);
        window = makeWindow(ui::Rect(0, 40, 1600, 740));
        m_ui->main->window = window;
        m_ui->main->screen = window->screen();
        gallery = CountingGallery::make(window->contentView());
    }
    void TearDown() override
    {
        gallery->cleanUp();
        UIMgrStandIn::uninstall();
        m_ui = nullptr;
        MeetingTest::TearDown();
    }

    sim::SimUser& participant(uint32_t userId, void (*trait)(sim::SimUser::Info&) = nullptr)
    {
        sim::SimUser& user = confApp().addUser(userId);
        if (trait)
            trait(user.info());
        return user;
    }
    std::vector<uint32_t> listed()
    {
        gallery->updateWallViewList();
        return gallery->getTotalPageCount() == 0 ? std::vector<uint32_t> {} : allPages();
    }
    std::vector<uint32_t> allPages()
    {
        std::vector<uint32_t> ids;
        for (uint32_t page = 0; page < gallery->getTotalPageCount(); ++page) {
            while (gallery->getCurrentPageIndex() > page)
                gallery->previousPage();
            while (gallery->getCurrentPageIndex() < page)
                gallery->nextPage();
            const auto shown = gallery->getVideoViewIDs();
            ids.insert(ids.end(), shown.begin(), shown.end());
        }
        return ids;
    }
    void hideNoVideoUsers(bool hide) { confApp().video().setHideNoVideoUsers(hide); }

    std::shared_ptr<GalleryUIAnswers> m_ui;
    std::shared_ptr<GalleryStrip> m_strip = std::make_shared<GalleryStrip>();
    ui::WindowRef window;
    std::shared_ptr<CountingGallery> gallery;
};

TEST_F(VMConfWallViewControllerTest, ListPutsMyselfAfterTheFirstParticipantUnlessIHideMySelfView)
{
    for (uint32_t id : { 5u, 6u, 7u })
        participant(id, withVideo);
    EXPECT_EQ(listed(), (std::vector<uint32_t> { 5, kMe, 6, 7 }));

    confApp().video().setHideSelfView(true);
    EXPECT_EQ(listed(), (std::vector<uint32_t> { 5, 6, 7 })) << "the user hides the own video";
}

TEST_F(VMConfWallViewControllerTest, AloneWithoutVideoIAmStillListedUnlessViewOnly)
{
    confApp().user(kMe)->info().videoStatus.isSending = 0;
    hideNoVideoUsers(true);
    EXPECT_EQ(listed(), (std::vector<uint32_t> { kMe })) << "removing me needs two entries";

    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
    EXPECT_EQ(listed(), (std::vector<uint32_t> {}));
    EXPECT_EQ(gallery->getTotalUsersCount(), 0u);
    EXPECT_TRUE(gallery->getVideoViewIDs().empty());
}

TEST_F(VMConfWallViewControllerTest, TwentySixParticipantsMakeTwoFullPages)
{
    for (uint32_t id = 100; id < 125; ++id)
        participant(id, withVideo);
    gallery->updateWallViewList();
    ASSERT_EQ(gallery->getTotalUsersCount(), 26u);
    EXPECT_EQ(gallery->getTotalPageCount(), 2u);
    EXPECT_TRUE(gallery->isFirstPage());

    gallery->nextPage();
    const auto second = gallery->getVideoViewIDs();
    ASSERT_EQ(second.size(), 25u);
    EXPECT_EQ(second.front(), kMe) << "the second page holds the list's entries 2 to 26";
    EXPECT_EQ(second.back(), 124u);
    EXPECT_TRUE(gallery->isLastPage());
    gallery->nextPage();
    EXPECT_EQ(gallery->getCurrentPageIndex(), 1u) << "the pager clamps";
}

TEST_F(VMConfWallViewControllerTest, WithoutConferenceThePagerIsEmptied)
{
    participant(5, withVideo);
    gallery->updateWallViewList();
    ASSERT_EQ(gallery->getTotalUsersCount(), 2u);
    g_pConfUI->SetConfMgrAPI(nullptr);
    gallery->updateWallViewList();
    EXPECT_EQ(gallery->getTotalUsersCount(), 0u);
    EXPECT_TRUE(gallery->isLastPage());
}

TEST_F(VMConfWallViewControllerTest, BurstOfDeparturesRebuildsOnce)
{
    for (uint32_t id = 100; id < 110; ++id)
        participant(id, withVideo);
    const int before = gallery->rebuilds;
    for (int i = 0; i < 10; ++i) {
        base::NotificationCenter::defaultCenter()->post("Noti_User_Left");
        advance(0.0009);
    }
    EXPECT_EQ(gallery->rebuilds, before);
    advance(0.011);
    EXPECT_EQ(gallery->rebuilds, before + 1);
    EXPECT_EQ(gallery->getTotalUsersCount(), 11u);
}

TEST_F(VMConfWallViewControllerTest, RunOfRelayoutRequestsGivesOneRelayoutHalfASecondAfterTheLast)
{
    const int before = gallery->relayouts;
    for (int i = 0; i < 3; ++i) {
        gallery->updateWallViewTopCount(true);
        advance(0.2);
    }
    EXPECT_EQ(gallery->relayouts, before);
    advance(0.31);
    EXPECT_EQ(gallery->relayouts, before + 1);
    advance(2);
    EXPECT_EQ(gallery->relayouts, before + 1);

    gallery->updateWallViewTopCount(true);
    gallery->updateWallViewTopCount(false);
    EXPECT_EQ(gallery->relayouts, before + 2) << "NO relays out at once";
    advance(1);
    EXPECT_EQ(gallery->relayouts, before + 2) << "and drops the pending one";
}

TEST_F(VMConfWallViewControllerTest, PageSizeChangeRecomputesTheRecordingLayoutOnce)
{
    for (uint32_t id = 100; id < 125; ++id)
        participant(id, withVideo);
    gallery->updateWallViewList();
    const size_t before = calls().count(&IQorRecordAPI::UpdateRecordLayout);
    gallery->relayoutUI();
    EXPECT_EQ(calls().count(&IQorRecordAPI::UpdateRecordLayout), before) << "an unchanged page size";

    window->setContentSize({ 640, 400 });
    gallery->windowDidResize({ 640, 400 });
    EXPECT_EQ(calls().count(&IQorRecordAPI::UpdateRecordLayout), before + 1);
    EXPECT_GT(gallery->getTotalPageCount(), 2u);
    gallery->relayoutUI();
    EXPECT_EQ(calls().count(&IQorRecordAPI::UpdateRecordLayout), before + 1);
}

TEST_F(VMConfWallViewControllerTest, StartAndStopShowTheGridAndTellTheStripAboutSilentParticipants)
{
    participant(5, withVideo);
    participant(6, talkingWithoutVideo);
    hideNoVideoUsers(true);
    gallery->updateWallViewList();
    ASSERT_FALSE(gallery->isWallViewMode());
    ASSERT_TRUE(gallery->wallView()->isHidden());

    gallery->startWallViewVideo();
    EXPECT_TRUE(gallery->isWallViewMode());
    EXPECT_FALSE(gallery->wallView()->isHidden());
    EXPECT_EQ(gallery->wallView()->videoViews().size(), 2u) << "5 and me";
    EXPECT_EQ(m_strip->log, (std::vector<std::string> { "show count", "no-video talker nil 0" }));

    m_strip->log.clear();
    VPConfEventHandler::notifyObject("Noti_User_ActiveVideo_For_Wall", base::Value(int64_t(6)));
    VPConfEventHandler::notifyObject("Noti_User_ActiveVideo_For_Wall", base::Value(int64_t(999)));
    EXPECT_EQ(m_strip->log.size(), 2u);
    EXPECT_EQ(m_strip->log.back(), "no-video talker nil 0") << "an unknown speaker clears the name";
    EXPECT_NE(m_strip->log.front().find(" 6"), std::string::npos);

    m_strip->log.clear();
    gallery->stopWallViewVideo();
    EXPECT_FALSE(gallery->isWallViewMode());
    EXPECT_TRUE(gallery->wallView()->isHidden());
    EXPECT_TRUE(gallery->wallView()->videoViews().empty());
    EXPECT_EQ(m_strip->log, (std::vector<std::string> { "hide count", "no-video talker nil 0" }));
}

TEST_F(VMConfWallViewControllerTest, ViewOnlyAttendeeGetsTheActiveTalkerInsteadOfTheCount)
{
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
    confApp().confContext().flags().viewOnlyClientSupported = true;
    gallery->startWallViewVideo();
    VPConfEventHandler::notifyObject("Noti_User_ActiveVideo_For_Wall", base::Value(int64_t(7)));
    gallery->stopWallViewVideo();
    EXPECT_EQ(m_strip->log, (std::vector<std::string> { "talker 0", "talker 7", "hide talker" }));
}

TEST_F(VMConfWallViewControllerTest, GalleryLayoutFlagLivesInTheVideoInterface)
{
    gallery->setShowVideoAsWallView(true);
    EXPECT_TRUE(gallery->isShowVideoAsWallView());
    gallery->cleanUp();
    EXPECT_FALSE(gallery->showPureCallIn());
    EXPECT_EQ(gallery->getTotalPageCount(), 0u);
    EXPECT_FALSE(gallery->isFirstPage());
    gallery->nextPage();
    EXPECT_EQ(gallery->view(), nullptr);
}

} // namespace
} // namespace confui::test
