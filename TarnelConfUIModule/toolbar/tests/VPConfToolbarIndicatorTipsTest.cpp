// Indicator tips: registered under their tags, removed on time, re-anchored,
// clicked, and the tips built here (a phone call holds the audio, the
// temporarily-unmuted panel).
#include "ToolbarTipsTestSupport.h"

#include <cmath>

#include "business/IQorConfContext.h"
#include "business/IQorShareEventSink.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sim/SimConfContext.h"
#include "sim/SimShare.h"
#include "toolbar/view/VPConfToolbarTags.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"

namespace confui::test {
namespace {

using IndicatorTips = VPConfToolbarTipsMgr;

class ToolbarIndicatorTipsTest : public ToolbarTipsTest {
protected:
    // Uses the lookup by tag, which skips tag 0, so a tip with that tag reads as unregistered here
    // even while indicatorTipArray() holds it.
    bool registered(long tag) const { return tips().getIndicatorTipWithTag(tag) != nullptr; }
    void callHoldsAudio(bool holds)
    {
        // Changes the answer the context gives from now on and tells the tips manager nothing; a
        // test has to call a show method again before the tips reflect it.
        confApp().confContext().answers().set(&IQorConfContext::IsDisableAudioForInSipCall, holds);
    }
};

TEST_F(ToolbarIndicatorTipsTest, ATipGoesAfterItsDelayUnlessShownAgain)
{
    auto liveStream = indicatorWindow(IndicatorTips::kLiveStreamTipTag);
    auto waitingRoom = indicatorWindow(IndicatorTips::kWaitingRoomTipTag);
    tips().showIndicatorTip(liveStream, window, 30);
    tips().showIndicatorTip(waitingRoom, window, 20);
    EXPECT_TRUE(liveStream->isVisible());
    EXPECT_EQ(liveStream->parentWindow(), window);
    advance(10);
    // A delay of 0 means no timed removal, and it also drops the removal pending from the first
    // show, which was due at 20 s.
    tips().showIndicatorTip(waitingRoom, window, 0);
    // The clock is now at 10 + 19.9 = 29.9 s, just short of the live-stream tip's 30 s and well
    // past the waiting-room tip's old 20 s.
    advance(19.9);
    EXPECT_TRUE(registered(IndicatorTips::kLiveStreamTipTag));
    advance(0.1);
    EXPECT_FALSE(registered(IndicatorTips::kLiveStreamTipTag));
    EXPECT_FALSE(liveStream->isVisible());
    EXPECT_EQ(liveStream->parentWindow(), nullptr);
    EXPECT_TRUE(registered(IndicatorTips::kWaitingRoomTipTag)) << "showing it again cancelled its removal";
    EXPECT_EQ(tips().indicatorTipArray().size(), 1u);
}

TEST_F(ToolbarIndicatorTipsTest, LookupsByTagSkipTagZeroAndClicksActByTag)
{
    tips().showIndicatorTip(indicatorWindow(0), window, 0);
    EXPECT_EQ(tips().getIndicatorTipWithTag(0), nullptr);
    tips().showIndicatorTip(indicatorWindow(IndicatorTips::kWaitingRoomTipTag), window, 0);
    tips().onIndicatorTipAction(IndicatorTips::kWaitingRoomTipTag);
    EXPECT_TRUE(registered(IndicatorTips::kWaitingRoomTipTag)) << "the waiting-room tip has no click action";
    tips().removeIndicatorTipWithTag(IndicatorTips::kJoinAudioTipTag);
    // Hands over a second window that carries the same tag as the registered one. The registered
    // tip must survive, so removal by window goes by identity and not by tag.
    tips().removeIndicatorTipWithWindow(indicatorWindow(IndicatorTips::kWaitingRoomTipTag));
    // The two left are the tag 0 window, which lookups miss but the array holds, and the
    // waiting-room tip.
    EXPECT_EQ(tips().indicatorTipArray().size(), 2u) << "removing what is not registered does nothing";
}

TEST_F(ToolbarIndicatorTipsTest, HideAllTipsRemovesTheLiveStreamWaitingRoomAndToolbarCallTipsOnly)
{
    // Registers the tags in ascending order; the comparison of the remaining tags relies on the
    // array keeping that order.
    for (long tag = 1; tag <= 7; ++tag)
        tips().showIndicatorTip(indicatorWindow(tag), window, 0);
    EXPECT_TRUE(tips().isTipWindowExist());
    tips().hideAllTips();
    std::vector<long> left;
    for (const auto& window : tips().indicatorTipArray())
        left.push_back(window->tag());
    EXPECT_EQ(left, (std::vector<long> { 3, 4, 6, 7 }));
    // Of the four tips left, tag 4 is the one that still made isTipWindowExist() true. Once it
    // goes, 3, 6 and 7 stay registered but do not count.
    tips().removeIndicatorTipWithTag(IndicatorTips::kSelectDeviceTipTag);
    EXPECT_FALSE(tips().isTipWindowExist()) << "tags 3, 6 and 7 keep nobody's toolbar up";
}

TEST_F(ToolbarIndicatorTipsTest, TheTemporarilyUnmutedPanelSitsOnTheBottomEdgeOfTheScreenTheUserLooksAt)
{
    constexpr uint32_t kSecondDisplay = 7002;
    ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), 25, 25, 1, 7001 },
                             ui::ScreenDescription { ui::Rect(1440, 0, 1280, 800), 0, 0, 1, kSecondDisplay } });
    struct Case {
        const char* what;
        bool sending;
        bool ownWindows;
        ui::Point point;
    };
    // The expected x is the middle of the chosen screen: 0 + 1440 / 2 = 720 on the first, 1440 +
    // 1280 / 2 = 2080 on the second. The order of the rows matters because they share one state:
    // the first needs sending not to have begun, and the third reuses the sending started by the
    // second.
    const Case cases[] = {
        { "in the meeting", false, false, { 720, 25 } },
        { "sending the second screen without the meeting's windows", true, false, { 2080, 0 } },
        { "sending the second screen with the meeting's windows", true, true, { 720, 25 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.sending && !helper().isSendingSharing()) {
            // The user shares the second screen and the conference starts sending it.
            managers::sharingSendingController()->startShareWithWindowID(0, kSecondDisplay, 2, false);
            // The status is set before the event goes out, so whatever reads it while handling the
            // event already sees 2.
            confApp().share().setShareStatus(2);
            confApp().share().eventSink()->OnStartSendShare();
        }
        // The user's setting that the share shows the meeting's own windows.
        confApp().confContext().answers().set(&IQorConfContext::IsShareVelaWindowsAllowed, true);
        helper().setSettingBoolValueForKey("VelaEnableShareVelaWindows", c.ownWindows);
        // The changed setting has to reach the share manager before the panel is shown, because
        // the position is checked right after showing.
        managers::shareMgr()->updateMeetingStateWhenChangeShareModel();
        tips().showTempUnmuteTip();
        auto panel = tips().getIndicatorTipWithTag(IndicatorTips::kTempUnmuteTipTag);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->point(), c.point);
        EXPECT_EQ(panel->side(), 3);
        EXPECT_EQ(panel->distance(), 20);
        EXPECT_EQ(panel->parentWindow(), nullptr);
        EXPECT_TRUE(panel->isVisible());
        // Takes the panel away so that the next row checks one placed anew and not this row's.
        tips().hideTempUnmuteTip();
    }
}

