// The waiting-for-the-host card: its message for each waiting state, the
// sign-in link that signs the pre-meeting account out instead of opening a
// browser, its own close and minimise buttons, and the turning indicator.
#include "dialogs/VMJBHWindowController.h"

#include <gtest/gtest.h>

#include "DialogsTestSupport.h"
#include "dialogs/VPLeaveConfConfirmWindowController.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VMUIInterfaceBridgeDataProtocol.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/DateFormatter.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfUIAPI.h"
#include "business/ITNMeetingItem.h"
#include "confui/test/MeetingTest.h"
#include "core/VPConfUILoader.h"
#include "ui/Layer.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace {

// Stands in for the pre-meeting side of the bridge and keeps each event as text: type 1, subtype 0
// and a null parameter become "1/0 nil". Of the parameter only its being null or not is kept, so a
// test can compare whole events but not their contents.
class JBHBridgeTarget final : public VMUIInterfaceBridgeDataProtocol {
public:
    void eventChangedWithType(int32_t type, int32_t subType, const base::Value& param) override
    {
        events.push_back(std::to_string(type) + "/" + std::to_string(subType) + (param.isNull() ? " nil" : " value"));
    }
    std::vector<std::string> events;
};

// The card under test is the one the start-up object puts up when the conference reports that the
// meeting waits for its host. Tests then change the answers of the meeting item, the context or
// the conference interface and call updateUI(), which reads them again and refreshes texts,
// visibility and layout. Sign-in events end in `bridgeTarget`, and requests to open an address end
// in `opened`.
class VMJBHWindowControllerTest : public confui::test::DialogMeetingTest {
protected:
    void SetUp() override
    {
        DialogMeetingTest::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so without this check the
        // set-up would go on with a half-made meeting.
        if (HasFatalFailure())
            return;
        // The opener counts a request and reports success without opening anything, which lets a
        // test prove that the sign-in link never asked for a browser.
        ui::Workspace::sharedWorkspace()->setOpener([this](const ui::OpenRequest&) {
            ++opened;
            return true;
        });
        // The target is in place before the card appears, so no event of the card can be missed.
        VMUIInterfaceBridge::sharedBridge()->setVmPTData(bridgeTarget);
        // The conference takes the password and says the meeting waits for
        // its host: the start-up object shows its card.
        ASSERT_TRUE(layer().raise(&IQorConfUIAPI::OnConfirmPasswordValidateResult, true, true));
        // Taken from the loader, not built here, so the tests run on the card that the start-up
        // path really showed.
        controller = loader().jbhWindowController();
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(controller->window()->isVisible());
    }
    void TearDown() override
    {
        // The card goes first. The bridge and the workspace are shared and outlive the test, so
        // both are detached afterwards; the opener in particular holds a pointer to this fixture.
        controller.reset();
        VMUIInterfaceBridge::sharedBridge()->setVmPTData(nullptr);
        ui::Workspace::sharedWorkspace()->setOpener(nullptr);
        DialogMeetingTest::TearDown();
    }
    // Dereferenced without a check, so use it only while the context has a meeting item.
    sim::SimMeetingItem& item() { return *confApp().confContext().meetingItem(); }
    // Noon on 5 March 2024 in the local time zone.
    static int64_t noonOnFifthOfMarch()
    {
        // The time is parsed from local text instead of being a fixed number of seconds, so the
        // card shows 2024/3/5 and 12:00PM on a machine in any time zone.
        base::DateFormatter parser;
        parser.setDateFormat("yyyy/M/d HH:mm");
        return static_cast<int64_t>(parser.dateFromString("2024/3/5 12:00")->timeIntervalSince1970());
    }
    static std::string text(const char* key) { return VPBundleHelper::localizedString(key); }

    std::shared_ptr<JBHBridgeTarget> bridgeTarget = std::make_shared<JBHBridgeTarget>();
    std::shared_ptr<VMJBHWindowController> controller;
    int opened { 0 };
};

