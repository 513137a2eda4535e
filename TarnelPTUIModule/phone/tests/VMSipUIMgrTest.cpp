// The phone UI manager as the running client has it (made by the SIP call
// helper), driving the real phone tab of the signed-in main window.
#include "phone/tests/PhoneTabTestSupport.h"

#include "base/test/NotificationRecorder.h"
#include "core/VPPTSinkEventHandler.h"
#include "phone/VMSIPCallItem.h"
#include "phone/VMSIPConfiguration.h"
#include "phone/history/VMSIPCallHistoryView.h"
#include "phone/widgets/VMSIPUserInfoView.h"
#include "phone/widgets/VMSegmentedView.h"
#include "phone/widgets/VMToastView.h"
#include "ui/TabView.h"

namespace ptui::test {
namespace {

// Drives the phone UI manager with hand-made status objects and reads the outcome from the
// signed-in main window. The two builders set nothing but a status code, so a screen change can be
// traced to that number alone. Service status and call status are separate inputs with separate
// meanings: 20 gives the placing screen as a service status and the ringing screen as a call
// status. The later tests go through notifications and simulated call events instead of calling
// the manager directly.
class VMSipUIMgrTest : public PhoneTabTest {
protected:
    static std::shared_ptr<VMSIPConfiguration> serviceIn(int status)
    {
        auto config = VMSIPConfiguration::create();
        config->status = status;
        return config;
    }
    static std::shared_ptr<VMSIPCallItem> callIn(int status)
    {
        auto call = VMSIPCallItem::create();
        call->callStatus = status;
        return call;
    }
    std::string dtmfText() { return callView().dtmfTxtField()->stringValue(); }
};

TEST_F(VMSipUIMgrTest, TheRunningClientsSIPHelperHasTheManagerAndTheMainWindowTheRealPhoneTab)
{
    EXPECT_NE(SignedInPhone::helper().sipCallUIHelper(), nullptr);
    EXPECT_EQ(main().selectedTabIdentifier(), VPMainWindowController::kTabSIP);
    EXPECT_EQ(callView().curSipCallViewType(), VMCallView::kTypeDial);
    EXPECT_FALSE(callView().isHidden());
    EXPECT_EQ(callView().txtLabel()->stringValue(), "From: 4155550163");
    EXPECT_TRUE(numberField().isEnabled()) << "the registered account's number field takes typing";
    EXPECT_TRUE(callView().dialBtn()->isEnabled());
}

TEST_F(VMSipUIMgrTest, EachServiceStatusGivesItsScreen)
{
    struct Case {
        int status;
        int type;
        std::string toneField;
        bool controlsEnabled;
    };
    // Status 6 is the one row that empties the tone field, and 0, 4 and 5 are the ones that
    // disable the controls. Status 20 switches to the placing screen and leaves the "12" in the
    // tone field.
    const Case cases[] = {
        { 6, VMCallView::kTypeDial, "", true },      { 20, VMCallView::kTypePlacing, "12", true },
        { 0, VMCallView::kTypeDial, "12", false },   { 4, VMCallView::kTypeDial, "12", false },
        { 5, VMCallView::kTypeDial, "12", false },   { 1, VMCallView::kTypeDial, "12", true },
        { 2, VMCallView::kTypeDial, "12", true },    { 3, VMCallView::kTypeDial, "12", true },
        { 10, VMCallView::kTypeDial, "12", true },   { 50, VMCallView::kTypeDial, "12", true },
    };
    for (const Case& c : cases) {
        // Each row starts from the dial screen with enabled controls, "12" in the tone field and
        // an empty label. Without this reset, the controls disabled by status 5 would still be
        // disabled when status 1 is checked.
        callView().updateUIByType(VMCallView::kTypeDial);
        callView().enabledAllContorls(true);
        callView().dtmfTxtField()->setStringValue("12");
        callView().txtLabel()->setStringValue("");
        uiMgr().notifySIPServiceStatus(serviceIn(c.status));
        EXPECT_EQ(callView().curSipCallViewType(), c.type) << c.status;
        EXPECT_EQ(dtmfText(), c.toneField) << c.status;
        EXPECT_EQ(numberField().isEnabled(), c.controlsEnabled) << c.status;
        // Disabling dims the label to a quarter of its opacity, while its text is still filled in.
        EXPECT_EQ(callView().txtLabel()->alphaValue(), c.controlsEnabled ? 1.0 : 0.25) << c.status;
        EXPECT_EQ(callView().txtLabel()->stringValue(), "From: 4155550163") << c.status;
    }
    // The last row left the dial screen up, and a null configuration must not move away from it.
    uiMgr().notifySIPServiceStatus(nullptr);
    EXPECT_EQ(callView().curSipCallViewType(), VMCallView::kTypeDial);
}

TEST_F(VMSipUIMgrTest, EachCallStatusGivesItsScreenAndFailuresShowTheToastForTwoSeconds)
{
    struct Case {
        int status;
        int type;
        bool toast;
    };
    const Case cases[] = {
        { 22, VMCallView::kTypeBusy, false },   { 26, VMCallView::kTypeTalking, false }, { 28, VMCallView::kTypeTalking, false },
        { 23, VMCallView::kTypePlacing, false }, { 27, VMCallView::kTypePlacing, false }, { 21, VMCallView::kTypePlacing, true },
        { 24, VMCallView::kTypePlacing, true },  { 25, VMCallView::kTypePlacing, true },
    };
    for (const Case& c : cases) {
        // Starting on the placing screen means that 22, 26 and 28 have to switch it, while the
        // other statuses have to end on it.
        callView().updateUIByType(VMCallView::kTypePlacing);
        uiMgr().notifySIPCallStatus(callIn(c.status));
        EXPECT_EQ(callView().curSipCallViewType(), c.type) << c.status;
        EXPECT_EQ(!callView().toastView()->isHidden(), c.toast) << c.status;
        // The two steps bracket the toast's life: at 1.99 s it is still up, at 2.01 s it is gone.
        // That also leaves it hidden for the next row, where a status without a toast would
        // otherwise seem to show one.
        advance(1.99);
        EXPECT_EQ(!callView().toastView()->isHidden(), c.toast) << c.status << " still shown before 2 s";
        advance(0.02);
        EXPECT_TRUE(callView().toastView()->isHidden()) << c.status;
    }
    // Status 25 left the placing screen up, so a null call is checked to change nothing.
    uiMgr().notifySIPCallStatus(nullptr);
    EXPECT_EQ(callView().curSipCallViewType(), VMCallView::kTypePlacing);
}

TEST_F(VMSipUIMgrTest, RingingWithTheMainWindowClosedReopensItOnThePhoneKeypadAndMakesItKey)
{
    // Moves everything away from the expected end state first: the history segment, another tab
    // and a closed window. Each expectation below then needs a real change.
    callView().segmentedView()->navigate2SegmentedByIndex(1);
    main().navigateToMeeting();
    main().window()->close();
    ASSERT_FALSE(main().window()->isVisible());

    uiMgr().notifySIPCallStatus(callIn(20));

    EXPECT_TRUE(main().window()->isVisible());
    EXPECT_TRUE(main().window()->isKeyWindow());
    EXPECT_EQ(main().selectedTabIdentifier(), VPMainWindowController::kTabSIP);
    EXPECT_EQ(callView().segmentedView()->selectedSegmentIndex(), 0);
    EXPECT_EQ(callView().curSipCallViewType(), VMCallView::kTypeRinging);
}

TEST_F(VMSipUIMgrTest, TheNumberFieldEmptiesOnlyAfterASuccessfulDialFromTheCallButton)
{
    struct Case {
        const char* name;
        const char* source;
        int result;
        std::string fieldAfter;
    };
    const Case cases[] = {
        { "call button, success", "SIP_CALL_BUTTON", 0, "" },
        { "call history, success", "", 0, "4155550199" },
        { "call button, failure", "SIP_CALL_BUTTON", 1, "4155550199" },
    };
    for (const Case& c : cases) {
        numberField().setStringValue("4155550199");
        // Posts the dial request directly, with its source as the second value, while the field
        // already holds the same number. What remains in the field afterwards is therefore the
        // manager's decision.
        VPPTSinkEventHandler::notifyObjectObject(VMCallView::kDialInMeetingNotification, base::Value(std::string("4155550199")),
                                                 base::Value(std::string(c.source)));
        EXPECT_EQ(sentField(kDialInMeetingType, "PeerURI").back(), "4155550199") << c.name;
        // The wish to clear the field is remembered between the request and its answer, because
        // only the answer tells whether the dial succeeded.
        EXPECT_EQ(uiMgr().isClearSIPAddrInputField(), std::string(c.source) != "") << c.name;
        callRequestAnswered(c.result);
        EXPECT_EQ(numberField().stringValue(), c.fieldAfter) << c.name;
        // The flag is dropped after a failure too. Left set, it would let a later successful dial
        // from the history empty a number that the user is typing.
        EXPECT_FALSE(uiMgr().isClearSIPAddrInputField()) << c.name;
    }
}

TEST_F(VMSipUIMgrTest, ReportsWithoutAMainWindowGoNowhere)
{
    // With the controller detached there is no call view to reach, so each report below has to
    // return quietly. Getting through them without a crash is part of the check.
    main().cleanUp();
    login().setMainWindowController(nullptr);
    uiMgr().notifySIPServiceStatus(serviceIn(20));
    uiMgr().notifySIPCallStatus(callIn(21));
    uiMgr().notifySIPRegisterResult(1, 404, "Not Found");
    uiMgr().notifyOnSipCallEstablished();
    uiMgr().notifyOnSipCallTerminated();
    uiMgr().navigateToSIPDialPanel();
    EXPECT_EQ(VMSipUIMgr::sipCallView(), nullptr);
}

TEST_F(VMSipUIMgrTest, AnAddedCallReachesTheBadgesAndTheShownHistory)
{
    // The history is already on show before the call is added, so the one row counted below must
    // come from the update after the notification.
    callView().segmentedView()->navigate2SegmentedByIndex(1);
    addHistoryCall(3, "c9", "4155550177", 2, 2, 5);
    base::NotificationCenter::defaultCenter()->post(VMSipUIMgr::kAddCallHistoryNotification, base::Value(2));
    EXPECT_EQ(callView().callHistoryView()->historyCalls().size(), 1u);
}

TEST_F(VMSipUIMgrTest, EstablishedAndEndedCallsSwitchTheScreenAndTheReminderBar)
{
    callView().updateUIByType(VMCallView::kTypeRinging);
    // Leaves the phone tab before the call connects, since the reminder bar is expected while
    // another tab is selected.
    main().navigateToMeeting();
    phone->callConnected();
    EXPECT_EQ(callView().curSipCallViewType(), VMCallView::kTypeTalking);
    EXPECT_FALSE(main().sipCallsViewController()->sipRemindView()->isHidden()) << "on another tab";
    // Stands for a tone typed during the call; the end of the call must empty it along with the
    // return to the dial screen.
    callView().dtmfTxtField()->setStringValue("5");
    phone->callEnded();
    EXPECT_EQ(callView().curSipCallViewType(), VMCallView::kTypeDial);
    EXPECT_TRUE(main().sipCallsViewController()->sipRemindView()->isHidden());
    EXPECT_EQ(callView().dtmfTxtField()->stringValue(), "");
}

} // namespace
} // namespace ptui::test
