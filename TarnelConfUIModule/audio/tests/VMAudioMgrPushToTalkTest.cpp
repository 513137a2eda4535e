// Push-to-talk: the space bar held while muted unmutes the user with an
// indicator at the audio button; releasing it, the host muting, or the
// user's own mute end it.
#include "AudioTipsTestSupport.h"

#include "business/IQorConfMgrAPI.h"
#include "business/IQorUser.h"
#include "core/VMTimer.h"
#include "sim/SimAudio.h"

namespace confui::test {
namespace {

// Has to equal the tag the audio manager registers with on the shared timer. With another value
// ticking() would find no observer and report false even while the key is held.
constexpr uint64_t kPushToTalkTag = 15;
constexpr uint32_t kRosterAudioStatus = 9;

class AudioPushToTalkTest : public AudioTipsTest {
protected:
    bool indicatorShown() const
    {
        return managers::tipsMgr()->getIndicatorTipWithTag(VPConfToolbarTipsMgr::kTempUnmuteTipTag) != nullptr;
    }
    // The manager's timer registration stands for "still running": it has to appear with the start
    // and be gone after every kind of end, or the manager would go on being called for a key
    // nobody holds.
    bool ticking() const { return VMTimer::shareTimer_0_1()->isExistObserver(audio().get(), kPushToTalkTag); }
    // Reads the recorded calls in the order they were sent; true mutes and false unmutes. A full
    // press and release therefore gives { false, true }.
    std::vector<bool> mutes()
    {
        std::vector<bool> sent;
        for (const auto& call : calls().calls(&IQorAudioAPI::MuteMyAudio))
            sent.push_back(call.arg<0>());
        return sent;
    }
    // The user's audio as the conference reports it after an unmute.
    void conferenceUnmutes() { setAudio(0, false); }
};

TEST_F(AudioPushToTalkTest, StartsOnlyForAJoinedMutedUserWhoMayUnmute)
{
    struct Case {
        const char* what;
        int32_t type;
        bool muted;
        int32_t canUnmute;
        bool viewOnly;
        bool tempTalk;
        bool starts;
    };
    const Case cases[] = {
        { "joined and muted", 0, true, 1, false, false, true },
        { "by telephone, muted", 1, true, 1, false, false, true },
        { "not joined", 2, true, 1, false, false, false },
        { "unmuted", 0, false, 1, false, false, false },
        { "the host keeps the user muted", 0, true, 0, false, false, false },
        { "view-only without permission to talk", 0, true, 1, true, false, false },
        { "view-only allowed to talk", 0, true, 1, true, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ends what the previous row may have started. It comes before the clear so that a mute
        // sent by this cancel isn't counted in the new row.
        audio()->onCancelPushToTalk();
        calls().clear();
        setAudio(c.type, c.muted);
        confApp().answers().set(&IQorConfMgrAPI::CanUnmuteSelf, c.canUnmute);
        confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, c.viewOnly);
        user(kMyId).info().tempTalkAllowed = c.tempTalk;

        audio()->onStartPushToTalk();
        EXPECT_EQ(audio()->isUsingPushToTalk(), c.starts);
        EXPECT_EQ(mutes(), c.starts ? std::vector<bool> { false } : std::vector<bool> {});
        EXPECT_EQ(indicatorShown(), c.starts);
        EXPECT_EQ(ticking(), c.starts);
    }
}

TEST_F(AudioPushToTalkTest, ReleasingTheKeyMutesAgainAndTakesTheIndicatorAway)
{
    setAudio(0, true);
    audio()->onStartPushToTalk();
    // Starting sends the unmute request; the user's own state changes when the conference reports
    // back, which this line plays, so that the release below finds an unmuted user to mute.
    conferenceUnmutes();
    ASSERT_TRUE(ticking());
    advance(0.3);
    EXPECT_TRUE(indicatorShown()) << "re-attached while the key is held";

    audio()->onCancelPushToTalk();
    EXPECT_EQ(mutes(), (std::vector<bool> { false, true }));
    EXPECT_FALSE(audio()->isUsingPushToTalk());
    EXPECT_FALSE(ticking());
    EXPECT_FALSE(indicatorShown());
    EXPECT_TRUE(audio()->hasUsedTempTalkFeature()) << "kept for the meeting";
}

// The host mutes everyone while the key is held: push-to-talk ends and the
// user stays muted, with no mute of their own sent.
TEST_F(AudioPushToTalkTest, MuteAllMeanwhileEndsItWithoutAMute)
{
    setAudio(0, true);
    audio()->onStartPushToTalk();
    // The roster event carries just the user's id and the action, so the muted state has to be in
    // the user's record before the event is raised.
    user(kMyId).info().audioStatus.isMuted = true;
    ASSERT_TRUE(layer().raiseRosterEvent(kRosterAudioStatus, { { kMyId, 6 } }));
    // No time passes here: the end of push-to-talk and the tip may not depend on a later timer
    // tick.
    advance(0.0);
    EXPECT_FALSE(audio()->isUsingPushToTalk());
    EXPECT_FALSE(indicatorShown());
    EXPECT_FALSE(ticking());
    EXPECT_EQ(mutes(), std::vector<bool> { false }) << "only the push-to-talk unmute";
    EXPECT_EQ(tipTexts(), std::vector<std::string> { "The host has muted all participants" });
}

TEST_F(AudioPushToTalkTest, TheToolbarMuteEndsItAndTheLaterKeyUpChangesNothing)
{
    setAudio(0, true);
    audio()->onStartPushToTalk();
    conferenceUnmutes();
    // The user is unmuted by now, so the button sends a mute, the second entry in mutes().
    audio()->onAudio();
    EXPECT_FALSE(audio()->isUsingPushToTalk());
    EXPECT_FALSE(ticking());
    setAudio(0, true);
    // The key comes up after push-to-talk has already ended. A second mute here would make the
    // list { false, true, true }.
    audio()->onCancelPushToTalk();
    EXPECT_EQ(mutes(), (std::vector<bool> { false, true }));
    EXPECT_FALSE(indicatorShown());
}

} // namespace
} // namespace confui::test
