// The alert manager's shared alerts: the common alert (type and block mode)
// and the one-button notice, their reuse, placement and clean-up.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "VCommonUI/VMProductBuildMgr.h"
#include "business/IQorConfMgrAPI.h"
#include "confui/test/MeetingTest.h"
#include "core/MeetingManagers.h"
#include "dialogs/VPAlertManager.h"
#include "dialogs/alerts/VMAlert.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "ui/BitmapImageRep.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

using ui::Rect;

// An alert manager of its own in the meeting the module brought up.
class VPAlertManagerTest : public MeetingTest {
protected:
    void SetUp() override
    {
        // The base comes first, because the manager is made inside the meeting it brings up.
        MeetingTest::SetUp();
        alerts = VPAlertManager::create();
    }
    // The alerts are cleaned up while the meeting still stands. The edition is a static setting
    // that outlives the fixture, so it is put back to VelaUs for the tests that follow.
    void TearDown() override
    {
        alerts->cleanUp();
        VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::VelaUs);
        MeetingTest::TearDown();
    }
    // Puts up a common alert of type 3 for user 0, with both buttons and no blocks. Tests use it
    // when they need an alert of a known type, and pass longer content when they need a taller
    // one.
    void showLock(const std::string& content = "Lock the meeting?")
    {
        alerts->showCommonAlertWithUserId(0, 3, "", content, nullptr, "Lock", "Cancel");
    }

    std::shared_ptr<VPAlertManager> alerts;
};

TEST_F(VPAlertManagerTest, ACommonAlertReplacesAnotherWhoseCloseThenDoesNothing)
{
    showLock();
    auto window = alerts->commonAlert()->window();
    ASSERT_TRUE(window->isVisible());
    // The type goes from 3 to 1, and the empty last title is what hides the second button.
    alerts->showCommonAlertWithUserId(9, 1, "", "Make Ada the host?", nullptr, "Make Host", "");

    EXPECT_EQ(alerts->commonAlert()->window(), window) << "one window for every common alert";
    EXPECT_EQ(alerts->commonAlert()->contentTextField()->stringValue(), "Make Ada the host?");
    EXPECT_TRUE(alerts->commonAlert()->cancelButton()->isHidden());
    // Closing goes by type: 3 no longer matches the 1 on screen, so a late close meant for the
    // lock question leaves the new alert up.
    alerts->closeCommonAlertWithType(3);
    EXPECT_TRUE(window->isVisible()) << "no longer the lock alert";
    alerts->closeCommonAlertWithType(1);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(VPAlertManagerTest, EmptyMessagesShowNothing)
{
    alerts->showNormalAlertWithString("");
    alerts->showCommonAlertWithUserId(0, 3, "", "", nullptr, "OK", "");
    // Not merely hidden: with an empty message neither alert is made at all.
    EXPECT_FALSE(alerts->oneBtnAlert());
    EXPECT_FALSE(alerts->commonAlert());
}

TEST_F(VPAlertManagerTest, TheNoticeTitlesItsButtonOKUnlessGivenAnother)
{
    alerts->showNormalAlertWithString("Remove this user failed");
    auto notice = alerts->oneBtnAlert();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->okButton()->title(), "OK");
    EXPECT_TRUE(notice->cancelButton()->isHidden());
    // The second notice goes into the same alert, so the button title has to be written on each
    // show or the old OK would stay.
    alerts->showOneBtnAlertWithContextText("Recording stopped", "Got it");
    EXPECT_EQ(alerts->oneBtnAlert(), notice);
    EXPECT_EQ(notice->okButton()->title(), "Got it");
}

TEST_F(VPAlertManagerTest, WithoutAnIconTheSecondCommonAlertShowsTheEditionsLogo)
{
    // Two logos in a resource folder of the test's own.
    const auto folder = tempDir() / "resources";
    std::filesystem::create_directories(folder);
    // A blank image of 4 by 4 is enough, since only the name of the logo is compared.
    const auto png = ui::BitmapImageRep::create(4, 4)->representationUsingType(ui::BitmapImageRep::FileType::PNG);
    ASSERT_TRUE(png);
    for (const char* name : { "vela.png", "PeltoLogo.png" }) {
        std::ofstream file(folder / name, std::ios::binary);
        file.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    }
    setenv(ui::Image::kResourceDirectoryVariable, folder.c_str(), 1);

    struct Case {
        VMProductBuildMgr::Edition edition;
        const char* image;
    };
    for (const Case c : { Case { VMProductBuildMgr::Edition::VelaUs, "vela" }, Case { VMProductBuildMgr::Edition::Pelto, "PeltoLogo" } }) {
        VMProductBuildMgr::setEdition(c.edition);
        // The logo is chosen on each show, so changing the edition is enough to change it in the
        // alert that is being reused.
        alerts->showCommonAlertWithUserId(0, 0, "", "Hello", nullptr, "OK", "", nullptr, nullptr);
        auto image = alerts->commonAlert()->logoImageView()->image();
        ASSERT_TRUE(image) << c.image;
        EXPECT_EQ(image->name(), c.image);
    }
    // The variable belongs to the whole process; left in place, it would send later tests to this
    // folder for their images.
    unsetenv(ui::Image::kResourceDirectoryVariable);
}

