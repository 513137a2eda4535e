// The waiting-room screen's layouts, its refresh from the waiting-room
// record, and the host's side: menu types, putting users in and admitting them.
// The meeting is ready and the waiting-room screen is the one its window made.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "confui/test/LiveMeetingTestSupport.h"
#include "TNConfUI/CTNConfUI.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorVideoAPI.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/ITNMeetingItem.h"
#include "business/IQorUser.h"
#include "business/QorConfRecords.h"
#include "meetingwindow/VMSilentModeFrameView.h"
#include "meetingwindow/VMSilentModeHelper.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "sim/SimConfApp.h"
#include "sim/SimUser.h"
#include "ui/BitmapImageRep.h"
#include "ui/TextMeasurer.h"

namespace confui::test {
namespace {

using ui::Rect;

// The expected frames below are worked out from this size, so a change here moves them: a
// 522-point row, for example, starts at (800 - 522) / 2 = 139.
constexpr double kScreenWidth = 800;
constexpr double kScreenHeight = 600;

// Holds the waiting-room helper of a running meeting and gives its screen a known size, a fixed
// text metric and a real logo file, so that layouts can be worked out by hand. Tests write the
// waiting-room record with setRoom and the topic with setTopic, then call showSilentModeView or
// updateSilentUI and read the screen's views. The tests of the host's side use the same helper but
// look at the users' state and at the recorded conference calls.
class VMSilentModeHelperTest : public LiveMeetingTest {
protected:
    void SetUp() override
    {
        LiveMeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        // With the fixed metric a text's width depends only on its length, not on an installed
        // font. The measurer is shared, so TearDown has to set it back for later tests.
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        getReady();
        // getReady can fail fatally too, and the helper fetched next depends on a ready meeting.
        if (HasFatalFailure())
            return;
        silent = managers::silentModeHelper();
        ASSERT_NE(silent, nullptr) << "the meeting makes its waiting-room helper";
        ASSERT_NE(silent->silentView(), nullptr) << "the meeting window made the waiting-room screen";
        screen().setFrame(Rect(0, 0, kScreenWidth, kScreenHeight));
        logoPath = tempDir() / "waiting-room-logo.png";
        writeLogo(logoPath);
    }
    void TearDown() override
    {
        // The fixture's reference goes first, so that it does not keep the helper alive while the
        // base class takes the meeting down.
        silent = nullptr;
        // Removing a file that does not exist is no error here, so this also holds when SetUp
        // stopped before writing the logo.
        std::filesystem::remove(logoPath);
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::FontFile);
        LiveMeetingTest::TearDown();
    }
    // A hook for fixtures that need another kind of meeting. It is called from SetUp and not from
    // a constructor, so an override takes effect.
    virtual void getReady() { makeReady(); }

    VMSilentModeFrameView& screen() { return *silent->silentView(); }
    static void writeLogo(const std::filesystem::path& path)
    {
        // The 60-point logo is what the first 60 in the row formulas further down stands for.
        const auto png = ui::BitmapImageRep::create(60, 60)->representationUsingType(ui::BitmapImageRep::FileType::PNG);
        // Binary mode keeps the PNG's bytes unaltered. The unnamed stream closes at the end of the
        // statement, so the file is complete before anything loads it.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    }
    // Replaces the whole record, so a description left out here is empty even if the last record
    // had one. In these tests type 0 is the default screen and type 1 the customised one, and the
    // title is the same for both.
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
        // The topic is not part of the waiting-room record: it is a prepared answer of the meeting
        // item, so it is set separately and holds for both layouts.
        confApp().confContext().meetingItem()->answers().set(&ITNMeetingItem::GetMeetingTopic, Qor::CStringT<char>(topic));
    }

