/*
 * Sends files and pictures through the chat pane by its buttons, by drops, as a list of pending
 * files and from attachments in the text, then checks the type, path and preview size of what went
 * out. choose() sets what the file panels return, and sent() lists the sends so far, so a test
 * that needs a fresh count clears the calls or compares with an earlier size. Files over a limit
 * show up as a notice or a line in the list instead. The last test uses a pane whose chat does not
 * exist yet, which keeps the chosen files.
 */
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chatview/VMChatViewController.h"
#include "chatview/VMChatScreenCaptureImageCell.h"
#include "chatview/tests/ChatPaneCreateViewTestSupport.h"
#include "chatview/tests/ChatPaneFilesTestSupport.h"
#include "ui/AttributedString.h"
#include "ui/FileWrapper.h"
#include "ui/DraggingInfo.h"
#include "ui/Image.h"
#include "ui/Pasteboard.h"
#include "ui/TextStorage.h"

namespace ptui::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTooLargePicture = "The image size exceeds the limit (8MB). Please send it as a file.";

TEST_F(ChatPaneFilesTest, PicturesUpToEightMegabytesAreSentAndLargerOnesRefused)
{
    // The limit is 8 * 1024 * 1024 = 8388608 bytes and is inclusive: a picture of exactly that
    // size goes out, one byte more does not.
    const auto limit = sparseFile("limit.png", 8388608);
    const auto over = sparseFile("over.png", 8388609);
    choose({ limit, over });
    pane->sendPictureButton()->performClick();

    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, 5);
    EXPECT_EQ(sent()[0].path, limit.string());
    EXPECT_TRUE(listShows(kTooLargePicture));

    // The same limit when a picture is routed by path.
    pane->sendFileWithPath(over.string(), true);
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(ChatPaneFilesTest, PngGoesUnchangedWithAPreviewOfAtMost360Pixels)
{
    const auto png = picture("wide.png", 1000, 500);
    choose({ png });
    pane->sendPictureButton()->performClick();

    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, 5);
    EXPECT_EQ(sent()[0].path, png.string());
    EXPECT_GT(sent()[0].previewSize, 0);
    auto preview = pane->getPicPreviewDateWithPath(png.string());
    ASSERT_TRUE(preview);
    EXPECT_EQ(ui::BitmapImageRep::typeOfData(*preview), ui::BitmapImageRep::FileType::JPEG);
    auto thumbnail = ui::BitmapImageRep::imageRepWithData(*preview);
    ASSERT_TRUE(thumbnail);
    // The longer side is brought down to 360 and the other follows in proportion: 1000 x 500 times
    // 0.36 gives 360 x 180.
    EXPECT_EQ(thumbnail->pixelsWide(), 360);
    EXPECT_EQ(thumbnail->pixelsHigh(), 180);

    EXPECT_FALSE(pane->getPicPreviewDateWithPath(""));
    EXPECT_FALSE(pane->getPicPreviewDateWithPath(sparseFile("empty.png", 10).string()));
}

TEST_F(ChatPaneFilesTest, OtherPicturesAreReencodedUnderFreeScreenshotNames)
{
    const auto photo = tempDir() / "photo.jpg";
    // The copy puts a .jpg name over the bytes made for a .png, yet it goes out as type 1 and not
    // 5, so the name rather than the content decides on re-encoding.
    fs::copy_file(picture("photo.png", 300, 200), photo);
    choose({ photo });
    for (int i = 0; i < 3; ++i)
        pane->sendPictureButton()->performClick();

    const auto files = sent();
    ASSERT_EQ(files.size(), 3u);
    const std::regex name(R"(Screenshot(\d{4}_\d{2}_\d{2}_\d{6})\.jpg)");
    std::smatch match;
    const std::string first = fs::path(files[0].path).filename().string();
    ASSERT_TRUE(std::regex_match(first, match, name)) << first;
    // The later names are built from the first file's stamp, so the three sends must fall in the
    // same second to clash and get (1) and (2).
    const std::string stamp = match[1];
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(files[size_t(i)].type, 1);
        EXPECT_GT(files[size_t(i)].previewSize, 0);
        EXPECT_EQ(fs::path(files[size_t(i)].path).parent_path(), pictureFolder());
        EXPECT_TRUE(ui::Image::imageWithContentsOfFile(files[size_t(i)].path)) << "a readable JPEG";
    }
    EXPECT_EQ(fs::path(files[1].path).filename(), "Screenshot" + stamp + "(1).jpg");
    EXPECT_EQ(fs::path(files[2].path).filename(), "Screenshot" + stamp + "(2).jpg");
}

