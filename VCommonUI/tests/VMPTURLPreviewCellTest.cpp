#include <memory>

#include <gtest/gtest.h>

#include "VCommonUI/VMPTURLPreviewCell.h"

namespace {

VMPTURLPreviewInfoRef info(const char* url, const char* imagePath)
{
    auto made = std::make_shared<VMPTURLPreviewInfo>();
    made->url = url;
    made->imagePath = imagePath;
    return made;
}

} // namespace

// The list and the cell share the infos: what a download reports for a link
// reaches every info of that link, and only a picture (not an icon) makes the
// cell taller, once it has a file to show.
TEST(VMPTURLPreviewCellTest, ADownloadedPictureMarksItsLinkAndGrowsTheCell)
{
    auto cell = VMPTURLPreviewCell::create();
    const auto a = info("https://a.example", "/tmp/a.png");
    const auto b = info("https://b.example", "");
    cell->setPreviewInfos({ a, b });
    EXPECT_EQ(cell->cellSize(), ui::Size(VMPTURLPreviewCell::kWidth, 2 * VMPTURLPreviewCell::kLinkHeight));

    cell->imageDownloadForURL("https://a.example", true);
    EXPECT_EQ(a->isFaviconDownloaded, true);
    EXPECT_FALSE(a->isImageDownloaded.has_value());
    EXPECT_EQ(cell->cellSize().height, 2 * VMPTURLPreviewCell::kLinkHeight) << "an icon keeps the size";

    cell->imageDownloadForURL("https://a.example", false);
    cell->imageDownloadForURL("https://b.example", false);
    EXPECT_EQ(a->isImageDownloaded, true);
    EXPECT_EQ(b->isImageDownloaded, true);
    EXPECT_EQ(cell->cellSize().height, 2 * VMPTURLPreviewCell::kLinkHeight + VMPTURLPreviewCell::kPictureHeight)
        << "a link without a picture file takes no picture room";
    EXPECT_EQ(VMPTURLPreviewCell::imageOf(*a, false), nullptr) << "no file at the path: nothing to show";
    EXPECT_EQ(VMPTURLPreviewCell::imageOf(*b, true), nullptr) << "not downloaded";
}
