// The phone's tones as the running client plays them: the media helper's own
// phone ringer over the simulated conference audio, whose sounds end when a
// test says they played to their end.
#include <gtest/gtest.h>

#include "base/CodeBundle.h"
#include "business/IQorAudioAPI.h"
#include "business/ITNPTAppSink.h"
#include "core/VPPTMediaHelper.h"
#include "phone/VPPTSIPRingHelper.h"
#include "ptui/test/PreMeetingTest.h"
#include "qorlib/QorString.h"
#include "sim/SimConfApp.h"

namespace ptui::test {
namespace {

// Plays the phone's tones through the ringer owned by the media helper and checks them by the
// calls that reach the audio interface. Short tones and the repeating calling tone use different
// calls, PlaySound and PlayRingSound, and are counted apart. The counters cover all recorded
// calls, so a test either compares with an earlier count or relies on having made the first call
// itself.
class VPPTSIPRingHelperTest : public PreMeetingTest {
protected:
    static VPPTSIPRingHelper& ring()
    {
        VPPTMediaHelper* media = VPPTMediaHelper::sharedMediaHelper();
        EXPECT_TRUE(media && media->sipRingHelper()) << "the media helper makes the phone's ringer";
        return *media->sipRingHelper();
    }
    size_t plays() { return calls().count(&IQorAudioAPI::PlaySound); }
    size_t rings() { return calls().count(&IQorAudioAPI::PlayRingSound); }
    size_t stops() { return calls().count(&IQorAudioAPI::StopSound); }
    static std::string resource(const char* name)
    {
        return (base::CodeBundle::mainBundlePath() / "Contents" / "Resources").string() + "/" + name;
    }
};

TEST_F(VPPTSIPRingHelperTest, TheKeyToneSoundsOnlyAboveATenthOfTheSpeakerVolume)
{
    struct Case {
        float volume;
        bool readFails;
        bool sounds;
    };
    // The limit is exclusive: 0.1 stays silent and 0.11 sounds. A failed volume read counts as too
    // quiet, even with 200 set.
    const Case cases[] = { { 0.0f, false, false }, { 0.1f, false, false }, { 0.11f, false, true }, { 200.0f, false, true },
                           { 200.0f, true, false } };
    for (const Case& c : cases) {
        confApp().audio().setVolumes(c.volume, 0);
        confApp().audio().setDeviceReadsFail(c.readFails);
        const size_t before = plays();
        ring().playOnceDialPadRinging();
        EXPECT_EQ(plays() - before, c.sounds ? 1u : 0u) << c.volume << " " << c.readFails;
    }
    // The last recorded play belongs to the 200 row, because the row after it, with the failing
    // read, played nothing.
    EXPECT_EQ(calls().last(&IQorAudioAPI::PlaySound).arguments, std::tuple(Qor::CStringT<char>(resource("dtmf_a").c_str()), 0));
    EXPECT_EQ(calls().last(&IQorAudioAPI::GetSpeakerVolume).arg<0>(), 0) << "read with flag 0";
}

TEST_F(VPPTSIPRingHelperTest, AnotherKeyOrHangUpStopsTheToneBeforeItPlaysItsOwn)
{
    confApp().audio().setVolumes(100, 0);
    ring().playOnceDialPadRinging();
    const uint32_t first = ring().dtmfHandle();
    ring().playOnceDialPadRinging();
    // The first key had nothing to stop, so exactly one stop is expected, and it must carry the
    // first tone's handle.
    ASSERT_EQ(stops(), 1u);
    EXPECT_EQ(calls().last(&IQorAudioAPI::StopSound).arg<0>(), first);
    EXPECT_NE(ring().dtmfHandle(), first);

    ring().playOnceHangUpRinging();
    EXPECT_EQ(calls().last(&IQorAudioAPI::PlaySound).arg<0>(), Qor::CStringT<char>(resource("Hangup").c_str()));
    EXPECT_NE(ring().hangupRingHandle(), VPPTSIPRingHelper::kNoSoundHandle);
    // With the volume at zero the earlier hang-up tone is still stopped and its handle cleared;
    // the volume only decides whether a new one starts.
    confApp().audio().setVolumes(0, 0);
    ring().playOnceHangUpRinging();
    EXPECT_EQ(ring().hangupRingHandle(), VPPTSIPRingHelper::kNoSoundHandle) << "stopped, and too quiet to play again";
}

TEST_F(VPPTSIPRingHelperTest, TheCallingToneRestartsOnlyWhenItsOwnSoundPlayedToItsEnd)
{
    ring().startCallingRing();
    ASSERT_EQ(rings(), 1u);
    EXPECT_EQ(calls().last(&IQorAudioAPI::PlayRingSound).arguments, std::tuple(Qor::CStringT<char>(""), 7));
    EXPECT_TRUE(ring().isCallRingPlaying());
    const uint32_t handle = ring().callRingHandle();

    // The volume is raised so that the key tone really plays and gets a handle of its own, whose
    // end can then be reported.
    confApp().audio().setVolumes(100, 0);
    ring().playOnceDialPadRinging();
    ASSERT_TRUE(layer().raiseSoundFinished(ring().dtmfHandle()));
    EXPECT_EQ(rings(), 1u) << "another sound's end";
    ASSERT_TRUE(layer().raise(&ITNPTAppSink::OnDeviceStatusChanged, 0u, 0u, handle));
    EXPECT_EQ(rings(), 1u) << "a status other than the end";

    ASSERT_TRUE(layer().raiseSoundFinished(handle));
    ASSERT_EQ(rings(), 2u) << "played again at once";
    // A replay is a new sound with a new handle, so the ringer has to store it; otherwise the next
    // end would not be recognised and the tone would stop after two rounds.
    const uint32_t again = ring().callRingHandle();
    EXPECT_NE(again, handle);
    EXPECT_TRUE(confApp().audio().playingSounds().contains(again));

    // Stopping clears both the playing state and the handle, so the end of the stopped sound
    // cannot start a third round.
    ring().stopCallingRing();
    EXPECT_FALSE(ring().isCallRingPlaying());
    EXPECT_EQ(ring().callRingHandle(), VPPTSIPRingHelper::kNoSoundHandle);
    EXPECT_FALSE(confApp().audio().playingSounds().contains(again)) << "the tone is stopped";
    EXPECT_FALSE(layer().raiseSoundFinished(again));
    EXPECT_EQ(rings(), 2u);
}

TEST_F(VPPTSIPRingHelperTest, AFailedStartLeavesTheToneQuietForGood)
{
    // Makes the audio interface answer 0, which the ringer must take as a start that failed.
    confApp().audio().answers().set(&IQorAudioAPI::PlayRingSound, 0);
    ring().startCallingRing();
    EXPECT_FALSE(ring().isCallRingPlaying());
    // Reports an end for the very handle the ringer holds. Even this match must not replay, or a
    // failing device would be asked again and again.
    layer().raise(&ITNPTAppSink::OnDeviceStatusChanged, 0u, 1u, ring().callRingHandle());
    EXPECT_EQ(rings(), 1u) << "no replay after a failed start";
}

} // namespace
} // namespace ptui::test
