// The web-join confirmation, the first-time attendee window and the webinar
// wait window, reached as the running module reaches them.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "base/NotificationCenter.h"
#include "base/UserDefaults.h"
#include "base/test/NotificationRecorder.h"
#include "business/ITNMeetingItem.h"
#include "business/ITNPTAppSink.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/VMWaitingPromoteWindowController.h"
#include "mainwindow/VPFTEAttendeeWindowController.h"
#include "mainwindow/VPWebJoinConfirmWindowController.h"
#include "ptui/test/PreMeetingTest.h"
#include "signin/VPLoginWindowController.h"
#include "sim/SimMeetingItem.h"
#include "ui/Layer.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

// The tests raise events at the business layer's sink, click the real buttons, and then read the
// windows' state and the calls recorded on the way back.
class SmallWindowsTest : public PreMeetingTest {
protected:
    VPLoginWindowController& login() { return *ptmanagers::loginController(); }
    ITNPTAppSink& sink() { return *layer().sink<ITNPTAppSink>(); }
    // Counts from the start of the test, not since the last look, so a second answer is expected
    // as 2.
    size_t webJoins() { return calls().count(&ITNPTAppMeetingAPI::WebJoinConfirm); }
    void setCallStatus(uint32_t status) { ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, status); }
    // Centred on the main screen's whole frame.
    static ui::Point screenCentredOrigin(const ui::WindowRef& window)
    {
        // On a screen 1000 wide, a window 400 wide starts at x = (1000 - 400) / 2 = 300; the
        // height works the same way.
        const ui::Size screen = ui::Screen::mainScreen()->frame().size;
        const ui::Size size = window->frame().size;
        return ui::Point((screen.width - size.width) / 2, (screen.height - size.height) / 2);
    }
};

// With no call status set, each answer reaches the business layer at once, both Yes and No, as the
// second argument of WebJoinConfirm.
TEST_F(SmallWindowsTest, AWebJoinAsksOnceMadeAndTheAnswerGoesToTheBusinessLayer)
{
    // The item has to live until the last click, because the answer hands this same pointer back
    // and the test compares it by address.
    sim::SimMeetingItem item(layer().calls(), "meeting");
    sink().OnIPCEvent(7, 0, &item);
    VPWebJoinConfirmWindowController* confirm = login().webJoinController();
    ASSERT_NE(confirm, nullptr) << "made on first use";
    ui::WindowRef window = confirm->window();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(confirm->infoTitle()->stringValue(), "Join Video Call");
    EXPECT_EQ(confirm->info()->stringValue(), "You are already in another meeting. Do you want to leave and then join this one?");
    EXPECT_EQ(confirm->okButton()->title(), "Yes");
    EXPECT_EQ(confirm->cancelButton()->title(), "No");
    EXPECT_EQ(window->level(), VPPTUtilHelper::sharedHelper()->getPopUpWindowLevel());
    EXPECT_EQ(window->frame().origin, screenCentredOrigin(window));

    clickView(confirm->okButton());
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(webJoins(), 1u);
    // The recorded argument has the interface's type, so the simulated item is converted to it
    // before the addresses are compared.
    EXPECT_EQ(calls().last(&ITNPTAppMeetingAPI::WebJoinConfirm).arg<0>(), static_cast<ITNMeetingItem*>(&item));
    EXPECT_TRUE(calls().last(&ITNPTAppMeetingAPI::WebJoinConfirm).arg<1>());

    // The same event again must reuse the controller and bring back the window that the first
    // answer closed.
    sink().OnIPCEvent(7, 0, &item);
    EXPECT_EQ(login().webJoinController(), confirm) << "kept for the next web join";
    EXPECT_TRUE(window->isVisible());
    clickView(confirm->cancelButton());
    ASSERT_EQ(webJoins(), 2u);
    EXPECT_FALSE(calls().last(&ITNPTAppMeetingAPI::WebJoinConfirm).arg<1>()) << "the refusal is told";
}

// Follows the deferred path: with a call in progress, Yes only asks for that meeting to be left,
// and the join is held back until the next meeting's window is announced.
TEST_F(SmallWindowsTest, YesInAMeetingLeavesItFirstAndJoinsWithTheNextMeeting)
{
    sim::SimMeetingItem item(layer().calls(), "meeting");
    setCallStatus(2);
    // Set up before the click, since the request to leave is posted while the click is handled.
    base::test::NotificationRecorder leaving({ "Noti_PTForceToLeaveCurConf" });
    sink().OnIPCEvent(7, 0, &item);
    clickView(login().webJoinController()->okButton());
    EXPECT_EQ(leaving.count(), 1u);
    // Joining here already would run into the meeting that is still being left.
    EXPECT_EQ(webJoins(), 0u);

    base::NotificationCenter::defaultCenter()->post("Noti_ConferenceUIDidCreate");
    // The join is counted only after the clock has moved on a second, so the test does not require
    // it to happen within the notification itself.
    advance(1.0);
    ASSERT_EQ(webJoins(), 1u);
    EXPECT_TRUE(calls().last(&ITNPTAppMeetingAPI::WebJoinConfirm).arg<1>());

    // After the clean-up the getter gives null and does not make a new controller.
    login().cleanUp();
    EXPECT_EQ(login().webJoinController(), nullptr);
}

