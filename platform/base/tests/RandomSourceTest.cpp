/*
 * Checks that the shared random source repeats its sequence for a given seed, and that resetting
 * the singletons drops that seed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/RandomSource.h"
#include "base/Singleton.h"

namespace {

std::vector<uint32_t> drawRandom(size_t count)
{
    std::vector<uint32_t> values;
    for (size_t i = 0; i < count; ++i)
        values.push_back(base::RandomSource::shared().next());
    return values;
}

TEST(RandomSourceTest, ASeedGivesTheSameSequenceEveryTime)
{
    base::RandomSource::shared().seed(42);
    const auto first = drawRandom(8);
    // Seeding again must restart the sequence even though eight values have already been drawn
    // from it.
    base::RandomSource::shared().seed(42);
    EXPECT_EQ(drawRandom(8), first);

    base::RandomSource::shared().seed(43);
    EXPECT_NE(drawRandom(8), first) << "another seed, another sequence";
}

TEST(RandomSourceTest, AResetSourceNoLongerFollowsTheSeed)
{
    base::RandomSource::shared().seed(7);
    const auto seeded = drawRandom(4);
    // After the reset, shared() gives a source that knows nothing of seed 7.
    base::SingletonRegistry::resetAll();
    EXPECT_NE(drawRandom(4), seeded) << "the fresh source is seeded from the machine";
}

} // namespace
