// The custom-emoji page and the "Added" tip as a person sees them: drawn
// into pictures. CUSTOM_EMOJI_PICTURES names a folder to keep them in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "chatlists/VMChatToolTipWindowCtrl.h"
#include "chatlists/VMCollectionView.h"
#include "emoji/VMEmojiItemData.h"
#include "emoji/VMGridViewItem.h"
#include "emoji/VMVelaEmojiDataSrcMgr.h"
#include "emoji/tests/CustomEmojiTestSupport.h"
#include "ui/BitmapImageRep.h"
#include "ui/TextMeasurer.h"
#include "ui/WindowRenderer.h"

namespace ptui::test {
namespace {

// Renders real windows and checks single pixels or frames, so that the looks are tested as drawn
// rather than as set.
class CustomEmojiPictureTest : public CustomEmojiTest {
protected:
    void SetUp() override
    {
        CustomEmojiTest::SetUp();
        // Chosen before a window is laid out, since the tip's width depends on how its text is
        // measured.
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::FontFile);
    }
    // Draws the window, kept as <name>.png when a folder is named.
    static ui::BitmapImageRepRef keepPicture(const ui::Window& window, const std::string& name)
    {
        auto picture = ui::WindowRenderer::renderWindow(window);
        // The picture is rendered in any case; without the variable nothing is written and the
        // tests still have their pixels.
        if (const char* dir = std::getenv("CUSTOM_EMOJI_PICTURES")) {
            EXPECT_TRUE(ui::WindowRenderer::writePNG(*picture, std::filesystem::path(dir) / (name + ".png")));
        }
        return picture;
    }
    // The pixel at a point of the window's content (y up), at the picture's scale.
    static ui::BitmapImageRep::Pixel pixelAt(const ui::BitmapImageRep& picture, const ui::Window& window, ui::Point point)
    {
        // Converts points to pixels and turns y over, since picture rows count from the top. In a
        // window 300 by 140 drawn 600 pixels wide the scale is 2, so the point (10, 130) reads
        // pixel (20, 20).
        const double scale = picture.pixelsWide() / window.frame().size.width;
        const double top = window.frame().size.height;
        return picture.colorAt(int(point.x * scale), int((top - point.y) * scale));
    }
};

TEST_F(CustomEmojiPictureTest, TheCustomPageShowsItsPicturesAndItsHoveredAndSelectedLooks)
{
    auto window = makeWindow(ui::Rect(200, 200, 300, 140), ui::WindowStyle::Borderless);
    auto grid = VMCollectionView::create(ui::Rect(0, 0, 300, 140));
    // Equal minimum and maximum sizes fix each cell at 50 by 46, so the offsets probed below fall
    // on known parts of a cell.
    grid->setMinItemSize({ 50, 46 });
    grid->setMaxItemSize({ 50, 46 });
    window->contentView()->addSubview(grid);
    auto list = VMCutomEmojiDataSrcMgr::create();
    list->attach2GridView(grid);
    for (int i = 0; i < 5; ++i)
        list->addCustomEmoji(writePicture("s" + std::to_string(i) + ".png"), sticker("S" + std::to_string(i)),
                             base::Date::dateWithTimeIntervalSince1970(i));
    // The list hands its records to the grid on a later pass, so the grid is counted after this.
    runLoop().runPending();
    ASSERT_EQ(grid->gridItemCount(), 5u);
    std::vector<std::shared_ptr<VMEmojiItemData>> records;
    for (const auto& object : grid->content())
        records.push_back(object.objectAs<VMEmojiItemData>());
    // The grid's five records get two more kinds for one picture: index 5 is a Giphy record that
    // was given no image, and index 6 is the first product emoji.
    records.push_back(VMGiphyEmojiItemData::create());
    auto product = VMVelaEmojiDataSrcMgr::create();
    records.push_back(product->emojiArray()[0]);
    grid->reloadContent(records);
    // Cells are fetched after reloadContent, so the hovered and selected states go to the views
    // that are drawn.
    auto cell = [&](long index) { return std::dynamic_pointer_cast<VMCollectionViewItem>(grid->itemAtIndex(index))->itemView(); };
    cell(1)->setIsHovered(true);
    cell(2)->setIsSelected(true);
    window->makeKeyAndOrderFront();

    auto picture = keepPicture(*window, "custom-emoji-grid");
    ASSERT_TRUE(picture);
    // Takes an offset inside a cell to window coordinates, which pixelAt expects; a null view
    // stands for the window.
    auto inWindow = [&](long index, double x, double y) {
        return grid->convertPointToView({ grid->frameForItemAtIndex(index).origin.x + x, grid->frameForItemAtIndex(index).origin.y + y }, nullptr);
    };
    const auto hovered = pixelAt(*picture, *window, inWindow(1, 5, 5));
    EXPECT_EQ(hovered, (ui::BitmapImageRep::Pixel { 232, 232, 239, 255 })) << "the hovered backdrop";
    // A point 3 from the left edge and halfway up the 46-point cell meets the ring's left side.
    // Bounds on blue and red accept a range of blue shades, where the flat hovered backdrop is
    // matched exactly.
    const auto ring = pixelAt(*picture, *window, inWindow(2, 3, 23));
    EXPECT_GT(ring.blue, 200) << "the selected ring";
    EXPECT_LT(ring.red, 150);
    const auto spinnerBackdrop = pixelAt(*picture, *window, inWindow(5, 6, 6));
    EXPECT_EQ(spinnerBackdrop.red, 142) << "the grey backdrop of a GIF still loading";
    grid->cleanUp();
}

TEST_F(CustomEmojiPictureTest, TheAddedTipStandsAboveTheButton)
{
    auto parent = makeWindow(ui::Rect(200, 200, 400, 300));
    parent->makeKeyAndOrderFront();
    // Placed from the parent's actual frame, in screen coordinates. With that frame at (200, 200),
    // the button spans x 240 to 264 and y 220 to 244, so the tip should centre near 252 and start
    // at 244 or higher.
    const ui::Rect button(parent->frame().origin.x + 40, parent->frame().origin.y + 20, 24, 24);
    manager()->showAddEmojiTip(button, parent);
    auto* tooltip = VMChatToolTipWindowCtrl::sharedController();
    ASSERT_TRUE(tooltip->isWindowVisible());
    const ui::Rect tip = tooltip->window()->frame();
    EXPECT_NEAR(tip.midX(), button.midX(), 1) << "centred over the button";
    EXPECT_GE(tip.origin.y, button.origin.y + button.size.height) << "above it";
    EXPECT_GT(tip.size.width, VMChatToolTipWindowCtrl::kHorizontalPadding) << "room for the word";
    keepPicture(*tooltip->window(), "custom-emoji-added-tip");
    // The tip belongs to a shared controller, so it is closed here and does not stay up for a
    // later test.
    manager()->closeTipWindow();
}

} // namespace
} // namespace ptui::test