// The stored value is the opposite of the tick box: ticking "Don't remind me again" stores false,
// and leaving it clear stores true.
TEST_F(SmallWindowsTest, TheFirstTimeAttendeeWindowStoresWhetherToRemindAgain)
{
    base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    EXPECT_TRUE(defaults->boolForKey(VPFTEAttendeeWindowController::kFTEAttendeeKey)) << "registered as YES";
    const auto attendee = VPFTEAttendeeWindowController::create();
    attendee->showWindow();
    EXPECT_EQ(attendee->content()->stringValue(),
              "Thanks for joining a Vela video call!\n\nYou can login to start your own Vela video call.");
    EXPECT_EQ(attendee->remindMe()->title(), "Don't remind me again");
    EXPECT_EQ(attendee->OKButton()->title(), "OK");
    EXPECT_EQ(attendee->window()->frame().origin, screenCentredOrigin(attendee->window()));

    // The order matters. The first case turns the registered true into false, so the second can
    // only find true if OK writes the value again.
    const struct {
        bool ticked;
        bool stored;
    } cases[] = { { true, false }, { false, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticked);
        attendee->showWindow();
        // A click toggles the box and the same window serves both cases, so it is clicked only
        // when its state differs from the one wanted.
        if ((attendee->remindMe()->state() == ui::ControlState::On) != c.ticked)
            clickView(attendee->remindMe());
        clickView(attendee->OKButton());
        EXPECT_FALSE(attendee->window()->isVisible());
        EXPECT_EQ(defaults->boolForKey(VPFTEAttendeeWindowController::kFTEAttendeeKey), c.stored);
    }
}

// Event 24 carries the change as its value: 1 and 2 show the window with their own text, and 0
// takes it away.
TEST_F(SmallWindowsTest, TheWebinarWaitWindowSaysWhatChangedAndTurnsItsImage)
{
    const struct {
        uint32_t value;
        const char* text;
    } cases[] = {
        { 1, "The host has promoted you to a panelist." },
        { 2, "The host has changed your role to attendee." },
    };
    // Holds the controller from the first pass, so that the second can show that it gets the same
    // one.
    std::shared_ptr<VMWaitingPromoteWindowController> first;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        sink().OnPTAppEvent(24, c.value);
        auto waiting = ptmanagers::waitingPromoteWindowController();
        ASSERT_NE(waiting, nullptr);
        if (!first)
            first = waiting;
        EXPECT_EQ(waiting, first) << "one controller, kept";
        EXPECT_TRUE(waiting->window()->isVisible());
        EXPECT_EQ(waiting->textField()->stringValue(), c.text);
        EXPECT_EQ(waiting->rejoinTextField()->stringValue(), "Rejoining...");
        EXPECT_FALSE(waiting->window()->isOpaque());
        EXPECT_TRUE(waiting->window()->isMovableByWindowBackground());

        const ui::Layer* layer = waiting->progressIndicator()->layer();
        ASSERT_NE(layer, nullptr);
        const ui::LayerAnimation* turning = layer->animationForKey("rotate");
        ASSERT_NE(turning, nullptr);
        EXPECT_EQ(turning->keyPath, "transform.rotation.z");
        // One full turn in radians, about -6.283. Ending where it began, the image repeats without
        // a visible jump.
        EXPECT_DOUBLE_EQ(turning->toValue, -2 * std::numbers::pi);
        EXPECT_DOUBLE_EQ(turning->duration, 2.0);
        EXPECT_DOUBLE_EQ(turning->speed, 2.0);
        EXPECT_EQ(turning->repeatCount, ui::LayerAnimation::kRepeatForever);
        // The anchor is the layer's middle, so the image turns on the spot instead of swinging
        // around a corner. The position therefore places its centre: for a content view 400 wide,
        // at (200, 100).
        EXPECT_EQ(layer->anchorPoint, ui::Point(0.5, 0.5));
        EXPECT_EQ(layer->position, ui::Point(waiting->window()->contentView()->frame().size.width / 2, 100));

        // Each pass ends with the window hidden, so the next pass's visibility check proves that
        // the event itself brought it up.
        sink().OnPTAppEvent(24, 0);
        EXPECT_FALSE(waiting->window()->isVisible());
    }
}

} // namespace
} // namespace ptui::test
