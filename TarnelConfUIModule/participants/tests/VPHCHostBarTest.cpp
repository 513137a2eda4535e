// The host button bar at the bottom of the participants panel: which buttons
// each role sees, how they share the bar's width, and what they do.
#include <gtest/gtest.h>

#include "VCommonUI/VMButton.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IVelaRaiseHandInWebinar.h"
#include "core/VMTimer.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "participants/VMClaimHostWindowController.h"
#include "participants/VMPListTab.h"
#include "participants/panel/VMHCPanelViews.h"
#include "participants/tests/PlistTestSupport.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

// Drives the button bar of an open participants panel through roles, audio states and places, and
// checks which buttons show, where they sit and which commands they send. The tests change the
// simulated meeting first and then call update(), which makes the panel choose, size and place its
// buttons again. Clicks are checked through the recorded calls to the meeting interfaces, and some
// also through the tip, the dialog or the window they bring about. The recorded calls pile up
// within a test, so tests clear them, count them beforehand or look at the last one.
constexpr int32_t kBarComputerAudio = 0;
constexpr int32_t kBarNoAudio = 2;
constexpr int32_t kBarSharingSending = 2;

class VPHCHostBarTest : public PlistMeetingTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the other lines use its meeting. Bob, the host's
        // presence and the audio type are in place before the panel opens, so it starts from a
        // meeting with a host and with computer audio.
        PlistMeetingTest::SetUp();
        person(2, "Bob", { plistUnmuted });
        confApp().confStatus().setHasHostInMeeting(true);
        confApp().audio().setAudioType(kBarComputerAudio);
        makeReady();
        openPanel();
    }
    // Both flags are written on each call, so role(true) also takes a co-host role away.
    void role(bool host, bool coHost = false)
    {
        me().host = host;
        me().coHost = coHost;
    }
    sim::SimUser::Info& me() { return confApp().user(kMe)->info(); }
    void originalHost(bool original) { confApp().confContext().flags().originalHost = original; }
    void webinar(bool on) { confApp().confContext().flags().webinar = on; }
    // The list moves out of its own window, as into the meeting window's side panel.
    void dock()
    {
        // The new parent is a bare view that belongs to no window. The fixture holds on to it, so
        // it lives on after this method returns.
        m_dock = ui::View::create(ui::Rect(0, 0, 370, 400));
        plist().moveViewToSuperView(m_dock);
    }
    void update()
    {
        // The order matters: first the buttons are chosen from the meeting state, then they get
        // their widths, and then they are placed, since each position depends on the widths before
        // it.
        plist().updateTopView();
        plist().resetButtonsSizeToFit();
        plist().relayoutTopView();
    }
    // A button that was not made counts as not shown.
    static bool shown(const std::shared_ptr<VMButton>& button) { return button && !button->isHidden(); }
    std::vector<std::string> visibleTitles()
    {
        std::vector<std::string> titles;
        // The titles come out in the order of this list, not by position in the bar, so the
        // expected titles in the tests follow the same order.
        for (const auto& button : { plist().muteAllButton(), plist().unmuteAllButton(), plist().muteMyselfButton(), plist().handButton(),
                                    plist().renameButton(), plist().claimHostButton(), plist().moreButton(),
                                    plist().lowerAllHandButton(), plist().dockToWindowButton() })
            if (shown(button))
                titles.push_back(button->title());
        return titles;
    }
    // Gives each sent command as a pair of command number and user id, in the order of the calls.
    std::vector<std::pair<int32_t, uint32_t>> userCommands()
    {
        std::vector<std::pair<int32_t, uint32_t>> sent;
        for (const auto& call : calls().calls(&IQorConfMgrAPI::HandleUserCmd))
            sent.emplace_back(call.arg<0>(), call.arg<1>());
        return sent;
    }

    ui::ViewRef m_dock;
};

