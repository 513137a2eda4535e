// The waiting-room screen's layouts, its refresh from the waiting-room
// record, and the host's side: menu types, putting users in and admitting them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "confui/test/MainWindowStandIns.h"
#include "TNConfUI/CTNConfUI.h"
#include "business/IQorConfMgrAPI.h"
#include "business/ITNMeetingItem.h"
#include "business/IQorUser.h"
#include "business/QorConfRecords.h"
#include "meetingwindow/VMSilentModeFrameView.h"
#include "sim/SimConfApp.h"
#include "sim/SimUser.h"
#include "ui/BitmapImageRep.h"
#include "ui/TextMeasurer.h"

namespace confui::test {
namespace {

using ui::Rect;

constexpr double kScreenWidth = 800;
constexpr double kScreenHeight = 600;

class VMSilentModeHelperTest : public MeetingTest, public MainWindowScene {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        main().initUI();
        silent = VMSilentModeHelper::create();
        silent->createViewWithParentView(main().mainViewController()->view());
        screen().setFrame(Rect(0, 0, kScreenWidth, kScreenHeight));
        logoPath = tempDir() / "waiting-room-logo.png";
        writeLogo(logoPath);
    }
    void TearDown() override
    {
        silent->cleanup();
        std::filesystem::remove(logoPath);
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::FontFile);
        MeetingTest::TearDown();
    }

    VMSilentModeFrameView& screen() { return *silent->silentView(); }
    static void writeLogo(const std::filesystem::path& path)
    {
        const auto png = ui::BitmapImageRep::create(60, 60)->representationUsingType(ui::BitmapImageRep::FileType::PNG);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    }
    void setRoom(int32_t type, const std::string& logo, const std::string& description = "")
    {
        QorWaitingRoomInfo_s room;
        room.layoutType = type;
        room.title = Qor::CStringT<char>("Welcome to the clinic");
        room.description = Qor::CStringT<char>(description.c_str());
        room.logoPath = Qor::CStringT<char>(logo.c_str());
        confApp().setWaitingRoom(room);
    }
    void setTopic(const char* topic)
    {
        confApp().confContext().meetingItem()->answers().set(&ITNMeetingItem::GetMeetingTopic, Qor::CStringT<char>(topic));
    }

    std::shared_ptr<VMSilentModeHelper> silent;
    std::filesystem::path logoPath;
};

TEST_F(VMSilentModeHelperTest, TheScreenIsMadeHiddenOverTheMainView)
{
    auto mainView = main().mainViewController()->view();
    EXPECT_EQ(mainView->subviews().back(), silent->silentView());
    EXPECT_TRUE(screen().isHidden());
    EXPECT_EQ(silent->getCurrentWindow(), main().confWindow());

    silent->showSilentModeView();
    EXPECT_FALSE(screen().isHidden());
    silent->hideSilentModeView();
    EXPECT_TRUE(screen().isHidden());
}

TEST_F(VMSilentModeHelperTest, TheDefaultScreenShowsTheHostsWordsAboveTheTopicAndNothingCustomised)
{
    setRoom(0, logoPath.string(), "Please have your card ready.");
    setTopic("Weekly sync");

    silent->showSilentModeView();

    EXPECT_EQ(screen().meetingTitle()->stringValue(), "Please wait, the meeting host will let you in soon.");
    EXPECT_TRUE(screen().logoView()->isHidden());
    EXPECT_TRUE(screen().splitLine()->isHidden());
    EXPECT_TRUE(screen().descriptScrollView()->isHidden());
    const Rect topic = screen().meetingTopic()->frame();
    const Rect title = screen().meetingTitle()->frame();
    EXPECT_EQ(topic.origin.x, 10);
    EXPECT_EQ(topic.size.width, kScreenWidth - 20);
    EXPECT_EQ(title.origin.x, 10);
    EXPECT_EQ(title.size.width, kScreenWidth - 20);
    EXPECT_EQ(title.origin.y, topic.origin.y + topic.size.height + 63) << "the title stands above the topic";
    EXPECT_EQ(screen().meetingTopic()->alignment(), ui::TextAlignment::Center);
    EXPECT_EQ(screen().testAudio()->frame().origin.y, 33);
}

