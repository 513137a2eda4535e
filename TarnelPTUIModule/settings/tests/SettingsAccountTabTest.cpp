// The Settings window's account pane: who is signed in, and in the KWM
// edition the name change and the new picture, shrunk and encoded, written
// to the user's picture folder and handed to the business layer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "base/TimeZone.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITTNPTUserProfile.h"
#include "core/VPAvatarLoader.h"
#include "settings/account/SettingsAccountTab.h"
#include "settings/account/VPImageView.h"
#include "settings/tests/SettingWindowTestSupport.h"
#include "sim/SimPTApp.h"
#include "sim/SimUserProfile.h"
#include "ui/BitmapImageRep.h"
#include "ui/Application.h"
#include "ui/Image.h"
#include "ui/ImageEncoding.h"
#include "ui/SavePanel.h"
#include "ui/SystemInfo.h"
#include "ui/TextField.h"

namespace ptui::test {
namespace {

namespace fs = std::filesystem;
using QorString = Qor::CStringT<char>;

// Gives each test its own HOME, time zone and signed-in user before the pane is opened, and undoes
// afterwards what would outlast the test: the chooser script, the product edition, the default
// time zone and HOME. A test that needs the KWM edition can therefore set it without putting it
// back.
class SettingsAccountTabTest : public SettingWindowTest {
protected:
    void SetUp() override
    {
        SettingWindowTest::SetUp();
        const char* home = std::getenv("HOME");
        // A HOME that is not set at all is kept as nullopt, apart from an empty one, so that
        // TearDown can remove the variable again instead of leaving it behind with an empty value.
        m_savedHome = home ? std::optional<std::string>(home) : std::nullopt;
        homeFolder = tempDir() / "home";
        fs::create_directories(homeFolder);
        // The folder for sent pictures is expected below HOME, so the redirection keeps the tests
        // from writing into the home of whoever runs them.
        setenv("HOME", homeFolder.c_str(), 1);
        // The names of sent pictures contain the time of day. With a fixed zone the expected name
        // is the same on every machine.
        base::TimeZone::setDefaultTimeZone(*base::TimeZone::timeZoneWithName("UTC"));
        profile().setAnswer(&ITTNPTUserProfile::GetUserName, QorString("Ann Lee"));
        profile().setAnswer(&ITTNPTUserProfile::GetEmail, QorString("ann@example.com"));
    }
    void TearDown() override
    {
        // The script is set on the class, not on one panel, so without this it would still answer
        // choosers opened by a later test.
        ui::SavePanel::setScript({});
        VMProductBuildMgr::setEdition("base");
        base::TimeZone::resetDefaultTimeZone();
        if (m_savedHome)
            setenv("HOME", m_savedHome->c_str(), 1);
        else
            unsetenv("HOME");
        SettingWindowTest::TearDown();
    }
    sim::SimUserProfile& profile() { return ptApp().userProfile(); }
    SettingsAccountTab& tab() { return *settings().accountTab(); }
    // Position 5 is the account pane; the first test confirms this through the selected
    // identifier.
    void openAccount() { open(5); }
    // A picture of that many pixels in a file of the temporary folder.
    fs::path pictureFile(int width, int height, bool noisy = false)
    {
        auto bitmap = ui::BitmapImageRep::create(width, height);
        uint32_t seed = 12345;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // A fixed starting seed makes the noise the same in every run. Bits 16 to 23 are
                // used because the lowest bits of such a generator repeat after a few steps.
                seed = seed * 1103515245u + 12345u;
                const auto noise = static_cast<uint8_t>(seed >> 16);
                // The products wrap to eight bits, so noise 40 gives a second channel of 280 - 256
                // = 24. Such pixels compress badly, which the test of the size limit needs, while
                // the plain colour gives a small file.
                bitmap->setColorAt(x, y, noisy ? ui::BitmapImageRep::Pixel { noise, uint8_t(noise * 7), uint8_t(noise * 13), 255 }
                                               : ui::BitmapImageRep::Pixel { 20, 120, 220, 255 });
            }
        // The counter gives each picture its own file, so a second picture in a test does not
        // overwrite the first.
        const fs::path path = tempDir() / ("picture" + std::to_string(++m_pictures) + ".png");
        // PNG is lossless, so reading the file back gives exactly the pixels set above.
        const auto png = ui::Image::imageWithBitmap(bitmap)->PNGRepresentation();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
        return path;
    }
    // The user picks the file in the chooser the picture control opens (the
    // Settings window in front with the keyboard, as after an earlier chooser
    // the user brings it back).
    void choosePicture(const fs::path& file)
    {
        // The path is captured by value because the script runs later, when the control opens its
        // panel. The cast holds only for a chooser that is an OpenPanel, so this script must not
        // meet a plain save panel.
        ui::SavePanel::setScript([file](ui::SavePanel& panel) {
            static_cast<ui::OpenPanel&>(panel).selectURLs({ file });
            return ui::ModalResponseCode::OK;
        });
        window()->makeKeyAndOrderFront();
        clickView(tab().pictureView());
        // Work queued by the click is run here, so callers can look at the recorded calls at once.
        runLoop().runPending();
    }
    // Only names the folder. The fixture does not create it, which lets a test check that the pane
    // does.
    fs::path pictureFolder() const { return homeFolder / "Library" / "Logs" / "pelto" / "image"; }

