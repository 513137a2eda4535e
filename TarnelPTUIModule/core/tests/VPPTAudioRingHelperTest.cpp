// The incoming-call ring: played again whenever it ends, within 0.2 s, until
// 60 seconds have passed since the start; stopping stops only a real sound.
#include <gtest/gtest.h>

#include "business/IQorAudioAPI.h"
#include "core/system/VPPTAudioRingHelper.h"
#include "ptui/test/PreMeetingTest.h"
#include "qorlib/QorString.h"

namespace ptui::test {
namespace {

// Runs the ring helper on simulated time and judges it by the recorded PlaySound and StopSound
// calls. A test starts the ring, moves the clock with advance() and reports the end of a sound
// through onAudioChanged() with the handle the helper holds. The answer may come up to 0.2 s after
// the report, so the clock has to move again before the counts are read.
class VPPTAudioRingHelperTest : public PreMeetingTest {
protected:
    // Made after the fixture's fresh run loop exists, so that its timer runs on it.
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        ring = VPPTAudioRingHelper::create();
    }
    void TearDown() override
    {
        // The helper is released while the run loop that its timer runs on still exists.
        ring.reset();
        PreMeetingTest::TearDown();
    }
    size_t plays() { return calls().count(&IQorAudioAPI::PlaySound); }
    size_t stops() { return calls().count(&IQorAudioAPI::StopSound); }

    std::shared_ptr<VPPTAudioRingHelper> ring;
};

TEST_F(VPPTAudioRingHelperTest, ARingThatEndsWithinAMinuteIsPlayedAgainWithinAFifthOfASecond)
{
    ring->startRinging();
    ASSERT_EQ(plays(), 1u);
    EXPECT_EQ(calls().last(&IQorAudioAPI::PlaySound).arguments, std::tuple(Qor::CStringT<char>(""), 1));
    const uint32_t firstHandle = ring->ringHandle();
    EXPECT_NE(firstHandle, VPPTAudioRingHelper::kNoRingHandle);

    // Thirty seconds span many 0.2 s periods, so a helper that repeated on time alone would show a
    // second play here.
    advance(30);
    EXPECT_EQ(plays(), 1u) << "nothing is repeated before the sound ends";
    ring->onAudioChanged(0, firstHandle);
    advance(0.2);
    EXPECT_EQ(plays(), 1u) << "only parameter 1 ends a sound";

    ring->onAudioChanged(1, firstHandle);
    advance(0.2);
    ASSERT_EQ(plays(), 2u);
    ASSERT_EQ(stops(), 1u);
    EXPECT_EQ(calls().last(&IQorAudioAPI::StopSound).arg<0>(), firstHandle) << "the old sound is stopped first";
    EXPECT_TRUE(ring->isRingingStarted());
    EXPECT_FALSE(ring->needRepeatPlaying());
}

TEST_F(VPPTAudioRingHelperTest, AnEndAfterTheMinuteResetsTheRingWithoutPlayingAgain)
{
    ring->startRinging();
    // One second past the limit. The end reported next must lead to a reset, and 0.4 s leaves room
    // for two periods of 0.2 s.
    advance(61);
    ring->onAudioChanged(1, ring->ringHandle());
    advance(0.4);
    EXPECT_EQ(plays(), 1u);
    EXPECT_FALSE(ring->isRingingStarted());
    EXPECT_FALSE(ring->ringingStartingTime().has_value());
    EXPECT_EQ(ring->ringHandle(), VPPTAudioRingHelper::kNoRingHandle);

    ring->onAudioChanged(1, 0);
    advance(1);
    EXPECT_EQ(plays(), 1u) << "a reset ring stays quiet";
}

TEST_F(VPPTAudioRingHelperTest, StoppingStopsOnlyASoundThatPlays)
{
    ring->stopRinging();
    EXPECT_EQ(stops(), 0u) << "no ring, no stop";

    ring->startRinging();
    // The handle is kept before the stop, because stopRinging() puts kNoRingHandle in its place.
    const uint32_t handle = ring->ringHandle();
    ring->stopRinging();
    ASSERT_EQ(stops(), 1u);
    EXPECT_EQ(calls().last(&IQorAudioAPI::StopSound).arg<0>(), handle);
    EXPECT_FALSE(ring->isRingingStarted());
    EXPECT_EQ(ring->ringHandle(), VPPTAudioRingHelper::kNoRingHandle);

    // A late end report for the stopped sound must not revive the ring.
    ring->onAudioChanged(1, handle);
    advance(1);
    EXPECT_EQ(plays(), 1u) << "a stopped ring is not repeated";
}

} // namespace
} // namespace ptui::test