TEST_F(VMSilentModeHelperTest, TheCustomisedRowSizesTheTopicBoxByItsText)
{
    struct Case {
        const char* topic;
        double boxWidth;
        double rowStart;
    };
    // Fixed metric: 24-point text advances 12 points a character.
    const Case cases[] = {
        { "Weekly sync", 11 * 12 + 20, (kScreenWidth - 60 - 60 - (11 * 12 + 20)) / 2 },
        { "A rather long topic for one screen!", 400, (kScreenWidth - 522) / 2 },
    };
    setRoom(1, logoPath.string());
    for (const auto& c : cases) {
        setTopic(c.topic);
        silent->showSilentModeView();

        EXPECT_EQ(screen().meetingTitle()->stringValue(), "Welcome to the clinic") << c.topic;
        EXPECT_FALSE(screen().logoView()->isHidden()) << c.topic;
        EXPECT_FALSE(screen().splitLine()->isHidden()) << c.topic;
        EXPECT_EQ(screen().meetingTopic()->frame().size, ui::Size(c.boxWidth, 73)) << c.topic;
        EXPECT_EQ(screen().logoView()->frame().origin.x, std::ceil(c.rowStart)) << c.topic;
        EXPECT_EQ(screen().splitLine()->frame().origin.x, std::ceil(c.rowStart) + 90) << c.topic;
        EXPECT_EQ(screen().meetingTopic()->frame().origin.x, std::ceil(c.rowStart) + 122) << c.topic;
        EXPECT_EQ(screen().meetingTopic()->alignment(), ui::TextAlignment::Left) << c.topic;
        EXPECT_EQ(screen().meetingTitle()->frame(), Rect(147, std::ceil(kScreenHeight / 2 + 119 + 73.0 / 2), kScreenWidth - 294, 39));
        EXPECT_EQ(screen().testAudio()->frame().origin.y, 30);
    }
}