    std::shared_ptr<VMSilentModeHelper> silent;
    std::filesystem::path logoPath;
};

TEST_F(VMSilentModeHelperTest, TheScreenIsMadeHiddenOverTheMainView)
{
    auto mainView = main().mainViewController()->view();
    const auto& views = mainView->subviews();
    const auto silentAt = std::find(views.begin(), views.end(), silent->silentView());
    ASSERT_NE(silentAt, views.end());
    const auto speakerAt = std::find(views.begin(), views.end(), main().activeVideoController()->view());
    ASSERT_NE(speakerAt, views.end());
    // Both iterators come from the same list, so comparing them compares stacking order: a later
    // subview lies over an earlier one.
    EXPECT_GT(silentAt, speakerAt) << "over the speaker's video";
    EXPECT_TRUE(screen().isHidden());
    EXPECT_EQ(silent->getCurrentWindow(), main().confWindow());

    silent->showSilentModeView();
    EXPECT_FALSE(screen().isHidden());
    silent->hideSilentModeView();
    EXPECT_TRUE(screen().isHidden());
}

TEST_F(VMSilentModeHelperTest, TheDefaultScreenShowsTheHostsWordsAboveTheTopicAndNothingCustomised)
{
    // The record carries a title, a logo that loads and a description. Their absence from the
    // screen is therefore due to the layout type and not to missing data.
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
    // The text keeps 10 points free on each side: 800 - 20 = 780.
    EXPECT_EQ(topic.size.width, kScreenWidth - 20);
    EXPECT_EQ(title.origin.x, 10);
    EXPECT_EQ(title.size.width, kScreenWidth - 20);
    // The y axis points up here, so the view with the larger y is the higher one.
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
        // On the second pass the screen is already showing, so this also checks that showing it
        // again lays the row out for the new topic.
        silent->showSilentModeView();

        EXPECT_EQ(screen().meetingTitle()->stringValue(), "Welcome to the clinic") << c.topic;
        EXPECT_FALSE(screen().logoView()->isHidden()) << c.topic;
        EXPECT_FALSE(screen().splitLine()->isHidden()) << c.topic;
        EXPECT_EQ(screen().meetingTopic()->frame().size, ui::Size(c.boxWidth, 73)) << c.topic;
        EXPECT_EQ(screen().logoView()->frame().origin.x, std::ceil(c.rowStart)) << c.topic;
        // The rule stands 90 points after the row's start and the topic 122. That gives 264, 354
        // and 386 for the short topic, and 139, 229 and 261 for the long one.
        EXPECT_EQ(screen().splitLine()->frame().origin.x, std::ceil(c.rowStart) + 90) << c.topic;
        EXPECT_EQ(screen().meetingTopic()->frame().origin.x, std::ceil(c.rowStart) + 122) << c.topic;
        EXPECT_EQ(screen().meetingTopic()->alignment(), ui::TextAlignment::Left) << c.topic;
        // The title is centred with 147 points on each side, 506 wide. Its y is 300 + 119 + 36.5 =
        // 455.5, rounded up to 456, and does not depend on the topic's length.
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
        // Half of the bytes keep the PNG's start but not its end, so this file fails later in
        // loading than one that is no image at all.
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
        // The topic takes over the room of the logo and the rule: 122 + 400 = 522 wide, though
        // this text alone would need only 152. It starts at x 139, and y is 300 + 15 - 36.5 =
        // 278.5, rounded up to 279.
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
    // The width is read from the view and not fixed here, so only the centring, rounded up to a
    // whole point, is checked.
    EXPECT_EQ(description.origin.x, std::ceil((kScreenWidth - description.size.width) / 2)) << "centred";
    EXPECT_GT(screen().meetingTitle()->frame().origin.y, screen().meetingTopic()->frame().origin.y);
    // From top to bottom come title, topic and description. The 1 taken off lets the description's
    // top edge reach less than a point into the topic's box.
    EXPECT_GT(screen().meetingTopic()->frame().origin.y, description.origin.y + description.size.height - 1);

    // Layout type and logo stay the same, so the empty description alone must hide the text. The
    // screen is already up, and updateSilentUI is enough to bring the new record in.
    setRoom(1, logoPath.string(), "");
    silent->updateSilentUI();
    EXPECT_TRUE(screen().descriptScrollView()->isHidden());
}

TEST_F(VMSilentModeHelperTest, WithoutTheConferenceInterfaceAfterACustomisedRefreshTheTitleIsEmpty)
{
    setRoom(1, logoPath.string(), "Please have your card ready.");
    // This first refresh fills the title, logo and description. Without it the checks at the end
    // could pass on views that had never been set.
    silent->showSilentModeView();
    g_pConfUI->SetConfMgrAPI(nullptr);

    silent->updateSilentUI();

    EXPECT_EQ(screen().meetingTitle()->stringValue(), "");
    EXPECT_TRUE(screen().logoView()->isHidden());
    EXPECT_TRUE(screen().descriptScrollView()->isHidden());
}

TEST_F(VMSilentModeHelperTest, TheTestAudioButtonOpensTheAudioSettings)
{
    silent->showSilentModeView();
    // Recording starts once the screen is up, so a notification posted while it was being shown is
    // not counted.
    base::test::NotificationRecorder posted({ "Noti_ConfNotifyPTOpenSetting" });
    screen().testAudio()->performClick();
    const auto sent = posted.notifications();
    ASSERT_EQ(sent.size(), 1u) << "the pre-meeting module is asked to open its settings";
    EXPECT_EQ(sent[0].userInfo()->find("Param_ConfNotifyPTOpenSetting")->intValue(), 1) << "on the audio tab";
}

TEST_F(VMSilentModeHelperTest, MenuTypeFollowsWhetherTheUserMayWaitAndWaits)
{
    // Users 2 and 3 may be put in the waiting room; 3 and 4 wait there.
    constexpr int32_t kWaiting = 1;
    // The four users cover the four combinations: 1 neither may wait nor waits, 2 only may, 3 both
    // may and does, 4 only waits.
    for (uint32_t id : { 1u, 2u, 3u, 4u }) {
        sim::SimUser& user = confApp().addUser(id);
        user.answers().set(&IQorUser::IsSilentModeEnabled, id == 2 || id == 3);
        user.info().silentModeState = id == 3 || id == 4 ? kWaiting : 0;
    }
    // Permission is decided first: without it the answer is NotAllowed whether the user waits or
    // not. Only for users who may wait does the waiting state choose between putting in and
    // admitting.
    EXPECT_EQ(silent->getSilentModeMenuType4User(1), VMSilentModeHelper::NotAllowed);
    EXPECT_EQ(silent->getSilentModeMenuType4User(4), VMSilentModeHelper::NotAllowed) << "waiting but not allowed";
    EXPECT_EQ(silent->getSilentModeMenuType4User(2), VMSilentModeHelper::PutInWaitingRoom);
    EXPECT_EQ(silent->getSilentModeMenuType4User(3), VMSilentModeHelper::Admit);
}

// The meeting window has user 6 pinned and user 5 is spotlighted.
TEST_F(VMSilentModeHelperTest, PuttingAUserInClearsThePinAndTheirSpotlightFirstAdmittingDoesNot)
{
    struct Case {
        uint32_t userId;
        bool putIn;
        bool pinStays;
        bool spotlightStays;
        int32_t command;
    };
    // Putting anyone in clears the pin, even when someone else is pinned: user 5 goes in and user
    // 6 loses the pin. The spotlight goes only with its own user, so putting 6 in leaves 5
    // spotlighted. Command 41 goes with putting in and 42 with admitting.
    const Case cases[] = {
        { 5, true, false, false, 41 },
        { 6, true, false, true, 41 },
        { 5, false, true, true, 42 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userId);
        // Pin and spotlight are set again on every pass, because the case before may have cleared
        // them.
        confApp().video().LockUser(1, 6);
        confApp().video().SpotlightVideo(1, 5);
        // Counted after the test's own LockUser call, so any increase comes from the helper.
        const size_t pinsBefore = calls().count(&IQorVideoControlAPI::LockUser);
        silent->switchSilentMode4User(c.userId, c.putIn);

        EXPECT_EQ(confApp().video().IsUserLocked(6), c.pinStays);
        EXPECT_EQ(confApp().video().spotlightedUsers().contains(5), c.spotlightStays);
        const auto& command = calls().last(&IQorConfMgrAPI::HandleUserCmd);
        EXPECT_EQ(command.arg<0>(), c.command);
        EXPECT_EQ(command.arg<1>(), c.userId);
        if (!c.putIn) {
            // The number of calls would also show a pin that was cleared and set again, which the
            // state alone would hide.
            EXPECT_EQ(calls().count(&IQorVideoControlAPI::LockUser), pinsBefore) << "admitting leaves the pin";
        }
    }
}

// On two screens the second window's pin goes too.
class VMSilentModeHelperTwoScreensTest : public VMSilentModeHelperTest {
protected:
    // The base SetUp calls this in place of the one-screen start, so the rest of the setup and the
    // helpers stay the same.
    void getReady() override { makeReadyOnTwoScreens(); }
};

TEST_F(VMSilentModeHelperTwoScreensTest, PuttingAUserInClearsTheSecondWindowsPin)
{
    confApp().video().LockUserFor2ndScreen(1, 6);
    // User 7 goes in while user 6 is pinned: the second window's pin goes whoever it was set for.
    silent->switchSilentMode4User(7, true);
    EXPECT_FALSE(confApp().video().IsUserLockedFor2ndScreen(6));
    // Admitting the user who had been pinned does not bring the pin back.
    silent->switchSilentMode4User(6, false);
    EXPECT_FALSE(confApp().video().IsUserLockedFor2ndScreen(6));
}

// A switch recomputes what the meeting window shows: here the local user
// went to the waiting room without a word from the conference, and the strip
// of the others' videos leaves the window.
TEST_F(VMSilentModeHelperTest, AnySwitchRecomputesTheWindowsContent)
{
    othersSendVideo(1);
    ASSERT_TRUE(sim::SimMeetingRoster::participantVideo(layer(), kMe + 1, true));
    advance(1.0);
    auto strip = managers::thumbnailController();
    ASSERT_NE(strip, nullptr);
    // The strip has to be showing first, or its absence at the end would prove nothing.
    ASSERT_TRUE(strip->isThumbVideoOnMainWindow()) << "the strip shows the other's video";
    // Only the answer changes and no event is sent, so the window has no reason to look again
    // until the switch below.
    confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, true);
    // The switch admits another user, not the local one. The window's content is worked out again
    // even though the command does not concern the local user.
    silent->switchSilentMode4User(kMe + 7, false);
    EXPECT_FALSE(strip->isThumbVideoOnMainWindow());
}

TEST_F(VMSilentModeHelperTest, CleanupTakesTheScreenAway)
{
    auto mainView = main().mainViewController()->view();
    // A weak pointer, so that the test itself does not keep the screen alive. That it has expired
    // at the end shows that the helper and the main view have both let go.
    std::weak_ptr<VMSilentModeFrameView> view = silent->silentView();
    ASSERT_EQ(view.lock()->superview(), mainView);
    silent->cleanup();
    EXPECT_EQ(silent->silentView(), nullptr);
    EXPECT_TRUE(view.expired());
    // Counting by type, and not looking for the old pointer, would also catch a new screen put in
    // the old one's place.
    EXPECT_EQ(std::count_if(mainView->subviews().begin(), mainView->subviews().end(),
                            [](const auto& v) { return std::dynamic_pointer_cast<VMSilentModeFrameView>(v) != nullptr; }),
              0);
}

} // namespace
} // namespace confui::test
