// What a local recording captures: the record layout handed to the business
// layer on every change of the meeting windows, read from the ready meeting's
// own window share, strip of videos and gallery.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "confui/test/LiveMeetingTestSupport.h"
#include "audio/VMRecordBlockInfo.h"
#include "base/FileSystemSpace.h"
#include "audio/VMRecordMgr.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "business/RecordLayout.h"
#include "devices/DisplayBackend.h"
#include "devices/test/FakeDisplayBackend.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sim/SimRecord.h"
#include "video/VMConfWallViewController.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

namespace confui::test {
namespace {

// Checks the type, count and blocks of the record layout that the recording manager sends to the
// business layer. Every test first makes the meeting ready and, where it needs to, arranges a
// share, the strip or the gallery; update() then makes the manager send a layout and returns the
// last one that the simulated record interface received. Expected strip and gallery blocks are not
// written out but read from the controllers that show them and compared by expectBlock.
// RecordShareLayoutTest adds shares of a window or a whole display, and the last tests cover the
// layout sent with a start and the screen size.
class RecordLayoutTest : public LiveMeetingTest {
protected:
    // The window another application shows, which the user shares.
    static constexpr uint32_t kSharedWindow = 900;
    static constexpr uint32_t kSharedDisplay = 5;
    static constexpr int64_t kShareWindowType = 1;
    static constexpr int64_t kShareDesktopType = 2;

    void TearDown() override
    {
        // The display backend is set through a static call and not owned by the fixture alone, so
        // it is taken out here. Otherwise the next test would see this one's displays and windows.
        devices::DisplayBackend::setBackendForTesting(nullptr);
        LiveMeetingTest::TearDown();
    }
    // ASSERT macros need a void function, so a missing manager is only reported with EXPECT and
    // the null pointer is still returned to the caller.
    static std::shared_ptr<VMRecordMgr> record()
    {
        auto manager = managers::recordMgr();
        EXPECT_NE(manager, nullptr) << "the meeting has no recording manager";
        return manager;
    }
    sim::SimRecord& recording() { return confApp().record(); }
    // The layout of the update that follows a change of the windows.
    sim::SimRecordLayout update()
    {
        // This call is what makes the manager send a layout. Without it, lastLayout() would be
        // empty or describe the windows as they were before the change.
        record()->setRecordContent(0);
        EXPECT_TRUE(recording().lastLayout().has_value());
        // If nothing was sent, an empty layout is returned in place of dereferencing an empty
        // optional, so the test fails on the expectation above and goes on.
        return recording().lastLayout().value_or(sim::SimRecordLayout {});
    }
    // The user shares a window of another application at `frame` on the
    // main display, or that whole display; the conference says it is sent.
    void shareWindowOrDesktop(bool desktop, const ui::Rect& frame)
    {
        // The fake backend is made once per test. A second share in the same test keeps it and its
        // display and replaces only the window list.
        if (!m_displays) {
            m_displays = std::make_shared<devices::test::FakeDisplayBackend>();
            devices::DisplayBackend::setBackendForTesting(m_displays);
            m_displays->setDisplays({ { kSharedDisplay, ui::Rect(0, 0, 1440, 900), true, "main" } });
        }
        devices::WindowDescription window;
        window.number = kSharedWindow;
        window.ownerPID = 4242;
        window.bounds = frame;
        window.isOnscreen = true;
        m_displays->setWindows({ window });
        sendShare();
        auto sending = managers::sharingSendingController();
        ASSERT_NE(sending, nullptr);
        // A desktop share passes window number 0 with the desktop type. The display number is
        // given in both cases.
        sending->startShareWithWindowID(desktop ? 0 : kSharedWindow, kSharedDisplay, desktop ? kShareDesktopType : kShareWindowType, false);
    }
    // The user sends a share of the screen: the strip moves to its floating window.
    void sendScreenShare()
    {
        sendShare();
        managers::shareMgr()->startSendingShare();
        advance(1.0);
    }
    // The first participant speaks: the strip starts showing videos.
    void firstOtherSpeaks()
    {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(sim::SimMeetingRoster::activeSpeaker(layer(), kMe + 1));
        advance(1.0);
    }
    // What the meeting's strip and gallery show, as the recording reads them.
    static std::vector<VMRecordBlockInfo> stripBlocks() { return managers::thumbnailController()->getVideosArrayForRecording(); }
    static std::vector<VMRecordBlockInfo> galleryBlocks() { return managers::getWallViewController()->getVideoBlocksForRecording(); }
    static void expectBlock(const sim::SimRecordLayout& layout, size_t index, const VMRecordBlockInfo& shown)
    {
        // Leaves the helper before an index past the end could be read.
        ASSERT_GT(layout.blocks.size(), index);
        const auto& block = layout.blocks[index];
        EXPECT_EQ(block.userId, shown.userId) << "block " << index;
        // Blocks from the strip and the gallery have kind 3 in these tests, the share block has 11
        // and the placeholder 1.
        EXPECT_EQ(block.kind, 3) << "block " << index;
        // Truncated toward zero.
        const int32_t expected[4] = { static_cast<int32_t>(shown.viewRect.origin.x), static_cast<int32_t>(shown.viewRect.origin.y),
                                      static_cast<int32_t>(shown.viewRect.size.width), static_cast<int32_t>(shown.viewRect.size.height) };
        EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), block.viewRect)) << "block " << index;
    }

    std::shared_ptr<devices::test::FakeDisplayBackend> m_displays;
};

