// The file transfer window and its rows: adding, counting, the 30-second
// time-out, retry, delete, rename and the share after an upload.
#include <gtest/gtest.h>

#include "business/FileContentMgr.h"
#include "chatlists/VMChatAlertWindowController.h"
#include "chatlists/tests/FileTransmissionTestSupport.h"
#include "ui/Menu.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

using Item = VMFileTransmissionItem;

// Adds nothing to the shared fixture; the derived name only gives these tests a suite of their
// own.
class VMFileTransmissionWindowControllerTest : public FileTransmissionTest { };

TEST_F(VMFileTransmissionWindowControllerTest, APathAlreadyListedIsReportedOnceAndNotAddedAgain)
{
    transfers().addFile(readable());
    std::vector<std::vector<std::string>> reported;
    // One path is already listed and one is new. The block gets a single list holding just the
    // duplicate, and the new path becomes a row even though it is the missing() one: adding does
    // not depend on the file being there.
    transfers().addFiles({ readable(), missing() }, [&](const std::vector<std::string>& paths) { reported.push_back(paths); });
    EXPECT_EQ(reported, (std::vector<std::vector<std::string>> { { readable() } }));
    EXPECT_EQ(transfers().items().size(), 2u);

    transfers().addFiles({ unreadable() }, [&](const std::vector<std::string>& paths) { reported.push_back(paths); });
    EXPECT_EQ(reported.size(), 1u) << "no duplicates: the block is not called";
    EXPECT_EQ(transfers().items().size(), 3u);
}

