// The contents pane as a person sees it: both tabs filled, drawn into
// pictures (kept in the temporary folder), with words on every text and
// artwork behind every picture.
#include <gtest/gtest.h>

#include <fstream>

#include "VCommonUI/VMPTIMNoticeCells.h"
#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/VMChatGroupImageViewController.h"
#include "chatlists/VMChatImagesCollectionView.h"
#include "chatlists/contents/VMChatImagesItemView.h"
#include "chatlists/VMChatTimedSpearatorView.h"
#include "chatlists/tests/ContentsPaneTestSupport.h"
#include "ui/BitmapImageRep.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "ui/TextStorage.h"
#include "ui/TextView.h"
#include "ui/WindowRenderer.h"

namespace ptui::test {
namespace {

// Fills the pane through the simulated messenger, then checks it in two ways: by walking the live
// view tree for missing words or artwork, and by rendering the window into a picture for a person
// to look at.
class ContentsPanePictureTest : public ContentsPaneTest {
protected:
    // A downloaded preview: a blue picture of that size.
    void givePreview(sim::SimFile& file, const std::string& name)
    {
        // Four bytes for each pixel, 200 * 150 * 4 = 120000 in all, which is why the loop steps by
        // 4. The fourth byte, 255, makes the picture opaque.
        std::vector<uint8_t> rgba(200 * 150 * 4);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = 60;
            rgba[i + 1] = 120;
            rgba[i + 2] = 220;
            rgba[i + 3] = 255;
        }
        const auto png = ui::BitmapImageRep::imageRepWithPixels(200, 150, rgba)
                             ->representationUsingType(ui::BitmapImageRep::FileType::PNG);
        const auto path = tempDir() / (name + ".png");
        // The stream is a temporary, so the file is closed at the end of this statement and
        // complete before its path is handed out below.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
        file.setAnswer(&IVelaFileInterface::GetPreviewPath, QorString(path.string()));
        file.localState().previewDownloaded = true;
    }
    // Every shown text and picture of the view tree: a key shown as such (no
    // words for it) or a picture without artwork fails.
    void expectWordsAndArtwork(const ui::View& view)
    {
        // A hidden view ends the walk for everything beneath it too, so the list of the tab not on
        // show does not have to pass.
        if (view.isHidden())
            return;
        if (auto* field = dynamic_cast<const ui::TextField*>(&view)) {
            // rfind() with position 0 only matches at the start: "LN_Title" gives 0 and fails,
            // while a text with "LN_" further in passes.
            EXPECT_NE(field->stringValue().rfind("LN_", 0), 0u) << field->stringValue();
        }
        if (auto* button = dynamic_cast<const ui::Button*>(&view)) {
            EXPECT_NE(button->title().rfind("LN_", 0), 0u) << button->title();
        }
        if (auto* picture = dynamic_cast<const ui::ImageView*>(&view)) {
            // Stops before the null image is used on the next line. It only leaves this call; the
            // caller goes on with the sibling views.
            ASSERT_TRUE(picture->image()) << "a shown picture without an image";
            EXPECT_FALSE(picture->image()->isPlaceholder()) << "no artwork for " << picture->image()->name();
        }
        if (auto* separator = dynamic_cast<const VMChatTimedSpearatorView*>(&view)) {
            // A separator keeps its title in a cell attached to the first character of its text
            // view, where the text field and button checks above do not reach it.
            const auto attachment = separator->textView()->textStorage()->attributesAtIndex(0).attachment;
            auto cell = attachment ? std::dynamic_pointer_cast<VMPTTimedChatSperatorCell>(attachment->cell) : nullptr;
            ASSERT_TRUE(cell);
            EXPECT_NE(cell->title().rfind("LN_", 0), 0u) << cell->title();
        }
        for (const auto& child : view.subviews())
            expectWordsAndArtwork(*child);
    }
    void keepPicture(const std::string& name)
    {
        auto picture = ui::WindowRenderer::renderWindow(*window);
        ASSERT_TRUE(picture);
        EXPECT_TRUE(ui::WindowRenderer::writePNG(*picture, std::filesystem::temp_directory_path() / name));
    }
};

TEST_F(ContentsPanePictureTest, BothTabsShowWordsAndArtwork)
{
    auto pane = roomPane();
    const char* images[] = { "i0", "i1", "i2" };
    // The three pictures lie a minute apart, at 12:00, 11:59 and 11:58 of one day, so they share a
    // day group. "j0" is a day older and opens a second group.
    for (int i = 0; i < 3; ++i)
        givePreview(addFile(images[i], kNoon - i * 60000, 1), images[i]);
    addFile("j0", kNoon - kDay, 1);
    addFiles("f", 2);
    // The answer has to be set before the pane becomes visible, since the tree is read straight
    // afterwards.
    answerWith({ "i0", "i1", "i2", "j0", "f0", "f1" });
    pane->setIsVisable(true);
    // Two day lines, one line of images under each day, and the separator.
    ASSERT_EQ(treeOf(pane->imagesList()).size(), 5u);
    // Row 0 is the first day's heading, so its pictures are in row 1.
    auto tile = std::dynamic_pointer_cast<VMChatGroupImageViewController>(
        std::dynamic_pointer_cast<VMChatImagesItemView>(pane->imagesList().outline->viewAtColumn(0, 1, false))
            ->imagesCollectionView()->itemAtIndex(0));
    ASSERT_TRUE(tile && tile->image()) << "the tile shows its preview";
    window->display();
    expectWordsAndArtwork(*pane->view());
    keepPicture("contents-pane-images.png");

    pane->showFiles();
    window->display();
    // This tab lists the pictures as well: two day lines, five files on the first day, "j0" on the
    // second, and the separator.
    ASSERT_EQ(treeOf(pane->filesList()).size(), 9u);
    expectWordsAndArtwork(*pane->view());
    keepPicture("contents-pane-files.png");

    // The placeholders: their messages and the loading picture.
    auto empty = paneOf("empty@conf", false, false);
    // No files, but a server search under way, so the new pane has to show that it is loading
    // instead of an empty list.
    answerWith({}, true);
    empty->setIsVisable(true);
    window->display();
    EXPECT_TRUE(placeholderShows(empty->imagesList(), VMChatLoadingInfoViewCtrl::kLoading));
    expectWordsAndArtwork(*empty->view());
    keepPicture("contents-pane-loading.png");
    // The search never delivers anything while the clock moves on, so the next picture shows what
    // replaces the loading message.
    advance(61);
    window->display();
    expectWordsAndArtwork(*empty->view());
    keepPicture("contents-pane-error.png");
}

} // namespace
} // namespace ptui::test
