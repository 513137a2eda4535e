// The image tiles of a chat's Images tab, made by their grid: the thumbnail
// cut, clicks during and without a download, the menu, the tool tip and the
// pane hearing an unshare.
#include <gtest/gtest.h>

#include <cmath>

#include "base/TimeZone.h"
#include "chatlists/VMChatFileItemViewDelegate.h"
#include "chatlists/VMChatGroupImageViewController.h"
#include "chatlists/VMChatImagesCollectionView.h"
#include "chatlists/files/VMChatGroupImageView.h"
#include "chatlists/tests/SharedFileTestSupport.h"
#include "messaging/VMChatFileItemInfo.h"
#include "ui/BitmapImageRep.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

// The contents pane that owns the grid, telling what the tiles reported.
class ImageTileRecordingPane final : public base::Object, public VMChatFileItemViewDelegate {
public:
    // The flag goes into the text, so a report of "unshared w1 image" checks both the file ID and
    // that the tile called its file an image.
    void unsharedFile(const std::string& webFileID, bool isImage) override
    {
        told.push_back("unshared " + webFileID + (isImage ? " image" : " file"));
    }
    // Reports stay in the order they came, so an empty list means no tile has reported yet and a
    // repeated report would show as a second entry.
    std::vector<std::string> told;
};

class VMChatGroupImageViewControllerTest : public SharedFileTest {
protected:
    // Answers set here are defaults for an image named photo.png. A test that needs another owner,
    // time or preview sets it before it calls tile(), because the tile is made from the answers in
    // force at that moment.
    void SetUp() override
    {
        SharedFileTest::SetUp();
        storedFile->setAnswer(&IVelaFileInterface::GetFileName, QorString("photo.png"));
        storedFile->setAnswer(&IVelaFileInterface::GetFileType, int32_t { 1 });
        // The pane is in place before the grid gets any content, and the unshare test counts on
        // tiles made later reaching it.
        grid->setMyController(pane);
        // Two tiles of the smallest width fill the grid exactly: 2 * 139 = 278. The width may grow
        // to 145, while the height is held at 139 by both limits.
        grid->setMinItemSize({ 139, 139 });
        grid->setMaxItemSize({ 145, 139 });
        grid->setMaxNumberOfColumns(2);
        window->contentView()->addSubview(grid);
        window->makeKeyAndOrderFront();
    }

    // The tile the grid makes for the file in the room's contents.
    std::shared_ptr<VMChatGroupImageViewController> tile(uint64_t location = 1)
    {
        // Each call replaces the grid's whole content with one new item, so index 0 is always the
        // tile just asked for. The cast gives null if the grid made some other kind of item.
        auto info = VMChatFileItemInfo::init();
        info->setFileItem(record());
        info->setLocationType(location);
        info->setCurrentSession(std::string("room@conf"));
        grid->setContent({ base::Value(info) });
        return std::dynamic_pointer_cast<VMChatGroupImageViewController>(grid->itemAtIndex(0));
    }
    // A preview picture of that size, already downloaded.
    void previewOfSize(int width, int height)
    {
        // The name holds only the width, so the 300x400 and 300x100 cases both write
        // preview300.png. Each case must therefore make and draw its tile before the next picture
        // is written.
        const auto path = tempDir() / ("preview" + std::to_string(width) + ".png");
        const auto png = ui::BitmapImageRep::create(width, height)->representationUsingType(ui::BitmapImageRep::FileType::PNG);
        // The stream is a temporary that closes at the end of this statement, so the picture is
        // complete on disk before its path is handed out. Binary mode keeps the PNG bytes from
        // being changed by newline translation.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
        storedFile->setAnswer(&IVelaFileInterface::GetPreviewPath, QorString(path.string()));
        // Both the path and this flag are needed for a preview that counts as present; a tile made
        // without them asks for a download, as the last test checks.
        storedFile->localState().previewDownloaded = true;
    }
    ui::DrawOperation drawnImage(const std::shared_ptr<VMChatGroupImageViewController>& shown)
    {
        // The first image drawn is taken as the thumbnail, so a tile that drew another picture
        // before it would break the thumbnail test.
        for (const auto& op : listRowDrawing(*shown->view()))
            if (op.kind == ui::DrawOperation::Kind::DrawImage)
                return op;
        // With no image drawn the caller gets a default operation, and its rectangle checks report
        // the failure.
        return {};
    }
    std::vector<std::string> menuOf(const std::shared_ptr<VMChatGroupImageViewController>& shown)
    {
        // Tag and title are joined in menu order, as in "3 Download", so one comparison covers the
        // order, the wording and the tags.
        std::vector<std::string> items;
        for (const auto& item : shown->menu()->items())
            items.push_back(std::to_string(item->tag()) + " " + item->title());
        return items;
    }

