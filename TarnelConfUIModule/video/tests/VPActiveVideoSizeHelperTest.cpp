/*
 * Checks how poor network links turn the shown video small and which warning goes with it. A test
 * sets the link flags of the local and the shown user, sends a user event and runs the main loop.
 * The helper then asks its sink who is shown, reports a mode only when it changes, and tells the
 * sink to read the prompt again. Helper and sink refer to each other weakly, so the fixture has to
 * keep both alive. Flags must be set before the event, since that is when the helper judges them.
 */
#include <optional>
#include <string>
#include <vector>

#include "confui/test/QueryHelperTestSupport.h"
#include "video/render/VPActiveVideoSizeHelper.h"
#include "video/render/VPActiveVideoSizeSinkProtocol.h"

namespace confui::test {
namespace {

// The active-speaker view as the helper sees it: it shows one user and
// records each prompt it re-reads and each mode switch.
struct RecordingSizeSink final : VPActiveVideoSizeSinkProtocol {
    uint32_t shown { 0 };
    // One entry per call, true for small, so a repeated switch would show up as an extra element.
    std::vector<bool> modes;
    std::vector<std::optional<std::string>> prompts;
    // Weak, so that the sink does not keep alive a helper the test has replaced.
    std::weak_ptr<VPActiveVideoSizeHelper> helper;

    uint32_t getDisplayingUserID() override { return shown; }
    // Reads the text back during the call, so an entry holds the new warning only if the helper
    // stored it before notifying.
    void updatePromptString() override
    {
        auto owner = helper.lock();
        prompts.push_back(owner ? owner->promptString() : std::nullopt);
    }
    void adjustVideoMode(bool small) override { modes.push_back(small); }
};

class VPActiveVideoSizeHelperTest : public MeetingTest, public QueryHelpers {
protected:
    static constexpr uint32_t kMe = 16778240;
    static constexpr uint32_t kAnna = 16779264;

    // The helper needs its sink at creation, so the link back from the sink can be set only
    // afterwards.
    void SetUp() override
    {
        MeetingTest::SetUp();
        confApp().setMyUserId(kMe);
        confApp().confStatus().setMyUserId(kMe);
        participant(kMe);
        participant(kAnna).info().screenName = QorString("Anna");
        sink = std::make_shared<RecordingSizeSink>();
        helper = VPActiveVideoSizeHelper::create(sink);
        sink->helper = helper;
    }
    void TearDown() override
    {
        helper->cleanup();
        helper = nullptr;
        MeetingTest::TearDown();
    }

    // Returns a reference into the user's live record, so an assignment through it is what the
    // helper reads next. The user must have been added first, as SetUp does for the two ids above.
    QorVideoStatus_s& videoStatus(uint32_t userId) { return confApp().user(userId)->info().videoStatus; }
    // A bandwidth change as the business layer reports it, delivered from
    // the main queue where the sink leaves it.
    void bandWidthChanged(uint32_t userId)
    {
        g_pConfUI->OnUserEvent(19, userId);
        // Without this the checks would run before the helper has heard of the change.
        runLoop().runPending();
    }