TEST_F(VMFileTransmissionWindowControllerTest, SizesReadInKilobytesAndMegabytes)
{
    struct Case {
        uint64_t bytes;
        std::string text;
    };
    // Below 1048576 bytes the size is divided by 1024 and cut off, so 2047 still reads 1 KB and
    // 1048575 reads 1023 KB. A size from 1 to 1023 is lifted to 1 KB, and only an empty file reads
    // 0 KB. From 1048576 on there are two decimals: 5767168 / 1048576 = 5.50.
    const std::vector<Case> cases {
        { 0, "0 KB" }, { 1, "1 KB" }, { 1024, "1 KB" }, { 1025, "1 KB" }, { 2047, "1 KB" },
        { 1048575, "1023 KB" }, { 1048576, "1.00 MB" }, { 5767168, "5.50 MB" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Item::formattedSizeString(c.bytes), c.text) << c.bytes;
    auto row = transfers().addFile(readable());
    EXPECT_EQ(row->fileTransmissionSizeDescription(), "2 KB");
    EXPECT_EQ(row->viewInfoProcessDescription()->stringValue(), "0 KB of 2 KB (0 KB/sec)");
    // The fraction reaches the indicator as given. The byte counts go through the same cut-off as
    // the sizes, so 1500 and 1024 both read 1 KB.
    row->setRateIfNeeded(0.5, 1500, 1024);
    EXPECT_EQ(row->viewInfoProcessDescription()->stringValue(), "1 KB of 2 KB (1 KB/sec)");
    EXPECT_DOUBLE_EQ(row->viewInfoProcessIndicator()->doubleValue(), 0.5);
}

TEST_F(VMFileTransmissionWindowControllerTest, TheHeaderCountsWhatRunsAndWhatCompleted)
{
    struct Case {
        const char* what;
        std::vector<std::pair<uint64_t, uint64_t>> rows; // type, status
        std::string title;
    };
    // Running rows decide the title first; completed ones are counted when nothing runs. A failed
    // row counts for neither, so a list with only a failure ends in the completed form with a
    // count of 0. Titles are compared letter for letter, singular and plural included, so a change
    // of wording in the header has to be made here as well.
    const std::vector<Case> cases {
        { "one completed upload", { { Item::kUpload, Item::kComplete } }, "1 Upload complete" },
        { "two uploads and one download running",
          { { Item::kUpload, Item::kProcessing }, { Item::kUpload, Item::kProcessing }, { Item::kDownload, Item::kProcessing } },
          "Uploading 2 item / downloading 1 item" },
        { "one upload running", { { Item::kUpload, Item::kProcessing } }, "Uploading 1 item" },
        { "three uploads running", { { Item::kUpload, Item::kProcessing }, { Item::kUpload, Item::kProcessing }, { Item::kUpload, Item::kProcessing } },
          "Uploading 3 items" },
        { "a download running, an upload failed",
          { { Item::kDownload, Item::kProcessing }, { Item::kUpload, Item::kFailed } }, "downloading 1 item" },
        { "both complete", { { Item::kUpload, Item::kComplete }, { Item::kDownload, Item::kComplete } },
          "1 Uploads / 1 downloads complete" },
        { "two uploads complete", { { Item::kUpload, Item::kComplete }, { Item::kUpload, Item::kComplete } },
          "2 Uploads complete" },
        { "only a failure", { { Item::kUpload, Item::kFailed } }, "0 downloads complete" },
    };
    for (const auto& c : cases) {
        // The list outlives a case, so it is emptied first. Rows left from the case before would
        // be counted too, and the paths, numbered from 0 again, would be taken for duplicates.
        transfers().closeToInitial();
        int n = 0;
        for (const auto& [type, status] : c.rows) {
            // The number makes each path different, because a path already listed gets no second
            // row.
            auto row = transfers().addFile(readable() + std::to_string(n++));
            row->setTransmissionType(type);
            row->setStatus(status);
        }
        // Type and status were set on the rows directly, so the title is recounted here before it
        // is read.
        transfers().updateItems();
        EXPECT_EQ(headerTitle(), c.title) << c.what;
    }
}

TEST_F(VMFileTransmissionWindowControllerTest, AnEmptyListCountsNoDownloadAndClosesTheWindow)
{
    auto row = transfers().addFile(readable());
    transfers().showTransmissionWindowIfNeeded();
    // The window must be open at this point, or finding it closed after the removal would prove
    // nothing.
    ASSERT_TRUE(transfers().window()->isVisible());
    transfers().removeItem(row);
    EXPECT_EQ(transfers().viewTitleProcessing()->txtTitle()->stringValue(), "0 downloads complete");
    EXPECT_FALSE(transfers().window()->isVisible());
}

TEST_F(VMFileTransmissionWindowControllerTest, ThirtySecondsWithoutProgressFailTheRowAndCancelItsUpload)
{
    auto row = transfers().addFile(readable());
    // The identifier is what the time-out hands to CancelTransfer, so the row needs one before the
    // time runs out.
    row->setIdentifier("req-7");
    // 29.9 seconds stay just inside the limit; the next 0.2 bring the total to 30.1 and cross it.
    advance(29.9);
    EXPECT_EQ(row->status(), Item::kProcessing);
    advance(0.2);
    EXPECT_EQ(row->status(), Item::kFailed);
    EXPECT_EQ(row->viewInfoFailedDescription()->stringValue(), "Failed to upload");
    EXPECT_EQ(std::get<0>(calls().last(&FileContentMgr::CancelTransfer).arguments).str(), "req-7");
    EXPECT_EQ(transfers().items().size(), 1u) << "the failed row stays";
}

TEST_F(VMFileTransmissionWindowControllerTest, ProgressOrCompletionDisarmTheTimeOut)
{
    auto reported = transfers().addFile(readable());
    auto completed = transfers().addFile(unreadable());
    advance(10);
    // Both rows are 10 seconds into their 30 when one reports progress and the other completes.
    // The 60 seconds that follow would be enough for a restarted time-out to fire, so a single
    // report switches it off rather than starting it afresh.
    reported->setRateIfNeeded(0.1, 100, 100);
    completed->setStatus(Item::kComplete);
    advance(60);
    EXPECT_EQ(reported->status(), Item::kProcessing);
    EXPECT_EQ(completed->status(), Item::kComplete) << "a finished upload is not failed nor cancelled";
    EXPECT_EQ(calls().count(&FileContentMgr::CancelTransfer), 0u);
}

TEST_F(VMFileTransmissionWindowControllerTest, RetryChecksTheFileThenUploadsItAgain)
{
    struct Case {
        const char* what;
        std::string path;
        bool refuse;
        uint64_t status;
        std::string shown;
    };
    // The first two cases leave the upload call accepting, so their failure has to come from the
    // check of the file itself, each with its own text. In the third the file passes and the
    // refusal comes from UploadFile, which gives the general text.
    const std::vector<Case> cases {
        { "missing", missing(), false, Item::kFailed, "File cannot be uploaded because it can not be found" },
        { "unreadable", unreadable(), false, Item::kFailed, "File cannot be uploaded because it can not be read" },
        { "refused", readable(), true, Item::kFailed, "Failed to upload" },
        { "accepted", readable(), false, Item::kProcessing, "" },
    };
    for (const auto& c : cases) {
        transfers().closeToInitial();
        // The answer is set for each case, since the refusal of one case would otherwise carry
        // over into the next.
        files().setAnswer(&FileContentMgr::UploadFile, !c.refuse);
        auto row = transfers().addFile(c.path);
        // Starting from the failed state makes the accepted case meaningful: it is the retry that
        // brings the row back to processing.
        row->setStatus(Item::kFailed);
        row->performRetry();
        EXPECT_EQ(row->status(), c.status) << c.what;
        if (c.status == Item::kFailed) {
            EXPECT_EQ(row->viewInfoFailedDescription()->stringValue(), c.shown) << c.what;
        } else {
            EXPECT_EQ(std::get<0>(calls().last(&FileContentMgr::UploadFile).arguments).str(), c.path);
            EXPECT_FALSE(row->identifier().empty()) << "the new request id";
            // A retry starts a full 30 seconds of its own, and 30.1 seconds without progress fail
            // the row once more.
            advance(30.1);
            EXPECT_EQ(row->status(), Item::kFailed) << "the time-out is armed again";
        }
    }
}

TEST_F(VMFileTransmissionWindowControllerTest, CancelStopsTheUploadAndRemovesTheRow)
{
    auto row = transfers().addFile(readable());
    row->setIdentifier("req-9");
    row->btnCancle()->performClick();
    EXPECT_EQ(std::get<0>(calls().last(&FileContentMgr::CancelTransfer).arguments).str(), "req-9");
    EXPECT_TRUE(transfers().items().empty());
}

TEST_F(VMFileTransmissionWindowControllerTest, AConfirmedAcceptedDeleteHidesEveryRowOfThatFileAndClosesTheWindow)
{
    // The two rows have different paths but stand for the same stored file, w1. Deleting through
    // the first therefore hides the second too, so rows are matched by the stored file and not by
    // their path.
    auto first = uploadedRow(readable());
    auto second = uploadedRow(unreadable());
    first->setStatus(Item::kComplete);
    second->setStatus(Item::kComplete);
    transfers().showWindowIfAvaliable();
    // This only raises the alert; nothing is deleted until confirm() below, which leads to the
    // DeleteFile call.
    first->performDelete();
    auto* alert = VMChatAlertWindowController::sharedAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Are you sure you want to delete \"report.pdf\"");
    alert->confirm();
    EXPECT_EQ(std::get<0>(calls().last(&FileContentMgr::DeleteFile).arguments).str(), "w1");
    EXPECT_TRUE(first->hidden());
    EXPECT_TRUE(second->hidden());
    // The owner hears of the deletion once, although two rows are hidden.
    EXPECT_EQ(owner.heard, std::vector<std::string> { "deleted notes.txt" });
    EXPECT_FALSE(transfers().window()->isVisible());
}