    ui::WindowRef window = makeWindow(ui::Rect(0, 0, 300, 300));
    std::shared_ptr<VMChatImagesCollectionView> grid = VMChatImagesCollectionView::create(ui::Rect(0, 0, 278, 139));
    // The fixture owns the pane for the whole test, so it outlives every report a tile makes and
    // can be read afterwards.
    std::shared_ptr<ImageTileRecordingPane> pane = std::make_shared<ImageTileRecordingPane>();
};

TEST_F(VMChatGroupImageViewControllerTest, TheThumbnailIsTheImagesMiddleAtItsOwnScale)
{
    // Rectangles for the source are in image pixels, those for the destination are relative to the
    // tile's square. If both sides reach 135, the middle square of the shorter side is scaled
    // down: 400x300 starts at (400 - 300) / 2 = 50. Otherwise nothing is scaled and a longer side
    // is cropped: 300x100 starts at (300 - 135) / 2 = 82.5 and sits (135 - 100) / 2 = 17.5 from
    // the edge.
    const struct {
        int width;
        int height;
        ui::Rect source;
        ui::Rect destination;
    } cases[] = {
        { 400, 300, ui::Rect(50, 0, 300, 300), ui::Rect(0, 0, 135, 135) },
        { 300, 400, ui::Rect(0, 50, 300, 300), ui::Rect(0, 0, 135, 135) },
        { 300, 100, ui::Rect(82.5, 0, 135, 100), ui::Rect(0, 17.5, 135, 100) },
        { 100, 50, ui::Rect(0, 0, 100, 50), ui::Rect(17.5, 42.5, 100, 50) },
    };
    for (const auto& c : cases) {
        previewOfSize(c.width, c.height);
        auto shown = tile();
        const ui::Rect square = std::dynamic_pointer_cast<VMChatGroupImageView>(shown->view())->tileRect();
        EXPECT_EQ(square.size, ui::Size(135, 135));
        const auto op = drawnImage(shown);
        EXPECT_EQ(op.sourceRect, c.source) << c.width << "x" << c.height;
        // Drawing is recorded in the view's coordinates, so the square's origin is taken off and
        // the expected values don't depend on where the square lies in the view.
        const ui::Rect inTile(op.rect.origin.x - square.origin.x, op.rect.origin.y - square.origin.y, op.rect.size.width,
                              op.rect.size.height);
        EXPECT_EQ(inTile, c.destination) << c.width << "x" << c.height;
    }
}

TEST_F(VMChatGroupImageViewControllerTest, AClickOnAnImageNotDownloadedDownloadsItAndThenOpensIt)
{
    files().setAnswer(&FileContentMgr::DownloadWebFile, int32_t { 1 });
    auto shown = tile();
    shown->mouseDown();
    EXPECT_EQ(lastDownloadPath(), (downloads() / "photo.png").string());
    ASSERT_TRUE(shown->requestID().has_value());
    // A click gives type 1, which ends in opening the file; the menu's Download gives type 2 in
    // the delete test.
    EXPECT_EQ(shown->downloadType(), 1u);
    const std::string path = downloadedCopy();
    // The answer has to carry the request ID the tile was given, along with its file ID and a
    // result of 0 for success.
    post("kIM_Download_WebFile_downloaded", { { "requestID", base::Value(*shown->requestID()) },
                                              { "fileID", base::Value("w1") },
                                              { "result", base::Value(int64_t { 0 }) } });
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (ui::OpenRequest { ui::OpenRequest::Kind::File, path }));
    // The type falls back to 0 once the download has been dealt with, so the finished request
    // leaves nothing pending.
    EXPECT_EQ(shown->downloadType(), 0u);
}

TEST_F(VMChatGroupImageViewControllerTest, DuringADownloadOnlyAClickOnCancelCancels)
{
    files().setAnswer(&FileContentMgr::DownloadWebFile, int32_t { 1 });
    files().setAnswer(&FileContentMgr::CancelTransfer, true);
    auto shown = tile();
    // The view must sit in the window, or its points could not be converted to the window
    // coordinates the mouse events use.
    window->contentView()->addSubview(shown->view());
    shown->download();
    // The downloading state is set by hand before the drawing, which then includes the progress
    // bar and Cancel.
    storedFile->localState().downloading = true;
    listRowDrawing(*shown->view());
    // Drawing lays out this rectangle, so it is read only after the drawing pass above; the next
    // check stops the test if it is still empty.
    const ui::Rect cancel = shown->cancelRect();
    ASSERT_GT(cancel.size.width, 0) << "drawn with the progress bar";
    // The image row hands the tile the click; the pointer tells where it was.
    sendMouse(window, ui::EventType::MouseMoved, shown->view()->convertPointToView({ 20, 120 }, nullptr));
    // The call carries no event, so the pointer has to be moved first. The same call is ignored
    // here and cancels below, with only the pointer's position changed.
    shown->mouseDown();
    EXPECT_EQ(calls().count(&FileContentMgr::CancelTransfer), 0u) << "a click beside Cancel does nothing";
    sendMouse(window, ui::EventType::MouseMoved, shown->view()->convertPointToView({ cancel.midX(), cancel.midY() }, nullptr));
    shown->mouseDown();
    EXPECT_EQ(calls().count(&FileContentMgr::CancelTransfer), 1u);
}