    fs::path homeFolder;

private:
    std::optional<std::string> m_savedHome;
    int m_pictures { 0 };
};

TEST_F(SettingsAccountTabTest, TheSecondLineNamesTheKindOfSignInOrShowsTheAddress)
{
    struct Case {
        int32_t loginType;
        const char* email;
        const char* shown;
    };
    // Types 101, 2 and 0 replace the address with a fixed label, even though an address is
    // present. Type 7 has no label here and falls back to the address, and an empty address gives
    // an empty line that still counts as shown.
    const Case cases[] = {
        { 101, "ann@example.com", "Single Sign On" }, { 2, "ann@example.com", "Gmail Account" },
        { 0, "ann@example.com", "Facebook Account" }, { 7, "ann@example.com", "ann@example.com" },
        { 7, "", "" },
    };
    openAccount();
    EXPECT_EQ(settings().getSelectedSettingViewIdentifier(), "account");
    for (const Case& c : cases) {
        profile().setAnswer(&ITTNPTUserProfile::GetLoginType, c.loginType);
        profile().setAnswer(&ITTNPTUserProfile::GetEmail, QorString(c.email));
        // Changing the profile's answers does not by itself touch the pane; this notice makes it
        // read them again, so it must come after both answers.
        settings().onMyAccountUpdated();
        EXPECT_EQ(tab().emailTextField()->stringValue(), c.shown) << c.loginType;
        EXPECT_FALSE(tab().emailTextField()->isHidden()) << c.loginType;
        EXPECT_EQ(tab().nameTextField()->stringValue(), "Ann Lee");
    }
}

TEST_F(SettingsAccountTabTest, ThePictureIsShownRoundAndWithoutAValidPathTheDefaultAvatar)
{
    profile().setAnswer(&ITTNPTUserProfile::GetPictureLocalPath, QorString(pictureFile(60, 40).string()));
    openAccount();
    ASSERT_TRUE(tab().avatarImageView()->image());
    // The image keeps its own 60 by 40 size. Being round is a property of the view and does not
    // crop the picture.
    EXPECT_EQ(tab().avatarImageView()->image()->size(), ui::Size(60, 40));
    EXPECT_TRUE(tab().avatarImageView()->isRound());
    profile().setAnswer(&ITTNPTUserProfile::GetPictureLocalPath, QorString("/nowhere/me.png"));
    settings().onMyAccountUpdated();
    const ui::ImageRef fallback = VPAvatarLoader::defaultAvatarImage();
    // Only the presence of an image is compared, so the check holds with or without artwork for
    // the default avatar.
    EXPECT_EQ(tab().avatarImageView()->image() != nullptr, fallback != nullptr) << "the default avatar, when there is one";
    const ui::Rect line = tab().separatorLine()->frame();
    // The vertical axis points up, so a line below the picture has the smaller y.
    EXPECT_EQ(line.origin.y, tab().avatarImageView()->frame().origin.y - 20) << "20 below the picture";
    // The right end must be as far from the edge as the left one: in a window 600 wide, a line
    // starting at 20 has to end at 580.
    EXPECT_EQ(line.maxX(), window()->contentView()->frame().size.width - line.origin.x) << "equal margins";
    EXPECT_TRUE(tab().nameTextField()->allowsExpansionToolTips());
}

TEST_F(SettingsAccountTabTest, BeforeSystem10_8TheNameOffersNoExpansionToolTip)
{
    const ui::OperatingSystemVersion system = ui::SystemInfo::shared()->operatingSystemVersion();
    // Set before the pane opens, so that the name field is built under the older version.
    ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, 7, 0 });
    openAccount();
    EXPECT_FALSE(tab().nameTextField()->allowsExpansionToolTips());
    EXPECT_EQ(tab().nameTextField()->lineBreakMode(), ui::LineBreakMode::ByTruncatingTail);
    // The system information is shared by all tests. The checks above are EXPECTs, which do not
    // leave the function on failure, so this line is still reached; a failing ASSERT would skip
    // it.
    ui::SystemInfo::shared()->setOperatingSystemVersion(system);
}