TEST_F(VPHCHostBarTest, TheRealPanelMakesTheNineButtonsInTheBarWhenFloating)
{
    // The mute-me and hand buttons are not in this table, because their titles change with the
    // state of the user; the role cases cover them.
    const struct {
        std::shared_ptr<VMButton> button;
        const char* title;
    } buttons[] = {
        { plist().muteAllButton(), "Mute All" },
        { plist().unmuteAllButton(), "Unmute All" },
        { plist().claimHostButton(), "Claim Host" },
        { plist().moreButton(), "More" },
        { plist().renameButton(), "Rename" },
        { plist().lowerAllHandButton(), "Lower All Hands" },
        { plist().dockToWindowButton(), "Merge to meeting window" },
    };
    for (const auto& b : buttons) {
        ASSERT_NE(b.button, nullptr) << b.title;
        EXPECT_EQ(b.button->title(), b.title);
        EXPECT_EQ(b.button->superview().get(), plist().topView().get()) << b.title;
        EXPECT_NE(std::dynamic_pointer_cast<VMAutoTipButton>(b.button), nullptr) << b.title << " shows its title as tip when cut";
        EXPECT_EQ(b.button->cornerRadius(), 4) << b.title;
    }
}

TEST_F(VPHCHostBarTest, VisibleButtonsFollowTheRoleAndWhereThePanelIsWhenFloating)
{
    // An original host who floats with audio gets More in place of Claim Host and Merge. When
    // docking, sharing or full screen takes Merge away, or missing audio takes Mute Me away, Claim
    // Host shows directly. A plain participant gets Claim Host only while no host is present.
    const struct {
        const char* name;
        bool host;
        bool coHost;
        bool original;
        bool hostPresent;
        int32_t audioType;
        bool muted;
        bool docked;
        bool sharing;
        bool fullScreen;
        std::vector<std::string> titles;
        bool barShown;
    } cases[] = {
        { "no host present", false, false, false, false, kBarComputerAudio, false, false, false, false,
          { "Mute Me", "Raise Hand", "Claim Host", "Merge to meeting window" }, true },
        { "original host with audio, floating", false, false, true, true, kBarComputerAudio, false, false, false, false,
          { "Mute Me", "Raise Hand", "More" }, true },
        { "original host docked", false, false, true, true, kBarComputerAudio, false, true, false, false,
          { "Mute Me", "Raise Hand", "Claim Host" }, true },
        { "original host sharing", false, false, true, true, kBarComputerAudio, false, false, true, false,
          { "Mute Me", "Raise Hand", "Claim Host" }, true },
        { "original host in full screen", false, false, true, true, kBarComputerAudio, false, false, false, true,
          { "Mute Me", "Raise Hand", "Claim Host" }, true },
        { "original host without audio", false, false, true, true, kBarNoAudio, false, false, false, false,
          { "Raise Hand", "Claim Host", "Merge to meeting window" }, true },
        { "plain participant floating", false, false, false, true, kBarComputerAudio, false, false, false, false,
          { "Mute Me", "Raise Hand", "Merge to meeting window" }, true },
        { "plain participant docked", false, false, false, true, kBarComputerAudio, false, true, false, false,
          { "Mute Me", "Raise Hand" }, true },
        { "muted participant", false, false, false, true, kBarComputerAudio, true, true, false, false,
          { "Unmute Me", "Raise Hand" }, true },
        { "host", true, false, false, true, kBarComputerAudio, false, false, false, false, { "Mute All", "Unmute All", "More" }, true },
        { "co-host", false, true, false, true, kBarComputerAudio, false, false, false, false,
          { "Mute All", "Unmute All", "More" }, true },
    };
    for (const auto& c : cases) {
        // One panel serves all the cases, so each case writes each input again; a value left from
        // the case before would change the buttons.
        role(c.host, c.coHost);
        originalHost(c.original);
        confApp().confStatus().setHasHostInMeeting(c.hostPresent);
        confApp().audio().setAudioType(c.audioType);
        // The audio type is set in two places, on the audio component and on the own user, so that
        // both tell the same story.
        me().audioStatus.audioType = c.audioType;
        me().audioStatus.isMuted = c.muted;
        confApp().share().setShareStatus(c.sharing ? kBarSharingSending : 0);
        managers::mainUIMgr()->setIsFullScreen(c.fullScreen);
        if (c.docked)
            dock();
        else
            plist().moveViewToSuperView(plist().window()->contentView());
        update();
        EXPECT_EQ(visibleTitles(), c.titles) << c.name;
        EXPECT_EQ(!plist().topView()->isHidden(), c.barShown) << c.name;
    }
}

