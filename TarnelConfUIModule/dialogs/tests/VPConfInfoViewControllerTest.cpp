// The meeting information overlay: "Connecting...", whom the original host
// waits for, and its end once a second participant is in.
#include <gtest/gtest.h>

#include "confui/test/MeetingTest.h"
#include "core/MeetingManagers.h"
#include "dialogs/VPConfInfoViewController.h"
#include "dialogs/windows/VPConfInfoView.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "sim/SimConfApp.h"
#include "sim/SimConfContext.h"
#include "sim/SimConfStatus.h"
#include "ui/TextMeasurer.h"
#include "ui/View.h"

namespace confui::test {
namespace {

// An overlay made on the main view of the meeting the module brought up.
class VPConfInfoViewControllerTest : public MeetingTest {
protected:
    // A fatal assertion in the base set-up only returns from that function, so its failure is
    // checked here before the main view is used.
    void SetUp() override
    {
        MeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        // The measurer is shared, so the fixed metric chosen here for predictable widths would
        // carry over to later tests if the tear-down did not put the font metric back.
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        ASSERT_NE(mainView(), nullptr) << "the meeting has no main view";
        mainView()->setFrame(ui::Rect(0, 0, 800, 600));
        // The local user alone in the meeting.
        confApp().setMyUserId(kMe);
        confApp().confStatus().setMyUserId(kMe);
        info = VPConfInfoViewController::create();
    }
    // The overlay is cleaned up first, while the main view that holds its label still belongs to a
    // running meeting.
    void TearDown() override
    {
        info->cleanUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::FontFile);
        MeetingTest::TearDown();
    }
    // Only prepares the meeting's data. The overlay picks it up at the next onConfReady, so call
    // this first.
    void awaiting(bool originalHost, const char* name)
    {
        confApp().confContext().flags().originalHost = originalHost;
        confApp().confContext().texts().awaitedUserName = Qor::CStringT<char>(name);
    }
    VPConfInfoView& label() { return *info->infoView(); }
    // Gives null when there is no main controller, which the set-up turns into a readable failure.
    static ui::ViewRef mainView()
    {
        auto controller = managers::mainViewController();
        return controller ? controller->view() : nullptr;
    }

    static constexpr uint32_t kMe = 16;
    static constexpr uint32_t kOther = 17;
    std::shared_ptr<VPConfInfoViewController> info;
};

TEST_F(VPConfInfoViewControllerTest, TheLabelIsMadeHiddenAtTheTopOfTheMainView)
{
    EXPECT_EQ(label().superview(), mainView());
    EXPECT_TRUE(label().isHidden());
    // A 50-point label centred in the 800-point view starts at (800 - 50) / 2 = 375.
    EXPECT_EQ(label().frame(), ui::Rect(375, 0, 50, 17));
}

TEST_F(VPConfInfoViewControllerTest, OnlyTheOriginalHostIsToldWhomTheMeetingWaitsFor)
{
    struct Case {
        bool originalHost;
        const char* name;
        std::optional<std::string> text;
    };
    // The name is trimmed, and one of nothing but whitespace counts as no name. The percent signs
    // must come out unchanged, so the name may not be used as a format string.
    const Case cases[] = {
        { false, "Bob", std::nullopt },
        { true, " \tBob\n", "Waiting for Bob to join..." },
        { true, " \t\r\n ", std::nullopt },
        { true, "", std::nullopt },
        { true, "100%s %d %n", "Waiting for 100%s %d %n to join..." },
    };
    // One overlay goes through all the rows, so a row without text must also hide the label and
    // clear the text left by the row before it.
    for (const auto& c : cases) {
        awaiting(c.originalHost, c.name);
        info->onConfReady();
        EXPECT_EQ(info->infoString(), c.text) << c.name;
        EXPECT_EQ(label().isHidden(), !c.text) << c.name;
    }
}

TEST_F(VPConfInfoViewControllerTest, TheLabelIsItsTextWidthAndTenCentred)
{
    awaiting(true, "Bob");
    info->onConfReady();
    // Fixed metric: 12-point text advances 6 points a character.
    const double width = std::string("Waiting for Bob to join...").size() * 6.0 + 10;
    // The text has 26 characters, so the width is 26 * 6 + 10 = 166 and the label starts at (800 -
    // 166) / 2 = 317. After widening to 1000 it starts at 417.
    EXPECT_EQ(label().frame().origin, ui::Point((800 - width) / 2, 0));
    EXPECT_EQ(label().frame().size.width, width);
    EXPECT_DOUBLE_EQ(label().frame().size.height, 12 * 1.2) << "one line of text";
    EXPECT_EQ(label().textField()->stringValue(), "Waiting for Bob to join...");

    // The view gets its new frame before the overlay is told of the resize, the same order for
    // both holding the new width of 1000.
    mainView()->setFrame(ui::Rect(0, 0, 1000, 600));
    info->windowDidResize(ui::Size(1000, 600));
    EXPECT_EQ(label().frame().origin.x, (1000 - width) / 2) << "widening keeps it centred";
}

TEST_F(VPConfInfoViewControllerTest, ConnectingShowsUntilASecondUserIsInForGood)
{
    info->showConnecting();
    EXPECT_EQ(label().textField()->stringValue(), "Connecting...");
    EXPECT_FALSE(label().isHidden());

    info->userVideoStatusChanged();
    EXPECT_FALSE(label().isHidden()) << "alone: nothing changes";

    // The other user has to be in the meeting before the status change is reported, since it is
    // that notice which makes the overlay look again. Removing the user later does not bring the
    // label back.
    confApp().addUser(kOther);
    info->userVideoStatusChanged();
    EXPECT_TRUE(label().isHidden());
    EXPECT_EQ(info->infoString(), std::nullopt);
    confApp().removeUser(kOther);
    info->userVideoStatusChanged();
    EXPECT_TRUE(label().isHidden()) << "hidden for good";
}

TEST_F(VPConfInfoViewControllerTest, CleanUpTakesTheLabelAway)
{
    // A weak pointer does not keep the label alive, so its expiry shows that both the controller
    // and the main view have let go of it.
    std::weak_ptr<VPConfInfoView> view = info->infoView();
    info->cleanUp();
    EXPECT_EQ(info->view(), nullptr);
    EXPECT_TRUE(view.expired());
}

} // namespace
} // namespace confui::test