TEST_F(ChatPaneFilesTest, FolderAndTooLargeFileShowTwoNoticesAndTheRestIsSent)
{
    fs::create_directories(tempDir() / "Notes.rtfd");
    const auto big = sparseFile("big.bin", 600ull * 1024 * 1024);
    const auto small = sparseFile("small.txt", 12);
    choose({ tempDir() / "Notes.rtfd", big, small });
    pane->sendFileButton()->performClick();

    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, 10);
    EXPECT_EQ(sent()[0].path, small.string());
    EXPECT_EQ(notifyView().notifyInfo(), 3u);
    EXPECT_EQ(notifyView().fileName(), "Notes.rtfd");
    // The folder notice (3) stays for two seconds before the size notice (4) takes its place: at
    // 1.9 it is still up, at 1.9 + 0.1 = 2.0 it has changed.
    advance(1.9);
    EXPECT_EQ(notifyView().notifyInfo(), 3u);
    advance(0.1);
    EXPECT_EQ(notifyView().notifyInfo(), 4u);
    EXPECT_EQ(notifyView().fileName(), "big.bin");

    // Too large alone: its notice at once.
    choose({ big });
    pane->sendFileButton()->performClick();
    EXPECT_EQ(notifyView().notifyInfo(), 4u);
}

TEST_F(ChatPaneFilesTest, DroppedFilesAreSentWithinTheirLimits)
{
    const auto small = sparseFile("notes.txt", 5);
    // 512 * 1024 * 1024 = 536870912 bytes is already refused, so here the limit itself is
    // excluded, unlike the picture limit above.
    const auto big = sparseFile("movie.mov", 536870912);
    struct Case {
        std::string path;
        size_t sends;
        uint64_t notice;
    };
    const Case cases[] = { { "", 0, 0 }, { (tempDir() / "missing.txt").string(), 0, 0 }, { big.string(), 0, 4 }, { small.string(), 1, 0 } };
    for (const auto& c : cases) {
        const size_t before = sent().size();
        // Without this reset the small file's case would still read the 4 left by the big one
        // before it.
        notifyView().setNotifyInfo(0);
        pane->dragFileWithPath(c.path);
        EXPECT_EQ(sent().size() - before, c.sends) << c.path;
        EXPECT_EQ(notifyView().notifyInfo(), c.notice) << c.path;
    }
    EXPECT_EQ(notifyView().fileName(), big.string()) << "the full path names the file";
    EXPECT_EQ(sent().back().type, 10);
}

TEST_F(ChatPaneFilesTest, DropOnTheBoxInsertsThePicturesAndOnTheListSendsEveryFile)
{
    ui::Pasteboard dragged;
    dragged.writeFilePaths({ picture("one.png", 4, 4), sparseFile("two.txt", 2), picture("three.png", 4, 4) });
    const ui::DraggingInfo drop { &dragged };

    // A null destination stands for the input box; passing the text view further down makes the
    // same drop a drop on the list.
    EXPECT_TRUE(pane->performDragOperation(drop, nullptr));
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].path, (tempDir() / "two.txt").string());
    int pictures = 0;
    const auto& storage = inputBox().textStorage();
    for (uint64_t i = 0; i < storage->length(); ++i) {
        const auto attachment = storage->attributesAtIndex(i).attachment;
        pictures += attachment && attachment->fileWrapper ? 1 : 0;
    }
    EXPECT_EQ(pictures, 2);

    // Forgets the text file sent by the first drop; otherwise four types would be compared with
    // three.
    calls().clear();
    EXPECT_TRUE(pane->performDragOperation(drop, pane->textView().get()));
    std::vector<int32_t> types;
    for (const Sent& file : sent())
        types.push_back(file.type);
    EXPECT_EQ(types, (std::vector<int32_t> { 10, 10, 10 }));
}