TEST_F(VMFileTransmissionWindowControllerTest, ARefusedDeleteLeavesTheRow)
{
    files().setAnswer(&FileContentMgr::DeleteFile, false);
    auto row = uploadedRow(readable());
    row->setStatus(Item::kComplete);
    // Calls the confirmation handler directly and so skips the alert. With DeleteFile answering
    // false the row stays visible and the owner is told nothing.
    row->onAlertConfirmed(nullptr);
    EXPECT_FALSE(row->hidden());
    EXPECT_TRUE(owner.heard.empty());
}

TEST_F(VMFileTransmissionWindowControllerTest, ARefusedRenameReplyPutsTheOldNameBack)
{
    auto row = uploadedRow(readable());
    row->setStatus(Item::kComplete);
    row->performRename();
    EXPECT_EQ(row->txtFileName()->stringValue(), "notes") << "the name without its extension";
    row->txtFileName()->setStringValue("summary");
    // Return commits the edit. The field held only "notes", so the extension is put back before
    // the call: "summary" becomes "summary.txt". The row shows the new name at once, ahead of any
    // reply.
    EXPECT_TRUE(row->doCommandBySelector(*row->txtFileName(), "insertNewline:"));
    EXPECT_EQ(std::get<1>(calls().last(&FileContentMgr::RenameFile).arguments).str(), "summary.txt");
    EXPECT_EQ(row->txtFileName()->stringValue(), "summary.txt");

    // The reply is a notification that finds the row by its file ID, w1. Since the new name is
    // already on show, a failure has to restore the old one, and the owner hears only of renames
    // that succeeded.
    SharedFileTest::post("kIM_RenameFile_back", { { "fileID", "w1" }, { "success", false }, { "requestID", "r" } });
    EXPECT_EQ(row->txtFileName()->stringValue(), "notes.txt");
    EXPECT_TRUE(owner.heard.empty());
}

