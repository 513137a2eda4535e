// The upload window: choosing files in its panel, the rows and their checks,
// the too-many-files notice, sharing into a chosen chat, the connection
// state, renaming a staged copy, and what the delegate is handed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/NotificationCenter.h"
#include "chatlists/VMFileUploadItem.h"
#include "chatlists/VMFileUploadWindowController.h"
#include "chatlists/tests/ChatListRowsTestSupport.h"
#include "chatlists/upload/FileUploadPath.h"
#include "emoji/VMShareTokenFieldController.h"
#include "messaging/VPFriend.h"
#include "ui/SavePanel.h"

namespace ptui::test {
namespace {

// Copies what the controller offers at the moment of the upload, so that a test can compare it
// afterwards whatever the controller does next. The counter tells one upload from none or several.
class RecordingUploader final : public VMFileUploadWindowControllerDelegate {
public:
    void fileUploadWindowControllerPerformUpload(VMFileUploadWindowController& controller) override
    {
        paths = controller.allowedPaths();
        share = controller.needShare();
        destinations = controller.destinations().size();
        ++uploads;
    }
    std::vector<std::string> paths;
    bool share { false };
    size_t destinations { 0 };
    int uploads { 0 };
};

// A folder of small files, a package and a file of 512 MiB (sparse).
class VMFileUploadWindowControllerTest : public ChatListRowsTest {
protected:
    // The base set-up runs first because folder() lies in its temporary directory. There are 21
    // files, one more than the panel accepts, and "Tool.app" is a directory that counts as a
    // package. The delegate comes last, on a controller that is shared between the tests.
    void SetUp() override
    {
        ChatListRowsTest::SetUp();
        std::filesystem::create_directories(folder());
        for (int i = 0; i < 21; ++i)
            std::ofstream(file(i)) << std::string(2048, 'x');
        std::filesystem::create_directories(folder() / "Tool.app" / "Contents");
        upload().setDelegate(&uploader);
    }
    // The script may hold references to locals of a finished test, and the delegate is a member of
    // this fixture. Both are taken off the shared objects before the base tears down, so that
    // neither is used after it is gone.
    void TearDown() override
    {
        ui::SavePanel::setScript(nullptr);
        upload().setDelegate(nullptr);
        ChatListRowsTest::TearDown();
    }

    static VMFileUploadWindowController& upload() { return *VMFileUploadWindowController::defaultUploadWindowController(); }
    std::filesystem::path folder() const { return tempDir() / "upload"; }
    std::filesystem::path file(int i) const { return folder() / ("file" + std::to_string(i) + ".txt"); }
    std::vector<std::filesystem::path> files(int count) const
    {
        std::vector<std::filesystem::path> made;
        for (int i = 0; i < count; ++i)
            made.push_back(file(i));
        return made;
    }
    std::filesystem::path sized(const std::string& name, uint64_t size) const
    {
        const auto path = folder() / name;
        // resize_file needs an existing file, so an empty one is created first. Growing it sets
        // the length without writing the bytes, which keeps a 512 MiB case cheap.
        std::ofstream(path).close();
        std::filesystem::resize_file(path, size);
        return path;
    }
    bool shows(const ui::ViewRef& section) const
    {
        // A section counts as shown when it is in the stack's list of views, so this compares
        // identity and does not ask whether a view is hidden.
        const auto& shown = upload().stackView()->views();
        return std::find(shown.begin(), shown.end(), section) != shown.end();
    }

    RecordingUploader uploader;
};

TEST_F(VMFileUploadWindowControllerTest, ThePanelTakesOneToTwentyFilesAndNoPackage)
{
    struct Step {
        int count;
        bool ok;
    };
    std::vector<std::pair<int, bool>> seen;
    bool packageTaken = true;
    // The script plays the user while the panel is open. The panel's state can only be read in
    // there, so the results are gathered in locals and checked once the session call has returned.
    ui::SavePanel::setScript([&](ui::SavePanel& panel) {
        auto& open = dynamic_cast<VMChatOpenPanel&>(panel);
        // 21 and 20 lie on either side of the upper limit. Going from 21 to 20 also shows that the
        // button recovers after too large a selection.
        for (const Step step : { Step { 21, false }, Step { 20, true }, Step { 1, true } }) {
            open.selectURLs(files(step.count));
            seen.emplace_back(step.count, open.okButton()->isEnabled());
        }
        // selectURLs() returns what the panel really took; an empty result means the package was
        // turned down.
        packageTaken = !open.selectURLs({ folder() / "Tool.app" }).empty();
        // The last selection is the one that counts: accepting it with response 1 gives the two
        // rows checked below, not the 21, 20 or 1 files tried before.
        open.selectURLs(files(2));
        return ui::ModalResponse(1);
    });
    upload().beginUploadSession();
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>> { { 21, false }, { 20, true }, { 1, true } }));
    EXPECT_FALSE(packageTaken);
    EXPECT_EQ(upload().status(), 3u);
    EXPECT_TRUE(upload().window()->isVisible());
    EXPECT_EQ(upload().items().size(), 2u);
    EXPECT_EQ(upload().window()->title(), "Upload Files(2 file selected)");
}