TEST_F(VMJBHWindowControllerTest, TheMessageAndControlsFollowTheWaitingState)
{
    // The last three columns say what is shown, hence the negated isHidden() checks. State 1 hides
    // the sign-in text, the test button and the indicator; state 3 hides only the sign-in text;
    // states 0 and 2 show all three. Schedule type 3 replaces the start time with the recurring
    // line, and in state 1 also replaces the dated message with the general waiting one.
    struct Case {
        const char* name;
        int32_t waitingState;
        int32_t meetingType;
        bool webinar;
        bool hostBusy;
        std::string message;
        std::string time;
        bool signIn, testButton, indicator;
    };
    const std::string startLine = text("LN_JBH_Login_Start_23405") + ": 12:00PM";
    const Case cases[] = {
        { "far ahead", 1, 2, false, false, "The meeting is scheduled for 2024/3/5.", startLine, false, false, false },
        { "webinar far ahead", 1, 2, true, false, "The webinar is scheduled for 2024/3/5.", startLine, false, false, false },
        { "recurring far ahead", 1, 3, false, false, text("LN_Waiting_Host_Meeting_35641"),
          text("LN_JBH_Login_Recuring_Meeting_23405"), false, false, false },
        { "practice session", 3, 2, true, false, "Please wait. The webinar will begin soon.", startLine, false, true, true },
        { "host busy", 0, 2, false, true, "The host has another meeting in progress.", startLine, true, true, true },
        { "webinar wait", 2, 3, true, false, text("LN_Waiting_Host_Webinar_35641"),
          text("LN_JBH_Login_Recuring_Webinar_23405"), true, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All five answers are set in every round because the same item serves all rows; an answer
        // left out would keep the value of the row before.
        item().setAnswer(&ITNMeetingItem::GetStartTime, noonOnFifthOfMarch());
        item().setAnswer(&ITNMeetingItem::GetWaitingState, c.waitingState);
        item().setAnswer(&ITNMeetingItem::GetScheduleType, c.meetingType);
        item().setAnswer(&ITNMeetingItem::IsWebinarMeeting, c.webinar);
        item().setAnswer(&ITNMeetingItem::IsHostInAnotherMeeting, c.hostBusy);
        controller->updateUI();
        EXPECT_EQ(controller->waitInfoTextField()->stringValue(), c.message);
        EXPECT_EQ(controller->meetingTimeTextField()->stringValue(), c.time);
        EXPECT_EQ(!controller->loginScrollView()->isHidden(), c.signIn);
        EXPECT_EQ(!controller->testAudioButton()->isHidden(), c.testButton);
        EXPECT_EQ(!controller->loadingView()->isHidden(), c.indicator);
        // The title is checked even in rows where the button is hidden: it does not depend on the
        // waiting state.
        EXPECT_EQ(controller->testAudioButton()->title(), text("LN_JBH_Login_Test_Audio_23405"));
    }
}

TEST_F(VMJBHWindowControllerTest, ViewOnlyTestsTheSpeakerAndNoItemKeepsTheTexts)
{
    item().setAnswer(&ITNMeetingItem::GetMeetingTopic, Qor::CStringT<char>("Weekly sync"));
    // View-only is answered by the conference interface, not by the meeting item, and changes the
    // test button from audio to speaker.
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
    controller->updateUI();
    EXPECT_EQ(controller->testAudioButton()->title(), text("LN_JBH_Login_Test_Speaker_23405"));
    EXPECT_EQ(controller->meetingTitleTextField()->stringValue(), "Weekly sync");
    // Message and frame are noted while the item still exists, to compare with after it is gone.
    const std::string message = controller->waitInfoTextField()->stringValue();
    const ui::Rect frame = controller->window()->frame();

    confApp().confContext().setHasMeetingItem(false);
    // Neither an empty title nor an update without an item may wipe the topic, so "Weekly sync"
    // has to survive both calls.
    controller->setTitle("");
    controller->updateUI();
    EXPECT_EQ(controller->waitInfoTextField()->stringValue(), message);
    EXPECT_EQ(controller->meetingTitleTextField()->stringValue(), "Weekly sync");
    EXPECT_EQ(controller->window()->frame(), frame) << "not laid out again";
    EXPECT_EQ(controller->getMeetingTime(), std::nullopt);
}

TEST_F(VMJBHWindowControllerTest, TheVideoNoticeShowsOnlyWhenTheContextAsksAndTheWebinarAllows)
{
    // An empty `notice` means the text must be hidden; its wording is then not looked at.
    struct Case {
        bool contextFlag, webinar, webinarVideoFlag;
        std::optional<std::string> notice;
    };
    // The context flag is needed in every case. A plain meeting then shows the notice whatever the
    // webinar flag says, as the second row has it on. A webinar shows it only while its own video
    // flag is off, which the last two rows tell apart.
    const Case cases[] = {
        { false, false, false, std::nullopt },
        { true, false, true, text("LN_Waiting_TurnOn_Video_Meeting_35641") },
        { true, true, false, text("LN_Waiting_TurnOn_Video_Webinar_35641") },
        { true, true, true, std::nullopt },
    };
    for (const Case& c : cases) {
        confApp().confContext().flags().videoNoticeOnWaiting = c.contextFlag;
        item().setAnswer(&ITNMeetingItem::IsWebinarMeeting, c.webinar);
        item().setAnswer(&ITNMeetingItem::IsWebinarVideoFlagOn, c.webinarVideoFlag);
        controller->updateUI();
        const auto& notice = controller->turnOnVideoTextField();
        // A failure prints the three flags as digits, so 101 points to the second row.
        EXPECT_EQ(notice->isHidden(), !c.notice.has_value()) << c.contextFlag << c.webinar << c.webinarVideoFlag;
        if (c.notice) {
            EXPECT_EQ(notice->stringValue(), *c.notice);
        }
    }
}

TEST_F(VMJBHWindowControllerTest, TheSignInLinkSignsThePreMeetingAccountOutAndOpensNothing)
{
    controller->updateUI();
    controller->showWindow();
    const auto& link = controller->loginTextView();
    // The cast turns the controller into its delegate base before comparing, since with several
    // bases the two pointers need not hold the same address.
    ASSERT_EQ(link->delegate().get(), static_cast<ui::TextViewDelegate*>(controller.get()));
    const std::string linked = text("LN_JBH_Login_URL_19439");
    const auto range = base::rangeOfString(link->string(), linked);
    // The position is used as an index into the text next, so a missing link text must stop the
    // test here.
    ASSERT_NE(range.location, base::kNotFound);
    const auto attributes = link->textStorage()->attributesAtIndex(range.location);
    ASSERT_TRUE(attributes.link.has_value());
    EXPECT_EQ(attributes.underlineStyle, 1);

    // Returning true tells the text view that the click is dealt with, so it does not go on to
    // open the address itself. The click arrives as one bridge event and `opened` stays 0.
    EXPECT_TRUE(link->delegate()->clickedOnLink(*link, *attributes.link, range.location));
    EXPECT_EQ(bridgeTarget->events, (std::vector<std::string> { "1/0 nil" }));
    EXPECT_EQ(opened, 0);

    // The button handler takes another way than the link: it asks the conference interface to sign
    // in, with an empty string. It is called directly, and the test button serves merely as the
    // sender.
    controller->onLoginButtonClicked(*controller->testAudioButton());
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::RequestSignIn).arguments, std::tuple(Qor::CStringT<char>("")));
}

