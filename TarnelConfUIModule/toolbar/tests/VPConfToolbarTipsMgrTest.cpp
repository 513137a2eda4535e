// The toolbar's button tips: when they close by themselves, the raised-hands
// text, following their buttons, what a click opens, and a clean-up that
// leaves nothing behind.
#include "ToolbarTipsTestSupport.h"

#include "base/RunLoop.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorConfMgrAPI.h"
#include "dialogs/VMCMRTipWindowController.h"
#include "dialogs/VPConfFullScreenTipWindowController.h"
#include "toolbar/view/VPConfToolbarTags.h"

namespace confui::test {
namespace {

using namespace toolbar_tag;

// A fixed place for tests that do not check where a tip points; the test about following buttons
// takes its frames from the toolbar.
const ui::Rect kTipButtonRect { 300, 100, 40, 40 };

using ShowButtonTip = void (VPConfToolbarTipsMgr::*)(const ui::Rect&, const ui::WindowRef&, bool);

class ToolbarButtonTipsTest : public ToolbarTipsTest {
protected:
    void showChatMessage()
    {
        // showChatTip takes no text, so the message has to be stored before the preview is shown.
        tips().setChatMessage("Hello", "Ann", "", 2, 0);
        tips().showChatTip(kTipButtonRect, window, true);
    }
    bool chatPreviewShows() const
    {
        // The preview is recognised by the size of its view, 261 by 62, and not by a text key as
        // other tips are. Changing that size in the product makes this helper miss it.
        for (const auto& tip : shownTips())
            if (tip->view() && tip->view()->frame().size == ui::Size(261, 62))
                return true;
        return false;
    }
};

TEST_F(ToolbarButtonTipsTest, TimedTipsCloseOnTimeWhateverLaterShowsAsk)
{
    struct Case {
        const char* key;
        ShowButtonTip show;
        double showAgainAt;
        double closesAt;
    };
    // A showAgainAt of 0 means the tip is shown once. The first row is shown again at 10 s and
    // must still close at 15 s, counted from the first show, not at 25 s.
    const Case cases[] = {
        { "The invitation URL has been copied to the clipboard", &VPConfToolbarTipsMgr::showCopyInvitationURLTip, 10, 15 },
        { "CONF_BIN_SETTING_TIP", &VPConfToolbarTipsMgr::showSettingTip, 0, 30 },
        { "Click to Share Screen", &VPConfToolbarTipsMgr::showShareScreenTip, 0, 10 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        (tips().*c.show)(kTipButtonRect, window, true);
        if (c.showAgainAt > 0) {
            advance(c.showAgainAt);
            (tips().*c.show)(kTipButtonRect, window, true);
        }
        // Stops 0.1 s before the deadline. For the first row that is 10 + (15 - 10 - 0.1) = 14.9
        // s, and for the second 30 - 0 - 0.1 = 29.9 s.
        advance(c.closesAt - c.showAgainAt - 0.1);
        EXPECT_NE(shownTip(c.key), nullptr);
        advance(0.1);
        EXPECT_EQ(shownTip(c.key), nullptr);
        // The second request finds nothing left to close.
        advance(c.closesAt);
        // For the first row the clock stands at 15 + 15 = 30 s, beyond the 25 s at which a close
        // counted from the second show would come.
        EXPECT_TRUE(shownTips().empty());
    }
}

TEST_F(ToolbarButtonTipsTest, TheChatPreviewClosesOnTheEleventhTickAfterTheLastMessage)
{
    showChatMessage();
    // Messages arrive at 0, 5, 10 and 15 s. Without a restart of the count by each show, the
    // preview would close at 11 s, before the check made at 15 s.
    for (int message = 0; message < 3; ++message) {
        advance(5);
        ASSERT_TRUE(chatPreviewShows()) << "messages every 5 s keep it open";
        showChatMessage();
    }
    // The last message came at 15 s, so this is 25.9 s; the next 0.1 s reaches 26 s, the eleventh
    // second after it.
    advance(10.9);
    EXPECT_TRUE(chatPreviewShows());
    advance(0.1);
    EXPECT_FALSE(chatPreviewShows());
}

TEST_F(ToolbarButtonTipsTest, TheCloudRecordingNoticeStaysWithItsIndicatorAndOtherwiseGoesFiveSecondsAfterItsFirstShow)
{
    // With true as the last argument the notice has no time limit: it is still up after 60 s and
    // needs hideCMRTip() to go.
    tips().showCMRTip("Connecting to cloud server...", {}, nullptr, true);
    advance(60);
    auto notice = tips().cmrTipWindowController();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->window()->isVisible());
    tips().hideCMRTip();
    EXPECT_FALSE(notice->window()->isVisible());

    // With false the notice closes by itself. The repeat at 3 s must not extend it: 3 + 1.9 = 4.9
    // s still shows it and 5 s does not, whereas a restarted count would last until 8 s.
    tips().showCMRTip("Failed to connect cloud server.", {}, nullptr, false);
    advance(3);
    tips().showCMRTip("Failed to connect cloud server.", {}, nullptr, false);
    EXPECT_EQ(tips().cmrTipWindowController(), notice) << "made once";
    advance(1.9);
    EXPECT_TRUE(notice->window()->isVisible());
    advance(0.1);
    EXPECT_FALSE(notice->window()->isVisible());
}

void withHandRaised(sim::SimUser::Info& info) { info.handRaised = true; }

TEST_F(ToolbarButtonTipsTest, TheRaisedHandsTextNamesTheOnlyHandOrCountsThem)
{
    struct Case {
        std::vector<const char*> names;
        std::string text;
    };
    // One raised hand is named when the screen name is known. An empty name falls back to the
    // counting text, which keeps its plural wording even for 1.
    const Case cases[] = {
        { { "Ann" }, "Ann has raised a hand" },
        { { "" }, "1 participants have raised hands" },
        { { "Ann", "Bob", "Cy" }, "3 participants have raised hands" },
    };
    uint32_t nextId = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<uint32_t> ids;
        for (const char* name : c.names) {
            participant(nextId, { withHandRaised }).info().screenName = name;
            ids.push_back(nextId++);
        }
        // The text passed in must not appear: the tip's words come from the participants whose
        // hands are up at this moment.
        tips().showRaiseHandTip(kTipButtonRect, window, true, "ignored");
        ASSERT_EQ(shownTips().size(), 1u);
        EXPECT_EQ(textOf(shownTips().front()), c.text);
        tips().hideRaiseHandTip();
        // Users stay in the conference until removed, and a hand left up would be counted in the
        // next row. The 1 from the first two rows would turn the expected 3 into 5.
        for (uint32_t id : ids)
            confApp().removeUser(id);
    }
}

TEST_F(ToolbarButtonTipsTest, ARaisedHandsTipShownAgainKeepsItsSizeAndChangesOnlyItsText)
{
    participant(10, { withHandRaised }).info().screenName = "Ann";
    tips().showRaiseHandTip(kTipButtonRect, window, true, std::nullopt);
    const auto tip = shownTips().front();
    const ui::Rect frame = tip->frame();
    participant(11, { withHandRaised });
    tips().showRaiseHandTip(kTipButtonRect, window, true, std::nullopt);
    ASSERT_EQ(shownTips().size(), 1u);
    EXPECT_EQ(shownTips().front(), tip);
    EXPECT_EQ(textOf(tip), "2 participants have raised hands");
    // The text grew from "Ann has raised a hand" to the longer counting text, yet the frame must
    // stay as it was first laid out.
    EXPECT_EQ(tip->frame(), frame);
}

// Leaves the user untouched, which makes a plain attendee because the loop clears both role flags
// before calling it.
void asPlainAttendee(sim::SimUser::Info&) { }

TEST_F(ToolbarButtonTipsTest, LosingTheHostRoleHidesTheRaisedHandsWaitingRoomAndCaptionTips)
{
    struct Case {
        const char* what;
        void (*role)(sim::SimUser::Info&);
        bool hostTipsKept;
    };
    const Case cases[] = {
        { "host", asHost, true },
        { "co-host", asCoHost, true },
        { "attendee", asPlainAttendee, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows change the same user, so both flags are cleared first; otherwise the co-host
        // row would still be host as well.
        me().info().host = false;
        me().info().coHost = false;
        c.role(me().info());
        tips().showRaiseHandTip(kTipButtonRect, window, true, std::nullopt);
        tips().showCCTip(kTipButtonRect, window, true, std::string("Caption"));
        tips().showIndicatorTip(indicatorWindow(VPConfToolbarTipsMgr::kWaitingRoomTipTag), window, 0);
        // Called for every row, also when the role is still held: the method must look at the
        // current role itself and keep the tips of a host or co-host.
        tips().loseHostOrCoHost();
        EXPECT_EQ(tips().isRaiseHandTipShowing(), c.hostTipsKept);
        EXPECT_EQ(tips().getIndicatorTipWithTag(VPConfToolbarTipsMgr::kWaitingRoomTipTag) != nullptr, c.hostTipsKept);
        // Captions are offered to nobody here: their tip goes whatever the role.
        EXPECT_EQ(shownTips().size(), c.hostTipsKept ? 2u : 0u);
        // Removes the tips that the host and co-host rows keep, so the attendee row can expect a
        // count of 0.
        tips().hideAllTips();
    }
    // One entry per row, so the text is spoken even in the attendee row, although the tip itself
    // is gone afterwards.
    EXPECT_EQ(VMSpeecher::spokenStrings(), std::vector<std::string>(3, "Caption")) << "each caption tip is read aloud";
}

TEST_F(ToolbarButtonTipsTest, BreakoutTipsReplaceEachOtherAndAnEmptyTextShowsNothing)
{
    tips().showBOTip(kTipButtonRect, window, true, std::string("Join a room"));
    tips().showBOUnsignUserTip(kTipButtonRect, window, true, std::string("2 unassigned"));
    ASSERT_EQ(shownTips().size(), 1u);
    EXPECT_EQ(textOf(shownTips().front()), "2 unassigned");
    // Order matters inside the method: were the empty text checked first, the "2 unassigned" tip
    // would stay on screen.
    tips().showBOTip(kTipButtonRect, window, true, std::string());
    EXPECT_TRUE(shownTips().empty()) << "the partner goes first, then the empty text stops";
    tips().showCCTip(kTipButtonRect, window, true, std::nullopt);
    EXPECT_TRUE(shownTips().empty());
}

TEST_F(ToolbarButtonTipsTest, TipsFollowTheirButtonsAboveOrBelow)
{
    showButton(kInvite, ui::Rect(100, 0, 40, 30));
    showButton(kChat, ui::Rect(200, 0, 40, 30));
    tips().showInviteTip(toolbar->inviteButtonFrame(), window, true);
    tips().setChatMessage("Hi", "Ann", "", 2, 0);
    tips().showChatTip(toolbar->chatButtonFrame(), window, false);
    // Moving the buttons alone is not what the test relies on; updateWindowTipPosition() is called
    // afterwards to place the tips against the new frames.
    showButton(kInvite, ui::Rect(500, 5, 40, 30));
    showButton(kChat, ui::Rect(600, 5, 40, 30));
    tips().updateWindowTipPosition();
    const ui::Rect inviteButton = toolbar->inviteButtonFrame(), chatButton = toolbar->chatButtonFrame();
    auto invite = shownTip("Click to invite participants");
    ASSERT_NE(invite, nullptr);
    // Half of the width 40 gives 20 and the whole height gives 30, so the tip points at the top
    // middle. The chat tip, shown with false, uses the same 20 but adds no height.
    EXPECT_EQ(invite->point(), ui::Point(inviteButton.origin.x + 20, inviteButton.origin.y + 30)) << "above the middle of the moved button";
    EXPECT_EQ(invite->side(), 3);
    ASSERT_EQ(shownTips().size(), 2u);
    // Takes whichever of the two tips is not the invitation, so the check does not depend on the
    // order in which they are listed.
    const auto chat = shownTips()[0] == invite ? shownTips()[1] : shownTips()[0];
    EXPECT_EQ(chat->point(), ui::Point(chatButton.origin.x + 20, chatButton.origin.y)) << "the chat preview sits below its button";
}

TEST_F(ToolbarButtonTipsTest, AClickOnATipHidesItAndOpensWhatItPointsAt)
{
    // The recorder has to exist before the click, since the notification is posted while the click
    // is handled.
    base::test::NotificationRecorder recorder({ "Noti_ConfNotifyPTOpenSetting" });
    tips().showSettingTip(kTipButtonRect, window, true);
    tips().tipWindowShouldCloseWithWindow(shownTip("CONF_BIN_SETTING_TIP"));
    EXPECT_EQ(shownTip("CONF_BIN_SETTING_TIP"), nullptr);
    ASSERT_EQ(recorder.count(), 1u);
    EXPECT_EQ((*recorder.last()->userInfo())["Param_ConfNotifyPTOpenSetting"].intValue(), 2);

    tips().showInviteTip(kTipButtonRect, window, true);
    tips().tipWindowShouldCloseWithWindow(shownTip("Click to invite participants"));
    EXPECT_EQ(shownTip("Click to invite participants"), nullptr);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::ShowInviteWindow), 1u) << "the invitation opens";

