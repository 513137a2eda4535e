// Raised hands as the participants panel passes them on: to the toolbar, as
// tips while the own screen is shared, and spoken for people who listen to
// the screen.
#include <gtest/gtest.h>

#include "VCommonUI/VMSpeecher.h"
#include "base/test/NotificationRecorder.h"
#include "core/VMTimer.h"
#include "participants/tests/RowTestSupport.h"
#include "toolbar/VPConfToolbarTipsMgr.h"

namespace confui::test {
namespace {

// Raises hands in a simulated meeting and reads the three places where the news can come out: tip
// notifications caught by a recorder, the raise-hand tip of the toolbar, and the strings given to
// the speecher. Most hands enter as user events through the layer, followed by a short advance of
// time; a webinar attendee's hand is handed to the panel directly. Who has which role and whether
// the own screen is shared decide which outlet is used, so each test sets these before it raises a
// hand.
constexpr uint32_t kUserEventRaiseHand = 35;
constexpr uint32_t kUserEventLowerHand = 36;
constexpr int32_t kSharingSending = 2;
constexpr const char* kPoppingUpTip = "Noti_ConfPoppingUpTipRequest";

class VPHCHandsTest : public RowMeetingTest {
protected:
    void SetUp() override
    {
        RowMeetingTest::SetUp();
        // The spoken strings are kept statically, so lines from an earlier test would otherwise
        // still be in the list.
        VMSpeecher::clearSpokenStrings();
        m_tips = std::make_unique<base::test::NotificationRecorder>(std::vector<std::string> { kPoppingUpTip });
    }
    void TearDown() override
    {
        // The recorder goes before the meeting is torn down, the reverse of the order in SetUp.
        m_tips = nullptr;
        RowMeetingTest::TearDown();
    }
    void role(bool host) { me().info().host = host; }
    void raiseHand(uint32_t id)
    {
        ASSERT_TRUE(layer().raiseUserEvent(kUserEventRaiseHand, id));
        advance(0.01);
    }
    void sharing() { confApp().share().setShareStatus(kSharingSending); }
    std::vector<std::string> tipMessages() const
    {
        std::vector<std::string> messages;
        for (const auto& notice : m_tips->notifications(kPoppingUpTip)) {
            const base::Value* message = notice.userInfo() ? notice.userInfo()->find("Param_ConfPoppingUpTipMessage") : nullptr;
            // A notice without a message still gives an entry, so the size of the result equals
            // the number of tips.
            messages.push_back(message && message->string() ? *message->string() : "<none>");
        }
        return messages;
    }
    bool toolbarHandTipShowing()
    {
        // No tips manager counts as no tip showing.
        auto tips = managers::tipsMgr();
        return tips && tips->isRaiseHandTipShowing();
    }

    std::unique_ptr<base::test::NotificationRecorder> m_tips;
};

TEST_F(VPHCHandsTest, DuringTheOwnShareAHostGetsOneTipPerHandAndNoToolbarTipWhenFloating)
{
    // Without a screen name the tip says "unknown", but nothing is spoken.
    const struct {
        const char* name;
        const char* screenName;
        const char* tip;
        std::vector<std::string> spoken;
    } cases[] = {
        { "named", "Ann", "Ann has raised a hand", { "Ann has raised the hand" } },
        { "no name", "", "unknown has raised a hand", {} },
    };
    role(true);
    openMeeting();
    panel->window()->close();
    sharing();
    // Each case gets its own user, 2 and then 3, so the second hand is not a repeat of the first.
    uint32_t id = 2;
    for (const auto& c : cases) {
        person(id, c.screenName, { withHandRaised });
        VMSpeecher::clearSpokenStrings();
        // The recorder keeps the tips of earlier cases, so one new tip is seen as a growth by one.
        const size_t before = tipMessages().size();
        raiseHand(id);
        ASSERT_EQ(tipMessages().size(), before + 1) << c.name;
        EXPECT_EQ(tipMessages().back(), c.tip) << c.name;
        EXPECT_FALSE(toolbarHandTipShowing()) << c.name;
        EXPECT_EQ(VMSpeecher::spokenStrings(), c.spoken) << c.name;
        ++id;
    }
}

TEST_F(VPHCHandsTest, TheOwnHandIsSpokenAndNeverMakesATipWhenFloating)
{
    role(true);
    openMeeting();
    sharing();
    // The event carries only a code and an id; the state of the hand is set on the user
    // beforehand.
    me().info().handRaised = true;
    raiseHand(kMe);
    EXPECT_TRUE(tipMessages().empty());
    EXPECT_EQ(VMSpeecher::spokenStrings(), (std::vector<std::string> { "Your hand is raised" }));
    me().info().handRaised = false;
    ASSERT_TRUE(layer().raiseUserEvent(kUserEventLowerHand, kMe));
    advance(0.01);
    EXPECT_EQ(VMSpeecher::spokenStrings().back(), "Hand lowered");
}

TEST_F(VPHCHandsTest, AParticipantWithoutARoleHearsOnlyTheOwnHandWhenFloating)
{
    person(2, "Ann", { withHandRaised });
    openMeeting();
    raiseHand(2);
    EXPECT_TRUE(VMSpeecher::spokenStrings().empty());
    EXPECT_FALSE(toolbarHandTipShowing());
    // The own hand is spoken even without a host role, while Ann's hand above gave no line.
    raiseHand(kMe);
    EXPECT_EQ(VMSpeecher::spokenStrings(), (std::vector<std::string> { "Your hand is raised" }));
}

TEST_F(VPHCHandsTest, AHandOfIdZeroIsIgnoredWhenFloating)
{
    role(true);
    openMeeting();
    sharing();
    raiseHand(0);
    panel->userLowerHandWithId(0);
    EXPECT_TRUE(VMSpeecher::spokenStrings().empty());
    EXPECT_TRUE(tipMessages().empty());
    // A feedback change that was taken would have left the panel waiting on this timer for a
    // re-sort.
    EXPECT_FALSE(VMTimer::shareTimer_0_1()->isExistObserver(panel.get(), VPHCWindowController::kFeedbackResortTimerTag))
        << "no feedback change was taken";
}

TEST_F(VPHCHandsTest, AWebinarAttendeesHandReachesTheToolbarOrATipDuringTheShareWhenFloating)
{
    role(true);
    confApp().confContext().flags().webinar = true;
    confApp().qaComponent().addAttendee(30, "zoe@x", "Zoe");
    confApp().raiseHandInWebinar().setAttendeeHandRaised(30, true);
    openMeeting();
    panel->window()->close();
    panel->webinarAttendeeRaisedHandWithUserId(30);
    EXPECT_TRUE(toolbarHandTipShowing()) << "the toolbar shows the hand of an attendee";
    EXPECT_TRUE(tipMessages().empty());

    // The tip from the first half must be gone, or the check during the share would see the old
    // one.
    if (auto tips = managers::tipsMgr())
        tips->hideRaiseHandTip();
    sharing();
    panel->webinarAttendeeRaisedHandWithUserId(30);
    EXPECT_FALSE(toolbarHandTipShowing());
    EXPECT_EQ(tipMessages(), (std::vector<std::string> { "Zoe has raised a hand" }));

    // Only 30 was added as an attendee, so 31 must leave the count at one.
    panel->webinarAttendeeRaisedHandWithUserId(31);
    EXPECT_EQ(tipMessages().size(), 1u) << "an unknown attendee is ignored";
}

} // namespace
} // namespace confui::test