TEST_F(VMJBHWindowControllerTest, CloseAsksToLeaveMinimiseDropsTheLevelAndTestOpensAudioSettings)
{
    controller->updateUI();
    controller->showWindow();
    // The window is held on its own, so its visibility and level can be followed through all the
    // clicks below.
    auto card = controller->window();
    clickView(controller->closeWindowButton());
    auto* leave = VPLeaveConfConfirmWindowController::sharedLeaveWindow();
    ASSERT_NE(leave, nullptr);
    EXPECT_TRUE(leave->window()->isVisible()) << "the participant is asked before leaving";
    EXPECT_TRUE(card->isVisible()) << "the card stays until the leave is confirmed";

    base::test::NotificationRecorder settings({ "Noti_ConfNotifyPTOpenSetting" });
    clickView(controller->testAudioButton());
    // Exactly one notification is required before the first one is read for its parameter.
    ASSERT_EQ(settings.count(), 1u);
    EXPECT_EQ((*settings.notifications()[0].userInfo())["Param_ConfNotifyPTOpenSetting"].intValue(), 1);

    // The card normally floats at the pop-up level. Minimising takes it down to level 0, and
    // bringing it back has to restore the pop-up level, or the card could end up behind other
    // windows.
    clickView(controller->minimizeWindowButton());
    EXPECT_EQ(card->level(), 0);
    EXPECT_TRUE(card->isMiniaturized());
    card->deminiaturize();
    EXPECT_EQ(card->level(), VMUtil::getPopUpWindowLevel());
}