TEST_F(VMFileUploadWindowControllerTest, CancellingThePanelGoesBackToIdle)
{
    // Response 0 is the cancelled panel: the status returns to 0 instead of moving on to 3, and no
    // window opens.
    ui::SavePanel::setScript([](ui::SavePanel&) { return ui::ModalResponse(0); });
    upload().beginUploadSession();
    EXPECT_EQ(upload().status(), 0u);
    EXPECT_FALSE(upload().window()->isVisible());
}

TEST_F(VMFileUploadWindowControllerTest, SixFilesShowTheNoticeAndDeletingOneLetsThemUp)
{
    // Handing over the files directly skips the panel and its limit of twenty. Six is the first
    // count above the five that may go up at once, so all six get rows but both buttons are
    // blocked.
    upload().beginUploadSessionWithFiles(files(6));
    EXPECT_TRUE(shows(upload().viewFileNamberExceed()));
    EXPECT_FALSE(upload().btnShareAfterUpload()->isEnabled());
    EXPECT_FALSE(upload().btnUpload()->isEnabled());
    // The list is no taller than five rows even with six in it.
    EXPECT_EQ(upload().viewItems()->frame().size.height, 5 * VMFileUploadItem::kHeight) << "five rows show";

    // Removing one row brings the count to five, and the notice and the buttons follow without any
    // further call.
    upload().items().front()->btnDelete()->performClick();
    EXPECT_EQ(upload().items().size(), 5u);
    EXPECT_FALSE(shows(upload().viewFileNamberExceed()));
    EXPECT_TRUE(upload().btnShareAfterUpload()->isEnabled());
    EXPECT_TRUE(upload().btnUpload()->isEnabled());
    EXPECT_EQ(upload().btnUpload()->title(), "Upload");
}

TEST_F(VMFileUploadWindowControllerTest, SharingNeedsADestination)
{
    upload().beginUploadSessionWithFiles(files(1));
    EXPECT_FALSE(shows(upload().viewShareOption()));
    // Turning sharing on changes the title of the button and also disables it, since there is
    // nobody to share with yet. Adding a friend to the token field is enough to enable it again.
    upload().btnShareAfterUpload()->performClick();
    EXPECT_TRUE(upload().needShare());
    EXPECT_TRUE(shows(upload().viewShareOption()));
    EXPECT_EQ(upload().btnUpload()->title(), "Upload and Share");
    EXPECT_FALSE(upload().btnUpload()->isEnabled());

    auto ann = VPFriend::init();
    ann->setJID(std::string("ann@x"));
    ann->setFriendName(std::string("Ann"));
    ann->setPresence(3);
    upload().tokenShareVC()->addFriend(ann);
    EXPECT_TRUE(upload().btnUpload()->isEnabled());

    // The click reaches the delegate before performClick() returns, so the recorded values can be
    // read straight away.
    upload().btnUpload()->performClick();
    EXPECT_EQ(uploader.uploads, 1);
    EXPECT_TRUE(uploader.share);
    EXPECT_EQ(uploader.destinations, 1u);
    EXPECT_EQ(uploader.paths, std::vector<std::string> { file(0).string() });
}

TEST_F(VMFileUploadWindowControllerTest, DeletingTheOnlyRowClosesTheWindow)
{
    upload().beginUploadSessionWithFiles(files(1));
    ASSERT_TRUE(upload().window()->isVisible());
    upload().items().front()->btnDelete()->performClick();
    EXPECT_FALSE(upload().window()->isVisible());
    EXPECT_TRUE(upload().items().empty());
}

TEST_F(VMFileUploadWindowControllerTest, AConnectionErrorDisablesUploadUntilItIsOver)
{
    upload().beginUploadSessionWithFiles(files(1));
    const struct {
        int64_t error;
        bool enabled;
    } reports[] = { { 3, false }, { 0, true } };
    // The order matters: error 3 has to come first, so that the 0 after it shows the button being
    // enabled again and not merely left alone.
    for (const auto& report : reports) {
        base::NotificationCenter::defaultCenter()->post("kIM_ConnectRetrurn", {},
                                                        base::Dictionary { { "errorID", base::Value(report.error) } });
        EXPECT_EQ(upload().btnUpload()->isEnabled(), report.enabled) << report.error;
    }
}

TEST_F(VMFileUploadWindowControllerTest, TooLargeFilesAndPackagesAreRefusedWithDeleteOnly)
{
    const struct {
        std::filesystem::path path;
        bool accepted;
    } cases[] = {
        { sized("big.bin", 536870912), false },
        { sized("almost.bin", 536870911), true },
        { folder() / "Tool.app", false },
    };
    for (const auto& c : cases) {
        // Starting a new session replaces the rows of the one before, so front() is the row of
        // this case.
        upload().beginUploadSessionWithFiles({ c.path });
        auto& row = *upload().items().front();
        EXPECT_EQ(row.validate(), c.accepted) << c.path;
        EXPECT_EQ(upload().btnUpload()->isEnabled(), c.accepted) << c.path;
        const auto& shown = row.viewControl()->subviews();
        // The control area holds one view at a time: the normal buttons or the ones for a refused
        // file, never both.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.front(), c.accepted ? row.viewNomal() : row.viewBigFile()) << c.path;
        if (!c.accepted) {
            EXPECT_EQ(row.txtDescription()->stringValue(), "The file size exceeds the limitation (512MB) and cannot be uploaded.");
        }
    }
}

