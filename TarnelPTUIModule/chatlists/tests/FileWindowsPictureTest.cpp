// The "Share a File" window and the file transfer window as a person sees
// them, drawn into pictures kept in the temporary folder, with artwork
// behind every picture they show.
#include <gtest/gtest.h>

#include "VCommonUI/VMIMImageButton.h"
#include "chatlists/VMFileUploadWindowController.h"
#include "chatlists/tests/FileTransmissionTestSupport.h"
#include "ui/ImageView.h"
#include "ui/Window.h"
#include "ui/WindowRenderer.h"

namespace ptui::test {
namespace {

// Builds the sharing, transfer and upload windows in chosen states and draws each into a PNG, so
// that a person can judge the look while the tests check the artwork. Each test first brings the
// window to its state through the same calls the program uses, then walks the view tree for
// pictures without artwork, then writes the file. The drawings are not compared with stored ones:
// a test fails over a picture only when it can't be rendered or written.
class FileWindowsPictureTest : public FileTransmissionTest {
protected:
    static void keepPicture(ui::Window& window, const std::string& name)
    {
        auto picture = ui::WindowRenderer::renderWindow(window);
        ASSERT_TRUE(picture);
        EXPECT_TRUE(ui::WindowRenderer::writePNG(*picture, std::filesystem::temp_directory_path() / name));
    }
    // Every shown picture of the view tree has artwork.
    static void expectArtwork(const ui::View& view)
    {
        // A hidden view ends the walk for its whole subtree, so a picture inside a hidden parent
        // may lack artwork.
        if (view.isHidden())
            return;
        if (auto* picture = dynamic_cast<const ui::ImageView*>(&view)) {
            // A failed ASSERT leaves only this call of the recursion; the callers go on with the
            // remaining siblings.
            ASSERT_TRUE(picture->image()) << "a shown picture without an image";
            EXPECT_FALSE(picture->image()->isPlaceholder()) << "no artwork for " << picture->image()->name();
        }
        for (const auto& child : view.subviews())
            expectArtwork(*child);
    }
};

TEST_F(FileWindowsPictureTest, TheSharingWindowShowsTheFileAndWhereItIsShared)
{
    groupChat("r1@conf", "Design", true);
    groupChat("r2@conf", "Sales", true);
    storedFile->shareActions().add(kFileTime * 1000, QorString("r1@conf"), QorString("w1"));
    storedFile->shareActions().add(kFileTime * 1000, QorString("r2@conf"), QorString("w1"));
    auto& window = shownWith(record());
    choose({ "bob@x" });
    expectArtwork(*window.window()->contentView());
    keepPicture(*window.window(), "file-sharing-window.png");
}

TEST_F(FileWindowsPictureTest, TheTransferWindowShowsEachStateOfItsRows)
{
    auto running = transfers().addFile(readable());
    // The numbers agree with each other: 0.4 of 2048 bytes is 819.2, passed as 819.
    running->setRateIfNeeded(0.4, 2048, 819);
    auto done = uploadedRow((folder() / "Quarterly report.pdf").string());
    done->setStatus(VMFileTransmissionItem::kComplete);
    done->fileTransmissionViewHoverOn();
    auto failed = transfers().addFile(unreadable());
    failed->setStatus(VMFileTransmissionItem::kFailed);
    failed->performRetry();
    failed->fileTransmissionViewHoverOn();
    transfers().showWindowIfAvaliable();
    ASSERT_TRUE(transfers().window()->isVisible());
    // Three rows exist but the header counts one: the completed row and the retried row of the
    // unreadable file are not uploads in progress.
    EXPECT_EQ(headerTitle(), "Uploading 1 item");
    expectArtwork(*transfers().window()->contentView());
    keepPicture(*transfers().window(), "file-transfer-window.png");
}

TEST_F(FileWindowsPictureTest, TheUploadWindowShowsItsRowsAndItsSections)
{
    auto& upload = *VMFileUploadWindowController::defaultUploadWindowController();
    std::vector<std::filesystem::path> chosen;
    for (const char* name : { "notes.txt", "report.pdf", "holiday photo.png", "budget 2027 final final.xlsx" }) {
        chosen.push_back(folder() / name);
        std::ofstream(chosen.back()) << std::string(3000, 'x');
    }
    chosen.push_back(folder() / "movie.mp4");
    std::ofstream(chosen.back()).close();
    // The file must exist before it can be resized, hence the empty stream above. Resizing gives
    // it a length of 629145600 bytes without the test writing that much data.
    std::filesystem::resize_file(chosen.back(), 600 * 1048576ULL);
    upload.beginUploadSessionWithFiles(chosen);
    upload.btnShareAfterUpload()->performClick();
    upload.items()[1]->uploadView()->setHighlight(true);
    upload.window()->displayIfNeeded();
    expectArtwork(*upload.window()->contentView());
    keepPicture(*upload.window(), "file-upload-window.png");

    chosen.push_back(readable());
    // The session begins again with the whole list, the five earlier files plus one, which makes
    // the six of the picture's name.
    upload.beginUploadSessionWithFiles(chosen);
    upload.window()->displayIfNeeded();
    keepPicture(*upload.window(), "file-upload-window-six.png");
}

} // namespace
} // namespace ptui::test
