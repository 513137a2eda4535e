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

constexpr int kRuns = 5;

double bestSeconds(const std::string& text, const std::function<void(std::string_view)>& decode)
{
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        decode(text);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

} // namespace

double timeRatioOfTenfoldInput(const std::function<std::string(size_t copies)>& input,
                               const std::function<void(std::string_view)>& decode, size_t copies)
{
    const std::string small = input(copies);
    const std::string large = input(10 * copies);
    return bestSeconds(large, decode) / std::max(bestSeconds(small, decode), 1e-9);
}

} // namespace base::test
