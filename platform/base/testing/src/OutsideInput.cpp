#include "base/test/OutsideInput.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <limits>

#include <gtest/gtest.h>

namespace base::test {

std::string fileContents(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    EXPECT_TRUE(stream) << "cannot read " << file;
    return { std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>() };
}

namespace {

constexpr int kRuns = 7;

double seconds(const std::string& text, const std::function<void(std::string_view)>& decode)
{
    const auto start = std::chrono::steady_clock::now();
    decode(text);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

// The two sizes take turns, so that a stretch of a busy machine slows both
// alike; the best run of each counts.
double timeRatioOfTenfoldInput(const std::function<std::string(size_t copies)>& input,
                               const std::function<void(std::string_view)>& decode, size_t copies)
{
    const std::string small = input(copies);
    const std::string large = input(10 * copies);
    double bestSmall = std::numeric_limits<double>::max();
    double bestLarge = std::numeric_limits<double>::max();
    for (int i = 0; i < kRuns; ++i) {
        bestSmall = std::min(bestSmall, seconds(small, decode));
        bestLarge = std::min(bestLarge, seconds(large, decode));
    }
    return bestLarge / std::max(bestSmall, 1e-9);
}

} // namespace base::test