TEST_F(VPHCHostBarTest, AWebinarHostOnTheAttendeesTabSeesOnlyLowerAllHandsWhenFloating)
{
    webinar(true);
    role(true);
    confApp().confStatus().answers().set(&IQorConfStatus::IsAllowAttendeeRaiseHand, true);
    plist().tabBar()->selectTab(VPHCWindowController::kAttendeesTab);
    // With no hand up the button stays visible but disabled. The case with a raised hand comes
    // last, which leaves the button enabled for the click further down.
    const struct {
        const char* name;
        bool raised;
        bool enabled;
    } cases[] = { { "no hand up", false, false }, { "one hand up", true, true } };
    for (const auto& c : cases) {
        confApp().raiseHandInWebinar().setAttendeeHandRaised(900, c.raised);
        update();
        EXPECT_EQ(visibleTitles(), std::vector<std::string> { "Lower All Hands" }) << c.name;
        EXPECT_EQ(plist().lowerAllHandButton()->isEnabled(), c.enabled) << c.name;
        EXPECT_FALSE(plist().topView()->isHidden()) << c.name;
    }
    // The width is rounded up before centring. In a bar 300 wide, for example, a button of 99.2
    // would count as 100 and start at (300 - 100) / 2 = 100.
    const double width = std::ceil(plist().lowerAllHandButton()->frame().size.width);
    EXPECT_DOUBLE_EQ(plist().lowerAllHandButton()->frame().origin.x, (plist().topView()->frame().size.width - width) / 2);
    EXPECT_EQ(plist().getShowingButtonsCount(), 0) << "Lower All Hands never counts";
    plist().lowerAllHandButton()->performClick();
    EXPECT_EQ(calls().count(&IVelaRaiseHandInWebinar::LowerAllHands), 1u);
}

TEST_F(VPHCHostBarTest, VisibleButtonsShareTheBarWidthWithEqualGapsWhenFloating)
{
    // The maximum widths are upper bounds; the exact widths are left to the panel.
    const struct {
        const char* name;
        bool host;
        double maxWidth;
    } cases[] = {
        { "three buttons", true, 96 },
        { "eight buttons", true, 60 },
    };
    role(true);
    auto bar = plist().topView();
    // The gap below is worked out from this same 300, so the two numbers have to change together.
    bar->setFrameSize({ 300, bar->frame().size.height });
    update();
    ASSERT_EQ(plist().getShowingButtonsCount(), 3) << "Mute All, Unmute All, More";
    // Long titles, so that each button wants more room than it gets.
    for (const auto& c : cases) {
        // The case is picked by its name, so a renamed case would run with three buttons.
        const bool eight = std::string(c.name) == "eight buttons";
        for (const auto& button : { plist().muteAllButton(), plist().unmuteAllButton(), plist().muteMyselfButton(), plist().handButton(),
                                    plist().renameButton(), plist().claimHostButton(), plist().moreButton(), plist().dockToWindowButton() }) {
            button->setTitle("A rather long title for a small bar");
            // The buttons are shown by hand, against what the role allows. That is why only sizing
            // and placing follow: a full update() would choose the buttons by role again.
            if (eight)
                button->setHidden(false);
        }
        plist().resetButtonsSizeToFit();
        plist().relayoutTopView();
        const int count = plist().getShowingButtonsCount();
        EXPECT_EQ(count, eight ? 8 : 3) << c.name;
        // There is one gap more than there are buttons: before the first, between neighbours and
        // after the last. If three buttons took 288 of the 300, each gap would be floor(12 / 4) =
        // 3.
        const double gap = std::floor((300 - plist().getShowingButtonLength()) / (count + 1));
        double x = gap;
        for (const auto& button : { plist().muteAllButton(), plist().unmuteAllButton(), plist().muteMyselfButton(), plist().handButton(),
                                    plist().renameButton(), plist().claimHostButton(), plist().moreButton() }) {
            // A hidden button takes neither width nor gap, so x stays where it is.
            if (button->isHidden())
                continue;
            EXPECT_LE(button->frame().size.width, c.maxWidth) << c.name;
            EXPECT_EQ(button->frame().origin.x, x) << c.name << " " << button->title();
            EXPECT_EQ(button->frame().origin.y, 15) << c.name;
            auto tipped = std::dynamic_pointer_cast<VMAutoTipButton>(button);
            EXPECT_EQ(tipped->toolTip(), "A rather long title for a small bar") << c.name << ": the cut title shows as tip";
            // Widths are rounded up and the gap is rounded down, so each button starts on a whole
            // number. After a button of 95.5 at x = 3 with gaps of 3, the next starts at 3 + 96 +
            // 3 = 102.
            x += std::ceil(button->frame().size.width) + gap;
        }
    }
}