TEST_F(ChatPaneFilesTest, PendingFilesAreSentInOrderAndPathsWithoutExtensionAreNot)
{
    const auto png = picture("a.png", 4, 4);
    const auto text = sparseFile("b.txt", 3);
    pane->sendFiles({ base::Dictionary { { "path", base::Value(png.string()) }, { "isImage", base::Value(true) } },
                      base::Dictionary { { "path", base::Value(text.string()) }, { "isImage", base::Value(false) } } });
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(sent()[0].type, 5);
    EXPECT_EQ(sent()[1].type, 10);
    EXPECT_EQ(sent()[1].previewSize, 0);

    pane->sendFileWithPath((tempDir() / "noextension").string());
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(ChatPaneFilesTest, PicturesInsideTheTextGoUnchangedOrReencoded)
{
    const auto png = picture("in-text.png", 6, 6);
    auto wrapped = [](const fs::path& file, const std::string& name) {
        ui::TextAttachment attachment;
        // These bytes are no picture, so a usable result has to come from the file the wrapper
        // names or from the attachment's image.
        attachment.fileWrapper = ui::FileWrapper::createRegularFile({ 1, 2, 3 });
        attachment.fileWrapper->setFilename(file.string());
        attachment.fileWrapper->setPreferredFilename(name);
        attachment.image = ui::Image::imageWithContentsOfFile(file);
        return attachment;
    };
    ui::TextAttachment screenshot;
    // This attachment has no file wrapper, so the picture comes from its cell and is written out
    // as a new JPEG.
    screenshot.cell = VMChatScreenCaptureImageCell::initImageCell(ui::Image::imageWithContentsOfFile(png));
    pane->sendPictureInText(screenshot);
    pane->sendPictureInText(wrapped(png, "in-text.png"));
    auto gone = wrapped(png, "moved.gif");
    // The image was already loaded from the PNG. The name is then pointed at a file that does not
    // exist, so the pane has to write a new one, in the picture folder and with the .gif
    // extension.
    gone.fileWrapper->setFilename((tempDir() / "moved.gif").string());
    pane->sendPictureInText(gone);

    const auto files = sent();
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].type, 1);
    EXPECT_EQ(fs::path(files[0].path).extension(), ".jpg");
    EXPECT_EQ(files[1].type, 5);
    EXPECT_EQ(files[1].path, png.string());
    EXPECT_EQ(files[2].type, 6);
    EXPECT_EQ(fs::path(files[2].path).parent_path(), pictureFolder());
    EXPECT_EQ(fs::path(files[2].path).extension(), ".gif");
    EXPECT_EQ(files[2].previewSize, 0) << "a GIF goes without preview";
}

TEST_F(ChatPaneFilesTest, CreateViewKeepsChosenFilesAndCreatesTheChat)
{
    CreateViewForAnn created(host);
    auto& create = *created.pane;
    const auto png = picture("pending.png", 4, 4);
    const auto text = sparseFile("pending.txt", 4);

    choose({}, false);
    create.onSendPicture(*create.sendPictureButton());
    EXPECT_EQ(created.creations(), 0) << "cancelling the picture panel creates nothing";
    create.onSendFile(*create.sendFileButton());
    EXPECT_EQ(created.creations(), 1) << "cancelling the file panel goes on creating";

    choose({ png });
    create.onSendPicture(*create.sendPictureButton());
    choose({ text });
    create.onSendFile(*create.sendFileButton());
    // One creation from the cancelled file panel, plus one for the picture and one for the file.
    EXPECT_EQ(created.creations(), 3);
    // Nothing goes out while the chat is still to be created; the choices wait in sendFiles()
    // under "path" and "isImage", the same keys the pending-files test hands to the pane.
    EXPECT_TRUE(sent().empty());
    ASSERT_EQ(create.sendFiles().size(), 2u);
    EXPECT_EQ(create.sendFiles()[0]["path"].stringValue(), png.string());
    EXPECT_TRUE(create.sendFiles()[0]["isImage"].boolValue());
    EXPECT_EQ(create.sendFiles()[1]["path"].stringValue(), text.string());
    EXPECT_FALSE(create.sendFiles()[1]["isImage"].boolValue());
}

} // namespace
} // namespace ptui::test