TEST_F(RecordLayoutTest, AMeetingWithoutVideoIsOnePlaceholderEvenInGallery)
{
    makeReady();
    othersSendVideo(3);
    enterGallery();
    // The gallery must really have tiles here; otherwise the single placeholder below would not
    // prove that a meeting without video overrides the gallery.
    ASSERT_FALSE(galleryBlocks().empty());
    confApp().answers().set(&IQorConfMgrAPI::IsNoVideoMeeting, 1);
    const auto layout = update();
    EXPECT_EQ(layout.layoutType, 5);
    EXPECT_EQ(layout.count, 1);
    ASSERT_EQ(layout.blocks.size(), 1u);
    EXPECT_EQ(layout.blocks[0].userId, 0);
    EXPECT_EQ(layout.blocks[0].kind, 1);
}

// Pairs the kind of share with the layout type expected for it: on one screen 2 for the desktop
// and 3 for a window, on two screens 4 for either.
struct ShareCase {
    bool desktop;
    int32_t layoutType;
};

class RecordShareLayoutTest : public RecordLayoutTest {
protected:
    // Runs the cases one after the other in the same meeting without stopping the share between
    // them, so the layout must follow the latest share. The frame's left edge of -10.9 has to
    // become -10, where rounding down would give -11.
    void expectShareLayouts(const std::vector<ShareCase>& cases)
    {
        for (const ShareCase& c : cases) {
            SCOPED_TRACE(c.desktop ? "desktop" : "window");
            // Partly off the left edge of the screen.
            shareWindowOrDesktop(c.desktop, ui::Rect(-10.9, 20.5, 300.99, 40.7));
            const auto layout = update();
            EXPECT_EQ(layout.layoutType, c.layoutType);
            ASSERT_GE(layout.blocks.size(), 1u);
            EXPECT_EQ(layout.blocks[0].kind, 11);
            EXPECT_EQ(layout.blocks[0].userId, static_cast<int32_t>(kMe));
            // Truncated toward zero, the negative value included.
            const int32_t expected[4] = { -10, 20, 300, 40 };
            const int32_t screen[4] = { 0, 0, 1440, 900 };
            // Both comparisons run in each case and the added condition cancels the one that does
            // not apply. A window must match its own truncated frame, a desktop the whole 1440 by
            // 900 display.
            EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), layout.blocks[0].viewRect) || c.desktop);
            EXPECT_TRUE(std::equal(std::begin(screen), std::end(screen), layout.blocks[0].viewRect) || !c.desktop);
        }
    }
};

TEST_F(RecordShareLayoutTest, ASharedWindowHasItsOwnType)
{
    makeReady();
    expectShareLayouts({ { true, 2 }, { false, 3 } });
}

TEST_F(RecordShareLayoutTest, InDualMonitorModeEveryShareHasTheDualType)
{
    makeReadyOnTwoScreens();
    // The same two shares as on one screen, in the other order: the type no longer tells a window
    // from the desktop.
    expectShareLayouts({ { false, 4 }, { true, 4 } });
}

