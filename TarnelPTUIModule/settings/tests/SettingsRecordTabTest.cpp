/*
 * Checks the recording pane against a simulated meeting: the local folder and its free space, the
 * option boxes, the cloud storage section and the folder chooser. Disk measurements, folder
 * locality, the system version and the chooser's answers are replaced by hooks, so results do not
 * depend on the machine. Cloud figures arrive as bridge events through report(), and the pane
 * keeps them until it is shown. Addresses and folders that the pane opens are caught in a list and
 * not launched.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "VCommonUI/VMBlockView.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "base/FileSystemSpace.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "settings/record/RecordStorageTexts.h"
#include "settings/record/SettingsRecordTab.h"
#include "settings/record/VMOpenPanel.h"
#include "settings/record/VPSettingCMRVolumeIndicator.h"
#include "settings/tests/SettingWindowTestSupport.h"
#include "sim/SimConfApp.h"
#include "ui/Color.h"
#include "ui/SystemInfo.h"
#include "ui/Workspace.h"

namespace ptui::test {
namespace {

// One GB as the pane counts it: 1024 * 1024 * 1024 bytes.
constexpr int64_t kRecordTabGiB = 1073741824;

class SettingsRecordTabTest : public SettingWindowTest {
protected:
    // The meeting has to be running before the pane opens, because the recording interface is
    // reached through it. The opener stores each target in opened and answers true, as if it had
    // been opened.
    void SetUp() override
    {
        SettingWindowTest::SetUp();
        confApp().setMeetingRunning(true);
        ui::Workspace::sharedWorkspace()->setOpener([this](const ui::OpenRequest& request) {
            opened.push_back(request.target);
            return true;
        });
    }
    // The opener captures this fixture and the workspace is shared, so it is removed before the
    // fixture goes away.
    void TearDown() override
    {
        ui::Workspace::sharedWorkspace()->setOpener({});
        SettingWindowTest::TearDown();
    }
    SettingsRecordTab& tab() { return *settings().recordTab(); }
    const RecordTabOutlets& o() { return tab().outlets(); }
    void openRecordTab()
    {
        open(4);
    }
    // An account that may see its cloud storage, in the given role.
    void qualifyForCloud(int32_t role)
    {
        confApp().confContext().answers().set(&IQorConfContext::GetConfOptions, 0x10000000u);
        confApp().answers().set(&IQorConfMgrAPI::IsCloudRecordEnabled, 1);
        confApp().confContext().answers().set(&IQorConfContext::GetAccountRole, role);
    }
    // Sends the storage figures, in bytes, the way the meeting does. The third key is spelled with
    // a leading k, unlike the first two, and the names have to match what the receiver looks up.
    static void report(int64_t total, int64_t used, bool mayExceed)
    {
        base::Dictionary info;
        info.set("Noti_Conf_Param", base::Value(total));
        info.set("Noti_Conf_Param2", base::Value(used));
        info.set("kNoti_Conf_Param3", base::Value(mayExceed));
        VMUIInterfaceBridge::sharedBridge()->vmPTData().eventChangedWithType(10, 12, base::Value(info));
    }
    // Takes colour parts from 0 to 255 and scales them to the 0 to 1 range that Color expects. A
    // missing colour counts as no match.
    static bool colourIs(const ui::ColorRef& found, double red, double green, double blue)
    {
        return found && found->isEqualToColor(*ui::Color::colorWithSRGBRed(red / 255, green / 255, blue / 255, 1));
    }

    std::vector<std::string> opened;
};

TEST_F(SettingsRecordTabTest, TheFreeSpaceLineWarnsInRedUpToOneGigabyte)
{
    confApp().record().SetDefaultRecordPath("/rec");
    struct Case {
        uint64_t mib;
        const char* text;
        bool red;
    };
    // The limit itself still warns: 1024 MiB is exactly 1 GB. At 1025 MiB the value is 1.00098,
    // shown as 1.00 and no longer red; 2560 / 1024 gives 2.50.
    const Case cases[] = {
        { 1024, "The free disk space is less than 1G. Select another folder or delete some files.", true },
        { 1025, "1.00 GB remaining", false },
        { 2560, "2.50 GB remaining", false },
    };
    openRecordTab();
    EXPECT_EQ(tab().recordPath(), std::optional<std::string>("/rec"));
    EXPECT_EQ(o().popupButton->titleOfSelectedItem(), "/rec");
    for (const Case& c : cases) {
        base::FileSystemSpace::setMeasureForTesting(
            [&c](const std::filesystem::path&) -> std::optional<uint64_t> { return c.mib * 1048576; });
        // Each case changes only the measured space, so the tab has to measure again on an update
        // and not keep the value from opening.
        tab().updateRecordTab();
        EXPECT_EQ(o().diskVolumeTextField->stringValue(), c.text);
        EXPECT_TRUE(o().diskVolumeTextField->textColor()->isEqualToColor(
            *(c.red ? ui::Color::redColor() : ui::Color::blackColor())))
            << c.mib;
    }
    // Two different answers: -1 means there is no path to measure, 0 means the path could not be
    // measured.
    EXPECT_EQ(SettingsRecordTab::getFreeDiskSize(""), -1);
    base::FileSystemSpace::setMeasureForTesting([](const std::filesystem::path&) { return std::nullopt; });
    EXPECT_EQ(SettingsRecordTab::getFreeDiskSize("/gone"), 0);
}

TEST_F(SettingsRecordTabTest, SizesReadInTheLargestWholeUnit)
{
    struct Case {
        int64_t bytes;
        const char* text;
    };
    // Trailing zeros are dropped, so 1610612736 / 1073741824 reads 1.5 and 524288000 / 1048576
    // reads 500. Below 1 KB the unit stays KB, so 512 bytes become 0.5 KB. Zero and negative sizes
    // both read 0 GB.
    const Case cases[] = { { 1073741824, "1 GB" }, { 1610612736, "1.5 GB" }, { 1342177280, "1.25 GB" },
                           { 524288000, "500 MB" }, { 512, "0.5 KB" },         { 0, "0 GB" },
                           { -5, "0 GB" } };
    for (const Case& c : cases)
        EXPECT_EQ(record_storage_texts::sizeText(c.bytes), c.text) << c.bytes;
}

// Side-by-side recording needs recording during sharing. Turning sharing off therefore also turns
// side by side off, and turning side by side on brings sharing back.
TEST_F(SettingsRecordTabTest, TheOptionBoxesFollowTheRecordingAndCoupleSharingWithSideBySide)
{
    // Both options are set on the interface before the pane opens, so the boxes must pick them up
    // from there.
    confApp().record().SetSideBySideRecordOn(true);
    confApp().record().SetRecordDuringSharingOn(true);
    openRecordTab();
    ASSERT_EQ(o().sideBySideRecord->state(), ui::ControlState::On);
    o().recordDuringSharing->performClick();
    EXPECT_EQ(o().recordDuringSharing->state(), ui::ControlState::Off);
    EXPECT_EQ(o().sideBySideRecord->state(), ui::ControlState::Off);
    EXPECT_FALSE(confApp().record().IsRecordDuringSharingOn());
    EXPECT_FALSE(confApp().record().IsSideBySideRecordOn());

    o().sideBySideRecord->performClick();
    EXPECT_EQ(o().recordDuringSharing->state(), ui::ControlState::On);
    EXPECT_TRUE(confApp().record().IsRecordDuringSharingOn());
    EXPECT_TRUE(confApp().record().IsSideBySideRecordOn());

    // Pairs each box with the getter that must follow it. All three start off, so a single click
    // has to turn them on.
    const std::pair<ui::ButtonRef, bool (IQorRecordAPI::*)()> boxes[] = {
        { o().recordAudioTrackButton, &IQorRecordAPI::IsRecordAudioTrackOn },
        { o().recordOptimizeForThirdEditor, &IQorRecordAPI::IsOptimizeForThirdEditorOn },
        { o().recordAddTimestamp, &IQorRecordAPI::IsAddTimestampOn },
    };
    for (const auto& [box, option] : boxes) {
        box->performClick();
        EXPECT_TRUE((confApp().record().*option)()) << box->title();
    }
    o().shareRecordFileButton->performClick();
    // This box is kept in the stored settings, while the ones above live in the recording
    // interface.
    EXPECT_EQ(stored("VMEnableShareRecordFile"), true);
}

TEST_F(SettingsRecordTabTest, WithoutARecordingInterfaceOnlyDuringSharingShowsOn)
{
    // With the interface gone before opening, the boxes have nothing to read and must fall back to
    // fixed defaults.
    confApp().setPartAvailable(sim::ConfPart::Record, false);
    openRecordTab();
    for (const ui::ButtonRef& box : { o().recordAudioTrackButton, o().recordOptimizeForThirdEditor,
                                      o().recordAddTimestamp, o().sideBySideRecord })
        EXPECT_EQ(box->state(), ui::ControlState::Off) << box->title();
    EXPECT_EQ(o().recordDuringSharing->state(), ui::ControlState::On);
    // A click without the interface has nowhere to store its value and must still be harmless; the
    // path stays empty as well.
    o().recordDuringSharing->performClick();
    EXPECT_FALSE(tab().recordPath());
}

TEST_F(SettingsRecordTabTest, AnOwnerSeesTheCloudStorageInTextAndAColouredBar)
{
    qualifyForCloud(0);
    openRecordTab();
    // Opening the pane asks for the figures, but the section stays hidden until an answer comes.
    EXPECT_GE(calls().count(&IQorConfMgrAPI::RequestUserCMRStorageInfo), 1u);
    ASSERT_TRUE(o().recordCMRViewContainer->isHidden());
    // Taken while the section is hidden, as the baseline for the window's growth checked at the
    // end.
    const double heightBefore = window()->frame().size.height;
    struct Case {
        int64_t used;
        bool mayExceed;
        float ratio;
        double red, green, blue;
    };
    // With a total of 10 GB, 2.5 GB used gives 0.25 and green, 9 GB gives 0.9 and yellow, 11 GB
    // gives 1.1 and red. The same 11 GB turns grey when the account may exceed its storage. The
    // ratio is not capped at 1. Multiplying by 5 before dividing by 2 keeps the half, which 5 / 2
    // in integers would lose.
    const Case cases[] = {
        { kRecordTabGiB * 5 / 2, false, 0.25f, 116, 194, 120 },
        { kRecordTabGiB * 9, false, 0.9f, 255, 223, 114 },
        { kRecordTabGiB * 11, false, 1.1f, 250, 59, 59 },
        { kRecordTabGiB * 11, true, 1.1f, 220, 220, 220 },
    };
    for (const Case& c : cases) {
        report(10 * kRecordTabGiB, c.used, c.mayExceed);
        EXPECT_FALSE(o().recordCMRViewContainer->isHidden());
        EXPECT_EQ(o().recordCMROverallVolumeTextField->stringValue(), "You have 10 GB of cloud record storage");
        EXPECT_FLOAT_EQ(o().recordCMRUsedVolumeIndicator->ratio(), c.ratio);
        EXPECT_TRUE(colourIs(o().recordCMRUsedVolumeIndicator->fillColor(), c.red, c.green, c.blue)) << c.used;
    }
    // These figures are left from the last case of the loop.
    EXPECT_EQ(o().recordCMRUsedVolumeTextField->stringValue(), "11 GB used");
    EXPECT_EQ(o().recordCMRManageButton->title(), "Manage...");
    EXPECT_GT(window()->frame().size.height, heightBefore) << "the window grows with the cloud section";
    const ui::Rect bar = o().recordCMRUsedVolumeIndicator->frame();
    // The bar ends exactly where the Manage button begins, whatever the button's width.
    EXPECT_DOUBLE_EQ(bar.origin.x + bar.size.width, o().recordCMRManageButton->frame().origin.x);
}

TEST_F(SettingsRecordTabTest, TheCloudSectionNeedsAStorageAndOtherRolesManageOnTheWeb)
{
    // Role 2 still sees the section, but only with a button that leads to the web; the bar and the
    // total are for the owner.
    qualifyForCloud(2);
    openRecordTab();
    report(0, 0, false);
    EXPECT_TRUE(o().recordCMRViewContainer->isHidden()) << "a total of 0 keeps the section hidden";
    report(10 * kRecordTabGiB, kRecordTabGiB, false);
    EXPECT_FALSE(o().recordCMRViewContainer->isHidden());
    EXPECT_EQ(o().recordCMRManageButton->title(), "Manage my recordings on the web");
    EXPECT_TRUE(o().recordCMRUsedVolumeIndicator->isHidden());
    EXPECT_TRUE(o().recordCMROverallVolumeTextField->isHidden());
    EXPECT_FALSE(o().recordLocalLabel->isHidden());

    // A corporate user has no cloud section, whatever the report.
    confApp().setCurrentCorpUser(true);
    // The user type is read on an update, so the change above shows only after this call. The
    // local label goes away together with the cloud section.
    tab().updateRecordTab();
    EXPECT_TRUE(o().recordCMRViewContainer->isHidden());
    EXPECT_TRUE(o().recordLocalLabel->isHidden());
}

TEST_F(SettingsRecordTabTest, AReportWhileAnotherTabShowsIsKeptForLater)
{
    qualifyForCloud(1);
    open(0);
    // The report arrives while tab 0 shows, so it may change only the stored figures and not the
    // layout.
    report(10 * kRecordTabGiB, kRecordTabGiB, false);
    EXPECT_TRUE(o().recordCMRViewContainer->isHidden());
    EXPECT_EQ(tab().totalCMRStorageSize(), 10 * kRecordTabGiB);
    // Switching to the pane must show the section from the stored figures, as the test sends no
    // second report.
    settings().selectToolbarItemWithIdentifier("record");
    EXPECT_FALSE(o().recordCMRViewContainer->isHidden());
}

TEST_F(SettingsRecordTabTest, TheManagementAddressOpensOnlyAsAWebPage)
{
    qualifyForCloud(0);
    struct Case {
        const char* address;
        bool opens;
    };
    // Only http and https addresses pass. A file address, an app's own scheme and an empty address
    // must neither open nor be announced.
    const Case cases[] = { { "https://example.test/rec", true }, { "http://example.test/rec", true },
                           { "file://example.test/rec", false }, { "vela://run", false }, { "", false } };
    openRecordTab();
    for (const Case& c : cases) {
        // Cleared for each case, just as the recorder below is made anew, so both counts belong to
        // one address.
        opened.clear();
        confApp().confContext().answers().set(&IQorConfContext::GetRecordingManagementURL, c.address);
        base::test::NotificationRecorder browser({ "Noti_Open_Browser" });
        tab().onRecordCMRManageButtonClicked();
        EXPECT_EQ(opened, c.opens ? std::vector<std::string> { c.address } : std::vector<std::string> {}) << c.address;
        EXPECT_EQ(browser.count(), c.opens ? 1u : 0u) << c.address;
    }
}

TEST_F(SettingsRecordTabTest, TheChooserWarnsOfNetworkFoldersInItsStripOrItsMessageLine)
{
    // The hook answers whether a path is local, so /mnt/share is the only network folder here.
    base::FileSystemSpace::setLocalityForTesting(
        [](const std::filesystem::path& path) -> std::optional<bool> { return path != "/mnt/share"; });
    struct Case {
        int version;
        bool tipped;
    };
    // On 10.14 the warning appears in a strip of the custom VMOpenPanel; on 10.15 a plain panel
    // shows it in its message line.
    const Case cases[] = { { 14, true }, { 15, false } };
    for (const Case& c : cases) {
        ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, c.version, 0 });
        // Plays the user: moves to the network folder, then cancels. The panel keeps that folder,
        // so the warning can still be read afterwards.
        ui::SavePanel::setScript([](ui::SavePanel& panel) {
            panel.setDirectoryURL("/mnt/share");
            return ui::ModalResponseCode::Cancel;
        });
        openRecordTab();
        base::test::NotificationRecorder fullScreen({ "Noti_PTRequestConfExitFullScreen" });
        tab().onChangeRecordPath();
        // The chooser is run from the loop and not inside the call above, so one pass is needed
        // before the panel can be inspected.
        advance(0);
        auto panel = tab().recordOpenPanel();
        ASSERT_TRUE(panel);
        EXPECT_EQ(fullScreen.count(), 1u);
        EXPECT_FALSE(panel->canChooseFiles());
        EXPECT_TRUE(panel->canChooseDirectories());
        // The cast gives null for the plain panel, which tells the two kinds apart.
        auto* tipped = dynamic_cast<VMOpenPanel*>(panel.get());
        EXPECT_EQ(tipped != nullptr, c.tipped) << c.version;
        if (tipped) {
            EXPECT_FALSE(tipped->tipView()->isHidden());
            EXPECT_EQ(tipped->tipMessage(), "The selected folder is on a network drive. Recording to it may fail; "
                                            "choose a folder on this computer.");
            // Moving to a local folder has to withdraw the warning, not just leave the old one
            // standing.
            panel->setDirectoryURL("/home");
            EXPECT_TRUE(tipped->tipView()->isHidden());
        } else {
            EXPECT_EQ(panel->message(), "The selected folder is on a network drive. Recording to it may fail; "
                                        "choose a folder on this computer.");
            panel->setDirectoryURL("/home");
            EXPECT_EQ(panel->message(), "");
        }
        EXPECT_FALSE(tab().recordPath()) << "cancelled: nothing changes";
        // The chooser is made once per window: the next case starts with a new window.
        auto login = ptmanagers::loginController();
        // The old window is destroyed before its successor is installed, and the next pass then
        // sees the new system version.
        login->destroySettingWindow();
        login->setSettingWindowController(VMSettingWindowController::create());
    }
    // The script is shared by all panels, so it is cleared for the tests that follow.
    ui::SavePanel::setScript({});
}

TEST_F(SettingsRecordTabTest, AChosenFolderIsStoredAndItsFreeSpaceShown)
{
    const auto folder = tempDir();
    // The folder is copied into the script, which runs later from the loop.
    ui::SavePanel::setScript([folder](ui::SavePanel& panel) {
        dynamic_cast<ui::OpenPanel&>(panel).selectURLs({ folder });
        return ui::ModalResponseCode::OK;
    });
    openRecordTab();
    tab().onChangeRecordPath();
    advance(0);
    // The first pass runs the chooser; the second leaves room for work queued by its answer.
    advance(0);
    EXPECT_EQ(tab().recordPath(), std::optional<std::string>(folder.string()));
    // The choice must reach the recording interface as well as the tab, since recordings use the
    // stored path.
    EXPECT_EQ(confApp().record().defaultRecordPath(), folder.string());
    EXPECT_EQ(o().popupButton->titleOfSelectedItem(), folder.string());
    // The button opens the folder through the workspace, where the fixture's opener records it.
    o().openRecordButton->performClick();
    EXPECT_EQ(opened, std::vector<std::string> { folder.string() });
    ui::SavePanel::setScript({});
}

} // namespace
} // namespace ptui::test
