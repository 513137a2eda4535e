// The meeting error window: the texts and buttons per failure, the web-join
// form and its address, the leave reasons and the button layout.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TNPTUI/CTNPTUI.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorConfMgrAPI.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "core/VMMeetingErrorWindowController.h"
#include "core/VPLoader.h"
#include "ptui/test/PreMeetingTest.h"
#include "ui/View.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace ptui::test {
namespace {

// Shows the meeting error window for one failure after another and checks its texts, its buttons
// and what a click sets off. A test calls showWithErrorCode or showLeaveMeetingReason, reads the
// window through the small helpers and clicks. The effects are caught in three places: addresses
// to open land in opened, sign-out and leaving arrive as notifications, and the restart command is
// among the recorded calls. One controller serves a whole test, so anything a failure leaves
// behind would show in the next.
class VMMeetingErrorWindowControllerTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        controller = VMMeetingErrorWindowController::create();
        // Takes the place of really opening an address and reports success. It captures the
        // fixture, so TearDown has to remove it before the fixture is gone.
        ui::Workspace::sharedWorkspace()->setOpener([this](const ui::OpenRequest& request) {
            opened.push_back(request.target);
            return true;
        });
    }
    void TearDown() override
    {
        // Cleaned up while the window system and the module are still there; the base class takes
        // them down afterwards.
        controller->cleanUp();
        ui::Workspace::sharedWorkspace()->setOpener(nullptr);
        PreMeetingTest::TearDown();
    }

    std::string title() { return controller->titleTextField()->stringValue(); }
    std::string content() { return controller->contentTextField()->stringValue(); }
    bool okShown() { return !controller->okButton()->isHidden(); }
    void click(const ui::ButtonRef& button) { clickView(button); }

    // Made in SetUp, on the fresh window system.
    std::shared_ptr<VMMeetingErrorWindowController> controller;
    std::vector<std::string> opened;
};

TEST_F(VMMeetingErrorWindowControllerTest, TextsAndButtonsByErrorCode)
{
    // Code 9 puts the maximum into its text, here 100, and its error number 7 appears nowhere. 17
    // and 104 get the general text with the code itself at the end. Code 21 follows 20 on the same
    // window, so the OK button shown for 20 has to be hidden again.
    const struct {
        int code;
        int maxCount;
        int errNo;
        std::string title;
        std::string content;
        std::string cancel;
        bool okShown;
    } cases[] = {
        { 9, 100, 7, "Leave Meeting", "This meeting has reached a maximum of 100 participants. Please try again later.",
          "Cancel", false },
        { 1, 0, 0, "Leave Meeting", "Can't connect to our service, please check your network connection and try again.",
          "Cancel", false },
        { 20, 0, 0, "Start your webinar", "If you are the host, please sign in to start the webinar.", "Close", true },
        { 21, 0, 0, "Join webinar as a panelist",
          "If you were invited as a panelist, please join the webinar from the link in your email invitation.", "Close",
          false },
        { 17, 0, 0, "Leave Meeting", "The meeting has problem. Error code : 17", "Cancel", false },
        { 3052, 0, 0, "Leave Meeting", "You cannot join this meeting because the host removed you from it.", "Cancel", false },
        { 3064, 0, 0, "Leave Meeting", "You cannot rejoin this meeting because the host removed you from it.", "Cancel", false },
        { 104, 0, 0, "Leave Meeting", "The meeting has problem. Error code : 104", "Cancel", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        controller->showWithErrorCode(c.code, c.maxCount, c.errNo, std::nullopt);
        EXPECT_EQ(title(), c.title);
        EXPECT_EQ(content(), c.content);
        EXPECT_EQ(controller->cancelButton()->title(), c.cancel);
        EXPECT_EQ(okShown(), c.okShown);
        EXPECT_TRUE(controller->window()->isVisible());
    }
    // Read after the loop, when the button is hidden again; of these codes only 20 shows it.
    EXPECT_EQ(controller->okButton()->title(), "Sign In");
}

TEST_F(VMMeetingErrorWindowControllerTest, AWebJoinFailureOffersTheWebClient)
{
    // The same code 1 as in the table above, but the address turns the window into the web-join
    // form.
    controller->showWithErrorCode(1, 0, 7, std::string("https://example.com/wc/join/1"));
    EXPECT_EQ(title(), VPBundleHelper::localizedString("LN_Join_WebURL_Title_15122"));
    // The error number goes at the end of the text, so 7 gives " (error code 7)"; with 0 the
    // suffix is left out, as the second failure shows.
    EXPECT_TRUE(content().ends_with(" (error code 7)")) << content();
    EXPECT_EQ(controller->cancelButton()->title(), VPBundleHelper::localizedString("LN_Join_WebURL_Button_15122"));
    EXPECT_TRUE(okShown());
    // The buttons change roles in this form: the OK button reads "Cancel", and the cancel button
    // carries the web-join title and opens the address.
    EXPECT_EQ(controller->okButton()->title(), "Cancel");

    click(controller->cancelButton());
    EXPECT_EQ(opened, std::vector<std::string> { "https://example.com/wc/join/1" });
    EXPECT_FALSE(controller->window()->isVisible());
    EXPECT_EQ(controller->webClientURL(), std::nullopt) << "the address goes with the window";

    controller->showWithErrorCode(1, 0, 0, std::string("https://example.com/wc/join/2"));
    EXPECT_EQ(content().find("error code"), std::string::npos) << "no suffix without an error number";
}

TEST_F(VMMeetingErrorWindowControllerTest, OnlyAWebAddressOfTheFailureItselfIsEverOpened)
{
    controller->showWithErrorCode(1, 0, 0, std::string("https://example.com/wc/join/1"));
    // Shown over the first failure without closing the window, so the address of the first is
    // still there to be dropped. If it stayed, the click below would open a page that belongs to
    // another failure.
    controller->showWithErrorCode(5, 0, 0, std::nullopt);
    click(controller->cancelButton());
    EXPECT_TRUE(opened.empty()) << "a later failure without an address opens nothing";

    for (const char* address : { "file:///etc/passwd", "javascript:alert(1)", "https://", "ftp://example.com/x" }) {
        SCOPED_TRACE(address);
        controller->showWithErrorCode(104203, 0, 0, std::string(address));
        click(controller->cancelButton());
    }
    EXPECT_TRUE(opened.empty());
    // The counterpart to the loop: the same code and the same click do open a plain http address,
    // so the empty list above comes from the addresses and not from a dead button.
    controller->showWithErrorCode(104203, 0, 0, std::string("http://example.com/wc"));
    click(controller->cancelButton());
    EXPECT_EQ(opened, std::vector<std::string> { "http://example.com/wc" });
}

TEST_F(VMMeetingErrorWindowControllerTest, SignInCodesAskToSwitchAccountAndRestartTheMeeting)
{
    ptApp().setCanAccessVelaWebservice(true);
    controller->showWithErrorCode(102, 0, 0, std::nullopt);
    EXPECT_EQ(title(), "This meeting is for real-name attendees only");
    EXPECT_EQ(controller->okButton()->title(), "Switch Account to Join");
    EXPECT_TRUE(okShown());

    // Has to exist before the click, since it can only count what is posted while it is there.
    base::test::NotificationRecorder signOut({ "Noti_SignOut" });
    click(controller->okButton());
    ASSERT_EQ(signOut.count(), 1u);
    EXPECT_EQ(signOut.notifications()[0].userInfo(), (base::Dictionary { { "param", false } }));
    // The click does two things: it posts the sign-out with param false, and it asks the meeting
    // process to end and restart the meeting.
    ASSERT_EQ(calls().count(&IQorConfMgrAPI::SendConfCommandText), 1u);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::SendConfCommandText).arg<0>().str(), "Please kill me and restart the meeting");
    EXPECT_FALSE(controller->window()->isVisible());

    ptApp().setCanAccessVelaWebservice(false);
    // Gives the cancel button Escape first, so the check that its key is empty proves that the
    // sign-in form takes it away.
    controller->cancelButton()->setKeyEquivalent("\x1b");
    controller->showWithErrorCode(23, 0, 0, std::nullopt);
    EXPECT_EQ(title(), "Dear Pelto User,");
    EXPECT_EQ(controller->okButton()->title(), "Sign In");
    EXPECT_EQ(controller->okButton()->keyEquivalent(), "\r") << "Return signs in";
    EXPECT_EQ(controller->cancelButton()->keyEquivalent(), "");
    base::test::NotificationRecorder leave({ "Noti_PTForceToLeaveCurConf" });
    click(controller->cancelButton());
    EXPECT_EQ(leave.count(), 1u) << "cancelling leaves the meeting";
}

