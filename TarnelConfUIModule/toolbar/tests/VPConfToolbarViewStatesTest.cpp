// What the meeting state wants of the toolbar's buttons, and what they show.
#include "ToolbarActionStandIns.h"

#include <algorithm>
#include <initializer_list>

#include "VCommonUI/VMBadgeView.h"
#include "VCommonUI/VMButton.h"
#include "audio/VMAudioMgr.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorConfStatus.h"
#include "confui/test/ModuleFactory.h"
#include "sim/SimAudio.h"
#include "toolbar/view/VPConfToolbarTags.h"
#include "toolbar/VPConfToolbarView.h"

namespace confui::test {
namespace {

using namespace toolbar_tag;

// A toolbar view of its own in a ready meeting (the module's own managers
// behind it).
class VPConfToolbarViewStatesTest : public ToolbarActionTest {
protected:
    std::shared_ptr<VPConfToolbarView> makeToolbar() { return VPConfToolbarView::create(nullptr, ui::Rect(0, 0, 1400, 40)); }
    // Reads the wanted bit, which says nothing of visibility: a wanted button may still be hidden
    // for lack of room, so tests that care about that ask the button itself.
    static bool wants(const VPConfToolbarView& toolbar, long tag) { return (toolbar.buttonState() & bitOf(tag)) != 0; }
    static std::shared_ptr<VMButton> buttonOf(VPConfToolbarView& toolbar, long tag)
    {
        // Null when no view has the tag or when the view is not a VMButton.
        return std::dynamic_pointer_cast<VMButton>(toolbar.viewWithTag(tag));
    }
};

TEST_F(VPConfToolbarViewStatesTest, AListeningWebinarAttendeeGetsTheAudioSettingsButton)
{
    me().info().viewOnlyAttendee = true;
    me().info().audioStatus.audioType = 1;
    auto toolbar = makeToolbar();
    toolbar->updateAllButtons();
    for (long tag : { kAudioSettings, kAudioArrow })
        EXPECT_TRUE(wants(*toolbar, tag)) << tag;
    for (long tag : { kAudio, kVideo, kVideoArrow, kInvite, kParticipants, kShare })
        EXPECT_FALSE(wants(*toolbar, tag)) << tag;
    EXPECT_EQ(buttonOf(*toolbar, kAudioArrow)->verticalAdjust(), 0);
    EXPECT_TRUE(toolbar->viewWithTag(kAudio)->isHidden());

    // The same toolbar moves from type 1 to type 2, so the audio-settings bit has to be taken back
    // and not merely left unset.
    me().info().audioStatus.audioType = 2;
    toolbar->updateAllButtons();
    EXPECT_FALSE(wants(*toolbar, kAudioSettings));
    EXPECT_TRUE(wants(*toolbar, kAudio));
    EXPECT_EQ(buttonOf(*toolbar, kAudio)->title(), "Join Audio");
}

TEST_F(VPConfToolbarViewStatesTest, TheAudioButtonFollowsMyAudio)
{
    // Fixed for the whole table, so that the rows differ by audio type and mute flag alone.
    confApp().audio().answers().set(&IQorAudioAPI::GetCurrentMicStatus, 1);
    auto toolbar = makeToolbar();
    struct Case {
        int32_t type;
        bool muted;
        const char* title;
        const char* tip;
        bool badge;
    };
    // Types 0 and 1 give a mute button and differ in the tip's wording and the badge; type 2
    // offers joining instead. The escapes are the Shift and Command signs.
    const Case cases[] = {
        { 0, false, "Mute", "Mute My Audio (\u21E7\u2318A)", true },
        { 0, true, "Unmute", "Unmute My Audio (\u21E7\u2318A)", true },
        { 1, false, "Mute", "Mute My Phone (\u21E7\u2318A)", false },
        { 2, false, "Join Audio", "", false },
    };
    // One toolbar runs through the rows in order, so whatever a row leaves behind meets the next
    // one: the last row has to clear the phone tip set by the third.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        me().info().audioStatus.audioType = c.type;
        me().info().audioStatus.isMuted = c.muted;
        toolbar->updateAudioButton();
        auto audio = buttonOf(*toolbar, kAudio);
        EXPECT_EQ(audio->title(), c.title);
        EXPECT_EQ(audio->toolTip(), c.tip) << "joining nothing removes the tooltip";
        // A badge that was never made and one that is hidden both count as no badge.
        EXPECT_EQ(audio->badgeView() != nullptr && !audio->badgeView()->isHidden(), c.badge);
        EXPECT_GE(audio->frame().size.width, 64);
    }
}

TEST_F(VPConfToolbarViewStatesTest, NoParticipantsNoBadge)
{
    // No participant has been added yet and the meeting is a webinar, so the count badge must stay
    // away.
    confApp().confContext().flags().webinar = true;
    auto toolbar = makeToolbar();
    toolbar->updateParticipantButton();
    auto participants = buttonOf(*toolbar, kParticipants);
    EXPECT_TRUE(participants->badgeView() == nullptr || participants->badgeView()->isHidden());
    confApp().confContext().flags().webinar = false;
    participant(2);
    participant(3);
    toolbar->updateParticipantButton();
    ASSERT_NE(participants->badgeView(), nullptr);
    EXPECT_FALSE(participants->badgeView()->isHidden());
    EXPECT_EQ(participants->badgeView()->text().string(), "3") << "the local user and the two others";
    // The badge already exists here; its text must follow the new count from 3 to 4.
    participant(4);
    toolbar->updateParticipantButton();
    EXPECT_EQ(participants->badgeView()->text().string(), "4");
}

TEST_F(VPConfToolbarViewStatesTest, TheLeaveButtonSaysWhatLeavingDoes)
{
    auto toolbar = makeToolbar();
    struct Case {
        const char* what;
        bool host;
        bool breakoutRoom;
        const char* title;
    };
    // The last row is both host and in a breakout room, which shows that the room decides before
    // the host role does.
    const Case cases[] = {
        { "attendee", false, false, "Leave Meeting" },
        { "host", true, false, "End Meeting" },
        { "host in a breakout room", true, true, "Leave Breakout Room" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        confApp().confStatus().answers().set(&IQorConfStatus::IsMyselfHost, c.host);
        breakout().setInside(c.breakoutRoom);
        toolbar->updateLeaveButton();
        auto leave = buttonOf(*toolbar, kLeave);
        EXPECT_EQ(leave->title(), c.title);
        EXPECT_EQ(leave->toolTip(), std::string(c.title) + " (\u2318W)");
        // A title needing 60 points gives 60 + 15 = 75 and so 84; one needing 100 gives 115.
        EXPECT_EQ(leave->frame().size.width, std::max(84.0, leave->fittingSize().width + 15))
            << "the larger of 84 and the title's natural width and 15";
        EXPECT_TRUE(wants(*toolbar, kLeave));
    }
}

TEST_F(VPConfToolbarViewStatesTest, UpdatingAllStartsFromAnEmptySet)
{
    auto toolbar = makeToolbar();
    // Every bit is set, so a bit that the update fails to clear would show up as a wanted button.
    toolbar->setButtonState(~uint64_t { 0 });
    toolbar->updateAllButtons();
    // Nothing in this meeting asks for Q&A, so its bit could survive only if the old set were
    // carried over.
    EXPECT_FALSE(wants(*toolbar, kQA));
    EXPECT_TRUE(toolbar->viewWithTag(kQA)->isHidden());
    EXPECT_TRUE(wants(*toolbar, kLeave));
    EXPECT_TRUE(wants(*toolbar, kChat));
    EXPECT_FALSE(toolbar->viewWithTag(kLeave)->isHidden()) << "laid out again at the end";
}

} // namespace
} // namespace confui::test
