/*
 * Sets up tests of the file transfer window with real files on disk and a delegate that writes
 * down what it is told. Each test starts with the shared window controller dropped, so the first
 * use of transfers() in SetUp works on a new one, and the recorder is attached to that. Tests then
 * add rows by path and read the results from the recorder's list or the header's title. TearDown
 * detaches the recorder before dropping the controller.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "chatlists/VMFileTransmissionStackView.h"
#include "chatlists/VMFileTransmissionWindowController.h"
#include "chatlists/tests/FileSharingTestSupport.h"
#include "chatlists/transfers/VMFileTransmissionHeaderView.h"

namespace ptui::test {

// The delegate of the transfer window, telling what it heard.
class RecordingTransmissionOwner final : public VMFileTransmissionWindowControllerDelegate {
public:
    // The three callbacks append to one list, so it also keeps the order between different kinds
    // of events. The name is copied into the entry, so a later rename does not change it.
    void fileTransmissionWindowControllerDidRenameItem(VMFileTransmissionWindowController&,
                                                       VMFileTransmissionItem& item) override
    {
        heard.push_back("renamed " + item.name());
    }
    void fileTransmissionWindowControllerPerformDeleteItem(VMFileTransmissionWindowController&,
                                                           VMFileTransmissionItem& item) override
    {
        heard.push_back("deleted " + item.name());
    }
    void fileTransmissionWindowControllerPerformShowItem(VMFileTransmissionWindowController&,
                                                         VMFileTransmissionItem& item) override
    {
        heard.push_back("show " + item.name());
    }
    std::vector<std::string> heard;
};

// The sharing fixture with a fresh transfer window, and
// a folder holding a readable "notes.txt" (2,048 bytes) and a "locked.txt"
// that no one may read.
class FileTransmissionTest : public FileSharingTest {
protected:
    void SetUp() override
    {
        FileSharingTest::SetUp();
        VMFileTransmissionWindowController::setDefaultFileTransmissionWindowController(nullptr);
        // The base SetUp has to come first because the folder lies inside tempDir().
        std::filesystem::create_directories(folder());
        std::ofstream(readable()) << std::string(2048, 'x');
        std::ofstream(unreadable()) << "secret";
        // The permissions are taken away only after writing, since the file could not be opened
        // for writing afterwards.
        std::filesystem::permissions(unreadable(), std::filesystem::perms::none);
        transfers().setDelegate(&owner);
    }
    void TearDown() override
    {
        // Must come before the reset below: transfers() would otherwise reach for a controller
        // that has just been dropped.
        transfers().setDelegate(nullptr);
        VMFileTransmissionWindowController::setDefaultFileTransmissionWindowController(nullptr);
        FileSharingTest::TearDown();
    }

    static VMFileTransmissionWindowController& transfers()
    {
        return *VMFileTransmissionWindowController::defaultFileTransmissionWindowController();
    }
    std::filesystem::path folder() const { return tempDir() / "transfers"; }
    std::string readable() const { return (folder() / "notes.txt").string(); }
    std::string unreadable() const { return (folder() / "locked.txt").string(); }
    // Nothing is created at this path, so it stands for a file that is not there.
    std::string missing() const { return (folder() / "gone.txt").string(); }
    // The header shown above the rows.
    std::string headerTitle()
    {
        auto stack = transfers().contentView();
        // Without a stack, or with a header of another type, this is null and the title comes from
        // the processing title view instead.
        auto header = stack ? std::dynamic_pointer_cast<VMFileTransmissionHeaderView>(stack->headerView()) : nullptr;
        return header ? header->txtTitle()->stringValue() : transfers().viewTitleProcessing()->txtTitle()->stringValue();
    }
    // A row of an uploaded file known by its web file id "w1".
    VMFileTransmissionWindowController::ItemRef uploadedRow(const std::string& path)
    {
        // The row starts as a plain local file; attaching the record afterwards ties it to the
        // shared file.
        auto row = transfers().addFile(path);
        row->setReferenceFile(record());
        return row;
    }

    // The delegate is set by address, so the recorder is a member of the fixture and outlives
    // TearDown, where it is detached.
    RecordingTransmissionOwner owner;
};

} // namespace ptui::test
