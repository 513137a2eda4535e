// The stand-in UI managers of tests: on a meeting brought up for real they
// answer the real managers until a test swaps, answers or watches one
// operation, and the UI manager goes in and out of the shared place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/VMAudioMgr.h"
#include "base/NotificationCenter.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/MainUIMgrStandIn.h"
#include "confui/test/UIMgrStandIn.h"
#include "confui/test/UIMgrFactoryStandIn.h"
#include "core/MeetingManagers.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

// The meeting's UI created by the loader and made ready on a stand-in UI
// manager whose factory makes a stand-in meeting window manager.
class UIMgrStandInTest : public MeetingTest {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        ASSERT_NE(managers::uiMgr(), nullptr) << "the module's bring-up made the meeting's UI";
        main = MainUIMgrStandIn::create();
        factory = UIMgrFactoryStandIn::create();
        factory->swap(&VPConfUIMgrFactory::createMainUIMgr, main);
        factory->watchThrough(&VPConfUIMgrFactory::createLayoutMgr, [this] { steps.push_back("createLayoutMgr"); });
        ui = UIMgrStandIn::takeOver(factory);
        ui->onConfReady();
    }
    // The module's bring-down cleans the stand-ins up and releases them
    // before its sink goes, as it does the real ones.
    void TearDown() override
    {
        main = nullptr;
        factory = nullptr;
        ui = nullptr;
        MeetingTest::TearDown();
    }

    std::shared_ptr<MainUIMgrStandIn> main;
    std::shared_ptr<UIMgrFactoryStandIn> factory;
    std::shared_ptr<UIMgrStandIn> ui;
    std::vector<std::string> steps;
};

TEST_F(UIMgrStandInTest, UnswappedOperationsAreTheRealOnes)
{
    EXPECT_EQ(managers::uiMgr(), ui) << "the loader built the meeting on the installed manager";
    EXPECT_TRUE(ui->isConfReady());
    EXPECT_NE(ui->audioMgr(), nullptr);
    EXPECT_EQ(ui->mainUIMgr(), main) << "made by the factory, in initMainUI";
    ASSERT_NE(main->confWindow(), nullptr) << "the real factory made the meeting window";
    EXPECT_EQ(managers::confWindow(), main->confWindow());
    EXPECT_TRUE(main->confWindow()->isVisible());
}

TEST_F(UIMgrStandInTest, SwappedManagerIsHandedOutUntilRestored)
{
    const auto real = ui->audioMgr();
    const auto mine = VMAudioMgr::create();
    ui->swap(&VPConfUIMgr::audioMgr, mine);
    EXPECT_EQ(managers::audioMgr(), mine);
    ui->restore(&VPConfUIMgr::audioMgr);
    EXPECT_EQ(ui->audioMgr(), real);
}

TEST_F(UIMgrStandInTest, AnsweredQueriesAnswer)
{
    ui->answer(&VPConfUIMgr::isConfReady, false);
    main->answer(&VMMainUIMgr::isFullScreen, true);
    main->answerWith(&VMMainUIMgr::getWallViewInSplitModeRectWithRect, [](const ui::Rect& rect) { return rect; });

    EXPECT_FALSE(managers::uiMgr()->isConfReady());
    EXPECT_TRUE(managers::mainUIMgr()->isFullScreen());
    EXPECT_FALSE(main->shouldShowSidePanel()) << "the real side-panel rule reads the answered full screen";
    EXPECT_EQ(main->getWallViewInSplitModeRectWithRect(ui::Rect(1, 2, 3, 4)), ui::Rect(1, 2, 3, 4));
}

TEST_F(UIMgrStandInTest, WatchedOperationsAreSeen)
{
    EXPECT_EQ(steps, (std::vector<std::string> { "createLayoutMgr" })) << "the stand-in's initUI made its managers";
    ui->watchThrough(&VPConfUIMgr::relayoutUI, [this] { steps.push_back("relayoutUI"); });
    managers::uiMgr()->relayoutUI();
    EXPECT_EQ(steps.back(), "relayoutUI");

    std::vector<std::string> titles;
    main->watch(&VMMainUIMgr::updateWindowTitle, [&] { titles.push_back("updateWindowTitle"); });
    base::NotificationCenter::defaultCenter()->post("Noti_Webinar_Show_Attendee_Count_Changed");
    EXPECT_EQ(titles, (std::vector<std::string> { "updateWindowTitle" }))
        << "the stand-in observes the meeting's notifications as the real manager does";

    std::vector<bool> shown;
    ui->watch(&VPConfUIMgr::showUI, [&](bool flag) { shown.push_back(flag); });
    ui->showUI(false);
    EXPECT_EQ(shown, (std::vector<bool> { false }));
    EXPECT_TRUE(main->confWindow()->isVisible()) << "a watched operation runs in place of the real one";
}

// Without a meeting: the shared place takes a stand-in and gives it up.
class StandInSharedPlaceTest : public MeetingTest { };

TEST_F(StandInSharedPlaceTest, InstallAndUninstall)
{
    auto ui = UIMgrStandIn::install();
    EXPECT_EQ(managers::uiMgr(), ui);
    VPConfUIMgr::initUIMgr();
    EXPECT_EQ(managers::uiMgr(), ui) << "initUIMgr keeps the manager in place";
    UIMgrStandIn::uninstall();
    EXPECT_EQ(managers::uiMgr(), nullptr);
}

} // namespace
} // namespace confui::test
