#include "base/test/OutsideInput.h"

#include "base/test/Files.h"

#include <algorithm>
#include <limits>

#include <time.h>

#include <gtest/gtest.h>

namespace base::test {

std::string fileContents(const std::filesystem::path& file)
{
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << "cannot read " << file;
    return readFile(file);
}

namespace {

constexpr int kRuns = 7;
// A round whose ratio is below this looks linear; a quadratic decoder gives
// about 100 in every round, so more rounds never hide one.
constexpr int kRounds = 3;
constexpr double kLinearLooking = 12;

double threadSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The processor time the decoding thread spent: time the thread waited while
// other processes ran does not count, so a loaded machine spoils little.
double seconds(const std::string& text, const std::function<void(std::string_view)>& decode)
{
    const double start = threadSeconds();
    decode(text);
    return threadSeconds() - start;
}

} // namespace

// The two sizes take turns, so that a stretch of a busy machine slows both
// alike; the best run of each counts. A round that does not look linear is
// measured again (at most kRounds), and the smallest ratio counts: a loaded
// machine can still spoil one round.
double timeRatioOfTenfoldInput(const std::function<std::string(size_t copies)>& input,
                               const std::function<void(std::string_view)>& decode, size_t copies)
{
    const std::string small = input(copies);
    const std::string large = input(10 * copies);
    double ratio = std::numeric_limits<double>::max();
    for (int round = 0; round < kRounds && ratio >= kLinearLooking; ++round) {
        double bestSmall = std::numeric_limits<double>::max();
        double bestLarge = std::numeric_limits<double>::max();
        for (int i = 0; i < kRuns; ++i) {
            bestSmall = std::min(bestSmall, seconds(small, decode));
            bestLarge = std::min(bestLarge, seconds(large, decode));
        }
        ratio = std::min(ratio, bestLarge / std::max(bestSmall, 1e-9));
    }
    return ratio;
}

} // namespace base::test
