// The picker's pages as a person sees them: drawn into pictures, every
// picture on them with its artwork. EMOJI_PICKER_PICTURES names a folder to
// keep them in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "emoji/VMCutomEmojiDataSrcMgr.h"
#include "emoji/VMStickerInfo.h"
#include "emoji/tests/EmojiPickerTestSupport.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/SearchField.h"
#include "ui/TextMeasurer.h"
#include "ui/WindowRenderer.h"

namespace ptui::test {
namespace {

// One picker is taken through its pages, and each page is checked twice over: its draw operations
// are searched for placeholder images, and the whole window is rendered to a bitmap.
class EmojiPickerPictureTest : public EmojiPickerTest {
protected:
    void SetUp() override
    {
        EmojiPickerTest::SetUp();
        // Measuring with the font file gives the text in the pictures the widths of the real font.
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::FontFile);
    }
    // The window is rendered on every call, so a failed rendering shows up even when no folder is
    // named. A failed ASSERT leaves only this method, and the caller's loop goes on to the next
    // page.
    static void keepPicture(const std::string& name)
    {
        auto picture = ui::WindowRenderer::renderWindow(*picker().window());
        ASSERT_TRUE(picture);
        if (const char* dir = std::getenv("EMOJI_PICKER_PICTURES")) {
            EXPECT_TRUE(ui::WindowRenderer::writePNG(*picture, std::filesystem::path(dir) / (name + ".png")));
        }
    }
    // The names of the images drawn without artwork.
    static std::vector<std::string> missingArtwork()
    {
        // The content view is drawn into a context that records its operations. An image drawn
        // twice without artwork is named twice, and an empty result means that no placeholder was
        // drawn.
        ui::GraphicsContext context;
        picker().window()->contentView()->displayInContext(context);
        std::vector<std::string> missing;
        for (const auto& op : context.operations())
            if (op.kind == ui::DrawOperation::Kind::DrawImage && op.image && op.image->isPlaceholder())
                missing.push_back(op.image->name());
        return missing;
    }
};

TEST_F(EmojiPickerPictureTest, EveryPageIsDrawnWithItsArtwork)
{
    // This comes before the picker opens: the eight GIFs are recorded again with both pictures on
    // disk, because the base fixture adds them without any.
    cacheTrending(true);
    auto list = VMChatEmojiWindowController::customEmojiDataSrcMgr();
    for (int i = 0; i < 6; ++i) {
        const std::string path = (tempDir() / "custom" / ("s" + std::to_string(i) + ".png")).string();
        writePicture(path);
        list->addCustomEmoji(path, VMStickerInfo::initWithStickerFileId("S" + std::to_string(i)),
                             base::Date::dateWithTimeIntervalSince1970(i));
    }
    openPicker();
    struct Page {
        const char* name;
        std::function<void()> show;
        long page;
    };
    // The pages are shown in this order in one picker. Both GIF entries expect kPageGiphy, as the
    // network error is a state of that page and not a page of its own.
    const Page pages[] = {
        { "emoji-picker-custom", [this] {
              // The grid must have its items before the page is forced, or an empty grid would
              // pass the artwork check with nothing drawn.
              runLoop().runPending();
              ASSERT_GT(picker().customEmojiGridView()->gridItemCount(), 0u);
              // The list is not the sticker store's, so the page is shown
              // without the store check that would empty it.
              picker().updateCustomEmojiUI(VMChatEmojiWindowController::kCustomUIGrid);
          },
          VMChatEmojiWindowController::kPageCustomGrid },
        { "emoji-picker-product", [] { picker().buttonClicked(VMChatEmojiToolbarView::kEmojiTag); },
          VMChatEmojiWindowController::kPageVelaEmoji },
        { "emoji-picker-gifs", [] { picker().toolbar()->setBtnSelectedWithTag(VMChatEmojiToolbarView::kGiphyTag); },
          VMChatEmojiWindowController::kPageGiphy },
        { "emoji-picker-gif-error", [] { picker().updateGiphyView(VMGiphyMgr::kGiphyViewNetError); },
          VMChatEmojiWindowController::kPageGiphy },
        { "emoji-picker-empty", [] { picker().updateCustomEmojiUI(VMChatEmojiWindowController::kCustomUIEmpty); },
          VMChatEmojiWindowController::kPageCustomEmpty },
        { "emoji-picker-sync", [] { picker().updateCustomEmojiUI(VMChatEmojiWindowController::kCustomUISync); },
          VMChatEmojiWindowController::kPageCustomSync },
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.name);
        p.show();
        runLoop().runPending();
        EXPECT_EQ(picker().selectedPage(), p.page);
        // Comparing with an empty list, rather than asking whether the result is empty, makes a
        // failure print the names of the images.
        EXPECT_EQ(missingArtwork(), std::vector<std::string> {});
        keepPicture(p.name);
    }
}

} // namespace
} // namespace ptui::test
