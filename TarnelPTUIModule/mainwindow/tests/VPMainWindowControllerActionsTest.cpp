// The home tab's meeting buttons by call status, starting meetings, meetings
// with contacts, invitations and the share to a meeting room, through the
// main window the sign-in controller makes.
#include <cmath>

#include "ptui/test/MainWindowTestSupport.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VMUIInterfaceBridgeDataProtocol.h"
#include "base/NotificationCenter.h"
#include "base/test/NotificationRecorder.h"
#include "business/ITNPTAppUICommandLogAPI.h"
#include "core/PTManagers.h"
#include "core/VPInvitationItemAdapter.h"
#include "core/VPPTSinkEventHandler.h"
#include "messaging/VPFriend.h"
#include "ui/Application.h"

namespace mainwindow::test {
namespace {

using QorString = Qor::CStringT<char>;

// The in-meeting module's end of the bridge: the events it is sent.
class BridgeEvents final : public VMUIInterfaceBridgeDataProtocol {
public:
    void eventChangedWithType(int32_t type, int32_t subType, const base::Value&) override
    {
        // Drops the payload and keeps the two numbers in the order of arrival, so that back() is
        // the latest event sent.
        events.emplace_back(type, subType);
    }
    std::vector<std::pair<int32_t, int32_t>> events;
};

class VPMainWindowControllerActionsTest : public MainWindowTest {
protected:
    // The JID doubles as the friend ID, so a test can look for either one with the same string.
    std::shared_ptr<VPFriend> contact(const char* jid, const char* name)
    {
        auto made = VPFriend::init();
        made->setJID(jid);
        made->setFriendId(jid);
        made->setFriendName(name);
        return made;
    }
};

// Calls createMainWindow() itself and checks the links both ways: the sign-in controller hands out
// the window controller, and that one points back to the same sign-in controller.
TEST_F(VPMainWindowControllerActionsTest, TheRealSignInMakesTheMainWindow)
{
    login().createMainWindow();
    auto* made = login().mainWindowController();
    ASSERT_NE(made, nullptr);
    // An assertion rather than an expectation, because the tab view is read through these outlets
    // just below.
    ASSERT_NE(made->outlets(), nullptr) << "the window is loaded";
    EXPECT_TRUE(made->window()->isVisible());
    EXPECT_EQ(made->outlets()->tabView->numberOfTabViewItems(), 4) << "the real phone tab among the tabs";
    ASSERT_NE(made->sipCallsViewController(), nullptr);
    EXPECT_NE(made->sipCallsViewController()->sipCallView(), nullptr);
    EXPECT_EQ(made->loginWindowController().get(), &login());
}

TEST_F(VPMainWindowControllerActionsTest, ButtonsFollowTheCallStatus)
{
    struct Case {
        uint32_t status;
        bool preschedule;
        bool webService;
        std::string title;
        bool startEnabled;
        bool withoutVideoHidden;
    };
    // With status 0, a prescheduled meeting or web access is enough to enable the start button,
    // and having neither disables it. Status 1 disables it even with both. Status 2 enables it
    // with neither, changes its title and hides the button for starting without video.
    const Case cases[] = {
        { 0, false, false, "Start with video", false, false },
        { 0, true, false, "Start with video", true, false },
        { 0, false, true, "Start with video", true, false },
        { 1, true, true, "Start with video", false, false },
        { 2, false, false, "Back to Meeting", true, true },
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        ptApp().setAnswer(&ITNPTAppMeetingAPI::HasPrescheduleMeeting, c.preschedule);
        ptApp().setCanAccessVelaWebservice(c.webService);
        // The window is shared by the cases, so status 0 is applied first to bring the buttons
        // back from the case before. The second call is the one checked.
        main().updateHangoutButtonByStatus(0);
        main().updateHangoutButtonByStatus(static_cast<int>(c.status));
        const auto& start = *outlets().hangoutButton;
        EXPECT_EQ(start.title(), c.title);
        EXPECT_EQ(start.isEnabled(), c.startEnabled);
        EXPECT_EQ(outlets().sharOnlyButton->isHidden(), c.withoutVideoHidden);
        if (c.status == 2) {
            const ui::Rect box = start.superview()->frame();
            // The lone button is centred in its box and rounded up to a whole point: in a box 360
            // wide at x 0, a button 201 wide would go to 79.5 and so to 80.
            EXPECT_EQ(start.frame().origin.x, std::ceil((box.size.width - start.frame().size.width) / 2 + box.origin.x));
        } else {
            // Outside a meeting the start button shares its left edge with the join button in the
            // other row.
            EXPECT_EQ(start.frame().origin.x, outlets().joinMeetingButton->frame().origin.x);
        }
    }
}

TEST_F(VPMainWindowControllerActionsTest, JoinAndStartWithoutVideoFollowWhetherJoiningIsPossible)
{
    open();
    ptApp().setCanAccessVelaWebservice(true);
    for (bool canJoin : { true, false }) {
        SCOPED_TRACE(canJoin);
        setCallStatus(canJoin ? 0 : 1);
        // Confirms the premise first: call status 0 allows joining by ID and status 1 does not,
        // even with web access on.
        ASSERT_EQ(ptmanagers::loader()->canJoinByIDNow(), canJoin);
        // Status 0 is passed in both rounds, so a difference in the buttons can come only from
        // whether joining is possible, not from the argument.
        main().updateHangoutButtonByStatus(0);
        EXPECT_EQ(outlets().joinMeetingButton->isEnabled(), canJoin);
        EXPECT_EQ(outlets().sharOnlyButton->isEnabled(), canJoin);
    }
}

TEST_F(VPMainWindowControllerActionsTest, ButtonRowsSitHigherWhenShareToRoomIsOffered)
{
    struct Case {
        const char* edition;
        bool shareShown;
        double startRow;
        double joinRow;
    };
    // Y grows upwards here. Without the share button the start row drops by 71 (315 to 244) and
    // the join row by 103 (158 to 55), so the gap between the rows grows from 157 to 189.
    for (const Case& c : { Case { "base", true, 315, 158 }, Case { "Merrin", false, 244, 55 } }) {
        SCOPED_TRACE(c.edition);
        VMProductBuildMgr::setEdition(c.edition);
        // Opened anew in each round, after the edition is set, so that the window is set up under
        // that edition.
        open();
        main().recoverLocalShareProjectButtonStatus();
        EXPECT_EQ(!outlets().presentShare2RoomButton->isHidden(), c.shareShown);
        EXPECT_EQ(outlets().hangoutButton->frame().origin.y, c.startRow);
        EXPECT_EQ(outlets().sharOnlyButton->frame().origin.y, c.startRow);
        EXPECT_EQ(outlets().joinMeetingButton->frame().origin.y, c.joinRow);
        EXPECT_EQ(outlets().scheduleMeetingButton->frame().origin.y, c.joinRow);
    }
}

TEST_F(VPMainWindowControllerActionsTest, StartWithVideoInAMeetingBringsTheMeetingWindowForwardOnly)
{
    setCallStatus(2);
    ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCurrentMeetingID, QorString("m-1"));
    open();
    main().updateHangoutButtonByStatus(2);
    base::test::NotificationRecorder notices;
    // Two clicks before the queue gets to run: each is logged at once, but together they must lead
    // to a single notice.
    outlets().hangoutButton->performClick();
    outlets().hangoutButton->performClick();
    EXPECT_EQ(notices.count("Noti_PTBringConfWindowFront"), 0u) << "queued";
    advance(0);
    ASSERT_EQ(notices.count("Noti_PTBringConfWindowFront"), 1u);
    EXPECT_FALSE(notices.last("Noti_PTBringConfWindowFront")->userInfo());
    // The log entry carries command 8 and the ID of the running meeting, taken from the answer set
    // before the window opened.
    EXPECT_EQ(calls().last(&ITNPTAppUICommandLogAPI::MainWindow).arguments, std::tuple(8, QorString("mettingId:m-1")));
    // With a meeting running, the same button must not start another one.
    EXPECT_EQ(calls().count(&ITNPTAppMeetingAPI::StartGroupVideoCallByJIDs), 0u);
    EXPECT_EQ(calls().count(&ITNPTAppUICommandLogAPI::MainWindow), 2u) << "one note per click, one notice in all";
}

TEST_F(VPMainWindowControllerActionsTest, StartWithVideoWhenIdleStartsAMeetingAndAnUpdateAnswerOpensTheUpdateWindow)
{
    useRootWithNeighbours();
    open();
    setCallStatus(0);
    // Set before hangout(), which acts on the result of this call: 8 makes it ask for the update
    // window.
    ptApp().setAnswer(&ITNPTAppMeetingAPI::StartGroupVideoCallByJIDs, 8);
    main().hangout();
    const auto& started = calls().last(&ITNPTAppMeetingAPI::StartGroupVideoCallByJIDs);
    // Both lists are empty because hangout() starts a meeting without choosing a contact.
    EXPECT_TRUE(started.arg<0>().empty());
    EXPECT_TRUE(started.arg<1>().empty());
    // The invitation text is handed over as a template, with both %s places still unfilled.
    EXPECT_EQ(started.arg<2>(), QorString("%s is calling you from Vela, click link to join.\r\n%s"));
    EXPECT_TRUE(ptmanagers::loader()->isUpdateWindowExist()) << "answer 8: the root's update window";
    // Starting is logged as command 4, whereas bringing a running meeting forward is logged as 8.
    EXPECT_EQ(calls().last(&ITNPTAppUICommandLogAPI::MainWindow).arg<0>(), 4);
}

TEST_F(VPMainWindowControllerActionsTest, MeetingsWithAContactTellTheCallHistory)
{
    struct Case {
        const char* name;
        uint32_t status;
        bool screenShare;
        bool notice;
        bool onlyAudio;
    };
    // Both ways of starting a meeting post the notice, and only the screen share is marked as
    // audio only. With status 2 the contact is invited into the meeting already running, so no
    // start is reported.
    const Case cases[] = {
        { "screen share", 0, true, true, true },
        { "video", 0, false, true, false },
        { "invite into the running meeting", 2, false, false, false },
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setCallStatus(c.status);
        // A fresh recorder for each case keeps the expected count at 0 or 1 instead of a running
        // total.
        base::test::NotificationRecorder notices;
        auto ann = contact("ann@x", "Ann");
        c.screenShare ? main().startScreenShareWithFriend(ann) : main().startVelaWithFriend(ann);
        ASSERT_EQ(notices.count(VPMainWindowController::kUserStartedMeetingNotification), c.notice ? 1u : 0u);
        if (!c.notice)
            continue;
        const auto notice = notices.last(VPMainWindowController::kUserStartedMeetingNotification);
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->object().objectAs<VPMainWindowController>().get(), &main()) << "sent by the main window";
        const auto info = *notice->userInfo();
        // This compares pointers: the notice must carry the very contact object passed in, not an
        // equal one.
        EXPECT_EQ(info["VpFriend"].objectAs<VPFriend>(), ann);
        EXPECT_EQ(info["OnlyAudio"].boolValue(), c.onlyAudio);
    }
}