TEST_F(ToolbarIndicatorTipsTest, TheTemporarilyUnmutedPanelShowsTheMicrophoneLevelAboveItsText)
{
    confApp().audio().setMicLevel(3);
    tips().showTempUnmuteTip();
    auto panel = tips().getIndicatorTipWithTag(IndicatorTips::kTempUnmuteTipTag)->view();
    ASSERT_EQ(panel->frame().size, ui::Size(150, 150));
    ui::GraphicsContext context;
    {
        // The context is current just inside these braces, so the drawing has to happen here for
        // its operations to be recorded.
        ui::GraphicsContext::CurrentScope scope(&context);
        panel->drawRect(panel->bounds());
    }
    ASSERT_EQ(context.operations().size(), 2u);
    const auto& image = context.operations()[0];
    ASSERT_EQ(image.kind, ui::DrawOperation::Kind::DrawImage);
    EXPECT_EQ(image.image->name(), "temp_talk_3");
    const ui::Size size = image.image->size();
    // The panel is 150 wide, so 75 centres the picture, and its upper edge lands at 125 with the
    // origin rounded up to whole units. A 40 by 60 picture, for example, would start at (55, 65).
    EXPECT_EQ(image.rect, ui::Rect(std::ceil(75 - size.width / 2), std::ceil(125 - size.height), size.width, size.height));
    const auto& text = context.operations()[1];
    ASSERT_EQ(text.kind, ui::DrawOperation::Kind::DrawText);
    EXPECT_EQ(text.text, "You are temporarily unmuted");
    // y grows upwards, so the text's top edge may at most touch the picture's lower edge.
    EXPECT_LE(text.rect.origin.y + text.rect.size.height, image.rect.origin.y) << "the text sits under the picture";
    EXPECT_NEAR(text.rect.origin.x + text.rect.size.width / 2, 75, 1);
}