TEST_F(VMFileUploadWindowControllerTest, SizesAreDescribedInKilobytesAndMegabytes)
{
    const struct {
        uint64_t bytes;
        // Kilobytes are cut off but megabytes are rounded to two decimals: 1048575 reads 1023 KB,
        // while 536870911, one byte under the limit, reads 512.00 MB. A path that does not exist
        // is described like an empty file.
        const char* text;
    } cases[] = { { 0, "0 KB" }, { 1024, "1 KB" }, { 1025, "1 KB" }, { 1048575, "1023 KB" }, { 1048576, "1.00 MB" }, { 536870911, "512.00 MB" } };
    for (const auto& c : cases)
        EXPECT_EQ(file_upload::sizeDescription(c.bytes), c.text) << c.bytes;
    EXPECT_EQ(file_upload::sizeDescriptionOfPath(folder() / "missing.txt"), "0 KB");
}

TEST_F(VMFileUploadWindowControllerTest, RenamingWorksOnAStagedCopyAndLeavesTheUsersFile)
{
    const auto report = folder() / "report.pdf";
    std::ofstream(report) << "the report";
    upload().beginUploadSessionWithFiles({ report });
    auto& row = *upload().items().front();
    row.performRename();
    EXPECT_TRUE(row.editing());
    // Only the name without its extension is offered for editing; ".pdf" is added again when
    // Return commits it.
    EXPECT_EQ(row.txtRename()->stringValue(), "report");
    EXPECT_EQ(upload().window()->firstResponder(), row.txtRename());

    row.txtRename()->setStringValue("summary");
    EXPECT_TRUE(row.txtRename()->doCommandBySelector("insertNewline:"));
    EXPECT_FALSE(row.editing());
    EXPECT_EQ(row.txtTitle()->stringValue(), "summary.pdf");
    EXPECT_TRUE(std::filesystem::exists(report)) << "the user's file keeps its name";
    EXPECT_FALSE(std::filesystem::exists(folder() / "summary.pdf"));
    // After the rename the row points to the staged copy, which lies outside the user's folder and
    // carries the new name with the old content.
    const std::filesystem::path staged = row.fullPath();
    EXPECT_EQ(staged.filename(), "summary.pdf");
    std::ifstream read(staged);
    std::string content;
    std::getline(read, content);
    EXPECT_EQ(content, "the report");

    upload().btnUpload()->performClick();
    // The delegate is handed the path of the copy, so the upload goes out under the new name.
    EXPECT_EQ(uploader.paths, std::vector<std::string> { staged.string() });
    EXPECT_FALSE(uploader.share);
}

TEST_F(VMFileUploadWindowControllerTest, NamesThatLeaveTheFolderOrAreEmptyAreRefused)
{
    upload().beginUploadSessionWithFiles(files(1));
    auto& row = *upload().items().front();
    // An empty name, a parent reference and a name with a folder in it each return false, and the
    // row keeps its original path.
    for (const char* name : { "", "../escape.txt", "sub/dir.txt", ".." })
        EXPECT_FALSE(upload().item(row, name)) << name;
    EXPECT_EQ(row.fullPath(), file(0).string());
    // A row already staged renames its own copy.
    ASSERT_TRUE(upload().item(row, "one.txt"));
    // Kept as a copy, since the second rename changes the path that the row reports.
    const std::filesystem::path first = row.fullPath();
    ASSERT_TRUE(upload().item(row, "two.txt"));
    EXPECT_EQ(std::filesystem::path(row.fullPath()).parent_path(), first.parent_path());
    // The second rename moves the staged file within its folder instead of copying again, so
    // "one.txt" is gone while the user's file is still there.
    EXPECT_FALSE(std::filesystem::exists(first));
    EXPECT_TRUE(std::filesystem::exists(file(0)));
}

TEST_F(VMFileUploadWindowControllerTest, WhileRenamingTheRowKeepsItsLook)
{
    upload().beginUploadSessionWithFiles(files(1));
    auto& row = *upload().items().front();
    auto view = row.uploadView();
    view->mouseEntered(*ui::Event::mouseEvent(ui::EventType::MouseEntered, {}));
    EXPECT_TRUE(view->mouseIn());
    row.performRename();
    // The pointer leaves during editing and the row ignores it, so it still looks hovered while
    // its name is being typed.
    view->mouseExited(*ui::Event::mouseEvent(ui::EventType::MouseExited, {}));
    EXPECT_TRUE(view->mouseIn()) << "held while editing";
    row.performCancle();
    // Once the edit is cancelled, an exit event takes effect again and the hover ends.
    view->mouseExited(*ui::Event::mouseEvent(ui::EventType::MouseExited, {}));
    EXPECT_FALSE(view->mouseIn());
}

} // namespace
} // namespace ptui::test
