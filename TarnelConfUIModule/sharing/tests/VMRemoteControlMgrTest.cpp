// Remote control and remote support through the meeting window's own
// remote-control manager, on the simulated share and conference services.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfUIAPI.h"
#include "business/IQorShareEventSink.h"
#include "business/QorInputInjection.h"
#include "core/VMInvisibleInSharing.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIFactory.h"
#include "sharing/RemoteControlUserListForLion.h"
#include "confui/test/AlertsOnScreen.h"
#include "confui/test/CentredTipsOnScreen.h"
#include "sharing/tests/RemoteControlTestSupport.h"
#include "sim/SimConfContext.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/AccessibilityTrust.h"
#include "ui/SystemInfo.h"
#include "ui/TableView.h"
#include "VCommonUI/VMUtil.h"

namespace confui::test {
namespace {

// Compared in full with the centred tip's text, so a rewording of the tip has to be repeated here.
constexpr const char* kClickToControlTip = "Click to start the remote control of the shared screen";

// The alert type of a remote-support request to control the screen.
constexpr int32_t kControlRequestAlert = 30;

// A floating panel of the module, carrying the marker remote control looks for.
class MarkedFloatingPanel final : public ui::Panel, public VMInvisibleInSharing {
public:
    // Frame and second argument are the same as for the plain panel made beside it in the
    // revocation test, so the marker base class is the difference that test turns on.
    MarkedFloatingPanel() : ui::Panel(ui::Rect(0, 0, 200, 100), 0) { }
};


} // namespace

// The fixture's controller already has a manager, madeRemote; a second controller is built through
// VMAuxUIMgr to show that managers are not shared. The link runs both ways, controller to manager
// and manager to controller, and clean-up has to break both directions.
TEST_F(ShareViewTest, EachReceivedShareControllerMakesItsOwnRemoteControlManager)
{
    ASSERT_TRUE(madeRemote);
    EXPECT_EQ(madeRemote->shareMgr(), controller);
    auto aux = VMAuxUIMgr::create(VMMainUIFactory::create());
    aux->initUI();
    // Kept in a local because the checks after cleanup() still call it, as they do secondRemote.
    auto second = aux->viewSharingController();
    ASSERT_TRUE(second);
    auto secondRemote = second->remoteControlMgr();
    ASSERT_TRUE(secondRemote);
    EXPECT_NE(secondRemote, madeRemote);
    EXPECT_EQ(secondRemote->shareMgr(), second);
    aux->cleanup();
    EXPECT_FALSE(second->remoteControlMgr()) << "the controller's clean-up lets its manager go";
    EXPECT_FALSE(secondRemote->shareMgr()) << "and the manager's clean-up forgets the controller";
}

// ---- Privilege ------------------------------------------------------------------------------------------------------------------

TEST_F(ShareViewTest, RemoteControlPrivilegeMovedToMeShowsTheTipAndTheStatusWindow)
{
    RemoteControlSetUp remoteControl;
    remoteControl.install(*controller, madeRemote, log);
    managers::confWindow()->orderFront(); // the status bar hangs on the meeting window on screen
    showShare(kShareViewSharer, { 800, 600 }, 1600, 1200);
    // Set before the event is raised, so the share service already confirms the privilege by the
    // time the handlers run.
    share().answers().set(&IQorShareAPI::HasRemoteControlPrivilege, true);
    auto bar = statusBar();
    ASSERT_TRUE(bar);
    bar->hideAsChildWnd(true); // as when it hid itself
    // Guards the later visibility check: if the bar were still on screen here, finding it visible
    // after the event would prove nothing.
    ASSERT_FALSE(bar->isVisible());

    // The user whose screen is shared comes first and the new holder second. Here the sharer's
    // screen passes to me; the revocation test below raises the same event with my own id first,
    // because there the share is mine.
    ASSERT_TRUE(layer().raise(&IQorShareEventSink::OnRemoteControlPrivilegeChanged, int32_t(kShareViewSharer), int32_t(kShareViewMe)));

    EXPECT_EQ(centredTips(), (std::vector<CentredTip> { { kClickToControlTip, "Lucida Grande", 22 } }))
        << "the meeting toolbar's tips manager shows the tip";
    EXPECT_TRUE(bar->isVisible()) << "the main window's status window shows";
    EXPECT_EQ(bar->parentWindow(), managers::confWindow());
}

TEST_F(ShareViewTest, RemoteControlRevokedWhileISendGivesThePanelsTheMouseBackUnlessAnotherHoldsIt)
{
    struct Case {
        const char* name;
        uint32_t newHolder;
        bool held;
        bool panelsTakeTheMouse;
        bool windowOpen;
    };
    const Case cases[] = {
        { "revoked", 0, false, true, false },
        { "passed to another who holds it", kShareViewOther, true, false, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoteControlSetUp remoteControl;
        remoteControl.install(*controller, madeRemote, log);
        share().setShareStatus(2);
        share().answers().set(&IQorShareAPI::HasRemoteControlPrivilege, c.held);
        auto panel = std::make_shared<MarkedFloatingPanel>();
        auto unmarked = ui::Panel::create(ui::Rect(0, 0, 200, 100), 0);
        unmarked->orderFront();
        panel->orderFront();
        // Puts the marked panel into the state that the event is expected to undo. Without this
        // step the "revoked" row would pass even if the event did nothing, since a fresh panel may
        // take the mouse anyway.
        remoteControl.manager->loseControl();
        ASSERT_TRUE(panel->ignoresMouseEvents());
        ASSERT_TRUE(remoteControl.manager->createRemoteControlWindow());

        layer().raise(&IQorShareEventSink::OnRemoteControlPrivilegeChanged, int32_t(kShareViewMe), int32_t(c.newHolder));

        EXPECT_EQ(!panel->ignoresMouseEvents(), c.panelsTakeTheMouse);
        EXPECT_FALSE(unmarked->ignoresMouseEvents()) << "a window without the marker is left alone";
        EXPECT_EQ(remoteControl.manager->getRemoteControllUserList() != nullptr, c.windowOpen);
        EXPECT_TRUE(centredTips().empty());
        // In the second row the window is still open at this point, since only the first row's
        // event closes it. The panels belong to one row as well, so all three are closed before
        // the next round or test.
        remoteControl.manager->closeRemoteControlWindow();
        panel->close();
        unmarked->close();
    }
}

// The share service answers yes throughout, and the first two assertions show that this yes
// reaches the caller. The one thing that changes afterwards is IsViewOnly, so the refusal has to
// come from the manager's own check and not from the service.
TEST_F(ShareViewTest, AViewOnlyAttendeeNeverHoldsThePrivilegeNorControls)
{
    RemoteControlSetUp remoteControl;
    remoteControl.install(*controller, madeRemote, log);
    share().answers().set(&IQorShareAPI::HasRemoteControlPrivilege, true);
    share().answers().set(&IQorShareAPI::IsUserControlling, true);
    ASSERT_TRUE(remoteControl.manager->amIHasPrivilegeWithShareSourceId(kShareViewSharer));
    ASSERT_TRUE(remoteControl.manager->amIControllingShareSource(kShareViewSharer));

    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);

    EXPECT_FALSE(remoteControl.manager->amIHasPrivilegeWithShareSourceId(kShareViewSharer));
    EXPECT_FALSE(remoteControl.manager->amIControllingShareSource(kShareViewSharer));
    EXPECT_TRUE(remoteControl.manager->hasPrivilegeWithUserId(kShareViewOther, kShareViewSharer)) << "others still answer";
}

// Three users are asked about on the same share while the service says yes to everything: one
// whose user type is 1, the id 4242 that nobody has, and an ordinary participant. The last one
// gets a yes, which shows that the refusals depend on the user looked up and not on the service.
TEST_F(ShareViewTest, AUserTheMeetingMakesUpOrAMissingOneHoldsNothing)
{
    RemoteControlSetUp remoteControl;
    remoteControl.install(*controller, madeRemote, log);
    share().answers().set(&IQorShareAPI::HasRemoteControlPrivilege, true);
    share().answers().set(&IQorShareAPI::IsUserControlling, true);
    confApp().user(kShareViewOther)->answers().set(&IQorUser::GetUserType, 1);

    EXPECT_FALSE(remoteControl.manager->hasPrivilegeWithUserId(kShareViewOther, kShareViewSharer));
    EXPECT_FALSE(remoteControl.manager->isControllingWithUserId(kShareViewOther, kShareViewSharer));
    EXPECT_FALSE(remoteControl.manager->hasPrivilegeWithUserId(4242, kShareViewSharer));
    EXPECT_TRUE(remoteControl.manager->hasPrivilegeWithUserId(kShareViewSharer, kShareViewSharer));
}

// ---- Taking control back ---------------------------------------------------------------------------------------------------------

TEST_F(ShareViewTest, OnlyARealMouseDownOfThePresenterTakesControlBack)
{
    RemoteControlSetUp remoteControl;
    remoteControl.install(*controller, madeRemote, log);
    share().setShareStatus(2);
    // Together with share status 2, which these tests use for sending, this holds for the whole
    // table, so the kind of event alone decides each row.
    share().answers().set(&IQorShareAPI::IsSomeoneControlling, true);
    using ui::EventType;
    struct Case {
        const char* name;
        ui::EventRef event;
        bool takesControl;
    };
    // Held in a variable because the injected row is derived from it and the last check sends it
    // once more. The derived event must be a separate one: the unmarked press still has to count
    // as real.
    auto down = ui::Event::mouseEvent(EventType::LeftMouseDown, { 10, 10 });
    const Case cases[] = {
        { "left down", down, true },
        { "right down", ui::Event::mouseEvent(EventType::RightMouseDown, { 10, 10 }), true },
        { "other down", ui::Event::mouseEvent(EventType::OtherMouseDown, { 10, 10 }), true },
        { "moved", ui::Event::mouseEvent(EventType::MouseMoved, { 10, 10 }), false },
        { "left up", ui::Event::mouseEvent(EventType::LeftMouseUp, { 10, 10 }), false },
        { "injected down", down->withEventSourceUserData(kQorInjectedInputMarker), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls().clear();
        // Goes in through the toolbar controller's session routing and not through the manager
        // directly, so the path from the event to the share service is covered as well.
        VPConfToolbarController::routeSessionEvent(*c.event);
        // The record is cleared in each round, so the count belongs to this event alone. It is an
        // assertion because last() below needs a recorded call to read.
        ASSERT_EQ(calls().count(&IQorShareAPI::GrabRemoteControl), c.takesControl ? 1u : 0u);
        if (c.takesControl) {
            EXPECT_EQ(calls().last(&IQorShareAPI::GrabRemoteControl).arguments, std::tuple(kShareViewMe, kShareViewMe, 1));
        }
    }
    share().answers().set(&IQorShareAPI::IsSomeoneControlling, false);
    calls().clear();
    VPConfToolbarController::routeSessionEvent(*down);
    EXPECT_EQ(calls().count(&IQorShareAPI::GrabRemoteControl), 0u) << "nobody controls: nothing to take back";
}

// ---- Remote support ------------------------------------------------------------------------------------------------------------

TEST_F(ShareViewTest, WithOneOtherParticipantASupportRequestGoesToItWhenItCanServeIt)
{
    RemoteControlSetUp remoteControl;
    remoteControl.install(*controller, madeRemote, log);
    // Leaves the sharer, Alice, as the only other participant. With several left, the request
    // would open the list window and not go out directly, as the next test shows.
    for (uint32_t id : { kShareViewMe + 1, kShareViewMe + 2, kShareViewMe + 3, kShareViewOther })
        confApp().removeUser(id);
    sim::Answers& alice = confApp().user(kShareViewSharer)->answers();
    alice.set(&IQorUser::GetCapabilities, 1u);
    struct Case {
        const char* name;
        int type;
        bool capable;
        bool sharing;
        bool conferenceSends;
        bool requested;
        bool waitingTip;
    };
    // A request goes out when the participant can serve it; for type 4 being capable is not
    // enough, she must also be the one sharing. The waiting tip is narrower than the request: a
    // conference that refuses the call leaves requested true but shows no tip, and a stop-share
    // request that was sent shows none either.
    const Case cases[] = {
        { "desktop, capable", 1, true, false, true, true, true },
        { "desktop, refused by the conference", 1, true, false, false, true, false },
        { "application, not capable", 2, false, false, true, false, false },
        { "restart, cannot restart", 3, false, false, true, false, false },
        { "restart, can restart", 3, true, false, true, true, true },
        { "stop share, nobody sharing", 4, true, false, true, false, false },
        { "stop share of the sharer", 4, true, true, true, true, false },
        { "an unknown type", 7, true, false, true, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both abilities are switched together, so a row tells capable from not capable but does
        // not show which of the two a given type asks for.
        alice.set(&IQorUser::IsSupportAutoShare, c.capable);
        alice.set(&IQorUser::IsSupportAutoReboot, c.capable);
        // User id 0 stands for nobody sharing.
        share().answers().set(&IQorShareAPI::GetSharingUserId, c.sharing ? kShareViewSharer : 0u);
        confApp().answers().set(&IQorConfMgrAPI::RequestRemoteSupport, c.conferenceSends);
        // Made anew in each round so that it counts this row's tips alone; a shared recorder would
        // add up the tips of earlier rows.
        base::test::NotificationRecorder tips({ kNotiConfPoppingUpTipRequest });
        calls().clear();

        remoteControl.manager->onSupportCenterRequestRemoteControlWithType(c.type);

        ASSERT_EQ(calls().count(&IQorConfMgrAPI::RequestRemoteSupport), c.requested ? 1u : 0u);
        if (c.requested) {
            EXPECT_EQ(calls().last(&IQorConfMgrAPI::RequestRemoteSupport).arguments, std::tuple(kShareViewSharer, c.type));
        }
        ASSERT_EQ(tips.count(), c.waitingTip ? 1u : 0u);
        if (c.waitingTip) {
            // info refers into the notification's data, so the notification is held in a local for
            // as long as info is read.
            const auto tip = tips.last();
            const auto& info = *tip->userInfo();
            EXPECT_EQ(info[kParamConfPoppingUpTipMessage].stringValue(), "Waiting for Alice to approve your request");
            EXPECT_EQ(info[kParamConfPoppingUpTipType].intValue(), 0);
        }
        // With a single other participant there is nothing to pick, so the list stays shut whether
        // the request was sent, refused or dropped.
        EXPECT_FALSE(remoteControl.listShows());
    }
}

// Nobody is removed from the roster here, so the request does not say which participant is meant,
// and the manager opens the picker without sending anything. The picker keeps the requested type
// and words its button by it: type 2 gives "Request Application Control".
TEST_F(ShareViewTest, WithSeveralOtherParticipantsASupportRequestOpensTheListWindow)
{
    RemoteControlSetUp remoteControl;
    remoteControl.install(*controller, madeRemote, log);

    remoteControl.manager->onSupportCenterRequestRemoteControlWithType(2);

    EXPECT_EQ(calls().count(&IQorConfMgrAPI::RequestRemoteSupport), 0u);
    auto list = remoteControl.list();
    ASSERT_TRUE(list) << "the manager makes the picker with its own factory";
    EXPECT_TRUE(remoteControl.listShows());
    EXPECT_EQ(list->window()->level(), VMUtil::getFloatingWindowLevel());
    EXPECT_EQ(list->type(), 2);
    EXPECT_EQ(list->controlButton()->title(), "Request Application Control");
    EXPECT_FALSE(list->controlButton()->isEnabled()) << "nothing selected yet";
    remoteControl.manager->hideUserListWindow();
    EXPECT_FALSE(remoteControl.listShows());
    EXPECT_EQ(remoteControl.manager->remoteControlUserListWindowController(), list) << "the list stays once made";
}

// The tip is put together from the sender's name, the verdict and the words for the type. Type 4
// stays silent even when approved, so an approval by itself is not enough to show a tip.
TEST_F(ShareViewTest, SupportAnswersShowTheirTipOnlyForControlAndRestart)
{
    struct Case {
        uint32_t type;
        bool approved;
        std::string tip; // empty: none
    };
    const Case cases[] = {
        { 1, false, "Alice denied your request for desktop control." },
        { 2, true, "Alice approved your request for application control." },
        { 3, true, "Alice approved your request for computer restart." },
        { 4, true, "" },
    };
    RemoteControlSetUp remoteControl;
    remoteControl.install(*controller, madeRemote, log);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        base::test::NotificationRecorder tips({ kNotiConfPoppingUpTipRequest });
        layer().raise(&IQorConfUIAPI::OnSupportCenterRemoteControlResponse, kShareViewSharer, c.type, c.approved);
        ASSERT_EQ(tips.count(), c.tip.empty() ? 0u : 1u);
        if (!c.tip.empty()) {
            EXPECT_EQ((*tips.last()->userInfo())[kParamConfPoppingUpTipMessage].stringValue(), c.tip);
            // Answers carry tip type 2, while the waiting tip of a request carries 0; listeners
            // can tell the two apart by this value.
            EXPECT_EQ((*tips.last()->userInfo())[kParamConfPoppingUpTipType].intValue(), 2);
        }
    }
    base::test::NotificationRecorder tips({ kNotiConfPoppingUpTipRequest });
    // Type 1 does give a tip when Alice answers, as the table's first row shows, so the silence
    // here comes from the unknown id and not from the type.
    layer().raise(&IQorConfUIAPI::OnSupportCenterRemoteControlResponse, 4242u, 1u, true);
    EXPECT_TRUE(tips.empty()) << "nobody of that id: no name, no tip";
}

// Two conditions must hold together: the sender is in the meeting and remote support is enabled.
// The second and third rows each break one of them and leave the other intact.
TEST_F(ShareViewTest, AStopShareRequestStopsMyShareOnlyFromAParticipantWhileSupportIsOn)
{
    struct Case {
        const char* name;
        uint32_t from;
        bool supportEnabled;
        bool stops;
    };
    const Case cases[] = {
        { "a participant, support on", kShareViewSharer, true, true },
        { "an unknown user, support on", 4242, true, false },
        { "a participant, support off", kShareViewSharer, false, false },
    };
    RemoteControlSetUp remoteControl;
    remoteControl.install(*controller, madeRemote, log);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back to sending in each row, so that a stop caused by an earlier row cannot be the
        // reason why a later one stays quiet.
        share().setShareStatus(2);
        confApp().confContext().answers().set(&IQorConfContext::IsRemoteSupportEnabled, c.supportEnabled);
        calls().clear();
        // Type 4 is the stop-share request, numbered as in the outgoing requests above. It acts on
        // the share at once, whereas type 1 in the next test raises an alert first.
        layer().raise(&IQorConfUIAPI::OnSupportCenterRemoteControlRequest, c.from, 4u);
        EXPECT_EQ(calls().count(&IQorShareAPI::StopShare), c.stops ? 1u : 0u) << "the share service is told to stop";
    }
}

// A control request is not granted on arrival: it ends in exactly one alert that carries the
// requester's id and name, and the decision stays with the user.
TEST_F(ShareViewTest, AReceivedControlRequestAsksTheUser)
{
    RemoteControlSetUp remoteControl;
    remoteControl.install(*controller, madeRemote, log);
    layer().raise(&IQorConfUIAPI::OnSupportCenterRemoteControlRequest, kShareViewSharer, 1u);
    const auto alerts = alertsOnScreen();
    ASSERT_EQ(alerts.size(), 1u) << "the real alert manager asks";
    EXPECT_EQ(alerts[0].userId, static_cast<int32_t>(kShareViewSharer));
    EXPECT_EQ(alerts[0].type, kControlRequestAlert);
    // Looks for the name alone, so the wording around it can change without breaking the test.
    EXPECT_NE(alerts[0].message.find("Alice"), std::string::npos) << alerts[0].message;
}

// ---- The presenter's remote-control window ---------------------------------------------------------------------------------------

TEST_F(ShareViewTest, TheRemoteControlWindowListsNamedControllersAndWhoControls)
{
    RemoteControlSetUp remoteControl;
    remoteControl.install(*controller, madeRemote, log);
    // Both users get the same capability but only 5 is given a name below. The expected list holds
    // 5 alone, so it is the name that decides who is listed.
    for (uint32_t id : { 5u, 6u })
        confApp().addUser(id).answers().set(&IQorUser::GetCapabilities, 1u);
    confApp().user(5)->info().screenName = "Eve";
    share().setSharing(static_cast<int32_t>(kShareViewMe), true);
    // The source of my own share names user 5 as holder. The "Eve ..." text and isBeingControled()
    // below follow from this answer, not from the list of users.
    share().source(static_cast<int32_t>(kShareViewMe))->answers().set(&IQorShareSource::GetRemoteControlPrivilegeHolder, 5u);
    auto window = remoteControl.manager->createRemoteControlWindow();
    ASSERT_TRUE(window) << "the manager makes the window with its own factory";
    EXPECT_EQ(window->window()->frame().size.width, window->windowWidth()) << "the content size the manager sets: the window's width";

    // The window exists before this call, and the reload is what brings in the roster and the
    // holder set up above; the checks that follow read its result.
    remoteControl.manager->reloadRemoteControlWindowData();

    const base::Array expected { base::Value(base::Dictionary { { "VMREMOTE_USERNAME", base::Value("Eve") },
                                                                { "VMREMOTE_USERID", base::Value(int64_t(5)) } }) };
    EXPECT_EQ(window->userlistArray(), expected);
    EXPECT_EQ(window->showUserArray(), expected);
    // The name and the localized phrase are joined by one space. Fetching the phrase by its key
    // keeps the check independent of the language in use.
    EXPECT_EQ(window->controllerTextField()->stringValue(),
              "Eve " + VPBundleHelper::localizedString("LN_Metting_RemoteControl_Who_Is_Controlling_28437"));
    EXPECT_TRUE(window->isBeingControled());
    EXPECT_FALSE(window->controllerTextField()->isHiddenOrHasHiddenAncestor()) << "laid out: the head area shows who controls";
    EXPECT_EQ(window->userListTableView()->numberOfRows(), 1);
}

// The window is made before either user is added and is not reloaded, so its rows can only come
// from the join and rename calls. Both users get the same calls; the waiting room state is what
// keeps user 6 out.
TEST_F(ShareViewTest, TheRemoteControlWindowFollowsParticipantsOutsideTheWaitingRoom)
{
    RemoteControlSetUp remoteControl;
    remoteControl.install(*controller, madeRemote, log);
    auto window = remoteControl.manager->createRemoteControlWindow();
    ASSERT_TRUE(window);
    confApp().addUser(5).info().screenName = "Eve";
    confApp().addUser(6).info().screenName = "Wren";
    // Marks Wren as being in the waiting room. It is set before the join call so that it already
    // holds when the manager looks the user up.
    confApp().user(6)->info().silentModeState = 1;

    for (uint32_t id : { 5u, 6u })
        remoteControl.manager->userJoinById(id);
    // Written to the roster before the rename call, because that call passes only an id and the
    // manager has to look up the new name itself.
    confApp().user(5)->info().screenName = "Eva";
    for (uint32_t id : { 5u, 6u })
        remoteControl.manager->userNameChangedById(id);

    const base::Array expected { base::Value(base::Dictionary { { "VMREMOTE_USERID", base::Value(int64_t(5)) },
                                                                { "VMREMOTE_USERNAME", base::Value("Eva") } }) };
    EXPECT_EQ(window->userlistArray(), expected) << "the waiting room's participant changes nothing";
}

TEST_F(ShareViewTest, WhenTheLastControllerLeavesThePresenterTakesControlBack)
{
    RemoteControlSetUp remoteControl;
    remoteControl.install(*controller, madeRemote, log);
    struct Case {
        bool sending;
        // An integer because it is handed unchanged to the service's answer: 0 for nobody, 1 for
        // somebody.
        int32_t stillControlled;
        bool takesBack;
    };
    for (const Case& c : { Case { true, 0, true }, Case { true, 1, false }, Case { false, 0, false } }) {
        share().setShareStatus(c.sending ? 2 : 0);
        share().answers().set(&IQorShareAPI::IsSomeoneControllingMyShare, c.stillControlled);
        calls().clear();
        // The answer about remaining controllers is set before this call, as the manager decides
        // while it handles the departure.
        remoteControl.manager->userLeftById(kShareViewOther);
        ASSERT_EQ(calls().count(&IQorShareAPI::GrabRemoteControl), c.takesBack ? 1u : 0u) << c.sending << c.stillControlled;
        if (c.takesBack) {
            EXPECT_EQ(calls().last(&IQorShareAPI::GrabRemoteControl).arguments, std::tuple(kShareViewMe, kShareViewMe, 1));
        }
    }
}

// ---- The accessibility prompt ------------------------------------------------------------------------------------------------------

TEST_F(ShareViewTest, GrantingControlOrAutoAcceptAsksForTrustFromSystemVersion14)
{
    RemoteControlSetUp remoteControl;
    remoteControl.install(*controller, madeRemote, log);
    struct Case {
        const char* name;
        int minorVersion;
        bool grant; // else: enable auto-accept
        int prompts;
    };
    const Case cases[] = {
        { "grant on 14", 14, true, 1 },
        { "grant on 13", 13, true, 0 },
        { "auto-accept on 14", 14, false, 1 },
        { "auto-accept on 13", 13, false, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the minor part varies: 10.14 is expected to prompt and 10.13 is not.
        ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, c.minorVersion, 0 });
        // The prompt count keeps running and is not reset by calls().clear(), so each row compares
        // the difference and not the total.
        const int before = ui::AccessibilityTrust::promptsShown();
        calls().clear();
        if (c.grant)
            remoteControl.manager->allowUserRemoteControlById(static_cast<int32_t>(kShareViewOther));
        else
            remoteControl.manager->setIsEnableAutoAcceptRemoteControl(true);
        EXPECT_EQ(ui::AccessibilityTrust::promptsShown() - before, c.prompts);
        // The version decides about the prompt alone. The privilege or the auto-accept setting
        // must reach the share service in the rows for 13 just as in those for 14.
        if (c.grant) {
            EXPECT_EQ(calls().last(&IQorShareAPI::AssignRemoteControlPrivilege).arguments, std::tuple(kShareViewMe, kShareViewOther, true));
        } else {
            EXPECT_EQ(calls().last(&IQorShareAPI::SetAutoAcceptRemoteControl).arguments, std::tuple(true));
        }
    }
}

} // namespace confui::test

namespace confui::test {

// isViewLoaded() is checked before view() or tableView() is called, so the check cannot be
// satisfied by the access itself: create() alone has to have made the view.
TEST_F(ShareViewTest, TheSupportListViewHoldsItsParticipantTableFromTheStart)
{
    auto list = RemoteControlUserListForLion::create();
    ASSERT_TRUE(list->isViewLoaded()) << "the view is made at once";
    auto table = list->tableView();
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->isDescendantOf(list->view().get()));
    EXPECT_EQ(table->tableColumns().size(), 1u);
}

} // namespace confui::test
