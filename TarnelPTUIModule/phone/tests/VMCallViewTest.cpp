// The phone tab's call view as the signed-in main window shows it: typing,
// dialing, the keypad, the call button, registration errors and badges.
#include "phone/tests/PhoneTabTestSupport.h"

#include "base/test/NotificationRecorder.h"
#include "core/VMPTNavigatorController.h"
#include "core/VPPTMediaHelper.h"
#include "core/VMPTNavigatorItemView.h"
#include "phone/VPPTSIPRingHelper.h"
#include "phone/dialpad/VMSIPDialView.h"
#include "phone/history/VMSIPCallHistoryView.h"
#include "phone/search/VMSIPUserSearchView.h"
#include "phone/widgets/VMSIPErrorView.h"
#include "phone/widgets/VMSegmentedView.h"
#include "ui/WindowRenderer.h"

#include <cstdlib>
#include <filesystem>

namespace ptui::test {
namespace {

// In the place of the phone's sounds: counts the dial-pad tones.
class DialToneRecorder final : public VPPTSIPRingHelper {
public:
    // The base method is not called, so a tone makes no sound and leaves only its count.
    void playOnceDialPadRinging() override { ++tones; }
    int tones { 0 };
};

// The tests work on the call view inside the main window and watch two outputs: the dial
// notifications the view posts and the messages sent on to the assistant. Checking both shows that
// a request made in the view also leaves the client.
class VMCallViewTest : public PhoneTabTest {
protected:
    void SetUp() override
    {
        PhoneTabTest::SetUp();
        // This contact is the only match for "bo" and owns the number ending in 188. Tests that
        // need a number without a match use the one ending in 199.
        addContact("bo@example.com", "Bo Park", "4155550188");
        // The recorder has to be in place before a test presses a key, since tones are counted
        // only from here on.
        VPPTMediaHelper::sharedMediaHelper()->setSipRingHelper(tones);
        dials = std::make_unique<base::test::NotificationRecorder>(std::vector<std::string> { VMCallView::kDialInMeetingNotification });
    }

    // The dial requests posted: number and source of each.
    std::vector<std::pair<std::string, std::string>> dialRequests() const
    {
        std::vector<std::pair<std::string, std::string>> requests;
        for (const auto& n : dials->notifications()) {
            // value_or returns a temporary, which binding to a const reference keeps alive until
            // the end of the pass. A request without user info still adds an entry, so it cannot
            // go unnoticed.
            const auto& info = n.userInfo().value_or(base::Dictionary {});
            requests.emplace_back(info["wparam"].stringValue(), info["lparam"].stringValue());
        }
        return requests;
    }
    int screen() { return callView().curSipCallViewType(); }
    // The registrar's answer to the account's registration, through the assistant.
    static void registrarSays(int error, int code, const char* text)
    {
        // An error of 0 reports success and 1 a failure. The answer takes the whole message path,
        // so the helper's own registration state changes along with the view, which a direct call
        // to the UI manager is not used to show.
        SignedInPhone::assistantSays(
            assistantMessage<CTNMBMessage_Assistant_SIP_OnRegistrarNotification>(error, code, Qor::CStringT<char>(text)));
    }
    std::string errorText() { return callView().errorPromptView()->simpleErrView()->errorField()->stringValue(); }