TEST_F(SettingsAccountTabTest, OutsideTheKWMEditionClicksOnNameAndPictureDoNothing)
{
    openAccount();
    clickView(tab().nameTextField());
    EXPECT_TRUE(tab().firstName()->isHidden());
    EXPECT_FALSE(tab().nameTextField()->isHidden());
    clickView(tab().pictureView());
    // The panel stays available from the picture view even after a cancelled chooser, so a null
    // pointer here means that none was opened.
    EXPECT_EQ(tab().pictureView()->openPanel(), nullptr) << "no chooser";
}

TEST_F(SettingsAccountTabTest, InTheKWMEditionTheNameChangesThroughTheBusinessLayer)
{
    VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::KWM);
    // The pane takes over the new name only when this call answers true; the next test leaves the
    // answer unset and sees the old name kept.
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::ChangeMyName, true);
    openAccount();
    EXPECT_TRUE(tab().emailTextField()->isHidden());
    EXPECT_FALSE(tab().accountClickablePrompt()->isHidden());
    EXPECT_EQ(tab().accountClickablePrompt()->stringValue(), "Click below to change your picture and name.");

    clickView(tab().nameTextField());
    EXPECT_TRUE(tab().nameTextField()->isHidden());
    EXPECT_FALSE(tab().firstName()->isHidden());
    EXPECT_FALSE(tab().updateNameButton()->isEnabled()) << "both fields empty";
    // The first name has the keyboard straight away, so the keys sent below reach it without
    // another click.
    EXPECT_EQ(window()->firstResponder(), tab().firstName());
    sendKey(window(), 0, "Z");
    // One filled field is enough; the last name is still empty here.
    EXPECT_TRUE(tab().updateNameButton()->isEnabled());
    sendKey(window(), 51, "\x7f");
    EXPECT_EQ(tab().firstName()->stringValue(), "") << "Backspace is done by the field";
    EXPECT_FALSE(tab().updateNameButton()->isEnabled());

    tab().firstName()->setStringValue("First");
    tab().lastName()->setStringValue("Last");
    // The Backspace left the button disabled, and the texts are now set from code instead of being
    // typed. The test enables the button itself so that the click is sure to count.
    tab().updateNameButton()->setEnabled(true);
    clickView(tab().updateNameButton());
    EXPECT_EQ(calls().last(&ITNPTAppPrimaryAPI::ChangeMyName).arguments, std::tuple(QorString("First"), QorString("Last")));
    // The label is put together as first name, space, last name.
    EXPECT_EQ(tab().nameTextField()->stringValue(), "First Last");
    EXPECT_FALSE(tab().nameTextField()->isHidden());
    EXPECT_TRUE(tab().firstName()->isHidden());
    EXPECT_TRUE(tab().updateNameButton()->isHidden());
}

TEST_F(SettingsAccountTabTest, EscapeOrAFailedChangeKeepsTheOldName)
{
    VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::KWM);
    openAccount();
    clickView(tab().nameTextField());
    sendKey(window(), 0, "Z");
    // Escape drops the typed letter and closes the fields without asking the business layer, as
    // the count of zero below shows.
    sendKey(window(), 53, "\x1b");
    EXPECT_FALSE(tab().nameTextField()->isHidden());
    EXPECT_TRUE(tab().firstName()->isHidden());
    EXPECT_EQ(tab().nameTextField()->stringValue(), "Ann Lee");
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::ChangeMyName), 0u);

    clickView(tab().nameTextField());
    tab().lastName()->setStringValue("Other");
    // Calling the handler directly makes the button's enabled state irrelevant. The first name is
    // left empty.
    tab().onUpdateNameButtonClicked();
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::ChangeMyName), 1u);
    EXPECT_EQ(tab().nameTextField()->stringValue(), "Ann Lee") << "the business layer said no";
    EXPECT_FALSE(tab().nameTextField()->isHidden());
}

TEST_F(SettingsAccountTabTest, BackspaceInAnotherFieldThePaneIsTheDelegateOfEditsIt)
{
    openAccount();
    auto other = ui::TextField::textFieldWithString("abc");
    other->setFrame(ui::Rect(10, 10, 120, 22));
    window()->contentView()->addSubview(other);
    // The cast yields null if the pane stops being a TextFieldDelegate, and shared_from_this needs
    // the pane to be owned by a shared pointer.
    other->setDelegate(std::dynamic_pointer_cast<ui::TextFieldDelegate>(tab().shared_from_this()));
    window()->makeFirstResponder(other);
    // The caret stands behind the third letter with nothing selected, so one Backspace turns "abc"
    // into "ab".
    other->setSelectedRange({ 3, 0 });
    // False tells the field that the command was not handled. If the pane answered true, the field
    // would skip its own editing and the Backspace below would do nothing.
    for (const char* command : { "deleteBackward:", "insertNewline:", "moveLeft:" })
        EXPECT_FALSE(tab().doCommandBySelector(*other, command)) << command << " is left to the field";
    sendKey(window(), 51, "\x7f");
    EXPECT_EQ(other->stringValue(), "ab");
}