TEST_F(VPMainWindowControllerActionsTest, JoiningFromTheDockMenuIsAskedWithTheWindowAsSender)
{
    open();
    base::test::NotificationRecorder notices;
    // The main window does not join by itself here; it posts one request that names it as the
    // sender.
    main().joinVideoCall();
    ASSERT_EQ(notices.count("Noti_PTDockMenuItemJoinByID"), 1u);
    EXPECT_EQ(notices.last("Noti_PTDockMenuItemJoinByID")->object().objectAs<VPMainWindowController>().get(), &main());
}

TEST_F(VPMainWindowControllerActionsTest, InvitationsFromTheUsersOwnIdAreIgnoredWhateverTheCase)
{
    open();
    auto me = VPFriend::init();
    me->setFriendId("Me@X");
    main().setCurrentUser(me);
    // The user's ID is "Me@X", so the first two senders match it once case is ignored and are
    // dropped. Only the third may open a call window.
    for (const char* sender : { "me@x", "ME@X", "ann@x" }) {
        // The braces zero the remaining fields, so the sender and the meeting number are all that
        // the invitation says.
        InvitationItem item {};
        item.senderJID = QorString(sender);
        item.meetingNumber = 42;
        // Goes out as a notice, so the main window's own subscription is tested along with the
        // filter.
        VPPTSinkEventHandler::notifyObject("Noti_IMCmd_Invitation", VPInvitationItemAdapter::initWithInvitationItem(&item));
    }
    const VPCMDWindowManager& incoming = *main().invitationCallMgr();
    ASSERT_EQ(incoming.controllers().size(), 1u) << "one incoming-call window";
    // The three invitations share the number 42, so it is the friend ID that shows whose
    // invitation got through.
    EXPECT_EQ(incoming.incomeModel()->friendId(), "ann@x");
    EXPECT_EQ(incoming.incomeModel()->meetingNumber(), 42);
}

