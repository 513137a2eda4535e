// The participants panel's live indicators: talkers and recorders animate
// on the shared timers only while the panel shows, and bursts of feedback
// and audio changes give one re-sort.
#include <gtest/gtest.h>

#include <functional>

#include "audio/VMRecordMgr.h"
#include "core/VMTimer.h"
#include "participants/VMPListTab.h"
#include "participants/rows/VMHCImageView.h"
#include "participants/tests/RowTestSupport.h"
#include "ui/ScrollView.h"

namespace confui::test {
namespace {

// Checks the parts of the panel that move by themselves: the microphone icons of talkers, the
// blinking of recorders and the delayed re-sort. Each is an observer entry of the panel on a
// shared timer, told apart by a tag, so the tests ask the timers whether the entry exists, how
// often it ran and at what interval. The tests change a simulated user first and then tell the
// panel, because the notices carry at most an id. Time moves only through advance in the test
// code, which makes the number of runs predictable within a range.
void indicatorTeleTalking(sim::SimUser::Info& info)
{
    info.audioStatus.audioType = 1;
    info.audioStatus.isTalking = true;
}

class VPHCIndicatorsTest : public RowMeetingTest {
protected:
    // The timers are shared, so an entry is found by panel and tag together; without a timer the
    // answer is no.
    bool onTimer(VMTimer* timer, uint64_t tag) { return timer && timer->isExistObserver(panel.get(), tag); }
    std::shared_ptr<VMTimerItem> item(VMTimer* timer, uint64_t tag) { return timer ? timer->getTimerItemWithObserve(panel.get(), tag) : nullptr; }
    std::string audioIconOf(uint32_t id)
    {
        auto icon = view<VMHCImageView>(row(id), VMHCTableItemView::kAudioTag);
        // A row without an icon or image gives an empty name, so a comparison fails with a
        // readable message instead of a crash.
        return icon && icon->image() ? icon->image()->name() : "";
    }
    std::vector<uint32_t> order() const
    {
        std::vector<uint32_t> ids;
        for (const auto& user : panel->usersArray())
            ids.push_back(user->userId());
        return ids;
    }
};

TEST_F(VPHCIndicatorsTest, TalkersAnimateOnTheSharedTimersOnlyWhileThePanelShowsWhenFloating)
{
    person(2, "Bob", { plistTalking });
    person(3, "Cat", { indicatorTeleTalking });
    // The meeting gets ready while the panel is still closed: the lists of talkers fill, but no
    // animation may start yet.
    ASSERT_TRUE(layer().raiseConfStatus(kConfReady, 0));
    advance(1.0);
    EXPECT_EQ(panel->voipTalkingArray(), (std::vector<uint32_t> { 2 }));
    EXPECT_EQ(panel->teleTalkingArray(), (std::vector<uint32_t> { 3 }));
    EXPECT_FALSE(onTimer(VMTimer::shareTimer_0_01(), VPHCWindowController::kVoipTalkingTimerTag)) << "the panel is closed";
    EXPECT_FALSE(onTimer(VMTimer::shareTimer_0_1(), VPHCWindowController::kTeleTalkingTimerTag));

    openMeeting();
    auto voip = item(VMTimer::shareTimer_0_01(), VPHCWindowController::kVoipTalkingTimerTag);
    auto tele = item(VMTimer::shareTimer_0_1(), VPHCWindowController::kTeleTalkingTimerTag);
    ASSERT_NE(voip, nullptr);
    ASSERT_NE(tele, nullptr);
    EXPECT_FLOAT_EQ(voip->interval(), 0.03f);
    EXPECT_FLOAT_EQ(tele->interval(), 0.2f);
    EXPECT_EQ(voip->repeatNumber(), 0u) << "until removed";
    EXPECT_TRUE(VMTimer::shareTimer_0_01()->isRunning());
    EXPECT_TRUE(VMTimer::shareTimer_0_1()->isRunning());

    // In 0.25 s an interval of 0.03 s allows about 8 runs and one of 0.2 s allows one. The bounds
    // below leave room for the steps of the timer.
    advance(0.25);
    const uint64_t voipFrame = voip->repeatCount();
    ASSERT_GE(voipFrame, 5u);
    ASSERT_LE(voipFrame, 14u);
    EXPECT_EQ(audioIconOf(2), "hostcontrol_mic_" + std::to_string(voipFrame)) << "the run count is the row's frame";
    const uint64_t teleFrame = tele->repeatCount();
    ASSERT_GE(teleFrame, 1u);
    // The telephone icon goes up and down: runs 1, 2, 3 and 4 show images 1, 2, 1 and 0, and run 5
    // starts again at 1. The count is unsigned, so the check for at least one run has to come
    // before the subtraction.
    const int cycle[] = { 1, 2, 1, 0 };
    EXPECT_EQ(audioIconOf(3), "hostcontrol_tele_mic_" + std::to_string(cycle[(teleFrame - 1) % 4]));

    panel->window()->close();
    for (auto [timer, tag] : { std::pair { VMTimer::shareTimer_0_01(), VPHCWindowController::kVoipTalkingTimerTag },
                               std::pair { VMTimer::shareTimer_0_1(), VPHCWindowController::kTeleTalkingTimerTag },
                               std::pair { VMTimer::shareTimer_0_1(), VPHCWindowController::kRecordFlashTimerTag } })
        EXPECT_FALSE(onTimer(timer, tag)) << "tag " << tag << " after closing";
}

TEST_F(VPHCIndicatorsTest, ATalkerWhoMutesLeavesTheTalkersAndTheLastStopsTheAnimationWhenFloating)
{
    auto& bob = person(2, "Bob", { plistTalking });
    openMeeting();
    ASSERT_TRUE(onTimer(VMTimer::shareTimer_0_01(), VPHCWindowController::kVoipTalkingTimerTag));
    bob.info().audioStatus.isMuted = true;
    panel->updateUserAudioStatusById(2);
    EXPECT_TRUE(panel->voipTalkingArray().empty());
    EXPECT_FALSE(panel->isUserTalkingById(2));
    // The list is already empty here; the timer entry is checked after this call, which brings the
    // animation in line with the list.
    panel->updateSpeakingArray();
    EXPECT_FALSE(onTimer(VMTimer::shareTimer_0_01(), VPHCWindowController::kVoipTalkingTimerTag)) << "nobody talks";
}

TEST_F(VPHCIndicatorsTest, TheAnimationsLeaveTheRowsAloneOnTheAttendeesTabWhenFloating)
{
    person(2, "Bob", { plistTalking });
    openMeeting();
    advance(0.1);
    const std::string before = audioIconOf(2);
    // The row is fetched before the tab changes, so that the same row object can be looked at
    // afterwards.
    auto bobRow = row(2);
    panel->tabBar()->selectTab(VPHCWindowController::kAttendeesTab);
    ASSERT_TRUE(panel->isAttendeeTabSelected());
    // At 0.03 s a run, 0.3 s is enough for about ten frames, so a running animation would have
    // changed the icon.
    advance(0.3);
    auto icon = view<VMHCImageView>(bobRow, VMHCTableItemView::kAudioTag);
    EXPECT_EQ(icon && icon->image() ? icon->image()->name() : "", before);
}

TEST_F(VPHCIndicatorsTest, CloudRecordingBlinksHostsAndCoHostsAndLocalRecordersBlinkTooWhenFloating)
{
    // With cloud recording the host 2 and the co-host 3 count, together with 6, who records
    // locally. The waiting host 4 and the plain user 5 stay out. Cloud recording is switched off
    // second, so 2 and 3 also have to leave the list.
    const struct {
        const char* name;
        bool cloud;
        std::vector<uint32_t> recording;
    } cases[] = {
        { "cloud recording", true, { 2, 3, 6 } },
        { "local recording only", false, { 6 } },
    };
    person(2, "Host", { asHost });
    person(3, "CoHost", { asCoHost });
    person(4, "Waiting host", { asHost, asWaiting });
    person(5, "Plain");
    person(6, "Local").answers().set(&IQorUser::IsRecording, true);
    openMeeting();
    for (const auto& c : cases) {
        setCloudRecordStatus(c.cloud ? 1 : 0);
        panel->userRecordStateChangedById(VPHCWindowController::kAllUsersId);
        EXPECT_EQ(panel->recordingArray(), c.recording) << c.name;
        // User 6 keeps the list filled in both cases, so the blinking goes on after the cloud
        // recording ends.
        auto blink = item(VMTimer::shareTimer_0_1(), VPHCWindowController::kRecordFlashTimerTag);
        ASSERT_NE(blink, nullptr) << c.name;
        EXPECT_FLOAT_EQ(blink->interval(), 0.5f) << c.name;
    }
}

TEST_F(VPHCIndicatorsTest, OnlyARecordingChangeOfEveryUserIsTakenUpWhenFloating)
{
    person(2, "Bob");
    openMeeting();
    EXPECT_TRUE(panel->recordingArray().empty());
    EXPECT_FALSE(onTimer(VMTimer::shareTimer_0_1(), VPHCWindowController::kRecordFlashTimerTag)) << "nobody records";
    // The user records from here on, but the panel does not look until it is told with the id for
    // all users.
    confApp().user(2)->answers().set(&IQorUser::IsRecording, true);
    panel->userRecordStateChangedById(2);
    EXPECT_TRUE(panel->recordingArray().empty()) << "one user's id is ignored";
    panel->userRecordStateChangedById(VPHCWindowController::kAllUsersId);
    EXPECT_EQ(panel->recordingArray(), (std::vector<uint32_t> { 2 }));
    EXPECT_TRUE(onTimer(VMTimer::shareTimer_0_1(), VPHCWindowController::kRecordFlashTimerTag));
}

TEST_F(VPHCIndicatorsTest, TheRecordManagersUpdateReachesThePanelForEveryUserWhenFloating)
{
    person(2, "Bob");
    openMeeting();
    confApp().user(2)->answers().set(&IQorUser::IsRecording, true);
    // The panel is not called directly here: the record manager has to pass the change on.
    managers::recordMgr()->updateRecordUI();
    EXPECT_EQ(panel->recordingArray(), (std::vector<uint32_t> { 2 }));
    EXPECT_TRUE(onTimer(VMTimer::shareTimer_0_1(), VPHCWindowController::kRecordFlashTimerTag));
}

TEST_F(VPHCIndicatorsTest, ABurstOfChangesGivesOneResortAfterTheFirstWhenFloating)
{
    const struct {
        const char* name;
        uint64_t tag;
        std::function<void(sim::SimUser&)> change;
        std::function<void(VPHCWindowController&)> tell;
    } cases[] = {
        { "feedback", VPHCWindowController::kFeedbackResortTimerTag, [](sim::SimUser& u) { u.info().handRaised = true; },
          [](VPHCWindowController& p) { p.userFeedbackChangedById(3); } },
        { "audio", VPHCWindowController::kAudioResortTimerTag, [](sim::SimUser& u) { u.info().audioStatus.isMuted = false; },
          [](VPHCWindowController& p) { p.updateUserAudioStatusById(3); } },
    };
    person(2, "Ann", { plistMuted });
    auto& bob = person(3, "Bob", { plistMuted });
    openMeeting();
    for (const auto& c : cases) {
        // Sorting at once gives both cases the same start, with Ann before Bob, so a later swap
        // can only come from the change.
        panel->updateAllUsersData(true);
        ASSERT_EQ(order(), (std::vector<uint32_t> { kMe, 2, 3 })) << c.name;
        c.change(bob);
        // The ten notices come at 0, 0.06 and so on up to 0.54 s, and the loop ends at 0.6 s. If
        // each notice started the 0.8 s wait anew, the sort would come at about 1.34 s; the check
        // at 0.9 s shows that the first one sets the time.
        for (int change = 0; change < 10; ++change) {
            c.tell(*panel);
            EXPECT_TRUE(onTimer(VMTimer::shareTimer_0_1(), c.tag)) << c.name;
            EXPECT_TRUE(VMTimer::shareTimer_0_1()->isRunning()) << c.name;
            advance(0.06);
        }
        EXPECT_EQ(order(), (std::vector<uint32_t> { kMe, 2, 3 })) << c.name << ": not yet at 0.6 s";
        advance(0.3);
        EXPECT_EQ(order(), (std::vector<uint32_t> { kMe, 3, 2 })) << c.name << ": sorted 0.8 s after the first change";
        EXPECT_FALSE(onTimer(VMTimer::shareTimer_0_1(), c.tag)) << c.name << ": one run";
        // Both changes are taken back, whichever case ran, so the next one starts with Bob muted
        // and his hand down.
        bob.info().handRaised = false;
        bob.info().audioStatus.isMuted = true;
    }
}

TEST_F(VPHCIndicatorsTest, TheOwnAudioChangeLaysThePanelOutAgainWhenFloating)
{
    person(2, "Bob");
    openMeeting();
    const ui::Rect laidOut = panel->tableScrollView()->frame();
    const struct {
        const char* name;
        uint32_t id;
        bool relaidOut;
    } cases[] = {
        { "someone else", 2, false },
        { "the own user", kMe, true },
    };
    for (const auto& c : cases) {
        // The frame is spoilt on purpose: only a new layout brings back the one saved above, so
        // comparing the two shows whether a layout ran.
        panel->tableScrollView()->setFrame(ui::Rect(0, 0, 1, 1));
        panel->updateUserAudioStatusById(c.id);
        EXPECT_EQ(panel->tableScrollView()->frame() == laidOut, c.relaidOut) << c.name;
    }
}

} // namespace
} // namespace confui::test