TEST_F(ToolbarIndicatorTipsTest, ASecondPhoneCallReportReanchorsTheToolbarTip)
{
    callHoldsAudio(true);
    showButton(toolbar_tag::kAudio, ui::Rect(20, 0, 40, 40));
    const ui::Rect first = toolbar->audioButtonFrame();
    tips().showCannotJoinAudioTipInToolBar();
    auto tip = tips().getIndicatorTipWithTag(IndicatorTips::kCallHoldsAudioToolbarTipTag);
    ASSERT_NE(tip, nullptr);
    // Half the button's width of 40 gives the 20, and its full height gives the 40, which is its
    // top edge because y grows upwards.
    EXPECT_EQ(tip->point(), ui::Point(first.origin.x + 20, first.origin.y + 40)) << "above the middle of Mute";
    EXPECT_EQ(tip->side(), 9);
    EXPECT_EQ(tip->parentWindow(), window);

    showButton(toolbar_tag::kAudio, ui::Rect(120, 0, 40, 40));
    tips().showCannotJoinAudioTipInToolBar();
    EXPECT_EQ(tips().indicatorTipArray().size(), 1u);
    EXPECT_EQ(tips().getIndicatorTipWithTag(IndicatorTips::kCallHoldsAudioToolbarTipTag), tip);
    // The frame in first is still the old one, so 120 is the 100 the button moved plus 20 for half
    // its width.
    EXPECT_EQ(tip->point(), ui::Point(first.origin.x + 120, first.origin.y + 40)) << "moved with the button";

    tips().onIndicatorTipAction(IndicatorTips::kCallHoldsAudioToolbarTipTag);
    EXPECT_FALSE(registered(IndicatorTips::kCallHoldsAudioToolbarTipTag)) << "a click closes it";
    // Puts the tip back while the call still holds the audio, so that the next show has something
    // to remove: the same method takes the tip away once the call is over.
    tips().showCannotJoinAudioTipInToolBar();
    callHoldsAudio(false);
    tips().showCannotJoinAudioTipInToolBar();
    EXPECT_FALSE(registered(IndicatorTips::kCallHoldsAudioToolbarTipTag)) << "the call ended";
}

TEST_F(ToolbarIndicatorTipsTest, TheFloatingToolbarCallTipHangsBelowItsButtonWithoutAFloatingToolbar)
{
    callHoldsAudio(true);
    // No toolbar button is laid out beforehand, yet the tip must still be registered, on side 11
    // where the toolbar's version uses 9.
    tips().showCannotJoinAudioTipInFitBar();
    auto tip = tips().getIndicatorTipWithTag(IndicatorTips::kCallHoldsAudioFitBarTipTag);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->side(), 11);
    EXPECT_EQ(tip->arrowMargin(), 50);
    EXPECT_TRUE(tips().isVisibleOfCannotJoinAudioTipInFitBar());
    advance(30);
    EXPECT_FALSE(tips().isVisibleOfCannotJoinAudioTipInFitBar());
}

} // namespace
} // namespace confui::test