TEST_F(VPMainWindowControllerActionsTest, AWrongKeyIsToldInTheKeyWindow)
{
    open();
    // Status 25 reports a refused key. The window must go back to the entry box with the error
    // text, so that the user can type again.
    main().presentToRoomStatusUpdate(25);
    VPDirectShareLoginWindow* window = keyWindow();
    ASSERT_NE(window, nullptr) << "the root's direct-share manager makes its key window";
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->loginBox()->isHidden()) << "the entry box, not the connecting one";
    EXPECT_TRUE(window->connectingBox()->isHidden());
    EXPECT_EQ(window->errorInfo()->stringValue(), "Please enter a valid sharing key or meeting ID.");
}

TEST_F(VPMainWindowControllerActionsTest, DirectShareStatusesMoveTheButtonsAndTellTheMeetingSide)
{
    auto bridge = std::make_shared<BridgeEvents>();
    // Attached before the first status, since the bridge is shared and the events are read from
    // this object afterwards.
    VMUIInterfaceBridge::sharedBridge()->setVmpMTData(bridge);
    useRootWithNeighbours();
    open();
    auto& share = *outlets().presentShare2RoomButton;
    // Taken before the title changes, because the button is resized for its new title and should
    // grow evenly to both sides.
    const double oldCentre = share.frame().midX();

    main().presentToRoomStatusUpdate(16);
    EXPECT_EQ(share.title(), "Stop share");
    EXPECT_EQ(main().presentToRoomButtonStatus(), 1);
    // The width follows the title but never falls below 130: a title 90 wide gives 130, one 150
    // wide gives 150.
    EXPECT_EQ(share.frame().size.width, std::max<double>(share.getTitleWidth(), 130));
    EXPECT_NEAR(share.frame().midX(), oldCentre, 1);
    // Colour parts run from 0 to 1, so 0xEB (235) becomes about 0.922 and 0x64 (100) about 0.392.
    EXPECT_NEAR(share.normalStartColor()->redComponent(), 0xEB / 255.0, 1e-6) << "colour type 2";
    EXPECT_NEAR(share.normalEndColor()->greenComponent(), 0x64 / 255.0, 1e-6);
    ASSERT_NE(keyWindow(), nullptr);
    // The window still exists once sharing has begun; it is only taken off the screen.
    EXPECT_FALSE(keyWindow()->isVisible()) << "sharing: the connecting box goes with its window";
    ASSERT_FALSE(bridge->events.empty());
    // The start of sharing is told as the pair 4 and 12, and its end below as 4 and 13.
    EXPECT_EQ(bridge->events.back(), std::make_pair(4, 12));

    // Needed before the closing status: with no meeting running, web access is what lets the start
    // button come back enabled.
    ptApp().setCanAccessVelaWebservice(true);
    main().presentToRoomStatusUpdate(10000);
    EXPECT_EQ(bridge->events.back(), std::make_pair(4, 13));
    EXPECT_EQ(share.title(), "Share screen") << "joining by ID is possible: the buttons come back";
    EXPECT_TRUE(outlets().hangoutButton->isEnabled());
    EXPECT_TRUE(outlets().joinMeetingButton->isEnabled());
    EXPECT_TRUE(outlets().sharOnlyButton->isEnabled());
}

} // namespace
} // namespace mainwindow::test
