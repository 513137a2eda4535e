// The meeting toolbar's button set and its layout: which wanted buttons fit
// and where they go.
#include "ToolbarActionStandIns.h"

#include <initializer_list>
#include <string>

#include "business/IQorConfContext.h"
#include "toolbar/view/VPConfToolbarTags.h"
#include "toolbar/VPConfToolbarView.h"

namespace confui::test {
namespace {

using namespace toolbar_tag;

// A toolbar view of its own in a ready meeting (the module's own managers
// behind it).
class VPConfToolbarViewTest : public ToolbarActionTest {
protected:
    // A toolbar whose buttons have the widths they are made with (their
    // state updates would fit them to their titles).
    std::shared_ptr<VPConfToolbarView> makeToolbar()
    {
        auto toolbar = VPConfToolbarView::create(nullptr, ui::Rect(0, 0, 880, 40));
        // Whole-number widths let the expected positions be worked out by hand. A shown button
        // takes its width plus 1, so 35 counts as 36 and 112 as 113. The audio-settings button has
        // no entry and keeps the hidden state it was made with.
        const std::pair<long, double> widths[] = { { kAudio, 35 }, { kAudioArrow, 20 }, { kVideo, 35 }, { kVideoArrow, 20 },
                                                   { kInvite, 70 }, { kParticipants, 112 }, { kShare, 115 }, { kShareArrow, 20 },
                                                   { kChat, 70 }, { kQA, 78 }, { kPolling, 100 }, { kRecord, 80 }, { kBreakoutRooms, 80 },
                                                   { kRaiseHand, 80 }, { kClosedCaption, 80 }, { kSupport, 60 }, { kMore, 78 }, { kLeave, 65 } };
        for (const auto& [tag, width] : widths)
            if (auto button = toolbar->viewWithTag(tag)) {
                button->setFrameSize(ui::Size { width, 40 });
                button->setHidden(false);
            }
        return toolbar;
    }

