// The active-call bar as the running client shows it: over the signed-in
// user's phone, refreshed on the manual clock.
#include <gtest/gtest.h>

#include "core/PTManagers.h"
#include "phone/VMIncomingCallMgr.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPReminderView.h"
#include "phone/VMSIPWarningDlgController.h"
#include "phone/VMSipUIMgr.h"
#include "ptui/test/PreMeetingTest.h"
#include "ptui/test/SignedInPhone.h"
#include "ui/Event.h"
#include "ui/TextMeasurer.h"

namespace ptui::test {
namespace {

// In the place of the phone tab's manager, whose dial panel lives in a main
// window this test has not: the dial panel brought forward.
class ReminderDialPanelRecorder final : public VMSipUIMgr {
public:
    void navigateToSIPDialPanel() override { ++navigations; }
    int navigations { 0 };
};

// The main window (another issue's): told the bar may have to show or hide.
class ReminderVisibilityRecorder final : public VMSIPReminderViewDelegate {
public:
    void onSipReminderViewVisibleShouldChanged() override { ++asked; }
    int asked { 0 };
};

// Runs the bar against a signed-in phone with recorders for its two neighbours: the dial panel it
// opens and the window it asks to show or hide it. Text is measured with a fixed metric, so the
// expected frames can be worked out by hand.
class VMSIPReminderViewTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        // The measurer is shared by the whole process. Its metric is saved before the change and
        // put back in TearDown, or later tests would measure their text with the fixed one.
        metricBefore = ui::TextMeasurer::shared()->metric();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        phone = std::make_unique<SignedInPhone>(tempDir(), ptApp());
        phone->signIn();
        sip().setComponents({ dialPanel, VMIncomingCallMgr::create(), VMSIPWarningDlgController::create(), nullptr });
        bar = VMSIPReminderView::create(ui::Rect(0, 0, 360, VMSIPReminderView::sipReminderViewHeight()));
        bar->setPrivateDelegate(mainWindow);
    }
    void TearDown() override
    {
        // The bar is let go before the phone whose call it displays, and the base class is torn
        // down last, the reverse of SetUp.
        bar.reset();
        phone.reset();
        ui::TextMeasurer::shared()->setMetric(metricBefore);
        PreMeetingTest::TearDown();
    }
    static VMSIPCallHelper& sip() { return *ptmanagers::sipCallHelper(); }
    std::string text() const { return bar->infoTextField()->stringValue(); }

    std::shared_ptr<ReminderDialPanelRecorder> dialPanel = std::make_shared<ReminderDialPanelRecorder>();
    std::shared_ptr<ReminderVisibilityRecorder> mainWindow = std::make_shared<ReminderVisibilityRecorder>();
    std::unique_ptr<SignedInPhone> phone;
    std::shared_ptr<VMSIPReminderView> bar;
    ui::TextMeasurer::Metric metricBefore { ui::TextMeasurer::Metric::FontFile };
};

TEST_F(VMSIPReminderViewTest, AConnectedCallShowsThePeerAndTheTalkTimeEverySecondAndTheBarIsCentred)
{
    phone->callConnected();
    bar->reminderViewVisibleShouldChanged();
    EXPECT_EQ(mainWindow->asked, 1);
    EXPECT_EQ(text(), "Bo - 00:00");
    // Fixed metric: 10 characters of 12 points, 6 each, one line 1.2 x 12 high.
    const double textHeight = ui::TextMeasurer::shared()->sizeOfString(bar->getStringAttribute("Bo - 00:00")).height;
    EXPECT_NEAR(textHeight, 14.4, 1e-9);
    // 76 is the width of the whole group: the image 11, a gap of 5 and the text 10 x 6 = 60. That
    // puts the image at 142 and the text at 158, from where the field runs 202 points to the bar's
    // right edge. Vertically the image sits at (24 - 11) / 2 = 6.5.
    const double imageX = (360 - 76) / 2;
    EXPECT_EQ(bar->imageView()->frame(), ui::Rect(imageX, 6.5, 11, 11));
    EXPECT_EQ(bar->infoTextField()->frame(), ui::Rect(imageX + 16, (24 - textHeight) / 2, 360 - (imageX + 16), 16));

    // 0.9 s and then 0.1 s reach the first full second, which shows that the text changes on the
    // second and not before.
    advance(0.9);
    EXPECT_EQ(text(), "Bo - 00:00");
    advance(0.1);
    EXPECT_EQ(text(), "Bo - 00:01");
    // 1 + 64 = 65 seconds of talk, which carries into the minutes as 01:05.
    advance(64);
    EXPECT_EQ(text(), "Bo - 01:05");

    phone->callEnded();
    bar->reminderViewVisibleShouldChanged();
    EXPECT_EQ(text(), " - ") << "two empty parts";
    EXPECT_EQ(mainWindow->asked, 2);
    advance(5);
    EXPECT_EQ(text(), " - ") << "no refresh without a call";
}

TEST_F(VMSIPReminderViewTest, ALongPeerNameIsCutToSeventeenCharacters)
{
    struct Case {
        const char* name;
        const char* shown;
    };
    // "Annabelle Montgomery" has 20 characters and stays whole; the 24 of "Bartholomew
    // Quincy-Oakes" become 17 plus three dots, again 20. The third name counts letters, not bytes:
    // its first 17 characters take 20 bytes in UTF-8, so a cut by bytes would come out shorter.
    const Case cases[] = {
        { "Bartholomew Quincy-Oakes", "Bartholomew Quinc... - 00:07" },
        { "Annabelle Montgomery", "Annabelle Montgomery - 00:07" },
        { "Zoë Ångström-Ekström Lund", "Zoë Ångström-Ekst... - 00:07" },
    };
    for (const Case& c : cases) {
        bar->updateInfo(c.name, "00:07");
        EXPECT_EQ(text(), c.shown) << c.name;
    }
}

TEST_F(VMSIPReminderViewTest, AClickBringsTheDialPanelForwardAndAResizeLaysTheTextOutAgain)
{
    phone->callConnected();
    bar->mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, ui::Point(5, 5), 0));
    EXPECT_EQ(dialPanel->navigations, 1);

    // Only the frame changes, with no call to reminderViewVisibleShouldChanged(), so the resize
    // itself has to move the image: (500 - 76) / 2 = 212.
    bar->setFrame(ui::Rect(0, 0, 500, 24));
    EXPECT_EQ(text(), "Bo - 00:00") << "laid out for the new width";
    EXPECT_EQ(bar->imageView()->frame().origin.x, (500 - 76) / 2);
}

} // namespace
} // namespace ptui::test