    std::shared_ptr<DialToneRecorder> tones = std::shared_ptr<DialToneRecorder>(new DialToneRecorder());
    // Made once the module is up, on its notification center.
    std::unique_ptr<base::test::NotificationRecorder> dials;
};

using CallViewDialRequests = std::vector<std::pair<std::string, std::string>>;

TEST_F(VMCallViewTest, LettersMatchingOneContactListItAndEnterDialsItsSIPNumber)
{
    type("bo");
    EXPECT_EQ(screen(), VMCallView::kTypeSearch);
    EXPECT_FALSE(callView().searchingView()->isHidden());
    EXPECT_TRUE(callView().dialView()->isHidden());
    // The list appears at once, but its highlight is read only after 0.1 s of clock time.
    advance(0.1);
    EXPECT_EQ(callView().searchingView()->selectedIndex(), 0);
    pressEnter();
    // The text typed was "bo", so the number can only have come from the highlighted contact.
    EXPECT_EQ(dialRequests(), (CallViewDialRequests { { "4155550188", "SIP_CALL_BUTTON" } }));
    // The notification is only the request; this checks that the same number also went out in the
    // message to the assistant.
    EXPECT_EQ(sentField(kDialInMeetingType, "PeerURI"), std::vector<std::string> { "4155550188" });
}

TEST_F(VMCallViewTest, ANumberMatchingNobodyKeepsTheDialScreenAndEnterDialsTheText)
{
    // The number differs from the contact's in its last two digits, so nothing matches and the
    // screen must not switch to the list.
    type("4155550199");
    EXPECT_EQ(screen(), VMCallView::kTypeDial);
    EXPECT_TRUE(callView().searchingView()->isHidden());
    pressEnter();
    EXPECT_EQ(dialRequests(), (CallViewDialRequests { { "4155550199", "SIP_CALL_BUTTON" } }));
}

TEST_F(VMCallViewTest, TheDeleteKeyClosesTheListEvenWithTextLeft)
{
    type("bo");
    ASSERT_EQ(screen(), VMCallView::kTypeSearch);
    // The field's extra button acts as the delete key. The remaining "b" would still match the
    // contact, so the list closes because of the key and not for lack of matches.
    numberField().onExtendButtonClicked(*numberField().extendBtn());
    EXPECT_EQ(numberField().stringValue(), "b");
    EXPECT_EQ(screen(), VMCallView::kTypeDial);
    EXPECT_TRUE(callView().searchingView()->isHidden());
    EXPECT_EQ(tones->tones, 1);
}

TEST_F(VMCallViewTest, TheArrowsMoveTheHighlightOnlyWhileTheListShows)
{
    // A second contact matching "bo" gives the list two rows, the fewest in which the highlight
    // can move.
    addContact("bob@example.com", "Bob Stone", "4155550189");
    type("bo");
    ASSERT_EQ(callView().searchingView()->getSearchedItemCount(), 2);
    EXPECT_TRUE(numberField().doCommandBySelector("moveUp:"));
    EXPECT_EQ(callView().searchingView()->selectedIndex(), 1);
    // Index 1 is the last of the two rows, so the down arrow must neither run past it nor wrap
    // round to 0.
    EXPECT_TRUE(numberField().doCommandBySelector("moveDown:"));
    EXPECT_EQ(callView().searchingView()->selectedIndex(), 1) << "the last row stays highlighted";
    numberField().setStringValue("");
    // The screen is switched directly because setting the text by code is not typing. The result
    // of false below means the command was not taken by the view.
    callView().updateUIByType(VMCallView::kTypeDial);
    EXPECT_FALSE(callView().doCommandBySelector(numberField(), "moveUp:")) << "the field handles arrows without the list";
}

TEST_F(VMCallViewTest, AKeyOnTheDialScreenAppendsItsDigitAndPlaysTheToneWithoutSearching)
{
    // Text set by code does not start a search, so search mode must still be off after the key is
    // pressed.
    numberField().setStringValue("41");
    auto pad = callView().dialView()->dialPadView();
    // Both sides are compared as base::Object pointers, since a base part can lie at another
    // address than the whole object. With this link checked, the test can call onKeyClicked on the
    // view in the keypad's place.
    ASSERT_EQ(pad->privateDelegate().get(), static_cast<base::Object*>(&callView())) << "the keypad hands its keys to the call view";
    callView().onKeyClicked("5");
    EXPECT_EQ(numberField().stringValue(), "415");
    EXPECT_EQ(tones->tones, 1);
    EXPECT_EQ(screen(), VMCallView::kTypeDial);
    EXPECT_FALSE(callView().searchModeEnabled());
    callView().onKeyClicked("");
    EXPECT_EQ(numberField().stringValue(), "415") << "an empty key is ignored";
}

TEST_F(VMCallViewTest, DuringACallKeypadThenAKeySendsTheToneAndShowsIt)
{
    // The screens must follow in this order: talking, in-call keypad, tone entry with the first
    // key, and talking again once the keypad is hidden. A key pressed before the keypad is opened
    // is not part of this path.
    phone->callConnected();
    ASSERT_EQ(screen(), VMCallView::kTypeTalking);
    callView().onKeypadBtnClicked(*callView().dialBtn());
    EXPECT_EQ(screen(), VMCallView::kTypeInCallKeypad);
    callView().onKeyClicked("5");
    EXPECT_EQ(screen(), VMCallView::kTypeToneEntry);
    EXPECT_FALSE(callView().dtmfTxtField()->isHidden());
    callView().onKeyClicked("#");
    EXPECT_EQ(callView().dtmfTxtField()->stringValue(), "5#");
    // Each key goes out as its own message, while the text field gathers them into "5#".
    EXPECT_EQ(sentField(kSendDTMFType, "Key"), (std::vector<std::string> { "5", "#" }));
    EXPECT_EQ(numberField().stringValue(), "") << "keys during a call never reach the number field";
    callView().onHideKeypadBtnClicked(*callView().dialBtn());
    EXPECT_EQ(screen(), VMCallView::kTypeTalking);
}

TEST_F(VMCallViewTest, TheButtonHangsUpWhileRingingAndOnlyReturnsToTheDialScreenAfterBusy)
{
    phone->callReaches(20);
    ASSERT_TRUE(SignedInPhone::helper().isCallingOrInCall());
    EXPECT_EQ(callView().dialBtn()->title(), "End call");
    // While the call rings, the button sends one answer message that ends it. The count of 1 is
    // the mark for the second half of the test.
    clickCallButton();
    EXPECT_EQ(sentField(kResponseCallType, "CallID").size(), 1u) << "hangupActiveCall";

    phone->callEnded();
    // The call is over and the busy screen is set by hand, so the button now has no call to end.
    callView().updateUIByType(VMCallView::kTypeBusy);
    // A number that could be dialed is left in the field on purpose; without it, the empty list of
    // dial requests would prove nothing.
    numberField().setStringValue("4155550199");
    clickCallButton();
    EXPECT_EQ(screen(), VMCallView::kTypeDial);
    EXPECT_EQ(callView().dialBtn()->title(), "Call");
    // The count is still the 1 from the ringing call: leaving the busy screen sends no second
    // hang-up.
    EXPECT_EQ(sentField(kResponseCallType, "CallID").size(), 1u);
    EXPECT_TRUE(dialRequests().empty()) << "leaving a busy screen dials nothing";
}

TEST_F(VMCallViewTest, ARegistrationFailureShowsItsTextAndGreysTheControlsUntilASuccess)
{
    struct Case {
        int code;
        std::string text;
    };
    const Case cases[] = {
        { 404, "Your account is not available" },
        { 403, "Your phone has an internal configuration error" },
        { 408, "Your service is affected by a network issue" },
        { 480, "The call recipient is not available" },
        { 500, "Phone service is not available right now." },
    };
    for (const Case& c : cases) {
        // The result is handed straight to the UI manager, 1 for failure and 0 for success. Each
        // pass ends with a success, so the next code starts with enabled controls and its greying
        // is its own doing.
        uiMgr().notifySIPRegisterResult(1, c.code, "failed");
        EXPECT_EQ(errorText(), c.text) << c.code;
        EXPECT_FALSE(numberField().isEnabled()) << c.code;
        EXPECT_FALSE(callView().dtmfTxtField()->isEnabled()) << c.code;
        // 0.25 and 1.0 are exact in binary floating point, so plain equality is enough here.
        EXPECT_EQ(callView().txtLabel()->alphaValue(), 0.25) << c.code;
        EXPECT_EQ(numberField().alphaValue(), 0.25) << c.code;
        uiMgr().notifySIPRegisterResult(0, 200, "OK");
        EXPECT_TRUE(numberField().isEnabled()) << c.code << ": the account is registered";
        EXPECT_TRUE(callView().dtmfTxtField()->isEnabled()) << c.code;
        EXPECT_EQ(callView().txtLabel()->alphaValue(), 1.0) << c.code;
    }
}

TEST_F(VMCallViewTest, AFailedRegistrationPutsTheErrorViewInThePlaceOfTheNumberFieldUntilASuccess)
{
    // Here the failure comes through the assistant, so the helper itself is no longer registered.
    // That state swaps the number field for the error view and disables the call button.
    registrarSays(1, 404, "Not Found");
    ASSERT_FALSE(SignedInPhone::helper().isSIPRegistered());
    EXPECT_EQ(screen(), VMCallView::kTypeDial);
    EXPECT_TRUE(numberField().isHidden());
    EXPECT_FALSE(callView().errorPromptView()->isHidden());
    EXPECT_EQ(errorText(), "Your account is not available");
    EXPECT_FALSE(callView().dialBtn()->isEnabled()) << "no dial at service status 5";

    registrarSays(0, 200, "OK");
    EXPECT_FALSE(numberField().isHidden());
    EXPECT_TRUE(numberField().isEnabled());
    EXPECT_TRUE(callView().errorPromptView()->isHidden());
    EXPECT_TRUE(callView().dialBtn()->isEnabled());
}

TEST_F(VMCallViewTest, TheCallButtonStaysDisabledAtServiceStatusFourWhateverTheOtherControls)
{
    EXPECT_TRUE(callView().dialBtn()->isEnabled());
    serviceReports(4);
    // Asking for all controls to be enabled must not override the service status: at 4 the call
    // button stays disabled and dimmed while the tone field follows the flag.
    callView().enabledAllContorls(true);
    EXPECT_FALSE(callView().dialBtn()->isEnabled());
    EXPECT_EQ(callView().dialBtn()->alphaValue(), 0.25);
    EXPECT_TRUE(callView().dtmfTxtField()->isEnabled()) << "the other controls follow the flag";
}

TEST_F(VMCallViewTest, OpeningThePhoneTabWithMissedCallsShowsTheHistoryAndClearsThem)
{
    // The window leaves the phone tab first, so that openPhoneTab() is a real switch; the switch
    // is what shows the history and clears the count.
    main().navigateToMeeting();
    for (const char* id : { "m1", "m2", "m3" })
        addHistoryCall(3, id, "4155550177", 1, 1, 30);
    // Without missed calls the tab would open on the dial screen, so the test stops here if the
    // three were not counted.
    ASSERT_EQ(ptApp().callHistoryMgr().GetMissedCallInCount(), 3);
    openPhoneTab();
    EXPECT_EQ(callView().segmentedView()->selectedSegmentIndex(), 1);
    EXPECT_FALSE(callView().callHistoryView()->isHidden());
    EXPECT_TRUE(callView().dialView()->isHidden());
    EXPECT_EQ(ptApp().callHistoryMgr().GetMissedCallInCount(), 0);
}

TEST_F(VMCallViewTest, OpeningThePhoneTabWithoutMissedCallsFocusesTheNumberField)
{
    main().navigateToMeeting();
    // Focus is taken from the field and given to the window itself. Otherwise the last check could
    // pass on focus left over from before.
    numberField().endEditing();
    main().window()->makeFirstResponder(main().window());
    openPhoneTab();
    EXPECT_EQ(callView().segmentedView()->selectedSegmentIndex(), 0);
    EXPECT_EQ(main().window()->firstResponder().get(), static_cast<ui::Responder*>(&numberField()));
}

TEST_F(VMCallViewTest, TheMissedCountReachesTheNavigatorAndTheSwitchBadge)
{
    main().navigateToMeeting();
    addHistoryCall(3, "m1", "4155550177", 1, 1, 30);
    addHistoryCall(3, "m2", "4155550177", 1, 1, 20);
    // The object 1 is not the count. The view must ask the history again, and both badges must
    // show its 2 missed calls.
    base::NotificationCenter::defaultCenter()->post(VMSipUIMgr::kAddCallHistoryNotification, base::Value(1));
    auto navigator = ptmanagers::navigatorHelper()->navigatorController();
    EXPECT_EQ(navigator->SIPCallNavigatorItem()->unreadMessageNumber(), 2);
    EXPECT_EQ(callView().segmentedView()->segmentedControl()->iBadgeNum(), 2);
}

TEST_F(VMCallViewTest, EveryScreenOfThePhoneTabRenders)
{
    addHistoryCall(3, "c1", "4155550188", 1, 1, 235);
    addHistoryCall(3, "c2", "4155550177", 2, 2, 24 * 60);
    struct Shot {
        const char* name;
        std::function<void()> reach;
    };
    // The shots build on one another and must keep this order. "ringing" first goes back from the
    // history to the dial segment, "talking" connects that call, "tones" needs it connected, and
    // "registration-error" ends it and empties the field before the failure arrives.
    const Shot shots[] = {
        { "dial", [] { } },
        { "search", [this] { type("bo"); advance(0.1); } },
        { "history", [this] { callView().segmentedView()->navigate2SegmentedByIndex(1); } },
        { "ringing", [this] { callView().segmentedView()->navigate2SegmentedByIndex(0); phone->callReaches(20); } },
        { "talking", [this] { phone->callConnected(); } },
        { "tones", [this] { callView().onKeypadBtnClicked(*callView().dialBtn()); callView().onKeyClicked("5"); } },
        { "registration-error", [this] { phone->callEnded(); numberField().setStringValue(""); registrarSays(1, 404, "Not Found"); } },
    };
    for (const Shot& shot : shots) {
        shot.reach();
        auto picture = ui::WindowRenderer::renderWindow(*main().window());
        // The test asks only that each screen can be drawn at all; the pixels are not compared
        // with anything.
        ASSERT_TRUE(picture) << shot.name;
        // PHONE_PICTURES names a folder to keep the pictures in, for a person to look at.
        if (const char* dir = std::getenv("PHONE_PICTURES"))
            ui::WindowRenderer::writePNG(*picture, std::filesystem::path(dir) / (std::string(shot.name) + ".png"));
    }
}

} // namespace
} // namespace ptui::test