TEST_F(VMMeetingErrorWindowControllerTest, LeaveReasons)
{
    controller->showLeaveMeetingReason(2);
    EXPECT_EQ(content(), "Host ended the meeting.");
    EXPECT_EQ(controller->cancelButton()->title(), "Leave");
    EXPECT_FALSE(okShown());

    // Closed first, so that a reason which wrongly brought the window back would be seen.
    controller->window()->close();
    // Neither 5 nor 0 opens the window or touches its text, which is still that of reason 2.
    for (int reason : { 5, 0 })
        controller->showLeaveMeetingReason(reason);
    EXPECT_FALSE(controller->window()->isVisible());
    EXPECT_EQ(content(), "Host ended the meeting.") << "the window stays as it was";
}

TEST_F(VMMeetingErrorWindowControllerTest, ButtonsAreAtLeastEightyWideAndEndTwentyPointsInside)
{
    ptApp().setCanAccessVelaWebservice(true);
    // 20 and 102 show two buttons and 9 only one, so both layouts are measured.
    for (int code : { 20, 102, 9 }) {
        SCOPED_TRACE(code);
        controller->showWithErrorCode(code, 0, 0, std::nullopt);
        // The right end of the cancel button, measured from the content view because its width
        // need not be the same for each code. In a view 400 wide it lies at 380, so a cancel
        // button 80 wide starts at 300, and the OK button has to end at 300 with no gap between
        // them.
        const double edge = controller->window()->contentView()->frame().size.width - 20;
        const ui::Rect cancel = controller->cancelButton()->frame();
        EXPECT_GE(cancel.size.width, 80);
        EXPECT_DOUBLE_EQ(cancel.origin.x + cancel.size.width, edge);
        // With the OK button hidden there is only the cancel button to place.
        if (!okShown())
            continue;
        const ui::Rect ok = controller->okButton()->frame();
        EXPECT_GE(ok.size.width, 80);
        EXPECT_DOUBLE_EQ(ok.origin.x + ok.size.width, cancel.origin.x) << "directly to the left";
        EXPECT_DOUBLE_EQ(ok.origin.y, cancel.origin.y);
    }
}

} // namespace
} // namespace ptui::test
