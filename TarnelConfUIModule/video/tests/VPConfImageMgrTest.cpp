// The pictures drawn over video: badges on their plate, name labels and the
// cache of the badge images.
#include <gtest/gtest.h>

#include <string>

#include "ui/BitmapImageRep.h"
#include "ui/TextMeasurer.h"
#include "ui/test/UITest.h"
#include "video/VPConfImageHelper.h"
#include "video/VPConfImageMgr.h"

namespace confui::test {
namespace {

// Checks the drawn images pixel by pixel and the image cache by identity. The still helpers of
// VPConfImageMgr are called directly, with solid icons or plain strings, so plate, icon and text
// can be told apart by colour. The badge getters go through the shared manager, whose cache
// outlives a single test; TearDown therefore empties it before the base fixture is torn down.
class VPConfImageMgrTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        // The fixed metric makes label widths predictable: 50 characters measure 300 points, so 6
        // points a character whatever the letter.
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
    }
    void TearDown() override
    {
        VPConfImageMgr::sharedImageMgr()->cleanUp();
        ui::test::UITest::TearDown();
    }
    static ui::ImageRef solidIcon(int side, ui::BitmapImageRep::Pixel pixel)
    {
        auto bitmap = ui::BitmapImageRep::create(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                bitmap->setColorAt(x, y, pixel);
        return ui::Image::imageWithBitmap(bitmap);
    }
    // Black at alpha 0.7 given as a 32-bit float: 178.49... of 255.
    static constexpr ui::BitmapImageRep::Pixel kPlate { 0, 0, 0, 178 };
    static constexpr ui::BitmapImageRep::Pixel kRed { 255, 0, 0, 255 };
};

TEST_F(VPConfImageMgrTest, ABadgeHoldsTheIconFourPointsInAndCentredOnABlackPlate)
{
    // The badge is 4 larger than the icon in both directions: 16 becomes 20. Across, the icon
    // starts at column 4 and runs to the right edge at 19; down, the spare 4 is halved, so it
    // covers rows 2 to 17.
    const auto badge = VPConfImageMgr::getBKRepFromImage(solidIcon(16, kRed));
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->pixelsWide(), 20);
    EXPECT_EQ(badge->pixelsHigh(), 20);
    struct Case {
        int x, y;
        ui::BitmapImageRep::Pixel expected;
    };
    // The points straddle the icon's borders: (4, 1) is plate and (4, 2) icon, (19, 17) icon and
    // (19, 18) plate, so a shift of one pixel fails.
    const Case cases[] = {
        { 0, 0, kPlate }, { 3, 10, kPlate }, { 4, 1, kPlate }, { 4, 2, kRed }, { 19, 17, kRed }, { 19, 18, kPlate }, { 10, 19, kPlate },
    };
    for (const auto& c : cases)
        EXPECT_EQ(badge->colorAt(c.x, c.y), c.expected) << c.x << ", " << c.y;
    EXPECT_FALSE(VPConfImageMgr::getBKRepFromImage(nullptr));
}

TEST_F(VPConfImageMgrTest, ANameLabelIsCutAtItsMaximumWidth)
{
    const std::string text(50, 'x'); // 300 points of 12-point type
    struct Case {
        int32_t maxLength;
        int expectedWidth;
    };
    // The width is the smaller of text and maximum, plus 4 points of plate on both sides: 200 + 8
    // = 208. Zero and negative maxima mean no limit, and 400 exceeds the text, so these give 300 +
    // 8 = 308.
    for (const Case& c : { Case { 200, 208 }, Case { 0, 308 }, Case { 400, 308 }, Case { -5, 308 } }) {
        const auto label = VPConfImageMgr::getImageRepFromString(&text, c.maxLength);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->pixelsWide(), c.expectedWidth) << c.maxLength;
        EXPECT_EQ(label->pixelsHigh(), 20);
        EXPECT_EQ(label->colorAt(0, 0), kPlate);
    }
    EXPECT_FALSE(VPConfImageMgr::getImageRepFromString(nullptr, 200));
}

// The label carries the name in white on the plate, from 4 points in, and
// nothing of the text beyond the maximum width.
TEST_F(VPConfImageMgrTest, ANameLabelShowsTheNameInWhiteOnThePlate)
{
    const std::string name = "Grace Mensah";
    const auto label = VPConfImageMgr::getImageRepFromString(&name, 0);
    ASSERT_TRUE(label);
    // The bounds start inverted, so the first white pixel sets both. The plate cannot count as
    // white: its red is 0 and its alpha 178, under the threshold of 200.
    int white = 0, left = label->pixelsWide(), right = 0;
    for (int y = 0; y < label->pixelsHigh(); ++y)
        for (int x = 0; x < label->pixelsWide(); ++x)
            if (const auto pixel = label->colorAt(x, y); pixel.red > 200 && pixel.alpha > 200) {
                ++white;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GT(white, 40) << "the name is drawn";
    EXPECT_GE(left, 4);
    EXPECT_LT(right, label->pixelsWide() - 3);
    EXPECT_EQ(label->colorAt(1, 1), kPlate);

    // Cut at 100, the text may cover columns 4 to 103 of 108; column 106 lies in the right margin
    // and must stay plate from top to bottom.
    const std::string longName(50, 'W');
    const auto cut = VPConfImageMgr::getImageRepFromString(&longName, 100);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->pixelsWide(), 108);
    for (int y = 0; y < cut->pixelsHigh(); ++y)
        EXPECT_EQ(cut->colorAt(106, y), kPlate) << "the text stops at its width: row " << y;
}

TEST_F(VPConfImageMgrTest, EachBadgeImageLoadsOnceUntilCleanUp)
{
    auto* images = VPConfImageMgr::sharedImageMgr();
    ASSERT_EQ(images, VPConfImageMgr::sharedImageMgr());
    using Getter = ui::ImageRef (VPConfImageMgr::*)();
    for (Getter getter : { &VPConfImageMgr::mutedIconImage, &VPConfImageMgr::mutedTeleIconImage,
                           &VPConfImageMgr::videoQualityNormal, &VPConfImageMgr::videoQualityBad,
                           &VPConfImageMgr::videoQualityExcellent }) {
        // The first image stays in hand across cleanUp, so the last check compares the old image
        // with the newly loaded one.
        const auto first = (images->*getter)();
        ASSERT_TRUE(first);
        EXPECT_EQ((images->*getter)(), first);
        images->cleanUp();
        EXPECT_NE((images->*getter)(), first) << "loaded again after cleanUp";
    }
    EXPECT_EQ(images->mutedIconImage()->name(), "mutedmic.png");
    EXPECT_EQ(images->getMutedIconImageRep()->pixelsWide(), static_cast<int>(images->mutedIconImage()->size().width) + 4);
}

TEST_F(VPConfImageMgrTest, ANamedImageOfTheMeetingIsNullOnlyForNoName)
{
    EXPECT_TRUE(VPConfImageHelper::getConfImage("toolbar_mute"));
    EXPECT_FALSE(VPConfImageHelper::getConfImage(""));
}

} // namespace
} // namespace confui::test