TEST_F(VMSilentModeHelperTest, ALogoThatDoesNotLoadHidesLogoAndRuleAndCentresTheTopic)
{
    const auto truncated = tempDir() / "waiting-room-truncated.png";
    const auto text = tempDir() / "waiting-room-logo.txt";
    {
        std::ifstream in(logoPath, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
        std::ofstream(text) << "not an image";
    }
    setTopic("Weekly sync");
    for (const auto& path : { (tempDir() / "no-such-logo.png").string(), truncated.string(),
                              text.string(), std::string() }) {
        setRoom(1, path);
        silent->showSilentModeView();

        EXPECT_TRUE(screen().logoView()->isHidden()) << path;
        EXPECT_TRUE(screen().splitLine()->isHidden()) << path;
        EXPECT_EQ(screen().meetingTopic()->alignment(), ui::TextAlignment::Center) << path;
        EXPECT_EQ(screen().meetingTopic()->frame(), Rect((kScreenWidth - 522) / 2, std::ceil(kScreenHeight / 2 + 15 - 36.5), 522, 73))
            << path;
    }
    std::filesystem::remove(truncated);
    std::filesystem::remove(text);
}

TEST_F(VMSilentModeHelperTest, ADescriptionShowsOnlyOnTheCustomisedScreen)
{
    setTopic("Weekly sync");
    setRoom(1, logoPath.string(), "Please have your card ready.");
    silent->showSilentModeView();
    ASSERT_FALSE(screen().descriptScrollView()->isHidden());
    EXPECT_EQ(screen().descriptTextView()->string(), "Please have your card ready.");
    const Rect description = screen().descriptScrollView()->frame();
    EXPECT_EQ(description.origin.x, std::ceil((kScreenWidth - description.size.width) / 2)) << "centred";
    EXPECT_GT(screen().meetingTitle()->frame().origin.y, screen().meetingTopic()->frame().origin.y);
    EXPECT_GT(screen().meetingTopic()->frame().origin.y, description.origin.y + description.size.height - 1);

    setRoom(1, logoPath.string(), "");
    silent->updateSilentUI();
    EXPECT_TRUE(screen().descriptScrollView()->isHidden());
}

TEST_F(VMSilentModeHelperTest, WithoutTheConferenceInterfaceAfterACustomisedRefreshTheTitleIsEmpty)
{
    setRoom(1, logoPath.string(), "Please have your card ready.");
    silent->showSilentModeView();
    g_pConfUI->SetConfMgrAPI(nullptr);

    silent->updateSilentUI();

    EXPECT_EQ(screen().meetingTitle()->stringValue(), "");
    EXPECT_TRUE(screen().logoView()->isHidden());
    EXPECT_TRUE(screen().descriptScrollView()->isHidden());
}

TEST_F(VMSilentModeHelperTest, TheTestAudioButtonOpensTheAudioSettings)
{
    helper->journal = &journal;
    silent->showSilentModeView();
    journal.clear();
    screen().testAudio()->performClick();
    EXPECT_EQ(journal, Journal { "helper.notifyPTOpenMediaSetting:1" });
}

TEST_F(VMSilentModeHelperTest, MenuTypeFollowsWhetherTheUserMayWaitAndWaits)
{
    // Users 2 and 3 may be put in the waiting room; 3 and 4 wait there.
    constexpr int32_t kWaiting = 1;
    for (uint32_t id : { 1u, 2u, 3u, 4u }) {
        sim::SimUser& user = confApp().addUser(id);
        user.answers().set(&IQorUser::IsSilentModeEnabled, id == 2 || id == 3);
        user.info().silentModeState = id == 3 || id == 4 ? kWaiting : 0;
    }
    EXPECT_EQ(silent->getSilentModeMenuType4User(1), VMSilentModeHelper::NotAllowed);
    EXPECT_EQ(silent->getSilentModeMenuType4User(4), VMSilentModeHelper::NotAllowed) << "waiting but not allowed";
    EXPECT_EQ(silent->getSilentModeMenuType4User(2), VMSilentModeHelper::PutInWaitingRoom);
    EXPECT_EQ(silent->getSilentModeMenuType4User(3), VMSilentModeHelper::Admit);
}

TEST_F(VMSilentModeHelperTest, PuttingAUserInClearsPinsAndTheirSpotlightFirstAdmittingDoesNot)
{
    uiMgr->pins = makeRecorder<RecordingPinVideoMgr>(journal, "pins");
    uiMgr->pins->spotlighted = 5;
    struct Case {
        uint32_t userId;
        bool putIn;
        Journal pinCalls;
        int32_t command;
    };
    const Case cases[] = {
        { 5, true, { "pins.unpinFoucsWnd", "pins.unpinAuxWnd", "pins.cancelSpotlightUser:5" }, 41 },
        { 6, true, { "pins.unpinFoucsWnd", "pins.unpinAuxWnd" }, 41 },
        { 5, false, {}, 42 },
    };
    for (const auto& c : cases) {
        journal.clear();
        silent->switchSilentMode4User(c.userId, c.putIn);

        EXPECT_EQ(linesStartingWith("pins."), c.pinCalls) << c.userId;
        const auto& command = calls().last(&IQorConfMgrAPI::HandleUserCmd);
        EXPECT_EQ(command.arg<0>(), c.command);
        EXPECT_EQ(command.arg<1>(), c.userId);
    }
}

TEST_F(VMSilentModeHelperTest, AnySwitchRecomputesTheWindowsContent)
{
    journal.clear();
    silent->switchSilentMode4User(7, false);
    EXPECT_EQ(linesStartingWith("thumbnails.updateVideoListStatus"), Journal { "thumbnails.updateVideoListStatus" });
}

TEST_F(VMSilentModeHelperTest, CleanupTakesTheScreenAway)
{
    auto mainView = main().mainViewController()->view();
    std::weak_ptr<VMSilentModeFrameView> view = silent->silentView();
    silent->cleanup();
    EXPECT_EQ(silent->silentView(), nullptr);
    EXPECT_TRUE(view.expired());
    EXPECT_EQ(std::count_if(mainView->subviews().begin(), mainView->subviews().end(),
                            [](const auto& v) { return std::dynamic_pointer_cast<VMSilentModeFrameView>(v) != nullptr; }),
              0);
}

} // namespace
} // namespace confui::test