TEST_F(VMJBHWindowControllerTest, ShowingTurnsTheIndicatorOnceAndClosingStopsIt)
{
    controller->updateUI();
    controller->showWindow();
    // Showing a card that is already shown must not add a second animation; the key list below has
    // to hold "rotate" alone.
    controller->showWindow();
    ui::Layer* layer = controller->loadingView()->layer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->animationKeys(), (std::vector<std::string> { "rotate" }));
    const ui::LayerAnimation* turning = layer->animationForKey("rotate");
    EXPECT_EQ(turning->keyPath, "transform.rotation.z");
    EXPECT_EQ(turning->fromValue, 0);
    // One full turn in the negative direction. With speed 2 the two-second animation takes one
    // second of real time per turn.
    EXPECT_DOUBLE_EQ(turning->toValue, -2 * 3.141592653589793);
    EXPECT_EQ(turning->duration, 2);
    EXPECT_EQ(turning->speed, 2);
    EXPECT_EQ(turning->repeatCount, ui::LayerAnimation::kRepeatForever);

    // Closing has to remove the endless animation, which would not finish by itself. `layer` is a
    // plain pointer, so reading it afterwards relies on the controller still holding the view.
    controller->window()->close();
    EXPECT_EQ(layer->animationForKey("rotate"), nullptr);
}

TEST_F(VMJBHWindowControllerTest, TheCardGrowsWithItsTextsAndKeepsItsRowsInOrder)
{
    item().setAnswer(&ITNMeetingItem::GetMeetingTopic, Qor::CStringT<char>("Topic"));
    controller->updateUI();
    const double shortHeight = controller->window()->contentView()->frame().size.height;
    EXPECT_DOUBLE_EQ(shortHeight, controller->getNeededHeight());
    // Coordinates grow upwards, so a view's top edge is its origin plus its height, and the row
    // below has its top at the upper row's origin minus the gap: with the message at 200, the time
    // line's top is at 180.
    const auto top = [](const ui::ViewRef& view) { return view->frame().origin.y + view->frame().size.height; };
    // Message and indicator both start 70 below the top of the card. Under the message come the
    // time after a gap of 20 and the topic after 5; the test button follows 30 below the sign-in
    // text.
    EXPECT_DOUBLE_EQ(top(controller->waitInfoTextField()), shortHeight - 70);
    EXPECT_DOUBLE_EQ(top(controller->loadingView()), shortHeight - 70);
    EXPECT_DOUBLE_EQ(top(controller->meetingTimeTextField()), controller->waitInfoTextField()->frame().origin.y - 20);
    EXPECT_DOUBLE_EQ(top(controller->meetingTitleTextField()), controller->meetingTimeTextField()->frame().origin.y - 5);
    EXPECT_DOUBLE_EQ(top(controller->testAudioButton()), controller->loginScrollView()->frame().origin.y - 30);
    EXPECT_GE(controller->testAudioButton()->frame().size.width, 106);

    // State 1 hides the sign-in text and the test button, so the card has to give their space back
    // instead of leaving a gap.
    item().setAnswer(&ITNMeetingItem::GetWaitingState, 1);
    controller->updateUI();
    EXPECT_LT(controller->window()->contentView()->frame().size.height, shortHeight) << "no sign-in text, no test button";
}

} // namespace