    // A tip window that no button tip holds goes to its tag's action.
    auto device = indicatorWindow(VPConfToolbarTipsMgr::kSelectDeviceTipTag);
    // Registered as an indicator tip, so the click must pass the button tips by, remove the window
    // by its tag and report the device choice as done once.
    tips().showIndicatorTip(device, window, 0);
    tips().tipWindowShouldCloseWithWindow(device);
    EXPECT_EQ(tips().getIndicatorTipWithTag(VPConfToolbarTipsMgr::kSelectDeviceTipTag), nullptr);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::SetSelectAudioDeviceDone), 1u);

    // Any other window does nothing.
    tips().showAudioTip(kTipButtonRect, window, true);
    tips().tipWindowShouldCloseWithWindow(ui::Window::create(ui::Rect(0, 0, 10, 10), 0));
    tips().tipWindowShouldCloseWithWindow(nullptr);
    // The audio tip survives both the unknown window and the null one, and the counts still stand
    // at 1 from the earlier clicks.
    EXPECT_NE(shownTip("Click to join audio"), nullptr);
    EXPECT_EQ(recorder.count(), 1u);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::ShowInviteWindow), 1u);
}

TEST_F(ToolbarButtonTipsTest, WithoutAParentATipIsMadeButNotShownUntilAParentComes)
{
    // A null parent is accepted, and nothing becomes visible; the later call with a real parent is
    // enough to show the tip.
    tips().showInviteTip(kTipButtonRect, nullptr, true);
    EXPECT_TRUE(shownTips().empty());
    tips().showInviteTip(kTipButtonRect, window, true);
    EXPECT_NE(shownTip("Click to invite participants"), nullptr);
}

