/*
 * Checks a drawn bitmap against a PNG stored under its name, or stores the drawing as the new
 * reference when an environment variable asks for that. The comparison forgives small differences
 * by two limits that must both hold, one on strongly differing pixels and one on the average. On a
 * mismatch the drawing is written to the temporary directory, so that it can be looked at beside
 * the reference.
 */
#include "ui/test/GoldenPicture.h"

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "ui/Image.h"
#include "ui/WindowRenderer.h"

namespace ui::test {

namespace {

constexpr int kPixelTolerance = 40;
constexpr double kOffPixelShare = 0.01;
constexpr double kMeanTolerance = 3;

// Sizes are compared first because the loop reads both pictures at the same coordinates. A pixel's
// difference is that of its worst channel, alpha included, so 40 still passes and 41 counts as
// off.
bool sameWithinTolerance(const BitmapImageRep& expected, const BitmapImageRep& actual, const std::string& name)
{
    if (expected.pixelsWide() != actual.pixelsWide() || expected.pixelsHigh() != actual.pixelsHigh()) {
        ADD_FAILURE() << name << ": " << actual.pixelsWide() << "x" << actual.pixelsHigh() << " drawn, "
                      << expected.pixelsWide() << "x" << expected.pixelsHigh() << " expected";
        return false;
    }
    int off = 0;
    double total = 0;
    for (int y = 0; y < actual.pixelsHigh(); ++y)
        for (int x = 0; x < actual.pixelsWide(); ++x) {
            auto a = actual.colorAt(x, y), e = expected.colorAt(x, y);
            int diff = std::max({ std::abs(a.red - e.red), std::abs(a.green - e.green), std::abs(a.blue - e.blue),
                                  std::abs(a.alpha - e.alpha) });
            off += diff > kPixelTolerance;
            total += diff;
        }
    double pixels = double(actual.pixelsWide()) * actual.pixelsHigh();
    // For 100x50 pixels, at most 50 may be off and the differences may add up to 15000. The mean
    // catches what the count misses: a shift of 10 everywhere has no pixel off but a mean of 10.
    bool same = off <= pixels * kOffPixelShare && total / pixels <= kMeanTolerance;
    EXPECT_TRUE(same) << name << ": " << off << " pixels off, mean difference " << total / pixels;
    return same;
}

} // namespace

void expectMatchesGolden(const BitmapImageRepRef& actual, const std::filesystem::path& folder, const std::string& name)
{
    ASSERT_TRUE(actual) << name << ": nothing drawn";
    const auto golden = folder / (name + ".png");
    // Being set is enough, whatever the value; nothing is compared in such a run.
    if (std::getenv("VELA_UPDATE_GOLDENS")) {
        ASSERT_TRUE(WindowRenderer::writePNG(*actual, golden));
        return;
    }
    auto expected = Image::imageWithContentsOfFile(golden);
    ASSERT_TRUE(expected) << "no golden picture " << golden << "; regenerate with VELA_UPDATE_GOLDENS=1";
    if (!sameWithinTolerance(*expected->bitmap(), *actual, name)) {
        const auto kept = std::filesystem::temp_directory_path() / ("golden-actual-" + name + ".png");
        WindowRenderer::writePNG(*actual, kept);
        ADD_FAILURE() << name << " differs from " << golden << "; the picture drawn now is " << kept;
    }
}

} // namespace ui::test