TEST_F(SettingsAccountTabTest, AChosenPictureIsShrunkToAtMost1024PointsAndSentAsAFile)
{
    VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::KWM);
    openAccount();
    choosePicture(pictureFile(3000, 1500));
    ASSERT_EQ(calls().count(&ITNPTAppPrimaryAPI::UploadMyProfilePicture), 1u);
    // The file name holds hours, minutes and seconds, then month, day and year, then a running
    // number.
    const fs::path sent = calls().last(&ITNPTAppPrimaryAPI::UploadMyProfilePicture).arg<0>().str();
    // The manual clock starts at 2025-12-13 00:00:00 UTC.
    EXPECT_EQ(sent, pictureFolder() / "00_00_00__12_13_2025_1.jpg");
    const ui::ImageRef written = ui::Image::imageByReferencingFile(sent);
    ASSERT_TRUE(written->isValid());
    // The longer side goes down to 1024 and the other follows in proportion: 1500 * 1024 / 3000 =
    // 512.
    EXPECT_EQ(written->bitmap()->pixelsWide(), 1024);
    EXPECT_EQ(written->bitmap()->pixelsHigh(), 512);
    ASSERT_TRUE(tab().pictureView()->image());
    EXPECT_EQ(tab().pictureView()->image()->size(), ui::Size(3000, 1500)) << "the view shows the chosen picture";

    // A second picture in the same second gets the next number; the first stays.
    choosePicture(pictureFile(300, 200));
    // The clock has not moved between the two choices, so the time part is equal and only the
    // number goes from 1 to 2.
    EXPECT_EQ(fs::path(calls().last(&ITNPTAppPrimaryAPI::UploadMyProfilePicture).arg<0>().str()),
              pictureFolder() / "00_00_00__12_13_2025_2.jpg");
    // Had the second picture been written over the first, this file could not be 1024 wide, since
    // its source has only 300 pixels across.
    EXPECT_EQ(ui::Image::imageByReferencingFile(sent)->bitmap()->pixelsWide(), 1024);
}

TEST_F(SettingsAccountTabTest, APictureTooLargeAtFullQualityIsEncodedAgainUntilItFits)
{
    const ui::ImageRef noisy = ui::Image::imageByReferencingFile(pictureFile(1024, 1024, true));
    ASSERT_TRUE(noisy->isValid());
    const auto best = ui::JPEGRepresentation(*noisy->bitmap(), 1.0f);
    ASSERT_TRUE(best);
    // Makes sure the picture really calls for a second encoding; if it fitted at 1.0, the rest
    // would not test the search for a lower quality.
    ASSERT_GT(best->size(), VPImageView::kMaxPictureBytes) << "the picture must be too large at 1.0";
    std::optional<base::Bytes> expected;
    // Counting whole steps gives the factors 0.9, 0.8 and so on down to 0.0 directly, without the
    // rounding error that repeated subtraction would build up. The results are compared byte for
    // byte, so the factors matter.
    for (int step = 9; step >= 0 && !expected; --step) {
        auto data = ui::JPEGRepresentation(*noisy->bitmap(), static_cast<float>(step) / 10);
        if (data && data->size() <= VPImageView::kMaxPictureBytes)
            expected = data;
    }
    // Without this, an empty expectation could match an empty result and the test would pass
    // although no quality fits.
    ASSERT_TRUE(expected);
    EXPECT_EQ(VPImageView::jpegForSending(*noisy->bitmap()), expected) << "the first factor below 1.0 that fits";
}

TEST_F(SettingsAccountTabTest, ThePictureFolderIsMadeWhenMissingAndAChooserCancelSendsNothing)
{
    VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::KWM);
    openAccount();
    ui::SavePanel::setScript([](ui::SavePanel&) { return ui::ModalResponseCode::Cancel; });
    clickView(tab().pictureView());
    runLoop().runPending();
    // The chooser did open, so the missing upload comes from the Cancel and not from a click that
    // had no effect.
    ASSERT_TRUE(tab().pictureView()->openPanel());
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::UploadMyProfilePicture), 0u);
    // The folder is made only once there is a picture to write, not when the pane or the chooser
    // opens.
    EXPECT_FALSE(fs::exists(pictureFolder()));
    choosePicture(pictureFile(40, 30));
    EXPECT_TRUE(fs::is_directory(pictureFolder()));
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::UploadMyProfilePicture), 1u);
}

} // namespace
} // namespace ptui::test