TEST_F(VMFileTransmissionWindowControllerTest, AnAcceptedRenameReplyTellsTheOwner)
{
    auto row = uploadedRow(readable());
    row->performRename();
    row->txtFileName()->setStringValue("summary");
    row->doCommandBySelector(*row->txtFileName(), "insertNewline:");
    // The same reply with success set: the name already shown stays, and only now is the owner
    // told. The row was never marked complete here, so renaming does not depend on that status.
    SharedFileTest::post("kIM_RenameFile_back", { { "fileID", "w1" }, { "success", true }, { "requestID", "r" } });
    EXPECT_EQ(row->txtFileName()->stringValue(), "summary.txt");
    EXPECT_EQ(owner.heard, std::vector<std::string> { "renamed notes.txt" });
}

TEST_F(VMFileTransmissionWindowControllerTest, CompletionWithDestinationsSharesHalfASecondLaterOnTheMainThread)
{
    auto row = uploadedRow(readable());
    // The destinations have to be in place before the status changes, because completion is what
    // starts the delayed share.
    row->setShareDestinations({ "bob@x", "r1@conf" });
    row->setStatus(Item::kComplete);
    EXPECT_EQ(calls().count(&FileContentMgr::ShareFile), 0u);
    // 0.4 seconds are still short of the half second; 0.2 more make 0.6 and pass it.
    advance(0.4);
    EXPECT_EQ(calls().count(&FileContentMgr::ShareFile), 0u);
    advance(0.2);
    const auto shares = calls().calls(&FileContentMgr::ShareFile);
    // Each destination gets a ShareFile call of its own, in the order given, with the file ID
    // first and the destination second.
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(std::get<0>(shares[0].arguments).str(), "w1");
    EXPECT_EQ(std::get<1>(shares[1].arguments).str(), "r1@conf");
}

TEST_F(VMFileTransmissionWindowControllerTest, ACompletedUploadOffersShareMoreAndTheMyPersonalLink)
{
    auto row = uploadedRow(readable());
    row->setStatus(Item::kComplete);
    EXPECT_EQ(row->viewInfoCompleteDescription()->textStorage()->string(), "Uploaded to My Personal");
    EXPECT_TRUE(row->viewControl()->isHidden()) << "shown under the pointer only";
    row->fileTransmissionViewHoverOn();
    EXPECT_FALSE(row->viewControl()->isHidden());
    // The last argument is a character position in the description. "Uploaded to " takes up
    // positions 0 to 11, so 14 falls inside "My Personal".
    EXPECT_TRUE(row->clickedOnLink(*row->viewInfoCompleteDescription(), "My Personal", 14));
    EXPECT_EQ(owner.heard, std::vector<std::string> { "show notes.txt" });

    row->performShare();
    EXPECT_TRUE(sharing().window()->isVisible());
    EXPECT_EQ(sharing().file()->webFileID(), std::optional<std::string>("w1"));
}

TEST_F(VMFileTransmissionWindowControllerTest, TheMoreMenuOffersOnlyWhatTheFileAllows)
{
    auto row = uploadedRow(readable());
    auto gone = transfers().addFile(missing());
    for (const auto& item : row->moreMenu()->items())
        EXPECT_TRUE(row->validateMenuItem(*item)) << item->action();
    // This row has neither a file on disk nor a stored record, so every entry of its menu is
    // refused.
    for (const auto& item : gone->moreMenu()->items())
        EXPECT_FALSE(gone->validateMenuItem(*item)) << "no file, no record: " << item->action();
    // A pending delete blocks a second delete and nothing else; the other entries stay available.
    storedFile->setAnswer(&IVelaFileInterface::IsDeletePending, true);
    for (const auto& item : row->moreMenu()->items())
        EXPECT_EQ(row->validateMenuItem(*item), item->action() != "performDelete:") << item->action();
    row->performOpen();
    ASSERT_EQ(opened.size(), 1u);
}

} // namespace
} // namespace ptui::test