TEST_F(VPHCHostBarTest, ButtonsSendTheirCommandsWhenFloating)
{
    role(false);
    update();
    // Commands sent so far are dropped, because the list is compared as a whole below.
    calls().clear();
    plist().handButton()->performClick();
    // The click sends a command but the test itself has to raise the hand in the simulated user,
    // so that the button turns to Lower Hand.
    me().handRaised = true;
    update();
    EXPECT_EQ(plist().handButton()->title(), "Lower Hand");
    plist().handButton()->performClick();
    // The commands for the own hand go out with user id 0, not with kMe.
    EXPECT_EQ(userCommands(), (std::vector<std::pair<int32_t, uint32_t>> { { 35, 0 }, { 36, 0 } }));

    role(true);
    // The command result is set before the click, because the tip is checked straight after it.
    confApp().setCommandResult(1);
    update();
    plist().unmuteAllButton()->performClick();
    // Unmute All sends 0xFFFFFFFF where a single user's id would stand.
    EXPECT_EQ(userCommands().back(), (std::pair<int32_t, uint32_t> { 49, 0xFFFFFFFFu }));
    EXPECT_FALSE(plist().tipView()->isHidden());
    EXPECT_EQ(plist().tipView()->tipTextField()->stringValue(), "All participants are unmuted");
    advance(2.1);
    EXPECT_TRUE(plist().tipView()->isHidden()) << "the tip goes after 2 s";
}

TEST_F(VPHCHostBarTest, ClaimHostTakesTheRoleBackOrAsksForTheKeyWhenFloating)
{
    const struct {
        const char* name;
        bool original;
        bool host;
        bool direct;
    } cases[] = {
        { "original host who is not host", true, false, true },
        { "anybody else", false, false, false },
    };
    // The direct case has to come first: the alert manager outlives a case, and the dialog opened
    // by the second case would still be visible to the check for no dialog.
    for (const auto& c : cases) {
        originalHost(c.original);
        role(c.host);
        const size_t sent = userCommands().size();
        plist().onClaimHost();
        auto dialog = managers::alertManager()->claimHostAlert();
        if (c.direct) {
            EXPECT_EQ(userCommands().back(), (std::pair<int32_t, uint32_t> { 30, kMe })) << c.name;
            // Both outcomes are fine here: the dialog was not made yet, or it exists but is not on
            // screen.
            EXPECT_TRUE(!dialog || !dialog->window()->isVisible()) << c.name;
        } else {
            EXPECT_EQ(userCommands().size(), sent) << c.name;
            ASSERT_NE(dialog, nullptr) << c.name << ": the real alert manager makes the real dialog";
            EXPECT_TRUE(dialog->window()->isVisible()) << c.name;
        }
    }
}

TEST_F(VPHCHostBarTest, MergePutsThePanelIntoTheMeetingWindowWhenFloating)
{
    // A plain participant with a floating panel is offered the merge button, so the fixture's
    // default state is enough.
    update();
    ASSERT_TRUE(shown(plist().dockToWindowButton()));
    plist().dockToWindowButton()->performClick();
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::SetPopupParticipantWindowEnable).arg<0>(), false);
    EXPECT_FALSE(plist().isPlistWindowShowing()) << "closed in its own window and reopened docked";
}

TEST_F(VPHCHostBarTest, MuteAllShowsWhileEveryoneIsMutedWhenFloating)
{
    role(true);
    update();
    // Switching on comes first, so the second case shows that colour and background are taken
    // back.
    const struct {
        bool on;
        bool white;
    } cases[] = { { true, true }, { false, false } };
    for (const auto& c : cases) {
        // The answer is changed before the panel is told, since the notice passes only a result
        // and not the new state.
        confApp().audio().answers().set(&IQorAudioAPI::IsMuteAllOn, c.on);
        plist().muteAllStatusChangedWithResult(0);
        auto title = plist().muteAllButton()->normalTitleColor();
        EXPECT_EQ(title->redComponent() == 1 && title->greenComponent() == 1, c.white);
        EXPECT_EQ(plist().muteAllButton()->backgroundColor() != nullptr, c.on);
    }
}

} // namespace
} // namespace confui::test