    std::shared_ptr<RecordingSizeSink> sink;
    std::shared_ptr<VPActiveVideoSizeHelper> helper;
};

struct BandWidthCase {
    const char* name;
    uint32_t shown;
    bool myDownLinkOK;
    bool shownUpLinkOK;
    bool small;
    std::optional<std::string> prompt;
};

TEST_F(VPActiveVideoSizeHelperTest, PoorLinksTurnTheShownVideoSmallWithTheRightWarning)
{
    // The local downlink is judged before the shown user's uplink: with both poor the text is
    // "Your network bandwidth is low.", and Anna is named only when the downlink is good. One's
    // own video stays normal whichever of the two links is poor.
    const BandWidthCase cases[] = {
        { "good links", kAnna, true, true, false, std::nullopt },
        { "poor local downlink", kAnna, false, true, true, "Your network bandwidth is low." },
        { "poor downlink and uplink: the local one is named", kAnna, false, false, true, "Your network bandwidth is low." },
        { "poor uplink of the shown user", kAnna, true, false, true, "Anna's network bandwidth is low." },
        { "own video, poor downlink", kMe, false, true, false, std::nullopt },
        { "own video, poor uplink", kMe, true, false, false, std::nullopt },
        { "nobody known shown", 77, false, true, true, "Your network bandwidth is low." },
        { "an unknown user's uplink is not judged", 77, true, true, false, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new pair, so it begins in normal mode with no prompt and empty records.
        // The previous helper is cleaned up before it is replaced.
        helper->cleanup();
        sink = std::make_shared<RecordingSizeSink>();
        helper = VPActiveVideoSizeHelper::create(sink);
        sink->helper = helper;
        sink->shown = c.shown;
        videoStatus(kMe).m_bBWDownLinkerisOK = c.myDownLinkOK;
        // The uplink flag goes to both users, so it holds for whichever of them is shown.
        videoStatus(kMe).m_bBWUpLinkerisOK = c.shownUpLinkOK;
        videoStatus(kAnna).m_bBWUpLinkerisOK = c.shownUpLinkOK;

        bandWidthChanged(c.shown);

        EXPECT_EQ(helper->isSmallVideoMode(), c.small);
        // A case that stays normal expects no entry at all, because normal is the starting mode
        // and only changes are reported.
        EXPECT_EQ(sink->modes, c.small ? std::vector<bool> { true } : std::vector<bool> {});
        ASSERT_EQ(sink->prompts.size(), 1u);
        EXPECT_EQ(sink->prompts.back(), c.prompt);
    }
}

TEST_F(VPActiveVideoSizeHelperTest, AShownUserWithoutANameTurnsSmallAndKeepsThePreviousPrompt)
{
    // With an empty name no new warning is stored, so the earlier text survives although the mode
    // still switches.
    confApp().user(kAnna)->info().screenName = QorString("");
    sink->shown = kAnna;
    helper->setPromptString("Bob's network bandwidth is low.");
    videoStatus(kAnna).m_bBWUpLinkerisOK = false;

    bandWidthChanged(kAnna);

    EXPECT_TRUE(helper->isSmallVideoMode());
    EXPECT_EQ(sink->modes, std::vector<bool> { true });
    EXPECT_EQ(helper->promptString(), "Bob's network bandwidth is low.");
}

TEST_F(VPActiveVideoSizeHelperTest, TheModeSwitchIsHeardOnceButThePromptIsRefreshedEachTime)
{
    sink->shown = kAnna;
    videoStatus(kAnna).m_bBWUpLinkerisOK = false;
    bandWidthChanged(kAnna);
    bandWidthChanged(kAnna);
    // Asks for a refresh without an event, which makes the third prompt after the two from the
    // notifications.
    helper->updateVideoFrame();
    EXPECT_EQ(sink->modes, std::vector<bool> { true });
    EXPECT_EQ(sink->prompts.size(), 3u);

    // Recovery switches back once, and the last warning stays for the view to decide.
    videoStatus(kAnna).m_bBWUpLinkerisOK = true;
    bandWidthChanged(kAnna);
    bandWidthChanged(kAnna);
    EXPECT_EQ(sink->modes, (std::vector<bool> { true, false }));
    EXPECT_EQ(sink->prompts.size(), 5u);
    EXPECT_EQ(helper->promptString(), "Anna's network bandwidth is low.");
}

TEST_F(VPActiveVideoSizeHelperTest, AfterCleanupNotificationsChangeNothing)
{
    sink->shown = kAnna;
    videoStatus(kMe).m_bBWDownLinkerisOK = false;
    bandWidthChanged(kAnna);
    ASSERT_TRUE(helper->isSmallVideoMode());

    // Cleanup puts the mode back to normal silently: the sink's list still ends with true.
    helper->cleanup();
    EXPECT_FALSE(helper->isSmallVideoMode());
    videoStatus(kMe).m_bBWDownLinkerisOK = true;
    bandWidthChanged(kAnna);
    helper->updateVideoFrame();

    EXPECT_FALSE(helper->isSmallVideoMode());
    EXPECT_EQ(sink->modes, std::vector<bool> { true });
    // A helper that was still listening would have raised this count with the event or the direct
    // refresh.
    EXPECT_EQ(sink->prompts.size(), 1u);
}

TEST_F(VPActiveVideoSizeHelperTest, MissingBusinessObjectsCountAsEnoughBandWidth)
{
    sink->shown = kAnna;
    // The poor downlink is set before unbinding, so only the absent objects can account for the
    // normal mode.
    videoStatus(kMe).m_bBWDownLinkerisOK = false;
    unbind();
    bandWidthChanged(kAnna);
    EXPECT_FALSE(helper->isCurrentBandWidthLow());
    EXPECT_FALSE(helper->isSmallVideoMode());
    EXPECT_TRUE(sink->modes.empty());
    EXPECT_EQ(helper->promptString(), std::nullopt);
}

TEST_F(VPActiveVideoSizeHelperTest, AGoneViewIsNotCalled)
{
    sink->shown = kAnna;
    videoStatus(kMe).m_bBWDownLinkerisOK = false;
    // Drops the last strong reference, so the helper's own one expires. With no view to name a
    // shown user, even a poor downlink leaves the mode normal.
    sink = nullptr;
    bandWidthChanged(kAnna);
    EXPECT_FALSE(helper->isSmallVideoMode());
}

} // namespace
} // namespace confui::test
