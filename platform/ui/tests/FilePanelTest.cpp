/*
 * Drives the save and open panels without a user and checks both the response and the URLs they
 * are left with. The fixture lays out four files and a folder in the temp directory. Tests then
 * act on a panel through a static script that stands in for the user, through direct selection, or
 * through button clicks inside a modal run. Answer and URLs are compared together because a run
 * that ends as Cancel must leave no URL behind, even when the script said OK.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "ui/OpenPanel.h"
#include "ui/SavePanel.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

namespace fs = std::filesystem;

class FilePanelTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        fs::create_directories(tempDir() / "folder");
        // Each file holds its own name, and the temporary stream closes at the end of the
        // statement, so the file is on disk before a test looks for it. "b.PNG" is there for
        // filters that ignore case, "d" for an item without an extension.
        for (const char* name : { "a.png", "b.PNG", "c.txt", "d" })
            std::ofstream(tempDir() / name) << name;
    }
    // Only joins the path and never looks at the disk, so tests also use it to name items that do
    // not exist.
    fs::path at(const char* name) const { return tempDir() / name; }

    std::vector<ModalResponse> completions;
    // Appends instead of overwriting, so a completion that ran twice shows up as two entries. The
    // callback holds this fixture by pointer and must not outlive it.
    SavePanel::Completion record() { return [this](ModalResponse r) { completions.push_back(r); }; }
};

TEST_F(FilePanelTest, SavePanelJoinsFolderNameAndAllowedExtension)
{
    struct Case {
        const char* name;
        std::vector<std::string> types;
        // What runModal() must return, which is not always what the script answers: for "" and
        // "../escape" the script says OK and the panel still ends as Cancel.
        ModalResponse response;
        std::optional<fs::path> url;
    };
    const fs::path folder = tempDir() / "folder";
    // With "mp4" allowed, "recording" gains the extension, while "recording.MP4" already matches
    // when case is ignored and keeps its spelling. An empty type list allows any name and adds
    // nothing, as "notes.txt" shows.
    const Case cases[] = {
        { "recording", { "mp4" }, ModalResponseCode::OK, folder / "recording.mp4" },
        { "recording.MP4", { "mp4" }, ModalResponseCode::OK, folder / "recording.MP4" },
        { "notes.txt", {}, ModalResponseCode::OK, folder / "notes.txt" },
        { "", {}, ModalResponseCode::Cancel, std::nullopt },            // OK without a name is not taken
        { "../escape", {}, ModalResponseCode::Cancel, std::nullopt },   // a name is not a path
        { "kept", {}, ModalResponseCode::Cancel, std::nullopt },        // the user cancels
    };
    for (const auto& c : cases) {
        // The name is a plain char pointer, so it is wrapped in a string to compare the characters
        // and not the addresses.
        bool cancels = std::string(c.name) == "kept";
        // Set anew in each pass because it captures locals of the loop body by reference. It runs
        // inside runModal(), after the folder and types below have been set.
        SavePanel::setScript([&](SavePanel& panel) {
            panel.setNameFieldStringValue(c.name);
            return cancels ? ModalResponseCode::Cancel : ModalResponseCode::OK;
        });
        auto panel = SavePanel::savePanel();
        panel->setDirectoryURL(folder);
        panel->setAllowedFileTypes(c.types);
        EXPECT_EQ(panel->runModal(), c.response) << c.name;
        EXPECT_EQ(panel->URL(), c.url) << c.name;
    }
    // Turning an OK into Cancel must also be logged, so that a test script with a bad name can be
    // traced. One message from any of the rows is enough here.
    EXPECT_TRUE(log().contains("answered as Cancel"));
}

// selectURLs() filters what was chosen and returns what it kept, in the order given. Items of the
// wrong kind, of another type or missing from the disk are dropped without failing the rest.
TEST_F(FilePanelTest, OpenPanelTakesOnlyWhatItAllows)
{
    struct Case {
        const char* what;
        bool files, directories, multiple;
        std::vector<std::string> types;
        std::vector<fs::path> chosen;
        std::vector<fs::path> selected;
    };
    // With single selection the first item wins: c.txt then a.png gives c.txt. In the "png" row
    // c.txt fails by its extension and d by having none.
    const Case cases[] = {
        { "one file", true, false, false, {}, { at("c.txt"), at("a.png") }, { at("c.txt") } },
        { "several files", true, false, true, {}, { at("c.txt"), at("a.png") }, { at("c.txt"), at("a.png") } },
        { "types ignore case", true, false, true, { "png" }, { at("a.png"), at("b.PNG"), at("c.txt"), at("d") }, { at("a.png"), at("b.PNG") } },
        { "folders only", false, true, true, {}, { at("a.png"), at("folder") }, { at("folder") } },
        { "no folders", true, false, true, {}, { at("folder"), at("d") }, { at("d") } },
        { "missing items", true, true, true, {}, { at("missing.png"), at("a.png") }, { at("a.png") } },
    };
    for (const auto& c : cases) {
        // A new panel for each row keeps the settings and selection of one case out of the next.
        auto panel = OpenPanel::openPanel();
        panel->setCanChooseFiles(c.files);
        panel->setCanChooseDirectories(c.directories);
        panel->setAllowsMultipleSelection(c.multiple);
        panel->setAllowedFileTypes(c.types);
        EXPECT_EQ(panel->selectURLs(c.chosen), c.selected) << c.what;
    }
}

TEST_F(FilePanelTest, OpenPanelResolvesLinksToWhatTheyLeadTo)
{
    fs::create_directory_symlink(at("folder"), at("folder link"));
    fs::create_symlink(at("a.png"), at("file link"));
    // A link can be made before its target exists, and nothing named "missing" is ever created, so
    // this one stays broken.
    fs::create_symlink(at("missing"), at("broken link"));
    // The temp directory may itself lie behind a link, so a resolved choice is compared with the
    // canonical path. A plain folder is expected exactly as picked, without that step.
    const fs::path folder = fs::canonical(at("folder"));
    const fs::path file = fs::canonical(at("a.png"));
    struct Case {
        const char* what;
        bool resolves, files, directories;
        fs::path chosen;
        std::vector<fs::path> selected;
    };
    // When links are resolved, the kind check looks at the target: a link to a file is refused
    // where only folders are allowed. Unresolved, the folder link still passes as a folder but
    // keeps its own path.
    const Case cases[] = {
        { "a link to a folder gives the folder", true, false, true, at("folder link"), { folder } },
        { "a link to a file gives the file", true, true, false, at("file link"), { file } },
        { "a link to a file is no folder", true, false, true, at("file link"), {} },
        { "a link that leads nowhere", true, true, true, at("broken link"), {} },
        { "a plain folder stays as picked", true, false, true, at("folder"), { at("folder") } },
        { "unresolved, the link itself", false, false, true, at("folder link"), { at("folder link") } },
    };
    EXPECT_TRUE(OpenPanel::openPanel()->resolvesAliases()) << "on by default, as on the platform";
    for (const auto& c : cases) {
        auto panel = OpenPanel::openPanel();
        panel->setResolvesAliases(c.resolves);
        panel->setCanChooseFiles(c.files);
        panel->setCanChooseDirectories(c.directories);
        EXPECT_EQ(panel->selectURLs({ c.chosen }), c.selected) << c.what;
    }
}

// Refuses one item by its file name and counts selection changes, so a test can tell filtering
// apart from notification.
class RefusingDelegate : public SavePanelDelegate {
public:
    bool shouldEnableURL(SavePanel&, const fs::path& path) override { return path.filename() != "c.txt"; }
    void panelSelectionDidChange(SavePanel&) override { ++changes; }
    int changes { 0 };
};

TEST_F(FilePanelTest, DelegateRefusesItemsAndHearsOfSelections)
{
    auto delegate = std::make_shared<RefusingDelegate>();
    auto panel = OpenPanel::openPanel();
    panel->setAllowsMultipleSelection(true);
    panel->setPanelDelegate(delegate);
    EXPECT_EQ(panel->selectURLs({ at("a.png"), at("c.txt") }), std::vector<fs::path> { at("a.png") });
    // An empty selection counts as a change too. The call before it chose two items and lost one
    // to the delegate, yet adds one change and not one per item, hence 2 in total.
    panel->selectURLs({});
    EXPECT_EQ(delegate->changes, 2);
}

// Keeps the folders in the order they were announced, so both a repeated and a lost call become
// visible.
class FolderWatchingDelegate : public SavePanelDelegate {
public:
    void didChangeToDirectoryURL(SavePanel&, const fs::path& directory) override { folders.push_back(directory); }
    std::vector<fs::path> folders;
};

TEST_F(FilePanelTest, DelegateHearsOfEveryOtherFolderThePanelShows)
{
    auto delegate = std::make_shared<FolderWatchingDelegate>();
    auto panel = OpenPanel::openPanel();
    panel->setPanelDelegate(delegate);
    panel->setDirectoryURL("/srv/a");
    // Setting the folder already shown must stay silent: a, a, b is heard as a, b.
    panel->setDirectoryURL("/srv/a");
    panel->setDirectoryURL("/srv/b");
    EXPECT_EQ(delegate->folders, (std::vector<fs::path> { "/srv/a", "/srv/b" }));
    EXPECT_EQ(panel->directoryURL(), "/srv/b");
}

TEST_F(FilePanelTest, ScriptedOpenPanelAsASheetCompletesOnce)
{
    OpenPanel* seen = nullptr;
    // Runs while the sheet is being started, as seen is already set before the first advance().
    // Only the completion waits for the run loop.
    SavePanel::setScript([&](SavePanel& panel) {
        // The script is handed the base type, and selecting URLs needs the open panel. The pointer
        // also proves later that the script got this very panel.
        seen = dynamic_cast<OpenPanel*>(&panel);
        seen->selectURLs({ at("a.png") });
        return ModalResponseCode::OK;
    });
    auto window = makeWindow();
    window->makeKeyAndOrderFront();
    auto panel = OpenPanel::openPanel();
    panel->beginSheetModalForWindow(window, record());
    EXPECT_EQ(seen, panel.get());
    // The caller must get control back before its completion runs, even though the script has
    // already answered.
    EXPECT_TRUE(completions.empty());
    // Two turns of the run loop, so that a completion delivered a second time would be caught.
    advance(0);
    advance(0);
    EXPECT_EQ(completions, std::vector<ModalResponse> { ModalResponseCode::OK });
    EXPECT_EQ(panel->URLs(), std::vector<fs::path> { at("a.png") });
    EXPECT_EQ(panel->URL(), at("a.png"));
}

TEST_F(FilePanelTest, ButtonsEndARealModalRun)
{
    auto panel = OpenPanel::openPanel();
    EXPECT_EQ(panel->okButton()->title(), "Open");
    // This script belongs to the application and not to the panel, so the panel goes through a
    // real modal session. Returning no value leaves the answer to the buttons clicked inside it.
    app().setModalScript([&](Window&) -> std::optional<ModalResponse> {
        panel->okButton()->performClick(); // nothing chosen yet: OK does nothing
        panel->selectURLs({ at("d") });
        panel->okButton()->performClick();
        return std::nullopt;
    });
    EXPECT_EQ(panel->runModal(), ModalResponseCode::OK);
    EXPECT_EQ(panel->URLs(), std::vector<fs::path> { at("d") });

    // The same panel runs again while it still holds "d" from the first run; Cancel has to clear
    // that selection.
    app().setModalScript([&](Window&) -> std::optional<ModalResponse> {
        panel->cancelButton()->performClick();
        return std::nullopt;
    });
    EXPECT_EQ(panel->runModal(), ModalResponseCode::Cancel);
    EXPECT_TRUE(panel->URLs().empty());
}

TEST_F(FilePanelTest, DisabledOkButtonCannotAnswerOk)
{
    auto panel = OpenPanel::openPanel();
    // The script selects a valid file and answers OK, so the disabled button is the only reason
    // for the Cancel below, and the selection is dropped with it.
    SavePanel::setScript([&](SavePanel&) {
        panel->selectURLs({ at("a.png") });
        panel->okButton()->setEnabled(false); // as a caller does while the choice does not suit it
        return ModalResponseCode::OK;
    });
    EXPECT_EQ(panel->runModal(), ModalResponseCode::Cancel);
    EXPECT_TRUE(panel->URLs().empty());
}

} // namespace
} // namespace ui