TEST_F(VMChatGroupImageViewControllerTest, DeleteIsOfferedForMyImageOrInAGroupIAdminister)
{
    EXPECT_EQ(menuOf(tile()), (std::vector<std::string> { "3 Download", "2 Open" })) << "someone else's image";
    groupChat("mine@conf", "Mine", false, "me@x");
    storedFile->shareActions().add(1000, "mine@conf", "w1");
    EXPECT_EQ(menuOf(tile()), (std::vector<std::string> { "3 Download", "2 Open", "1 Delete" }));

    storedFile->setAnswer(&IVelaFileInterface::GetOwnerJID, QorString("me@x"));
    auto mine = tile();
    EXPECT_EQ(menuOf(mine).back(), "1 Delete");
    // Item 0 is Download, as the menu texts above show. The handler is called directly, without
    // opening the menu.
    mine->onMoreMenuClicked(*mine->menu()->items()[0]);
    EXPECT_EQ(lastDownloadPath(), (downloads() / "photo.png").string()) << "Download downloads to reveal";
    EXPECT_EQ(mine->downloadType(), 2u);
}

TEST_F(VMChatGroupImageViewControllerTest, MyImageSharedTodayShowsNameOwnerAndTodaysTime)
{
    // The day's start below is worked out in UTC, so another default zone would shift the 09:05 in
    // the tool tip or even change the day.
    base::TimeZone::setDefaultTimeZone(*base::TimeZone::timeZoneWithName("UTC"));
    // Flooring to a multiple of 86400 seconds gives today's midnight in UTC.
    const int64_t today = static_cast<int64_t>(std::floor(base::Date::now().timeIntervalSince1970() / 86400)) * 86400;
    storedFile->setAnswer(&IVelaFileInterface::GetOwnerJID, QorString("me@x"));
    // The file's time is in milliseconds: 9 * 3600 + 5 * 60 = 32700 seconds after midnight, times
    // 1000.
    storedFile->setAnswer(&IVelaFileInterface::GetTimeStamp, (today + 9 * 3600 + 5 * 60) * 1000);
    EXPECT_EQ(tile()->view()->toolTip(), "photo.png\nMe, Today 09:05 AM");
    // The default zone belongs to the whole process, so it is put back for later tests. The check
    // above does not end the test on failure, so this line is still reached.
    base::TimeZone::resetDefaultTimeZone();
}

TEST_F(VMChatGroupImageViewControllerTest, OnlyASuccessfulUnshareTakesTheImageOutOfThePane)
{
    files().setAnswer(&FileContentMgr::UnshareFile, true);
    auto shown = tile();
    shown->unShareFile();
    // The tile unshares from the one session it is shown in, passed as a list of one.
    EXPECT_EQ(std::get<1>(calls().last(&FileContentMgr::UnshareFile).arguments), std::vector<QorString> { "room@conf" });
    // Any result but 0 is meant to count as failure; 3 serves as the example.
    post("kIM_FileUnshareBack", { { "fileID", base::Value("w1") }, { "result", base::Value(int64_t { 3 }) } });
    EXPECT_TRUE(pane->told.empty()) << "a failed unshare leaves the tile";
    shown->unShareFile();
    // This answer reports success, so only its file ID can keep the tile from reporting.
    post("kIM_FileUnshareBack", { { "fileID", base::Value("w9") }, { "result", base::Value(int64_t { 0 }) } });
    EXPECT_TRUE(pane->told.empty()) << "another file's answer";
    post("kIM_FileUnshareBack", { { "fileID", base::Value("w1") }, { "result", base::Value(int64_t { 0 }) } });
    // The whole list is compared, which also shows that the earlier answers added nothing and the
    // right one was reported once.
    EXPECT_EQ(pane->told, std::vector<std::string> { "unshared w1 image" });
}

TEST_F(VMChatGroupImageViewControllerTest, TheGridMakesTilesOnlyForFileItems)
{
    EXPECT_EQ(grid->newItemForRepresentedObject(base::Value("text")), nullptr);
    // Location 2 is what makes the tile count as a group's here; the other tests use the default
    // of 1.
    auto shown = tile(2);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isMUC()) << "a private group's contents";
    EXPECT_EQ(shown->currentSession(), "room@conf");
    // No preview was set up in this test, so making the tile sends exactly one request for it.
    EXPECT_EQ(calls().count(&FileContentMgr::DownloadPreviewImage), 1u) << "the missing preview is asked for";
}

} // namespace
} // namespace ptui::test