TEST_F(VPAlertManagerTest, OnTheMeetingWindowTheSizedAlertIsCentredOnIt)
{
    auto meeting = managers::mainWindow();
    ASSERT_NE(meeting, nullptr) << "the meeting has no window";
    // A frame whose centre is easy to work out: 200 + 1000 / 2 = 700 across and 100 + 700 / 2 =
    // 450 in height.
    meeting->setFrame(Rect(200, 100, 1000, 700), false);
    meeting->orderFront();
    // Six lines make the alert grow. If it grew only after being placed, its centre would no
    // longer be that of the meeting window.
    showLock("1\n2\n3\n4\n5\n6");
    const Rect alert = alerts->commonAlert()->window()->frame();
    EXPECT_GT(alert.size.height, 150) << "sized before it was placed";
    EXPECT_NEAR(alert.origin.x + alert.size.width / 2, 200 + 500, 1);
    EXPECT_NEAR(alert.origin.y + alert.size.height / 2, 100 + 350, 1);
}

TEST_F(VPAlertManagerTest, ATypeAlertAfterABlockAlertActsByTypeWithoutBlocks)
{
    int blockRuns = 0;
    // An alert known by an identifier, whose OK runs a block. The counter is captured by reference
    // and shows whether that block can still be reached once a type alert has taken over.
    alerts->showCommonAlertWithId("kVMComputerAudioError", "", "Audio failed", nullptr, "OK",
                                  [&](const auto&, ui::Button&) { ++blockRuns; }, "", nullptr, nullptr, nullptr);
    EXPECT_TRUE(alerts->commonAlert()->useBlockAction());
    showLock();
    EXPECT_FALSE(alerts->commonAlert()->useBlockAction());
    EXPECT_FALSE(alerts->commonAlert()->hasOkBlock());
    // The lock question does not keep the identifier of the alert before it, so this close finds
    // nothing to match.
    alerts->closeCommonAlertWithIdentifier("kVMComputerAudioError");
    EXPECT_TRUE(alerts->commonAlert()->window()->isVisible()) << "no longer that alert";

    // Cleared so that the one command counted below can only come from the click.
    calls().clear();
    alerts->commonAlert()->okButton()->performClick();
    EXPECT_EQ(blockRuns, 0);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleConfCmd), 1u) << "locks the meeting by type";
}

TEST_F(VPAlertManagerTest, AfterCleanUpShowingMakesNewWindows)
{
    showLock();
    alerts->showNormalAlertWithString("Notice");
    // Held weakly, so that the test does not keep the alert alive itself. The window is held
    // strongly: it can still be asked whether it is visible, and its address cannot be taken by
    // the new window it is compared with at the end.
    std::weak_ptr<VMAlert> common = alerts->commonAlert();
    auto commonWindow = alerts->commonAlert()->window();
    alerts->cleanUp();
    EXPECT_FALSE(alerts->commonAlert() || alerts->oneBtnAlert());
    EXPECT_FALSE(commonWindow->isVisible());
    EXPECT_TRUE(common.expired());
    showLock();
    EXPECT_NE(alerts->commonAlert()->window(), commonWindow);
}

TEST_F(VPAlertManagerTest, ADedicatedAlertShownTwiceIsOneWindowWithTheSecondData)
{
    using Field = VPAlertManager::AlertField;
    // alert() only looks and gives nothing for an alert not yet asked for, while alertInField()
    // makes it on first use.
    EXPECT_FALSE(alerts->alert(Field::MakeHost));
    for (const char* text : { "Make Ada the host?", "Make Bob the host?" }) {
        // The second round gets the alert made in the first, so its text replaces the earlier one.
        auto& alert = alerts->alertInField(Field::MakeHost);
        alert->setType(1);
        alert->contentTextField()->setStringValue(text);
        VPAlertManager::placeAndShow(*alert, VPAlertManager::Placement::Centred, false);
    }
    auto alert = alerts->alert(Field::MakeHost);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->contentTextField()->stringValue(), "Make Bob the host?");
    EXPECT_TRUE(alert->window()->isVisible());
    size_t visibleAlerts = 0;
    // Counts the alerts that exist, whether on screen or not, in each field below Count. The total
    // of one also shows that looking through alert() makes none.
    for (auto field = 0; field < static_cast<int>(Field::Count); ++field)
        visibleAlerts += alerts->alert(static_cast<Field>(field)) != nullptr;
    EXPECT_EQ(visibleAlerts, 1u);
}

TEST_F(VPAlertManagerTest, ByScreenAnAlertIsCentredOnTheScreenGiven)
{
    useTwoScreens();
    auto second = ui::Screen::screens().back();
    auto& alert = alerts->alertInField(VPAlertManager::AlertField::Lock);
    alert->contentTextField()->setStringValue("Lock the meeting?");
    // The screen is handed over explicitly, so the alert has to follow it and not stay on the
    // first one.
    VPAlertManager::placeAndShow(*alert, VPAlertManager::Placement::ByScreen, true, nullptr, second);
    const Rect frame = alert->window()->frame();
    const Rect screen = second->frame();
    // Both edges are compared, so an alert lying partly off the side of the screen would fail.
    EXPECT_GE(frame.origin.x, screen.origin.x) << "on the second screen";
    EXPECT_LE(frame.origin.x + frame.size.width, screen.origin.x + screen.size.width);
}

TEST_F(VPAlertManagerTest, TheTwoTextStylesOfTheMessages)
{
    const ui::TextAttributes title = VPAlertManager::generalLabelAttribute();
    EXPECT_EQ(title.font->pointSize(), 13);
    ASSERT_TRUE(title.paragraphStyle);
    EXPECT_EQ(title.paragraphStyle->maximumLineHeight(), 18);
    EXPECT_EQ(title.paragraphStyle->paragraphSpacing(), 5);
    const ui::TextAttributes body = VPAlertManager::generalDescripAttribute();
    EXPECT_EQ(body.font->pointSize(), 12);
    // Compared by font name, because the sizes 13 and 12 differ anyway and would not show a
    // difference in weight.
    EXPECT_NE(title.font->fontName(), body.font->fontName()) << "the title is bold";
}

} // namespace
} // namespace confui::test