TEST_F(ToolbarButtonTipsTest, HideAllTipsKeepsTheJoinAudioTip)
{
    tips().showInviteTip(kTipButtonRect, window, true);
    tips().showAudioTip(kTipButtonRect, window, true);
    tips().showShareScreenTip(kTipButtonRect, window, false);
    tips().hideAllTips();
    ASSERT_EQ(shownTips().size(), 1u);
    EXPECT_EQ(shownTips().front(), shownTip("Click to join audio"));
    // Side 9 is the audio tip's own even when it is shown above its button; the invitation uses 3
    // there.
    EXPECT_EQ(shownTips().front()->side(), 9);
}

TEST_F(ToolbarButtonTipsTest, CleanupLeavesNoWindowTimerPerformOrEntry)
{
    // The calls from here on fill the different kinds of state: timed and untimed button tips, the
    // chat preview's count, a delayed removal, the cloud notice, and queued and user-closed tips.
    // A new kind of tip with state of its own belongs here too.
    tips().showCopyInvitationURLTip(kTipButtonRect, window, true);
    tips().showAudioTip(kTipButtonRect, window, true);
    showChatMessage();
    tips().showIndicatorTip(indicatorWindow(VPConfToolbarTipsMgr::kLiveStreamTipTag), window, 30);
    tips().showCMRTip("Failed to connect cloud server.", {}, nullptr, false);
    auto notice = tips().cmrTipWindowController();
    for (const char* text : { "a", "b", "c", "d", "e", "f" })
        tips().showWithTip(text, nullptr, nullptr);
    tips().showManualCloseTip("Low resources", nullptr, nullptr);
    // Copies the array and keeps the first user-closed tip, because clean-up empties both holders
    // and the windows must still be reachable to check that they were hidden.
    auto running = tips().runningTipWindowArray();
    auto manual = tips().manualCloseTipArray()->front();

    tips().cleanup();

    EXPECT_TRUE(window->childWindows().empty());
    // A perform still pending would call into the manager after its tips are gone, so none may
    // remain queued for it.
    EXPECT_EQ(base::RunLoop::main()->pendingPerformCount(managers::tipsMgr().get()), 0u);
    EXPECT_TRUE(tips().indicatorTipArray().empty());
    EXPECT_TRUE(tips().runningTipWindowArray().empty());
    EXPECT_TRUE(tips().newTipWindowArray().empty());
    // Having no array at all differs from having an empty one: it marks that user-closed tips have
    // ended.
    EXPECT_FALSE(tips().manualCloseTipArray().has_value());
    EXPECT_EQ(tips().cmrTipWindowController(), nullptr);
    EXPECT_FALSE(notice->window()->isVisible());
    EXPECT_FALSE(manual->window()->isVisible());
    for (const auto& tip : running)
        EXPECT_FALSE(tip->window()->isVisible());
    tips().showManualCloseTip("Low resources", nullptr, nullptr);
    EXPECT_FALSE(manual->window()->isVisible()) << "user-closed tips are over after clean-up";
    // Runs the clock past the 5, 15 and 30 s delays started above, so a leftover timer or a
    // waiting tip would show itself here.
    advance(60);
    EXPECT_TRUE(tips().runningTipWindowArray().empty());
}

} // namespace
} // namespace confui::test