    static uint64_t wanted(std::initializer_list<long> tags)
    {
        uint64_t state = 0;
        for (long tag : tags)
            state |= bitOf(tag);
        return state;
    }
    // Leave belongs to this set but not to the left edge: it is laid out at the right end.
    static uint64_t leftGroup() { return wanted({ kAudio, kAudioArrow, kVideo, kVideoArrow, kLeave }); }
    // Lays the toolbar out at `width` with the wanted buttons; the others are
    // hidden, as their own state updates leave them.
    static void layOut(VPConfToolbarView& toolbar, double width, uint64_t state)
    {
        // Hiding comes first because the layout goes by visibility as well as by the wanted bits.
        // This loop never shows a button, so one that reappears has been shown by the toolbar's
        // own passes below.
        for (const auto& button : toolbar.subviews())
            if (!(state & bitOf(button->tag())))
                button->setHidden(true);
        toolbar.setButtonState(state);
        toolbar.setFrame(ui::Rect(0, 0, width, 40));
        toolbar.updateButtonState();
        toolbar.relayoutUIForNormal();
    }
    static bool shows(VPConfToolbarView& toolbar, long tag)
    {
        auto button = toolbar.viewWithTag(tag);
        return button && !button->isHidden();
    }
    static double xOf(VPConfToolbarView& toolbar, long tag) { return toolbar.viewWithTag(tag)->frame().origin.x; }
    static void setWidth(VPConfToolbarView& toolbar, long tag, double width)
    {
        auto button = toolbar.viewWithTag(tag);
        button->setFrameSize(ui::Size { width, button->frame().size.height });
    }
};

TEST_F(VPConfToolbarViewTest, EveryButtonHasItsTagAndBit)
{
    EXPECT_EQ(bitOf(kAudioSettings), 0x2u);
    EXPECT_EQ(bitOf(kSupport), 0x80000000u);
    auto toolbar = makeToolbar();
    for (long tag : { kAudioSettings, kAudio, kAudioArrow, kVideo, kVideoArrow, kInvite, kShare, kShareArrow, kChat, kQA,
                      kPolling, kLeave, kRecord, kParticipants, kMore, kBreakoutRooms, kRaiseHand, kClosedCaption, kSupport })
        EXPECT_NE(toolbar->viewWithTag(tag), nullptr) << tag;
    EXPECT_TRUE(toolbar->viewWithTag(kAudioSettings)->isHidden()) << "made hidden";
    // Masks out the five allowed bits and demands that nothing is left; any of the five may be set
    // or clear.
    EXPECT_EQ(toolbar->buttonState() & ~wanted({ kShare, kInvite, kQA, kChat, kBreakoutRooms }), 0u)
        << "a fresh toolbar wants at most share, invite, Q&A, chat and breakout rooms";
    EXPECT_FALSE(toolbar->canShowBlur());
    EXPECT_EQ(toolbar->viewWithTag(kInvite)->toolTip(), "Invite (\u2318I)");
}

TEST_F(VPConfToolbarViewTest, ChatAndRecordOffAtCreationHaveNoButtonForGood)
{
    // Set before the toolbar is made, since creation is when it is decided whether these two
    // buttons exist.
    confApp().confContext().answers().set(&IQorConfContext::IsChatOff, true);
    confApp().confContext().answers().set(&IQorConfContext::IsRecordDisabled, true);
    auto toolbar = makeToolbar();
    // Chat is allowed again, yet the button stays absent. Wanting it afterwards gives a width of
    // 0, so the layout reserves nothing for it.
    confApp().confContext().answers().set(&IQorConfContext::IsChatOff, false);
    EXPECT_EQ(toolbar->viewWithTag(kChat), nullptr);
    EXPECT_EQ(toolbar->viewWithTag(kRecord), nullptr);
    toolbar->setButtonState(wanted({ kChat, kRecord }));
    EXPECT_EQ(toolbar->getViewWidthByTag(kChat), 0);
    EXPECT_EQ(toolbar->getViewWidthByTag(kRecord), 0);
}

TEST_F(VPConfToolbarViewTest, AWideToolbarCentresItsButtonsBetweenTheGroups)
{
    auto toolbar = makeToolbar();
    layOut(*toolbar, 880, leftGroup() | wanted({ kInvite, kParticipants, kShare, kShareArrow, kChat }));
    EXPECT_FALSE(shows(*toolbar, kMore));
    EXPECT_EQ(xOf(*toolbar, kAudio), 0);
    EXPECT_EQ(xOf(*toolbar, kAudioArrow), 36);
    // Leave ends flush with the right edge: 880 - 65 = 815.
    EXPECT_EQ(xOf(*toolbar, kLeave), 815);
    // Left group ends at 114, centre widths 71 + 113 + 116 + 21 + 71 = 392:
    // ceil((815 + 114 - 392) / 2) = 269.
    const double expected[][2] = { { kInvite, 269 }, { kParticipants, 340 }, { kShare, 453 }, { kShareArrow, 569 }, { kChat, 590 } };
    // From 269 on, a button starts where the one before it ends plus 1: 269 + 71 = 340, 340 + 113
    // = 453, 453 + 116 = 569, 569 + 21 = 590.
    for (const auto& place : expected)
        EXPECT_EQ(xOf(*toolbar, static_cast<long>(place[0])), place[1]) << place[0];
}

TEST_F(VPConfToolbarViewTest, OverflowHidesFromTheLowestPriorityBehindMore)
{
    struct Case {
        const char* what;
        double supportWidth;
        double chatWidth;
        double shortBy;
        std::initializer_list<long> shown;
        std::initializer_list<long> hidden;
    };
    // The second row leaves 100 points too few. Chat at 300 does not fit, and support, lower in
    // priority, stays hidden although it needs just 20. The first failure ends the filling, so a
    // low-priority button does not take the place of a higher one.
    const Case cases[] = {
        { "one point short: More shows and support goes", 100, 70, 1, { kMore, kShare, kShareArrow, kParticipants, kChat }, { kSupport } },
        { "a narrow button after one that failed stays hidden", 20, 300, 100,
          { kMore, kShare, kShareArrow, kParticipants }, { kChat, kSupport } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for a row, because widths and hidden flags stay with the buttons.
        auto toolbar = makeToolbar();
        setWidth(*toolbar, kSupport, c.supportWidth);
        setWidth(*toolbar, kChat, c.chatWidth);
        const uint64_t state = leftGroup() | wanted({ kShare, kShareArrow, kParticipants, kChat, kSupport });
        // The state goes in before the needed width is asked for, so that the width is that of
        // this row's buttons; layOut then sets the same state again.
        toolbar->setButtonState(state);
        layOut(*toolbar, toolbar->getTotalWidthNeededForToolbar() - c.shortBy, state);
        for (long tag : c.shown)
            EXPECT_TRUE(shows(*toolbar, tag)) << tag;
        for (long tag : c.hidden)
            EXPECT_FALSE(shows(*toolbar, tag)) << tag;
    }
}

TEST_F(VPConfToolbarViewTest, WebinarHidesInviteAndRecordWithoutCuttingOffTheRest)
{
    confApp().confContext().flags().webinar = true;
    auto toolbar = makeToolbar();
    // The buttons need 114 + 346 + 66 = 526 points, far below 1200, so a hidden one is hidden by
    // the kind of meeting and not by lack of room.
    layOut(*toolbar, 1200, leftGroup() | wanted({ kInvite, kParticipants, kRecord, kClosedCaption }));
    EXPECT_FALSE(shows(*toolbar, kInvite));
    EXPECT_FALSE(shows(*toolbar, kRecord));
    EXPECT_TRUE(shows(*toolbar, kParticipants));
    EXPECT_TRUE(shows(*toolbar, kClosedCaption));
    // The webinar is replaced by a breakout room on the same toolbar: invite stays hidden for the
    // new reason, while record has to come back.
    breakout().setInside(true);
    confApp().confContext().flags().webinar = false;
    layOut(*toolbar, 1200, leftGroup() | wanted({ kInvite, kRecord }));
    EXPECT_FALSE(shows(*toolbar, kInvite)) << "nor in a breakout room";
    EXPECT_TRUE(shows(*toolbar, kRecord));
}

TEST_F(VPConfToolbarViewTest, AViewOnlyAttendeesChatAndHandFollowParticipants)
{
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
    auto toolbar = makeToolbar();
    layOut(*toolbar, 1200, leftGroup() | wanted({ kParticipants, kChat, kRaiseHand, kQA }));
    // Positions are taken relative to participants, so where the centred group begins does not
    // matter.
    const double participants = xOf(*toolbar, kParticipants);
    EXPECT_EQ(xOf(*toolbar, kChat), participants + 113);
    EXPECT_EQ(xOf(*toolbar, kRaiseHand), participants + 113 + 71);
    EXPECT_EQ(xOf(*toolbar, kQA), participants + 113 + 71 + 81);

    // With raise hand at 500 the row needs 944 points and has 700; without it, 443. Q&A is placed
    // after it and still shows, unlike the overflow case above, where one failure hides what
    // follows.
    setWidth(*toolbar, kRaiseHand, 500);
    layOut(*toolbar, 700, leftGroup() | wanted({ kParticipants, kChat, kRaiseHand, kQA }));
    EXPECT_FALSE(shows(*toolbar, kRaiseHand));
    EXPECT_TRUE(shows(*toolbar, kQA)) << "raise hand gives way alone";
}

TEST_F(VPConfToolbarViewTest, BelowTheMinimumTheToolbarKeepsRoomForLeftGroupMoreAndLeave)
{
    auto toolbar = makeToolbar();
    // The left group is still counted with an empty set, because makeToolbar has left those
    // buttons visible.
    toolbar->setButtonState(0);
    toolbar->relayoutUI();
    toolbar->relayoutUI();
    EXPECT_EQ(toolbar->frame().size.width, 197) << "nothing wanted, More hidden: 5 + left group 114 + 12 + Leave 66";
    toolbar->setButtonState(leftGroup() | wanted({ kParticipants, kShare, kChat }));
    toolbar->relayoutUI();
    EXPECT_TRUE(shows(*toolbar, kMore));
    // The width is read after a second pass, when More is visible and its 79 points count: 197 +
    // 79 = 276.
    toolbar->relayoutUI();
    // 5 + (36 + 21 + 36 + 21) + 12 + More 79 + Leave 66; the audio-settings button is hidden.
    EXPECT_EQ(toolbar->frame().size.width, 276);
    EXPECT_FALSE(shows(*toolbar, kParticipants)) << "no room for the centre";
}

TEST_F(VPConfToolbarViewTest, CleanUpHidesAndForgetsTheWantedSet)
{
    auto toolbar = makeToolbar();
    // Starts from a set that is not empty, so that the 0 below proves the clearing.
    toolbar->setButtonState(leftGroup());
    toolbar->cleanUp();
    EXPECT_TRUE(toolbar->isHidden());
    EXPECT_EQ(toolbar->buttonState(), 0u);
}

} // namespace
} // namespace confui::test