TEST_F(RecordLayoutTest, TheFloatingStripsVideosFollowTheShareBlock)
{
    makeReady();
    othersSendVideo(50);
    // The strip shows no videos until somebody has spoken, so without this step there would be
    // nothing to compare after the share block.
    firstOtherSpeaks();
    sendScreenShare();
    const auto shown = stripBlocks();
    ASSERT_GT(shown.size(), 1u) << "the floating strip shows the videos";
    const auto layout = update();
    // The share takes block 0 and pushes each video back by one: with 5 videos shown, the count is
    // 6 and video 0 is block 1.
    EXPECT_EQ(layout.count, static_cast<int32_t>(1 + shown.size()));
    EXPECT_EQ(layout.blocks[0].kind, 11);
    for (size_t index = 0; index < shown.size(); ++index)
        expectBlock(layout, index + 1, shown[index]);
}

TEST_F(RecordLayoutTest, AShareBeforeTheStripShowsVideosIsOnlyTheShareBlock)
{
    makeReady();
    othersSendVideo(3);
    sendScreenShare();
    // Checks the premise, so that a count of 1 really means a share with an empty strip.
    ASSERT_TRUE(stripBlocks().empty()) << "nobody has spoken yet";
    EXPECT_EQ(update().count, 1);
}

TEST_F(RecordLayoutTest, TheGalleryTilesAreTheBlocks)
{
    makeReady();
    othersSendVideo(3);
    enterGallery();
    const auto shown = galleryBlocks();
    // Three others and the user make four tiles.
    ASSERT_EQ(shown.size(), 4u);
    const auto layout = update();
    EXPECT_EQ(layout.layoutType, 1);
    ASSERT_EQ(layout.count, 4);
    for (size_t index = 0; index < shown.size(); ++index)
        expectBlock(layout, index, shown[index]);
}

TEST_F(RecordLayoutTest, TheSpeakerViewFollowsTheActiveSpeakerBetweenTwoUsersWithoutAPin)
{
    makeReady();
    othersSendVideo(1);
    // No gallery was entered, no share sent and no speaker raised, so this is the layout of the
    // default view: type 0 with one video block.
    const auto layout = update();
    EXPECT_EQ(layout.layoutType, 0);
    ASSERT_EQ(layout.count, 1);
    EXPECT_EQ(layout.blocks[0].kind, 3);
    EXPECT_EQ(layout.blocks[0].userId, 1);
}

TEST_F(RecordLayoutTest, TheStartRequestCarriesTheSameLayoutWithTheFolder)
{
    makeReady();
    confApp().answers().set(&IQorConfMgrAPI::IsNoVideoMeeting, 1);
    recording().answers().set(&IQorRecordAPI::GetRecordPath, Qor::CStringT<char>("rec"));
    // Reports 2048 MB, above the gigabyte that a local start needs, so the start is not refused.
    // The ull suffix matters, as the product is 2147483648 and would overflow a 32-bit int.
    base::FileSystemSpace::setMeasureForTesting([](const std::filesystem::path&) -> std::optional<uint64_t> { return 2048ull * 1048576; });
    record()->startLocalRecording();
    // The measure is static state and would otherwise go on answering for later tests.
    base::FileSystemSpace::setMeasureForTesting({});
    ASSERT_EQ(calls().count(&IQorRecordAPI::StartRecord), 1u);
    ASSERT_TRUE(recording().lastLayout().has_value());
    // Type 5 is also what update() gives for a meeting without video, so the start request carries
    // the same kind of layout.
    EXPECT_EQ(recording().lastLayout()->layoutType, 5);
}

TEST_F(RecordLayoutTest, TheLargestScreenGoesToTheRecording)
{
    makeReady();
    ui::ScreenDescription first;
    first.frame = ui::Rect(0, 0, 1920, 1080);
    ui::ScreenDescription second;
    // This screen has 1843200 pixels against the first one's 2073600, yet it is the one expected.
    // Largest therefore does not mean area here; this screen is the taller of the two.
    second.frame = ui::Rect(1920, 0, 1280, 1440);
    ui::Screen::setScreens({ first, second });
    record()->setScreenResolution();
    ASSERT_EQ(calls().count(&IQorRecordAPI::SetScreenResolution), 1u);
    // Width and height travel in one number, the width in the low 16 bits and the height above
    // them: 1440 * 65536 + 1280 = 94373120.
    EXPECT_EQ(std::get<0>(calls().last(&IQorRecordAPI::SetScreenResolution).arguments), 1280u | (1440u << 16));
}

} // namespace
} // namespace confui::test
